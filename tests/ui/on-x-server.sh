#!/usr/bin/env bash
# Runs a widget test program on the xcb platform against a private Xvfb, whose own copy of each
# window is what the test then reads back.
# Usage: on-x-server.sh [--xft-dpi DPI] [--platform-theme NAME] [--qt6ct-colours FILE] PROGRAM
#        [ARGUMENT...]
# --xft-dpi sets the desktop's font resolution; --platform-theme picks Qt's platform theme, and
# --qt6ct-colours the colour scheme qt6ct gives when that theme is qt6ct.
set -euo pipefail

# shellcheck source=../../scripts/lib/x-server.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/x-server.sh"

usage="usage: $0 [--xft-dpi DPI] [--platform-theme NAME] [--qt6ct-colours FILE] PROGRAM [ARGUMENT...]"
xft_dpi=""
platform_theme=""
qt6ct_colours=""
while [[ ${1:-} == --* ]]; do
    [[ $# -ge 2 ]] || {
        echo "$usage" >&2
        exit 2
    }
    case $1 in
    --xft-dpi) xft_dpi=$2 ;;
    --platform-theme) platform_theme=$2 ;;
    --qt6ct-colours) qt6ct_colours=$2 ;;
    *)
        echo "$usage" >&2
        exit 2
        ;;
    esac
    shift 2
done
[[ $# -ge 1 ]] || {
    echo "$usage" >&2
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

# Room for the main window at three times its size.
export QUIBBIT_XVFB_SCREEN=${QUIBBIT_XVFB_SCREEN:-1600x1200}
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
if [[ -n $platform_theme ]]; then
    export QT_QPA_PLATFORMTHEME=$platform_theme
fi
if [[ -n $qt6ct_colours ]]; then
    [[ -r $qt6ct_colours ]] || {
        echo "expected qt6ct's colour scheme at '$qt6ct_colours' (scripts/install-deps)" >&2
        exit 1
    }
    # qt6ct's own settings, as its dialog saves them, with the scheme's colours chosen.
    export XDG_CONFIG_HOME=$work/config
    mkdir -p "$XDG_CONFIG_HOME/qt6ct"
    printf '[Appearance]\ncolor_scheme_path=%s\ncustom_palette=true\nstyle=Fusion\n' \
        "$qt6ct_colours" >"$XDG_CONFIG_HOME/qt6ct/qt6ct.conf"
fi
"$@"
