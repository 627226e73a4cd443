#!/usr/bin/env bash
# Installs the build tree afresh under STAGE with prefix /usr, as the package does.
#
# Usage: install-tree.sh BUILD_DIR STAGE
set -euo pipefail

if [[ $# -ne 2 ]]; then
    echo "usage: $0 BUILD_DIR STAGE" >&2
    exit 2
fi
build_dir=$1
stage=$2

rm -rf "$stage"
DESTDIR=$stage cmake --install "$build_dir" --prefix /usr >"$stage.log" 2>&1 || {
    cat "$stage.log" >&2
    echo "FAIL: expected cmake --install to succeed" >&2
    exit 1
}
echo "PASS: installed under $stage/usr"
