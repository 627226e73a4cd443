#!/usr/bin/env bash
# Another client destroys the game's windows (xdotool windowclose is an XDestroyWindow, not a
# close request): that counts as closing them. The main window destroyed during a game ends the
# process; with Instructions open the process lives on until that window is destroyed too; with a
# message box open, the main window closes once the box has.
#
# Usage: real-x-destroyed-window.sh GAME CLOSE_WINDOW
set -euo pipefail

# shellcheck source-path=SCRIPTDIR source=x-session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x-session.sh"
take_arguments game close_window -- "$@"

focus() {
    timeout 5 xdotool windowfocus --sync "$1" || fail "expected to focus the $2 window ($1)"
}
destroy() { xdotool windowclose "$1" || fail "expected xdotool to destroy the $2 window ($1)"; }
gone() { ! find_window "$1"; }
quiet_log() {
    ! grep -q 'XCB error' "$work/game.log" ||
        fail "expected no X errors from the game once its window was destroyed"
}

# --- The main window destroyed during a game ends the process ------------------------------
start_game
focus "$window" main
xdotool key ctrl+n
sleep 0.5
destroy "$window" main
expect_clean_exit 5 "its main window destroyed by another client"
quiet_log

# --- With Instructions open, only the last window destroyed ends it ------------------------
run_game "$game"
focus "$window" main
xdotool key F1
poll 5 find_window Instructions ||
    fail "expected F1 in the main window to open a visible 'Instructions' window within 5 s"
instructions=$found
destroy "$window" main
poll 5 gone Quibbit || fail "expected the main window gone within 5 s of its destruction"
# poll fails at once should the game quit meanwhile.
poll 2 false || true
find_window Instructions && [[ $found == "$instructions" ]] ||
    fail "expected the Instructions window to stay open after the main window was destroyed"
destroy "$instructions" Instructions
expect_clean_exit 5 "its last window, Instructions, destroyed by another client"
quiet_log

# --- The main window destroyed under a message box closes once the box has -----------------
run_game "$game"
focus "$window" main
xdotool key ctrl+n
sleep 0.5
steer_into_wall
destroy "$window" main
poll 5 gone Quibbit || fail "expected the main window gone within 5 s of its destruction"
poll 2 false || true
find_window 'Splat!' && [[ $found == "$splat" ]] ||
    fail "expected the 'Splat!' box to stay open after the main window was destroyed"
focus "$splat" "'Splat!'"
xdotool key Return
expect_clean_exit 5 "its 'Splat!' box closed after the main window was destroyed"
quiet_log

echo "PASS: a window destroyed from outside closes; the process ends with its last window"
