#!/usr/bin/env bash
# The Instructions and About windows of the real binary on a private Xvfb: each is a top-level
# window of its own with no owner, opens once, and keeps the process alive after the main window
# has gone.
#
# Usage: real-x-help-windows.sh GAME CLOSE_WINDOW
set -euo pipefail

# shellcheck source-path=SCRIPTDIR source=x-session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x-session.sh"
take_arguments game close_window -- "$@"
start_game

root=$(($(xwininfo -root | awk '/Window id:/ { print $4; exit }')))

focus() {
    timeout 5 xdotool windowfocus --sync "$1" || fail "expected to focus the $2 window ($1)"
}
focused_window() { xdotool getwindowfocus 2>/dev/null || true; }
has_focus() { [[ $(focused_window) == "$1" ]]; }
focus_left() { [[ $(focused_window) != "$1" ]]; }
visible() { find_window "$1" && [[ $found == "$2" ]]; }
gone() { ! find_window "$1"; }

# user_time WINDOW: the X time of the last key or button press the game saw in WINDOW. A change
# shows a key reached the game, so a "nothing happens" check need not guess how long to wait.
user_time() { xprop -id "$1" _NET_WM_USER_TIME 2>/dev/null | awk '{ print $NF }'; }
user_time_moved() { [[ $(user_time "$1") != "$2" ]]; }

# press_and_settle WINDOW KEY: KEY in WINDOW, then time for whatever it does to show.
press_and_settle() {
    local before
    before=$(user_time "$1")
    xdotool key "$2"
    poll 5 user_time_moved "$1" "$before" ||
        fail "expected the game to receive $2 in window $1 within 5 s"
    sleep 0.5
}

# check_top_level WINDOW TITLE WIDTH HEIGHT TYPE: a window of its own, directly under the root,
# of the given client size and window type, owned by no other window and off the taskbar.
check_top_level() {
    local window_id=$1 title=$2 info parent width height type transient states
    [[ $window_id != "$window" ]] || fail "expected '$title' to be a window apart from the main one"
    info=$(xwininfo -tree -id "$window_id") || fail "expected xwininfo to describe '$title'"
    parent=$(awk '/Parent window id:/ { print $4; exit }' <<<"$info")
    ((parent == root)) || fail "expected '$title' to be a top-level window, its parent is $parent"
    info=$(xwininfo -id "$window_id")
    width=$(awk '/^ *Width:/ { print $2 }' <<<"$info")
    height=$(awk '/^ *Height:/ { print $2 }' <<<"$info")
    [[ ${width}x$height == "$3x$4" ]] ||
        fail "expected '$title' to be $3x$4 pixels, found ${width}x$height"

    type=$(xprop -id "$window_id" _NET_WM_WINDOW_TYPE)
    [[ $type =~ =\ _NET_WM_WINDOW_TYPE_$5(,|$) ]] ||
        fail "expected '$title' to have _NET_WM_WINDOW_TYPE $5 first, found: $type"

    # No owner: an owner, even the application's unmapped client leader, keeps a window above
    # the others of its group under most window managers.
    transient=$(xprop -id "$window_id" WM_TRANSIENT_FOR)
    [[ $transient == *'not found'* ]] ||
        fail "expected '$title' to have no WM_TRANSIENT_FOR, found: $transient"
    states=$(xprop -id "$window_id" _NET_WM_STATE)
    [[ $states == *_NET_WM_STATE_SKIP_TASKBAR* ]] ||
        fail "expected '$title' to stay off the taskbar, its states: $states"
}

# --- F1 opens Instructions, a top-level window of its own ----------------------------------
focus "$window" main
xdotool key F1
poll 5 find_window Instructions ||
    fail "expected F1 in the main window to open a visible 'Instructions' window within 5 s"
instructions=$found
check_top_level "$instructions" Instructions 237 294 NORMAL

# --- F1 again brings the same window forward instead of opening a second one ---------------
focus "$window" main
xdotool key F1
poll 5 focus_left "$window" || fail "expected a second F1 to move the focus off the main window"
count=$(xdotool search --name '^Instructions$' 2>/dev/null | wc -l)
((count == 1)) || fail "expected one Instructions window after a second F1, found $count"
has_focus "$instructions" ||
    fail "expected a second F1 to activate the Instructions window, focus is on $(focused_window)"

# --- Escape does not close it; Ctrl+A there is not the main window's shortcut --------------
press_and_settle "$instructions" Escape
visible Instructions "$instructions" || fail "expected Escape to leave the Instructions window open"
press_and_settle "$instructions" ctrl+a
gone 'About Quibbit' ||
    fail "expected Ctrl+A in the Instructions window not to open 'About Quibbit'"

# --- Ctrl+A opens About; Return presses its focused OK --------------------------------------
focus "$window" main
xdotool key ctrl+a
poll 5 find_window 'About Quibbit' ||
    fail "expected Ctrl+A in the main window to open a visible 'About Quibbit' window within 5 s"
about=$found
[[ $about != "$instructions" ]] || fail "expected 'About Quibbit' apart from Instructions"
check_top_level "$about" 'About Quibbit' 382 249 NORMAL
poll 5 has_focus "$about" ||
    fail "expected 'About Quibbit' to take the focus, focus is on $(focused_window)"
xdotool key Return
poll 5 gone 'About Quibbit' || fail "expected Return to close 'About Quibbit' within 5 s"
visible Instructions "$instructions" ||
    fail "expected the Instructions window to stay open after About closed"

# --- Closing the main window leaves the process running while Instructions is open --------
"$close_window" "$window" || fail "expected to send WM_DELETE_WINDOW to the main window"
poll 5 gone Quibbit || fail "expected the main window to close within 5 s of WM_DELETE_WINDOW"
# poll fails at once should the game quit meanwhile.
poll 2 false || true
visible Instructions "$instructions" ||
    fail "expected the Instructions window to stay open after the main window closed"

# --- Closing the last window ends the process cleanly --------------------------------------
"$close_window" "$instructions" || fail "expected to send WM_DELETE_WINDOW to Instructions"
expect_clean_exit 5 "closing the Instructions window, the last one open"

echo "PASS: Instructions and About are separate unowned windows, open once, Escape/Return," \
    "and the process outlives the main window until the last window closes"
