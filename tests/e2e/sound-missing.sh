#!/usr/bin/env bash
# The game without its sound: no sound server at all, and a server that goes away mid-game. Each
# time the game plays on (the snake still reaches the wall, the box still opens), says so once
# on stderr, and closes cleanly.
#
# Usage: sound-missing.sh GAME CLOSE_WINDOW
set -euo pipefail

# shellcheck source-path=SCRIPTDIR source=x-session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x-session.sh"
take_arguments game close_window -- "$@"
command -v pulseaudio >/dev/null || fail "expected 'pulseaudio' (scripts/install-deps)"
pulse_pid=""
trap 'end_processes "$game_pid"; cleanup; end_processes "$pulse_pid"' EXIT

start_session
export HOME=$work/home
mkdir -p "$HOME"

keys() {
    timeout 5 xdotool windowfocus --sync "$window" || fail "expected to focus the main window"
    xdotool key --delay 150 "$@"
}

# play_to_the_wall WHAT: a game with Sound cues on runs down into the bottom wall.
play_to_the_wall() {
    keys alt+f c ctrl+n
    poll 10 find_window 'Splat!' || fail "expected the snake to reach the wall $1"
    timeout 5 xdotool windowfocus --sync "$found" || fail "expected to focus the 'Splat!' box"
    xdotool key Return
}

# close_and_count WHAT: the window closed, a clean exit, one line about the sound on stderr.
close_and_count() {
    "$close_window" "$window"
    expect_clean_exit 10 "closing the window $1"
    local lines
    lines=$(grep -c 'without sound' "$work/game.log" || true)
    ((lines == 1)) || fail "expected one line about the sound $1, found $lines: $(cat "$work/game.log")"
    echo "$1: $(grep 'without sound' "$work/game.log")"
}

# --- No server anywhere ---------------------------------------------------------------------
PULSE_SERVER=unix:$work/nowhere run_game "$game"
play_to_the_wall "with no sound server"
close_and_count "with no sound server"

# --- The server goes away mid-game ------------------------------------------------------------
pulseaudio -n --daemonize=no --exit-idle-time=-1 --load="module-null-sink sink_name=rec" \
    --load=module-native-protocol-unix >"$work/pulse.log" 2>&1 &
pulse_pid=$!
pulse_up() { pactl info >/dev/null 2>&1; }
poll 10 pulse_up || fail "expected the private sound server within 10 s"
run_game "$game"
keys alt+f c ctrl+n
sleep 1
end_processes "$pulse_pid"
pulse_pid=""
poll 10 find_window 'Splat!' || fail "expected the snake to reach the wall once the server went"
timeout 5 xdotool windowfocus --sync "$found" || fail "expected to focus the 'Splat!' box"
xdotool key Return
# The next board plays on, its sounds going nowhere.
sleep 1
play_to_the_wall "after the server went"
close_and_count "after the server went away"
echo "PASS: the game plays on silently without its sound"
