#!/usr/bin/env bash
# Runs a widget test program on the xcb platform against a private Xvfb, whose own copy of each
# window is what the test then reads back.
# Usage: on-x-server.sh [--xft-dpi DPI] PROGRAM [ARGUMENT...]
set -euo pipefail

# shellcheck source=../../scripts/x-server.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/x-server.sh"

xft_dpi=""
if [[ ${1:-} == --xft-dpi ]]; then
    xft_dpi=$2
    shift 2
fi
[[ $# -ge 1 ]] || {
    echo "usage: $0 [--xft-dpi DPI] PROGRAM [ARGUMENT...]" >&2
    exit 2
}

work=$(mktemp -d "${TMPDIR:-/tmp}/quibbit-x.XXXXXX")
xvfb_pid=""
cleanup() {
    end_processes "$xvfb_pid"
    rm -rf "$work"
}
trap cleanup EXIT
trap "exit 130" INT
trap "exit 143" TERM

start_private_xvfb "$work" || exit 1
if [[ -n $xft_dpi ]]; then
    # The desktop's font resolution as xrdb leaves it (a tab after the colon, which Qt expects);
    # Qt takes its scale from it.
    xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t%s\n' "$xft_dpi")"
fi
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY QT_QPA_PLATFORMTHEME
"$@"
