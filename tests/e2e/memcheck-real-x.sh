#!/usr/bin/env bash
# The real binary under memcheck on a private Xvfb with a session bus of its own, as on a desktop:
# New Game, a few ticks, close. Any memcheck error or definite leak not suppressed in
# tests/valgrind.supp fails the test.
#
# Usage: memcheck-real-x.sh GAME CLOSE_WINDOW VALGRIND SUPPRESSIONS
set -euo pipefail

readonly snake_colour='rgb(0,192,0)'

# shellcheck source-path=SCRIPTDIR source=x-session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x-session.sh"
take_arguments game close_window valgrind suppressions -- "$@"
[[ -x $game ]] || fail "expected the game binary at '$game'"
[[ -r $suppressions ]] || fail "expected the suppressions at '$suppressions'"
command -v dbus-daemon >/dev/null || fail "expected 'dbus-daemon' on PATH (scripts/install-deps)"

bus_pid=""
trap 'end_processes "$bus_pid"; cleanup' EXIT
start_session
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$work/bus" \
    >"$work/bus.log" 2>&1 &
bus_pid=$!
bus_ready() { [[ -s $work/bus ]]; }
poll 10 bus_ready || fail "expected a session bus within 10 s"
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")
export DBUS_SESSION_BUS_ADDRESS

# Under memcheck the game starts some twenty times slower.
window_wait=60
# shellcheck disable=SC2154 # named by take_arguments
run_game "$valgrind" --log-file="$work/memcheck.log" --error-exitcode=1 --leak-check=full \
    --errors-for-leak-kinds=definite --num-callers=40 --suppressions="$suppressions" "$game"

memcheck_failed() {
    keep_work=1
    sed -n '/ERROR SUMMARY\|definitely lost\|^==[0-9]*== [A-Z]/,+25p' "$work/memcheck.log" |
        head -n 200 >&2
    fail "$@"
}

timeout 10 xdotool windowfocus --sync "$window" || fail "expected to focus the main window"
xdotool key ctrl+n
# A few ticks: the snake grows to three cells or more.
snake_grew() {
    local pixels
    import -window "$window" "$work/board.png" 2>/dev/null || return 1
    pixels=$(convert "$work/board.png" -fill black +opaque "$snake_colour" \
        -fill white -opaque "$snake_colour" -format '%[fx:round(mean*w*h)]' info: 2>/dev/null) ||
        return 1
    ((pixels >= 250))
}
poll 30 snake_grew || fail "expected the snake to move a few cells within 30 s of Ctrl+N"

"$close_window" "$window" || fail "expected to send WM_DELETE_WINDOW to the main window"
must_run=0
poll 60 game_exited || fail "expected the game to exit within 60 s of closing its window"
status=0
wait "$game_pid" || status=$?
game_pid=""
((status == 0)) ||
    memcheck_failed "expected memcheck to find no error (exit status $status, log above)"
grep -q 'ERROR SUMMARY: 0 errors' "$work/memcheck.log" ||
    memcheck_failed "expected memcheck to report 0 errors"

echo "PASS: a short game on a real X server under memcheck: $(grep -o 'ERROR SUMMARY.*' \
    "$work/memcheck.log")"
