#!/usr/bin/env bash
# Builds the Debian package from the build tree with CPack, checks its control fields and
# contents and has lintian check it against Debian's policy, unpacks it into a throwaway root
# and starts the game there the way the menu would, on a private Xvfb, until its window shows;
# then closes it.
#
# Usage: check-deb.sh CPACK_CONFIG APP_ID VERSION ICON_SVG CLOSE_WINDOW_HELPER
set -euo pipefail

if [[ $# -ne 5 ]]; then
    echo "usage: $0 CPACK_CONFIG APP_ID VERSION ICON_SVG CLOSE_WINDOW_HELPER" >&2
    exit 2
fi
cpack_config=$1 app_id=$2 version=$3 icon_svg=$4 close_window=$5
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# shellcheck source-path=SCRIPTDIR source=../e2e/x-session.sh
source "$here/../e2e/x-session.sh"

for tool in cpack dpkg dpkg-deb dpkg-shlibdeps file xmllint lintian; do
    command -v "$tool" >/dev/null || fail "expected '$tool' on PATH (scripts/install-deps)"
done
[[ -f $cpack_config ]] || fail "expected the CPack configuration at '$cpack_config'"

# --- The package -----------------------------------------------------------------------------
cpack -G DEB --config "$cpack_config" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    fail "expected cpack to build the package; see $work/cpack.log"
arch=$(dpkg --print-architecture)
deb=$work/out/quibbit_${version}_$arch.deb
[[ -f $deb ]] || fail "expected the package at $deb; found: $(ls "$work/out")"

# expect_field FIELD PATTERN: the control field matches the glob PATTERN.
expect_field() {
    local actual
    actual=$(dpkg-deb --field "$deb" "$1")
    # shellcheck disable=SC2053
    [[ $actual == $2 ]] || fail "expected the $1 field to match '$2', found '$actual'"
}
expect_field Package quibbit
expect_field Version "$version"
expect_field Architecture "$arch"
expect_field Section games
expect_field Maintainer '?*<?*@?*>'
homepage=$(dpkg-deb --field "$deb" Homepage)
[[ -z $homepage ]] || fail "expected no Homepage field (the project has no web site), found '$homepage'"
depends=$(dpkg-deb --field "$deb" Depends)
# Computed from the binary by dpkg-shlibdeps, with versions, plus the X11 platform plugin.
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
    [[ ", $depends," =~ ,\ "$package"\ \(\>=\ [^\)]+\), ]] ||
        fail "expected Depends to list $package with a minimum version, found '$depends'"
done
[[ ", $depends," == *", qt6-qpa-plugins,"* ]] ||
    fail "expected Depends to list qt6-qpa-plugins, found '$depends'"
[[ ", $depends," == *", libsdl2-2.0-0,"* ]] ||
    fail "expected Depends to list libsdl2-2.0-0, which the game loads for its sounds: '$depends'"

outside=$(dpkg-deb --contents "$deb" | awk '{print $6}' | grep -v '^\./usr/' | grep -vx '\./') ||
    true
[[ -z $outside ]] || fail "expected every packaged path under /usr, found: $outside"
# Debian keeps games out of /usr/bin.
in_bin=$(dpkg-deb --contents "$deb" | awk '{print $6}' | grep '^\./usr/bin/') || true
[[ -z $in_bin ]] || fail "expected nothing in /usr/bin, found: $in_bin"

# --- Debian's policy -------------------------------------------------------------------------
# Any tag at all fails, pedantic ones included; a tag the package has to live with belongs in
# its lintian overrides, with the reason. As root lintian warns that it would rather not run
# so, and carries on: that one line is expected.
# Lintian leaves a database file in its temporary folder; give it one that goes with ours.
lintian_status=0
mkdir "$work/lintian-tmp"
TMPDIR=$work/lintian-tmp lintian --pedantic --display-info --fail-on error,warning,info,pedantic "$deb" \
    >"$work/lintian.log" 2>"$work/lintian.err" || lintian_status=$?
grep -vxF 'running with root privileges is not recommended!' "$work/lintian.err" \
    >>"$work/lintian.log" || true
if ((lintian_status != 0)) || [[ -s $work/lintian.log ]]; then
    cat "$work/lintian.log" >&2
    fail "expected lintian to find nothing to say about the package (status $lintian_status)"
fi

# --- The installed tree ----------------------------------------------------------------------
root=$work/root
dpkg-deb --extract "$deb" "$root"
bash "$here/check-installed-tree.sh" "$root" /usr games "$app_id" "$version" "$icon_svg" ||
    fail "expected the unpacked package to hold a complete installed tree"
binary=$root/usr/games/quibbit
summary=$(xmllint --xpath 'string(/component/summary)' \
    "$root/usr/share/metainfo/$app_id.metainfo.xml")
# The package manager shows the same one-line summary as the software centre, then more.
expect_field Description "$summary"$'\n'"?*"
# The package ships the release build stripped of its debug information.
[[ $(file -b "$binary") == *", stripped"* ]] ||
    fail "expected a stripped binary in the package, found '$(file -b "$binary")'"

# --- Started as the menu starts it -----------------------------------------------------------
exec_line=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/$app_id.desktop")
wm_class=$(sed -n 's/^StartupWMClass=//p' "$root/usr/share/applications/$app_id.desktop")

start_session

# A Debian user's PATH (/etc/login.defs), taken inside the unpacked root, stands for the
# installed system's.
debian_path=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games
rooted_path=$root${debian_path//:/:$root}
resolved=$(PATH=$rooted_path command -v "$exec_line") ||
    fail "expected Exec=$exec_line to resolve on $debian_path"
[[ $resolved == "$binary" ]] || fail "expected Exec=$exec_line to resolve to $binary, not $resolved"
run_game env -C / PATH="$rooted_path:$PATH" "$exec_line"

# Window managers on X11 pair the window with the menu entry through its class.
class=$(xprop -id "$window" WM_CLASS) || fail "expected to read WM_CLASS of window $window"
[[ $class == *", \"$wm_class\"" ]] ||
    fail "expected the window's WM_CLASS to end with StartupWMClass '$wm_class', found '$class'"

"$close_window" "$window" || fail "expected to send WM_DELETE_WINDOW to window $window"
expect_clean_exit 5 "closing its window"

echo "PASS: $(basename "$deb"): fields, computed dependencies, lintian, installed tree, start" \
    "and close"
