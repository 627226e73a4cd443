#!/usr/bin/env bash
# What a silent game costs: the game on a private Xvfb and sound server, Sound on, a crash box
# up and nothing to play; the processor time of the game and of the server over 20 s, in clock
# ticks (100 a second on Debian).
#
# Usage: bench/sound-idle-cpu.sh GAME
set -euo pipefail
game=${1:?usage: $0 GAME}
# shellcheck source=../tests/e2e/x-session.sh
source "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e/x-session.sh"
pulse_pid=""
trap 'end_processes "$game_pid"; cleanup; end_processes "$pulse_pid"' EXIT
start_session
export HOME=$work/home
mkdir -p "$HOME"
pulseaudio -n --daemonize=no --exit-idle-time=-1 --load="module-null-sink sink_name=rec" \
    --load=module-native-protocol-unix >"$work/pulse.log" 2>&1 &
pulse_pid=$!
pulse_up() { pactl info >/dev/null 2>&1; }
poll 10 pulse_up || fail "expected the private sound server within 10 s"
run_game "$game"
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
xdotool windowfocus --sync "$window"
xdotool key ctrl+n
poll 15 find_window 'Splat!' || fail "expected the snake to reach the wall"
# Past the moment the stream closes, with the crash's noise long over.
sleep 7
game_before=$(ticks "$game_pid") server_before=$(ticks "$pulse_pid")
sleep 20
echo "a crash box up with Sound on, 20 s: game $(($(ticks "$game_pid") - game_before))" \
    "ticks, sound server $(($(ticks "$pulse_pid") - server_before)) ticks"
