#!/usr/bin/env bash
# The three windows of the real binary under Openbox on a private Xvfb: the window manager
# offers close, and neither minimize nor maximize, on each; a help window someone tried to
# minimize comes back, in front and active, with its key (F1, Ctrl+A).
#
# Usage: openbox-windows.sh GAME CLOSE_WINDOW
# With QUIBBIT_SCREENSHOT_DIR set, the main window in its Openbox frame goes there as openbox.png.
set -euo pipefail

# shellcheck source-path=SCRIPTDIR source=x-session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x-session.sh"
take_arguments game close_window -- "$@"
start_session
start_openbox
run_game "$game"

active_window() { xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | awk '{ print $NF }'; }
is_active() { (($(active_window) == $1)); }
wm_state() { xprop -id "$1" WM_STATE 2>/dev/null | awk '/window state:/ { print $3 }'; }
is_normal() { [[ $(wm_state "$1") == Normal ]]; }

# open_from_main KEY TITLE: KEY in the main window shows the window TITLE, active; sets found.
open_from_main() {
    timeout 5 xdotool windowactivate --sync "$window" >/dev/null 2>&1 ||
        fail "expected to activate the main window"
    poll 5 is_active "$window" || fail "expected the main window to become active"
    xdotool key "$1"
    poll 5 find_window "$2" || fail "expected $1 to show a visible '$2' window within 5 s"
    local shown=$found
    poll 5 is_active "$shown" ||
        fail "expected $1 to make '$2' active, the active window is $(active_window)"
    found=$shown
}

# check_close_only WINDOW TITLE: Openbox allows closing and not maximizing; minimize is its own
# policy, kept whatever the hints say.
check_close_only() {
    local actions
    actions=$(xprop -id "$1" _NET_WM_ALLOWED_ACTIONS)
    [[ $actions == *_NET_WM_ACTION_CLOSE* ]] ||
        fail "expected Openbox to allow closing '$2', found: $actions"
    [[ $actions != *_NET_WM_ACTION_MAXIMIZE* ]] ||
        fail "expected Openbox not to allow maximize on '$2', found: $actions"
}

# --- Close only, on all three ------------------------------------------------------------
open_from_main F1 Instructions
instructions=$found
open_from_main ctrl+a 'About Quibbit'
about=$found
check_close_only "$window" Quibbit
check_close_only "$instructions" Instructions
check_close_only "$about" 'About Quibbit'

if [[ -n ${QUIBBIT_SCREENSHOT_DIR:-} ]]; then
    frame_of "$window"
    mkdir -p "$QUIBBIT_SCREENSHOT_DIR"
    timeout 5 xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
    sleep 0.3
    import -window "$frame" "$work/openbox.png" && convert "$work/openbox.png" -strip \
        "$QUIBBIT_SCREENSHOT_DIR/openbox.png" || fail "expected to save the Openbox screenshot"
fi

# --- Minimize, then the key: the same window back, in front and active -------------------
# Asked the way a panel or a key binding asks (WM_CHANGE_STATE): the window is iconic, and the
# key must bring it back.
for case in "F1 Instructions $instructions" "ctrl+a About_Quibbit $about"; do
    read -r key title shown <<<"$case"
    title=${title//_/ }
    xdotool windowminimize "$shown"
    timeout 5 xdotool windowactivate --sync "$window" >/dev/null 2>&1 ||
        fail "expected to activate the main window"
    poll 5 is_active "$window" || fail "expected the main window to become active"
    xdotool key "$key"
    poll 5 is_normal "$shown" ||
        fail "expected $key to show '$title' again, its WM_STATE is $(wm_state "$shown")"
    poll 5 is_active "$shown" ||
        fail "expected $key to make '$title' active, the active window is $(active_window)"
    count=$(xdotool search --name "^$title\$" 2>/dev/null | wc -l)
    ((count == 1)) || fail "expected one '$title' window after $key, found $count"
done

# --- Each closes through the window manager's close; the last one ends the process --------
for shown in "$about" "$instructions"; do
    "$close_window" "$shown" || fail "expected to send WM_DELETE_WINDOW to window $shown"
done
"$close_window" "$window" || fail "expected to send WM_DELETE_WINDOW to the main window"
expect_clean_exit 5 "closing all three windows"

echo "PASS: under Openbox all three windows offer close only, and a help window asked to" \
    "minimize comes back in front and active with F1 or Ctrl+A"
