#!/usr/bin/env bash
# The real game on a private Xvfb playing into a private sound server with no sound card (a
# PulseAudio null sink), its output recorded from the sink's monitor and read by sound-scene.py:
# a game at Slow with Sound cues checked runs straight down into the bottom wall, then one with
# Sound unchecked. Also: nothing of the audio stack starts before the first sound.
#
# Usage: sound-cues.sh GAME CLOSE_WINDOW
set -euo pipefail

# shellcheck source-path=SCRIPTDIR source=x-session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x-session.sh"
take_arguments game close_window -- "$@"
for tool in pulseaudio pactl parec /usr/bin/python3; do
    command -v "$tool" >/dev/null || fail "expected '$tool' (scripts/install-deps)"
done
/usr/bin/python3 -c 'import numpy' 2>/dev/null || fail "expected python3-numpy (scripts/install-deps)"

readonly snake_colour='rgb(0,192,0)'
readonly apple_colour='rgb(255,0,0)'
# The board's inside as designed, in pixels, for its 51 x 25 cells: a dot is centred on its
# cell's corner, so row 0's dots are cut in half by the board's top edge.
readonly board_width=461 board_height=245
pulse_pid=""
recorder_pid=""
# The game goes before its sound server: the server's going away is a test of its own.
trap 'end_processes "$recorder_pid" "$game_pid"; cleanup; end_processes "$pulse_pid"' EXIT

start_session
export HOME=$work/home
mkdir -p "$HOME"
pulseaudio -n --daemonize=no --exit-idle-time=-1 \
    --load="module-null-sink sink_name=rec rate=48000" \
    --load=module-native-protocol-unix >"$work/pulse.log" 2>&1 &
pulse_pid=$!
pulse_up() { pactl info >/dev/null 2>&1; }
poll 10 pulse_up || fail "expected the private sound server within 10 s"
pactl set-default-sink rec

run_game "$game"

# quibbit_clients: how many of the server's clients are the game.
quibbit_clients() { pactl list clients | grep -c 'application.process.binary = "quibbit"' || true; }

# shot NAME: the main window as NAME.png.
shot() { import -window "$window" "$work/$1.png"; }
board_painted() { shot start && measure start 'rgb(255,255,255)' && ((count > 400 * 200)); }
poll 10 board_painted || fail "expected the main window to show a white board within 10 s"
(($(quibbit_clients) == 0)) || fail "expected no sound connection before the first sound"

keys() {
    timeout 5 xdotool windowfocus --sync "$window" || fail "expected to focus the main window"
    xdotool key --delay 150 "$@"
}

# record NAME: the sink's monitor into NAME.raw until stop_recording.
record() {
    parec -d rec.monitor --raw --format=s16le --rate=48000 --channels=2 --latency-msec=10 \
        >"$work/$1.raw" 2>>"$work/parec.log" &
    recorder_pid=$!
    sleep 0.3
}
stop_recording() {
    end_processes "$recorder_pid"
    recorder_pid=""
}

# The apple must lie off the snake's column, and far enough down for a run of beacons before
# the head reaches its row; New Game again until it does.
keys alt+s s alt+f c
apple_column=0 apple_row=0
for attempt in 1 2 3 4 5 6 7 8 9 10; do
    record scene
    keys ctrl+n
    snake_drawn() { shot game && measure game "$snake_colour" && ((count > 0)); }
    poll 5 snake_drawn || fail "expected the snake on the board within 5 s of Ctrl+N"
    # The start cell, on row 0 of column 25, stays the body's top for its first ticks.
    ((box_w > 0 && box_w <= 12)) || fail "expected a one-cell-wide snake, found ${box_w}x${box_h}"
    snake_x=$((2 * box_x + box_w)) board_top=$box_y
    measure game "$apple_colour"
    ((count > 0)) || fail "expected an apple on the board"
    read -r apple_column apple_row < <(awk -v sx="$snake_x" -v top="$board_top" -v ax="$box_x" \
        -v ay="$box_y" -v size="$box_w" -v w="$board_width" -v h="$board_height" 'BEGIN {
            column = 25 + ((2 * ax + size) / 2 - sx / 2) / (w / 51)
            row = (ay + size / 2 - top) / (h / 25)
            printf "%d %d\n", int(column + 0.5), int(row + 0.5) }')
    if ((apple_column != 25 && apple_row >= 8)); then
        break
    fi
    stop_recording
    echo "attempt $attempt: apple at column $apple_column row $apple_row; again"
done
((apple_column != 25 && apple_row >= 8)) || fail "expected a usable apple within ten games"
poll 15 find_window 'Splat!' || fail "expected the 'Splat!' box when the snake hit the bottom wall"
(($(quibbit_clients) > 0)) || fail "expected the game connected to the sound server"
splat=$found
sleep 0.5
stop_recording
timeout 5 xdotool windowfocus --sync "$splat" || fail "expected to focus the 'Splat!' box"
xdotool key Return
splat_gone() { ! find_window 'Splat!'; }
poll 5 splat_gone || fail "expected Return to close the 'Splat!' box within 5 s"

# Sound unchecked: a game recorded for two seconds gives nothing at all.
keys alt+f s
record silence
keys ctrl+n
sleep 2
stop_recording

/usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/sound-scene.py" "$work/scene.raw" \
    "$work/silence.raw" "$apple_column" "$apple_row" || fail "the recordings did not show the cues"
grep -q 'without sound' "$work/game.log" && fail "expected no sound trouble on stderr"
echo "PASS: sound cues on a null sink"
