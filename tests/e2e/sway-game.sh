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
for tool in sway swaymsg wtype grim; do
    command -v "$tool" >/dev/null || fail "expected '$tool' on PATH (scripts/install-deps)"
done
start_wayland_session
cat >"$XDG_RUNTIME_DIR/sway.conf" <<'EOF'
output HEADLESS-1 resolution 1024x768 position 0 0 bg #3a6ea5 solid_color
xwayland disable
focus_follows_mouse no
EOF
mkdir -m 700 "$XDG_RUNTIME_DIR/shots"
chown -R "$wayland_user:$wayland_group" "$XDG_RUNTIME_DIR"
WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
    start_compositor sway sway --config "$XDG_RUNTIME_DIR/sway.conf"

swaymsg_() {
    local socket
    for socket in "$XDG_RUNTIME_DIR"/sway-ipc.*.sock; do
        as_wayland_user swaymsg --socket "$socket" "$@"
        return
    done
    return 1
}

# sway_window TITLE: sets con, focused and geometry ("X,Y WxH", frame included) of the window
# with exactly that title.
sway_window() {
    local line
    line=$(swaymsg_ -r -t get_tree 2>/dev/null | /usr/bin/python3 -c '
import json, sys
def walk(node):
    yield node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield from walk(child)
for node in walk(json.load(sys.stdin)):
    if node.get("name") == sys.argv[1] and node.get("pid"):
        r, d = node["rect"], node["deco_rect"]
        print(node["id"], int(node["focused"]),
              "%d,%d %dx%d" % (r["x"], r["y"] - d["height"], r["width"], r["height"] + d["height"]))
        break
' "$1") || return 1
    [[ -n $line ]] || return 1
    read -r con focused geometry_x geometry_size <<<"$line"
    geometry="$geometry_x $geometry_size"
}
window_focused() { sway_window "$1" && ((focused)); }
window_gone() { ! sway_window "$1"; }

# keys ARG...: wtype's arguments, after a Shift its fresh keymap may swallow and a pause for
# that keymap to reach the game.
keys() { as_wayland_user wtype -k Shift_L -s 200 "$@"; }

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
poll 15 window_focused Quibbit || fail "expected a focused window titled 'Quibbit' within 15 s"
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
crash_box() { window_focused 'Splat!'; }
poll 10 crash_box || fail "expected a focused 'Splat!' box within 10 s of the second turn"
keys -k Return
poll 5 window_gone 'Splat!' || fail "expected Return to close the 'Splat!' box within 5 s"

# --- F1: Instructions, active; closed the compositor's way ---------------------------------
poll 5 window_focused Quibbit || fail "expected the main window focused again after the box"
keys -k F1
poll 5 window_focused Instructions || fail "expected F1 to show a focused 'Instructions' window"
# F1 again, from the main window: the same window back in focus.
swaymsg_ "[con_id=$main] focus" >/dev/null || fail "expected swaymsg to focus the main window"
poll 5 window_focused Quibbit || fail "expected the main window focused through swaymsg"
keys -k F1
poll 5 window_focused Instructions || fail "expected a second F1 to focus 'Instructions' again"
swaymsg_ "[con_id=$con] kill" >/dev/null || fail "expected swaymsg to close Instructions"
poll 5 window_gone Instructions || fail "expected Instructions to close within 5 s"
poll 5 window_focused Quibbit || fail "expected the main window focused after Instructions"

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
