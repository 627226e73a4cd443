#!/usr/bin/env bash
# A sound server that does not answer never holds the game: a socket that accepts and never
# answers, a server frozen (SIGSTOP) mid-game and then continued, one frozen when the window
# closes, and one restarted mid-game. Throughout, the board keeps moving; closing the window ends
# the game at once; after a restart the game is heard again on the new server.
#
# Usage: sound-faults.sh GAME CLOSE_WINDOW
set -euo pipefail

# shellcheck source-path=SCRIPTDIR source=x-session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x-session.sh"
take_arguments game close_window -- "$@"
for tool in pulseaudio pactl parec /usr/bin/python3; do
    command -v "$tool" >/dev/null || fail "expected '$tool' (scripts/install-deps)"
done
pulse_pid="" mute_pid="" recorder_pid=""
# A frozen server is woken to be ended.
trap 'end_processes "$recorder_pid" "$game_pid"; cleanup; kill -CONT $pulse_pid 2>/dev/null || true
      end_processes "$pulse_pid" "$mute_pid"' EXIT

start_session
export HOME=$work/home
mkdir -p "$HOME"

keys() {
    timeout 5 xdotool windowfocus --sync "$window" || fail "expected to focus the main window"
    xdotool key --delay 150 "$@"
}

# board_moves WHAT: two pictures of the window a little over a tick apart differ: it paints.
board_moves() {
    import -window "$window" "$work/before.png"
    sleep 0.5
    import -window "$window" "$work/after.png"
    local changed
    changed=$(compare -metric AE "$work/before.png" "$work/after.png" null: 2>&1 || true)
    [[ $changed =~ ^[0-9]+$ ]] && ((changed > 0)) ||
        fail "expected the board to keep moving $1 (pixels changed: $changed)"
}

# The game waits half a second for its sound to close; a sanitized build's exit also looks for
# leaks, which takes a few seconds more.
exit_limit=2
[[ -z ${ASAN_OPTIONS:-} ]] || exit_limit=8

# close_quickly WHAT: the window closed, the game gone at once; says how long it took.
close_quickly() {
    local start
    start=$(now_ms)
    "$close_window" "$window"
    must_run=0
    poll "$exit_limit" game_exited ||
        fail "expected the game to end within $exit_limit s of closing it $1"
    wait "$game_pid" || true
    game_pid=""
    echo "$1: the game ended $(($(now_ms) - start)) ms after the window was closed"
}

# A slow game with the cues on: a sound every tick, and the wall some four seconds away.
start_playing() {
    keys alt+s s alt+f c ctrl+n
}

start_pulse() {
    pulseaudio -n --daemonize=no --exit-idle-time=-1 \
        --load="module-null-sink sink_name=rec rate=48000" \
        --load=module-native-protocol-unix >>"$work/pulse.log" 2>&1 &
    pulse_pid=$!
    poll 10 pulse_up || fail "expected the private sound server within 10 s"
    pactl set-default-sink rec
}
pulse_up() { pactl info >/dev/null 2>&1; }

# --- A server that accepts and never answers ---------------------------------------------------
/usr/bin/python3 -c '
import socket, sys, time
listener = socket.socket(socket.AF_UNIX)
listener.bind(sys.argv[1])
listener.listen(8)
held = []
while True:
    held.append(listener.accept()[0])
' "$work/mute.sock" &
mute_pid=$!
poll 5 test -S "$work/mute.sock" || fail "expected the silent server's socket"
PULSE_SERVER=unix:$work/mute.sock run_game "$game"
start_playing
for check in 1 2 3; do
    board_moves "(check $check) in a game whose sound server never answers"
done
poll 5 grep -q 'does not answer' "$work/game.log" ||
    fail "expected a line saying the sound server does not answer: $(cat "$work/game.log")"
close_quickly "while its sound server never answered"
end_processes "$mute_pid"
mute_pid=""

# --- A server frozen mid-game, then continued ---------------------------------------------------
start_pulse
run_game "$game"
start_playing
sleep 1
kill -STOP "$pulse_pid"
for check in 1 2 3; do
    board_moves "(check $check) after its sound server froze"
done
poll 5 grep -q 'does not answer' "$work/game.log" ||
    fail "expected a line saying the frozen server does not answer: $(cat "$work/game.log")"
kill -CONT "$pulse_pid"
poll 5 grep -q 'the sound is back' "$work/game.log" ||
    fail "expected a line saying the sound is back once the server went on: $(cat "$work/game.log")"

# The snake may have met the wall meanwhile: a game of its own for the next case.
end_processes "$game_pid"
game_pid=""

# --- Closed while the server is frozen, then the server killed ---------------------------------
run_game "$game"
start_playing
sleep 1
kill -STOP "$pulse_pid"
sleep 0.5
close_quickly "while its sound server was frozen"
kill -KILL "$pulse_pid"
kill -CONT "$pulse_pid" 2>/dev/null || true
wait "$pulse_pid" 2>/dev/null || true
pulse_pid=""

# --- A server restarted mid-game ---------------------------------------------------------------
start_pulse
run_game "$game"
start_playing
sleep 1
end_processes "$pulse_pid"
pulse_pid=""
start_pulse
restarted_ms=$(now_ms)
parec -d rec.monitor --raw --format=s16le --rate=48000 --channels=2 --latency-msec=10 \
    >"$work/after-restart.raw" 2>>"$work/parec.log" &
recorder_pid=$!
poll 8 grep -q 'the sound is back' "$work/game.log" ||
    fail "expected the sound back within 8 s of the new server: $(cat "$work/game.log")"
echo "after the restart: the sound back $(($(now_ms) - restarted_ms)) ms after the new server answered"
sleep 1
end_processes "$recorder_pid"
recorder_pid=""
peak=$(/usr/bin/python3 -c '
import sys
import numpy
samples = numpy.fromfile(sys.argv[1], dtype="<i2")
print(int(numpy.abs(samples.astype(numpy.int32)).max()) if samples.size else 0)
' "$work/after-restart.raw")
((peak > 300)) || fail "expected the game heard on the new server, peak $peak of 32767"
echo "after the restart: the game heard again, peak $peak"
echo "PASS: the sound server hung, frozen, killed and restarted never held the game"
