#!/usr/bin/env bash
# Checks an installed tree the way the desktop reads it: the binary, the menu entry, the
# metainfo and the theme icons, all under one application id and in agreement with each other;
# then the manual page, the copyright and the changelog.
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

for tool in file strings xmllint gzip groff dpkg-parsechangelog; do
    command -v "$tool" >/dev/null || fail "expected '$tool' on PATH (scripts/install-deps)"
done

# --- The binary ------------------------------------------------------------------------------
binary=$base/$game_dir/quibbit
[[ -f $binary && -x $binary ]] || fail "expected an executable at $binary"
[[ $(file -b "$binary") == ELF* ]] || fail "expected $binary to be an ELF executable"
# Wayland docks pair the window with the menu entry through the desktop file name. The text ends
# where its terminating null does; what comes before it may be any bytes that read as text too.
strings -e l "$binary" | grep -q -- "${app_id//./\\.}\$" ||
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
# The project has no web site: no address may promise one.
expect_xpath 'count(//url | //screenshot)' 0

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

# --- The manual page -------------------------------------------------------------------------
# gzip_is_reproducible FILE: FILE is gzip -9n, without a name or time stamp of its own.
gzip_is_reproducible() {
    gzip -t "$1" || fail "expected $1 to be gzip data"
    cmp -s "$1" <(gzip -dc "$1" | gzip -9n) || fail "expected $1 to be compressed with gzip -9n"
}
manual=$base/share/man/man6/quibbit.6.gz
[[ -f $manual ]] || fail "expected the manual page at $manual"
gzip_is_reproducible "$manual"
title=$(gzip -dc "$manual" | sed -n 's/^\.TH //p')
[[ $title == "QUIBBIT 6 "*"\"Quibbit $version\""* ]] ||
    fail "expected the manual page's title line to name section 6 and version $version," \
        "found '$title'"
warnings=$(gzip -dc "$manual" | groff -man -ww -z 2>&1) || fail "expected groff to read $manual"
[[ -z $warnings ]] || fail "expected groff to format $manual without a warning: $warnings"

# --- Copyright and changelog -----------------------------------------------------------------
doc=$base/share/doc/quibbit
copyright=$doc/copyright
[[ -f $copyright ]] || fail "expected the copyright file at $copyright"
dep5=https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
[[ $(head -n 1 "$copyright") == "Format: $dep5" ]] ||
    fail "expected $copyright in the machine-readable format"
# The licence of the whole game: its name as the metainfo gives it, its terms as About shows them.
license=$(awk '/^Files: \*$/ { files = 1; next } /^$/ { files = 0 }
               files && /^License: / { sub(/^License: /, ""); print; exit }' "$copyright")
expect_xpath 'string(/component/project_license)' "$license"
# The terms are the lines after its License line, each one space in; joined into one line here.
terms=$(awk -v name="License: $license" '
    $0 == name { terms = 1; next }
    terms && /^ / { sub(/^ /, ""); printf "%s%s", sep, $0; sep = " "; next }
    terms { exit }
' "$copyright")
[[ -n $terms ]] || fail "expected the terms of $license in $copyright"
grep -qFx "$terms" < <(strings -n 8 "$binary") ||
    fail "expected the About window to show the terms in $copyright: '$terms'"

changelog=$doc/changelog.gz
[[ -f $changelog ]] || fail "expected the changelog at $changelog"
gzip_is_reproducible "$changelog"
newest_version=$(gzip -dc "$changelog" | dpkg-parsechangelog -l - -S Version)
newest_date=$(gzip -dc "$changelog" | dpkg-parsechangelog -l - -S Timestamp)
[[ $newest_version == "$version" ]] ||
    fail "expected the newest changelog entry to be $version, found $newest_version"
expect_xpath 'string(/component/releases/release[1]/@date)' "$(date -u -d "@$newest_date" +%F)"

echo "PASS: binary, desktop entry, metainfo, icons, manual page, copyright and changelog under" \
    "$base agree on $app_id $version"
