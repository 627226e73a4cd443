#!/usr/bin/env bash
# The steps behind make install and make uninstall: cmake/Install.cmake to a PREFIX (with and
# without DESTDIR), then cmake/Uninstall.cmake with the same PREFIX takes away exactly the files
# and folders that were put there and leaves other programs' files and the folders that were
# there before alone.
#
# Usage: install-uninstall.sh BUILD_DIR INSTALL_SCRIPT UNINSTALL_SCRIPT GAME_DIR
#   GAME_DIR: where the binary goes under the prefix, such as games
set -euo pipefail

if [[ $# -ne 4 ]]; then
    echo "usage: $0 BUILD_DIR INSTALL_SCRIPT UNINSTALL_SCRIPT GAME_DIR" >&2
    exit 2
fi
build_dir=$(cd "$1" && pwd) install_script=$(realpath "$2") uninstall_script=$(realpath "$3")
game_dir=$4

work=$(mktemp -d "${TMPDIR:-/tmp}/quibbit-install.XXXXXX")
tree=$work/tree
keep_work=0
cleanup() {
    if [[ $keep_work -eq 0 ]]; then
        rm -rf "$work"
    fi
}
trap cleanup EXIT

fail() {
    keep_work=1
    echo "FAIL: $* (files kept in $work)" >&2
    exit 1
}

# round_trip DESTDIR PREFIX: installs, checks, uninstalls and checks again.
round_trip() {
    local destdir=$1 prefix=$2
    local base=$destdir$prefix
    # Someone else's files where ours go.
    mkdir -p "$base/$game_dir" "$base/share/applications" "$base/share/icons/hicolor/48x48/apps"
    echo other >"$base/$game_dir/other-game"
    echo other >"$base/share/applications/other-game.desktop"
    echo other >"$base/share/icons/hicolor/48x48/apps/other-game.png"
    find "$tree" -type f | sort >"$work/before"
    find "$tree" -type d | sort >"$work/dirs-before"

    DESTDIR=$destdir cmake -DBUILD_DIR="$build_dir" -DPREFIX="$prefix" -P "$install_script" \
        >"$work/install.log" 2>&1 ||
        fail "expected the install to $prefix to succeed; see $work/install.log"
    [[ -x $base/$game_dir/quibbit ]] || fail "expected the binary at $base/$game_dir/quibbit"
    [[ $(find "$base/share/applications" -name '*.Quibbit.desktop') ]] ||
        fail "expected the desktop entry under $base/share/applications"
    [[ $(find "$base/share/metainfo" -name '*.Quibbit.metainfo.xml') ]] ||
        fail "expected the metainfo under $base/share/metainfo"
    [[ -f $base/share/man/man6/quibbit.6.gz ]] ||
        fail "expected the manual page at $base/share/man/man6/quibbit.6.gz"
    local outside
    find "$tree" -type f | sort >"$work/installed"
    outside=$(comm -13 "$work/before" "$work/installed" | grep -v "^$base/") || true
    [[ -z $outside ]] || fail "expected nothing installed outside $base, found: $outside"

    # The build directory as make gives it: relative to where the command runs.
    (cd "$(dirname "$build_dir")" &&
        DESTDIR=$destdir cmake -DBUILD_DIR="$(basename "$build_dir")" -DPREFIX="$prefix" \
            -P "$uninstall_script") >"$work/uninstall.log" 2>&1 ||
        fail "expected the uninstall to succeed; see $work/uninstall.log"
    find "$tree" -type f | sort >"$work/after"
    diff -u "$work/before" "$work/after" >&2 ||
        fail "expected the uninstall to leave exactly the files there before the install"
    find "$tree" -type d | sort >"$work/dirs-after"
    diff -u "$work/dirs-before" "$work/dirs-after" >&2 ||
        fail "expected the uninstall to leave exactly the folders there before the install"
    grep -q "Removing: $base/$game_dir/quibbit" "$work/uninstall.log" ||
        fail "expected the uninstall to report removing $base/$game_dir/quibbit"
}

round_trip "" "$tree/prefix"
round_trip "$tree/root" /usr/local

# A folder the install made stays while it holds someone else's file.
DESTDIR= cmake -DBUILD_DIR="$build_dir" -DPREFIX="$tree/prefix" -P "$install_script" \
    >"$work/install.log" 2>&1 || fail "expected the install to succeed; see $work/install.log"
echo other >"$tree/prefix/share/man/man6/other-game.6"
cmake -DBUILD_DIR="$build_dir" -DPREFIX="$tree/prefix" -P "$uninstall_script" \
    >"$work/uninstall.log" 2>&1 || fail "expected the uninstall to succeed"
[[ -f $tree/prefix/share/man/man6/other-game.6 ]] ||
    fail "expected the uninstall to keep another program's file in a folder it made"
[[ ! -e $tree/prefix/share/doc/quibbit ]] ||
    fail "expected the uninstall to remove the emptied folder $tree/prefix/share/doc/quibbit"
rm "$tree/prefix/share/man/man6/other-game.6"

# The same uninstall again finds nothing to remove and still succeeds.
cmake -DBUILD_DIR="$build_dir" -DPREFIX="$tree/prefix" -P "$uninstall_script" \
    >"$work/again.log" 2>&1 || fail "expected a second uninstall to succeed"
grep -q "Nothing to remove" "$work/again.log" ||
    fail "expected a second uninstall to report nothing to remove"

echo "PASS: install to a prefix and under DESTDIR, uninstall back to the files there before"
