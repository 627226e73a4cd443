#!/usr/bin/env bash
# Plays a short game of the real binary on a private Xvfb, with key presses sent through the X
# server and the board read back from screenshots.
#
# Usage: real-x-game.sh GAME CLOSE_WINDOW
set -euo pipefail

readonly snake_colour='rgb(0,192,0)'
readonly apple_colour='rgb(255,0,0)'
# Lives counter, in pixels from the client area's top-left corner (the layout is fixed).
readonly lives_x=224 lives_dy=8 lives_w=65 lives_h=17
# The board's inner top edge lies 34 px below the client area's top (32 + the 2 px border).
readonly board_inner_dy=34

# shellcheck source-path=SCRIPTDIR source=x-session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x-session.sh"
take_arguments game close_window -- "$@"
start_game

# shot NAME: the main window as NAME.png.
shot() { import -window "$window" "$work/$1.png"; }

# lives_signature NAME: a digest of the Lives counter's pixels in NAME.png.
lives_signature() {
    convert "$work/$1.png" -crop "${lives_w}x${lives_h}+${lives_x}+$((client_top + lives_dy))" \
        +repage -format '%#' info:
}

board_painted() {
    shot start && measure start 'rgb(255,255,255)' &&
    ((count > 400 * 200))
}
poll 10 board_painted || fail "expected the main window to show a white board within 10 s"
measure start "$snake_colour"
((count == 0)) || fail "expected an empty board before New Game, found $count snake pixels"
measure start "$apple_colour"
((count == 0)) || fail "expected no apple before New Game, found $count apple pixels"

# --- New Game: a snake appears on the top row and moves down -------------------------------
timeout 5 xdotool windowfocus --sync "$window" || fail "expected to focus the main window"
xdotool key ctrl+n

snake_appeared() {
    shot new && measure new "$snake_colour" &&
    ((count > 0))
}
poll 5 snake_appeared || fail "expected snake pixels on the board within 5 s of Ctrl+N"
# One cell on the start row: its top edge is the board's inner top.
((box_w <= 12 && box_h <= 12)) ||
    fail "expected a one-cell snake just after Ctrl+N, found a ${box_w}x${box_h} shape"
start_x=$box_x start_y=$box_y cell=$box_w
client_top=$((start_y - board_inner_dy))

snake_moved_down() {
    shot moving && measure moving "$snake_colour" &&
    ((box_h >= 3 * cell && box_x == start_x && box_w == cell))
}
poll 5 snake_moved_down ||
    fail "expected the snake to grow straight down from ($start_x,$start_y) within 5 s;" \
        "last shape ${box_w}x${box_h}+${box_x}+${box_y}"
measure moving "$apple_colour"
((count > 0 && box_w <= 12 && box_h <= 12)) ||
    fail "expected one apple cell on the board, found $count red pixels (${box_w}x${box_h})"

lives_before=$(lives_signature start)
[[ $(lives_signature moving) == "$lives_before" ]] ||
    fail "expected the Lives counter (3 before and after New Game) not to change"

# --- Steer into a wall ---------------------------------------------------------------------
steer_into_wall
shot crashed
[[ $(lives_signature crashed) != "$lives_before" ]] ||
    fail "expected the Lives counter to change once the snake hit the wall"

timeout 5 xdotool windowfocus --sync "$splat" || fail "expected to focus the 'Splat!' box"
xdotool key Return
splat_gone() { ! find_window 'Splat!'; }
poll 5 splat_gone || fail "expected Return to close the 'Splat!' box within 5 s"

# The board starts afresh: a short straight snake back in the start column near the top.
board_restarted() {
    shot restarted && measure restarted "$snake_colour" &&
    ((count > 0 && box_x == start_x && box_w == cell && box_y <= start_y + 3 * cell))
}
poll 5 board_restarted ||
    fail "expected the snake back at the start cell after the crash;" \
        "last shape ${box_w}x${box_h}+${box_x}+${box_y}"
[[ $(lives_signature restarted) != "$lives_before" ]] ||
    fail "expected the Lives counter to stay down after the board restarted"

# --- Closing the window ends the process cleanly -------------------------------------------
"$close_window" "$window" || fail "expected to send WM_DELETE_WINDOW to window $window"
expect_clean_exit 5 "closing its window"

# --- Closing the window while a crash box is up ends the game too ----------------------------
run_game "$game"
timeout 5 xdotool windowfocus --sync "$window" || fail "expected to focus the main window"
xdotool key ctrl+n
sleep 0.3
steer_into_wall
"$close_window" "$window" || fail "expected to send WM_DELETE_WINDOW to window $window"
expect_clean_exit 5 "closing its window while the 'Splat!' box was up"

echo "PASS: board, New Game, snake, apple, wall crash, message box, restart and close, with a box up too"
