#!/usr/bin/env bash
# Checks an installed tree the way the desktop reads it: the binary, the menu entry, the
# metainfo and the theme icons, all under one application id and in agreement with each other.
#
# Usage: check-installed-tree.sh ROOT PREFIX GAME_DIR APP_ID VERSION ICON_SVG
#   ROOT: the directory standing for / (a DESTDIR or an unpacked package)
#   PREFIX: the install prefix inside ROOT, such as /usr
#   GAME_DIR: where the binary goes under PREFIX, such as games
set -euo pipefail

if [[ $# -ne 6 ]]; then
    echo "usage: $0 ROOT PREFIX GAME_DIR APP_ID VERSION ICON_SVG" >&2
    exit 2
fi
root=$1 prefix=$2 game_dir=$3 app_id=$4 version=$5 icon_svg=$6
base=$root$prefix

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

for tool in file strings xmllint; do
    command -v "$tool" >/dev/null || fail "expected '$tool' on PATH (scripts/install-deps)"
done

# --- The binary ------------------------------------------------------------------------------
binary=$base/$game_dir/quibbit
[[ -f $binary && -x $binary ]] || fail "expected an executable at $binary"
[[ $(file -b "$binary") == ELF* ]] || fail "expected $binary to be an ELF executable"
# Wayland docks pair the window with the menu entry through the desktop file name.
strings -e l "$binary" | grep -qFx "$app_id" ||
    fail "expected $binary to name itself '$app_id' (QGuiApplication::setDesktopFileName)"

# --- The menu entry --------------------------------------------------------------------------
desktop=$base/share/applications/$app_id.desktop
[[ -f $desktop ]] || fail "expected the desktop entry at $desktop"

# entry KEY: the value of KEY in the [Desktop Entry] group; empty when absent.
entry() {
    awk -v key="$1" '
        /^\[/ { group = $0; next }
        group == "[Desktop Entry]" && index($0, "=") {
            name = substr($0, 1, index($0, "=") - 1)
            gsub(/[ \t]+$/, "", name)
            if (name == key) {
                value = substr($0, index($0, "=") + 1)
                sub(/^[ \t]+/, "", value)
                print value
                exit
            }
        }
    ' "$desktop"
}

expect_entry() {
    local actual
    actual=$(entry "$1")
    [[ $actual == "$2" ]] || fail "expected $1=$2 in $desktop, found '$actual'"
}
expect_entry Type Application
expect_entry Name Quibbit
expect_entry Icon "$app_id"
expect_entry Categories 'Game;ArcadeGame;'
expect_entry StartupWMClass Quibbit
for key in GenericName Comment; do
    [[ -n $(entry "$key") ]] || fail "expected a $key in $desktop"
done
# Anything here would hide the entry from some or all menus.
for key in NoDisplay Hidden OnlyShowIn NotShowIn; do
    value=$(entry "$key")
    [[ -z $value || $value == false ]] || fail "expected no $key in $desktop, found '$value'"
done

# The command a menu runs: one program name, no arguments, found through the PATH a Debian
# user's session has (/etc/login.defs), every directory of it taken inside ROOT.
debian_path=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games
rooted_path=$root${debian_path//:/:$root}
exec_line=$(entry Exec)
[[ $exec_line =~ ^[A-Za-z0-9._-]+$ ]] ||
    fail "expected Exec to be a bare program name without arguments, found '$exec_line'"
resolved=$(PATH=$rooted_path command -v "$exec_line") ||
    fail "expected Exec=$exec_line to be found on $debian_path under $root"
[[ $resolved -ef $binary ]] || fail "expected Exec=$exec_line to start $binary, not $resolved"
try_exec=$(entry TryExec)
if [[ -n $try_exec ]]; then
    resolved=$(PATH=$rooted_path command -v "$try_exec") ||
        fail "expected TryExec=$try_exec on $debian_path under $root, or the menu hides the entry"
    [[ $resolved -ef $binary ]] || fail "expected TryExec=$try_exec to be $binary, not $resolved"
fi

# --- The metainfo ----------------------------------------------------------------------------
metainfo=$base/share/metainfo/$app_id.metainfo.xml
[[ -f $metainfo ]] || fail "expected the metainfo at $metainfo"
xpath() { xmllint --xpath "$1" "$metainfo" 2>/dev/null || true; }
expect_xpath() {
    local actual
    actual=$(xpath "$1")
    [[ $actual == "$2" ]] || fail "expected $1 = '$2' in $metainfo, found '$actual'"
}
expect_xpath 'string(/component/@type)' desktop-application
expect_xpath 'string(/component/id)' "$app_id"
expect_xpath 'string(/component/name)' "$(entry Name)"
expect_xpath 'string(/component/launchable[@type="desktop-id"])' "$app_id.desktop"
expect_xpath 'string(/component/provides/binary)' "$exec_line"
expect_xpath 'string(/component/releases/release[1]/@version)' "$version"
expect_xpath 'count(/component/content_rating[@type="oars-1.1"])' 1
expect_xpath 'string(/component/summary)' "$(entry Comment)"
[[ -n $(xpath 'string(/component/description/p[1])') ]] ||
    fail "expected a description in $metainfo"
screenshot=$(xpath 'string(/component/screenshots/screenshot[@type="default"]/image)')
[[ $screenshot == https://*/docs/screenshot.png ]] ||
    fail "expected the default screenshot to be the repository's docs/screenshot.png," \
        "found '$screenshot'"

# --- The theme icons -------------------------------------------------------------------------
hicolor=$base/share/icons/hicolor
for size in 16 22 24 32 48 64 80 128 256; do
    png=$hicolor/${size}x${size}/apps/$app_id.png
    [[ -f $png ]] || fail "expected the ${size} x ${size} icon at $png"
    kind=$(file -b "$png")
    [[ $kind == "PNG image data, $size x $size,"* ]] ||
        fail "expected $png to be a ${size} x ${size} PNG, found '$kind'"
done
svg=$hicolor/scalable/apps/$app_id.svg
cmp -s "$svg" "$icon_svg" || fail "expected $svg to be a copy of $icon_svg"
unexpected=$(find "$hicolor" -type f ! -name "$app_id.png" ! -name "$app_id.svg")
[[ -z $unexpected ]] || fail "expected only $app_id icons under $hicolor, found: $unexpected"

echo "PASS: binary, desktop entry, metainfo and icons under $base agree on $app_id"
