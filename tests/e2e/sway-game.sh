#!/usr/bin/env bash
# The real binary on Wayland, natively, under a headless sway run by an unprivileged user: New
# Game, a turn, a crash box closed by Return, F1 and its window closed, then the main window
# closed ends the process. Keys go through wtype, pictures come from grim.
#
# Usage: sway-game.sh GAME CLOSE_WINDOW
# With QUIBBIT_SCREENSHOT_DIR set, the main window in its sway frame goes there as sway.png.
set -euo pipefail

readonly snake_colour='rgb(0,192,0)'
# A dot of the snake, in pixels.
readonly dot=10

# shellcheck source-path=SCRIPTDIR source=x-session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x-session.sh"
take_arguments game close_window -- "$@"
# shellcheck source-path=SCRIPTDIR source=sway-session.sh
source "$(dirname "${BASH_SOURCE[0]}")/sway-session.sh"
start_sway

# shot NAME [GEOMETRY]: the screen, or GEOMETRY of it, as NAME.png in the work folder.
shot() {
    local -a region=()
    [[ -n ${2:-} ]] && region=(-g "$2")
    as_wayland_user grim "${region[@]}" "$XDG_RUNTIME_DIR/shots/$1.png" &&
        cp "$XDG_RUNTIME_DIR/shots/$1.png" "$work/$1.png"
}

# snake_box NAME: the snake's pixel count and bounding box in NAME.png.
snake_box() {
    local result
    count=0 box_w=0 box_h=0 box_x=0 box_y=0
    result=$(convert "$work/$1.png" -fill black +opaque "$snake_colour" -fill white \
        -opaque "$snake_colour" -precision 12 -format '%[fx:round(mean*w*h)] %@' info:) ||
        return 1
    count=${result%% *}
    if [[ ${result#* } =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]]; then
        box_w=${BASH_REMATCH[1]} box_h=${BASH_REMATCH[2]}
        box_x=${BASH_REMATCH[3]} box_y=${BASH_REMATCH[4]}
    fi
}

run_wayland_game
poll 15 sway_focused Quibbit || fail "expected a focused window titled 'Quibbit' within 15 s"
grep -qi 'xcb\|xwayland' "$work/game.log" && fail "expected the game on Wayland, not through X11"
main=$con

# --- New Game, then a turn to its own left: from heading down to heading east ---------------
# One wtype call for both keys: the snake reaches the bottom wall about 3 s after New Game, and
# on a busy machine a second call, with its fresh keymap, can come later than that.
keys -M ctrl n -m ctrl -s 600 -k Left
turned() { shot turn && snake_box turn && ((count > 0 && box_w >= 2 * dot)); }
poll 10 turned ||
    fail "expected Ctrl+N and Left to give a snake heading east within 10 s; last ${box_w}x$box_h"

# --- Left again: north, into its own trail; the crash box, closed by Return ----------------
keys -k Left
crash_box() { sway_focused 'Splat!'; }
poll 10 crash_box || fail "expected a focused 'Splat!' box within 10 s of the second turn"
keys -k Return
poll 5 sway_gone 'Splat!' || fail "expected Return to close the 'Splat!' box within 5 s"

# --- F1: Instructions, active; closed the compositor's way ---------------------------------
poll 5 sway_focused Quibbit || fail "expected the main window focused again after the box"
keys -k F1
poll 5 sway_focused Instructions || fail "expected F1 to show a focused 'Instructions' window"
# F1 again, from the main window: the same window back in focus.
swaymsg_ "[con_id=$main] focus" >/dev/null || fail "expected swaymsg to focus the main window"
poll 5 sway_focused Quibbit || fail "expected the main window focused through swaymsg"
keys -k F1
poll 5 sway_focused Instructions || fail "expected a second F1 to focus 'Instructions' again"
swaymsg_ "[con_id=$con] kill" >/dev/null || fail "expected swaymsg to close Instructions"
poll 5 sway_gone Instructions || fail "expected Instructions to close within 5 s"
poll 5 sway_focused Quibbit || fail "expected the main window focused after Instructions"

if [[ -n ${QUIBBIT_SCREENSHOT_DIR:-} ]]; then
    sway_window Quibbit
    shot sway "$geometry" || fail "expected grim to take the main window"
    mkdir -p "$QUIBBIT_SCREENSHOT_DIR"
    convert "$work/sway.png" -strip "$QUIBBIT_SCREENSHOT_DIR/sway.png"
fi

# --- Closing the main window, the last one, ends the process -------------------------------
swaymsg_ "[con_id=$main] kill" >/dev/null || fail "expected swaymsg to close the main window"
expect_clean_exit 5 "closing the main window under sway"

echo "PASS: under sway on Wayland: New Game, a turn, the crash box closed by Return, F1 and its" \
    "window closed, and the process ends with its last window"
