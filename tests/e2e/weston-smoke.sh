#!/usr/bin/env bash
# Smoke test of the real binary on Wayland, natively, under a headless weston run by an
# unprivileged user: the main window appears in the client-side title bar Qt draws where the
# compositor draws none, with its close button. Weston has no input for tests, so pictures
# (weston-screenshooter) are all there is to go by.
#
# Usage: weston-smoke.sh GAME CLOSE_WINDOW
# With QUIBBIT_SCREENSHOT_DIR set, the main window in Qt's title bar goes there as weston.png.
set -euo pipefail

readonly background='rgb(58,110,165)'
# Qt's client-side title bar: 30 px high, buttons 18 px square 6 px down, close 8 px in from the
# right edge, maximize and minimize each 5 px further left.
readonly bar_h=30 button=18 button_dy=6 close_inset=8 spacing=5
readonly main_w=515 main_h=353

# shellcheck source-path=SCRIPTDIR source=x-session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x-session.sh"
take_arguments game close_window -- "$@"
for tool in weston weston-screenshooter; do
    command -v "$tool" >/dev/null || fail "expected '$tool' on PATH (scripts/install-deps)"
done
start_wayland_session
cat >"$XDG_RUNTIME_DIR/weston.ini" <<'EOF'
[shell]
background-color=0xff3a6ea5
panel-position=none
EOF
mkdir -m 700 "$XDG_RUNTIME_DIR/shots"
chown -R "$wayland_user:$wayland_group" "$XDG_RUNTIME_DIR"
start_compositor weston weston --backend=headless-backend.so --use-pixman --debug \
    --width=1024 --height=768 --config="$XDG_RUNTIME_DIR/weston.ini"

# window_shown sets these.
left=0 top=0 right=0 bottom=0

# shot: the whole screen as screen.png in the work folder.
shot() {
    local taken
    rm -f "$XDG_RUNTIME_DIR"/shots/*.png
    (cd "$XDG_RUNTIME_DIR/shots" && as_wayland_user weston-screenshooter) >/dev/null 2>&1 ||
        return 1
    taken=$(ls "$XDG_RUNTIME_DIR"/shots/*.png 2>/dev/null | head -n1)
    [[ -n $taken ]] && cp "$taken" "$work/screen.png"
}

# window_shown: the screen holds one window of the main window's size plus a title bar; sets
# left top right to its frame's edges.
window_shown() {
    local box
    shot || return 1
    box=$(convert "$work/screen.png" -fill black -opaque "$background" -fill white \
        +opaque black -format '%@' info: 2>/dev/null) || return 1
    [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 1
    left=${BASH_REMATCH[3]} top=${BASH_REMATCH[4]}
    right=$((left + BASH_REMATCH[1])) bottom=$((top + BASH_REMATCH[2]))
    # The frame adds a few pixels round the sides and the bar on top.
    ((BASH_REMATCH[1] >= main_w && BASH_REMATCH[1] <= main_w + 10 &&
        BASH_REMATCH[2] >= main_h + bar_h && BASH_REMATCH[2] <= main_h + bar_h + 10))
}

# marks X: how many pixels of the 18 px button square at X in the title bar differ from the
# bar's own colour.
marks() {
    convert "$work/screen.png" -crop "${button}x$button+$1+$((top + button_dy))" +repage \
        -fill black -opaque "$bar_colour" -fill white +opaque black \
        -format '%[fx:round(mean*w*h)]' info:
}

run_wayland_game
poll 15 window_shown || fail "expected the main window on weston's screen within 15 s"
grep -qi 'xcb\|xwayland' "$work/game.log" && fail "expected the game on Wayland, not through X11"

bar_colour=$(convert "$work/screen.png" -crop "1x1+$((left + 40))+$((top + 2))" +repage \
    -format '%[pixel:p{0,0}]' info:)
close_x=$((right - close_inset - button))
maximize_x=$((close_x - spacing - button))
minimize_x=$((maximize_x - spacing - button))
(($(marks "$close_x") > 10)) || fail "expected a close button at the title bar's right end"
# Qt 6.4's own title bar draws these whatever the window's flags say (docs/desktops.md).
echo "note: minimize marks $(marks "$minimize_x"), maximize marks $(marks "$maximize_x")" \
    "(Qt's client-side title bar draws both regardless of the window's flags)"

if [[ -n ${QUIBBIT_SCREENSHOT_DIR:-} ]]; then
    mkdir -p "$QUIBBIT_SCREENSHOT_DIR"
    convert "$work/screen.png" -crop "$((right - left))x$((bottom - top))+$left+$top" +repage \
        -strip "$QUIBBIT_SCREENSHOT_DIR/weston.png" || fail "expected to save the weston screenshot"
fi

must_run=0
echo "PASS: on weston the main window shows natively on Wayland, in Qt's client-side title" \
    "bar with its close button"
