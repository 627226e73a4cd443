#!/usr/bin/env bash
# The listening bot beside the sighted bot and random keys, each playing the real game for a
# set time at each speed, one after another in one session: a private Xvfb, a private
# accessibility bus (the harness reads the counters there) and a private PulseAudio whose only
# sink is a null sink, recorded from its monitor.
#
# Usage: listening-bot.sh GAME CLOSE_WINDOW
# QUIBBIT_LISTEN_SECONDS  time per bot and speed (default 40)
# QUIBBIT_LISTEN_SPEEDS   default "slow medium"
# QUIBBIT_LISTEN_BOTS     default "listening sighted random"
# QUIBBIT_LISTEN_REPORT   a file to write the table of figures to
# QUIBBIT_LISTEN_CHECK    1: fail unless the listening bot meets its goal at each speed; rate:
#                         unless it eats its share of apples (the lives it loses go unchecked)
set -euo pipefail

if [[ -z ${QUIBBIT_LISTEN_SESSION:-} ]]; then
    command -v dbus-run-session >/dev/null ||
        { echo "FAIL: expected dbus-run-session on PATH (scripts/install-deps)" >&2; exit 1; }
    QUIBBIT_LISTEN_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi

readonly python=/usr/bin/python3
here=$(dirname "${BASH_SOURCE[0]}")
seconds=${QUIBBIT_LISTEN_SECONDS:-40}
read -r -a speeds <<<"${QUIBBIT_LISTEN_SPEEDS:-slow medium}"
read -r -a bots <<<"${QUIBBIT_LISTEN_BOTS:-listening sighted random}"

# shellcheck source-path=SCRIPTDIR source=x-session.sh
source "$here/x-session.sh"
take_arguments game close_window -- "$@"

launcher_pid=""
pulse_pid=""
end_listen_session() {
    end_processes "$game_pid"
    game_pid=""
    end_processes "$launcher_pid" "$pulse_pid"
    cleanup
}
trap end_listen_session EXIT

for tool in pulseaudio pactl parec "$atspi_bus_launcher"; do
    command -v "$tool" >/dev/null || fail "expected '$tool' (scripts/install-deps)"
done
"$python" -c 'import numpy, pyatspi, Xlib' 2>/dev/null ||
    fail "expected $python to import numpy, pyatspi and Xlib (scripts/install-deps)"

start_session
export HOME=$XDG_RUNTIME_DIR
start_atspi_bus

# No sound card: a null sink, and no other module that would look for hardware.
pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit \
    --load="module-null-sink sink_name=rec" --load=module-native-protocol-unix \
    >"$work/pulseaudio.log" 2>&1 &
pulse_pid=$!
poll 10 pactl info >/dev/null 2>&1 || fail "expected PulseAudio to answer within 10 s"
pactl set-default-sink rec
pactl set-sink-volume rec 100%

# As with a screen reader running, which is also what turns the cues on.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# end_game: closes the game's window; a game that has not gone after 20 s (a busy machine, a box
# left open) is ended, with a note: the figures are what this test is for.
end_game() {
    "$close_window" "$window" || fail "expected to close the game's window"
    must_run=0
    if ! poll 20 game_exited; then
        echo "note: the game was still running 20 s after its window closed; ended" >&2
        end_processes "$game_pid"
    fi
    wait "$game_pid" 2>/dev/null || true
    game_pid=""
}

results=()
for speed in "${speeds[@]}"; do
    for bot in "${bots[@]}"; do
        result=$work/$bot-$speed.json
        # A run is tried twice: the accessibility client library has been seen to abort
        # (SIGTRAP) once in a while, on a busy machine, while message boxes came and went.
        for attempt in 1 2; do
            # A busy machine has been seen to lose the accessibility bus between runs; the bots
            # find the game's window through it.
            if ! atspi_bus_ready; then
                echo "note: the accessibility bus was gone before the $bot bot at $speed; started anew" >&2
                end_processes "$launcher_pid"
                start_atspi_bus
            fi
            run_game "$game"
            status=0
            "$python" "$here/listening-bot.py" "$window" "$bot" "$speed" "$seconds" "$result" \
                >"$work/$bot-$speed.log" 2>&1 || status=$?
            end_game
            ((status == 0)) && break
            sed "s/^/$bot $speed (try $attempt): /" "$work/$bot-$speed.log" >&2
            ((attempt == 1)) || fail "expected the $bot bot to play $seconds s at $speed"
        done
        tail -n1 "$work/$bot-$speed.log"
        results+=("$result")
    done
done

"$python" "$here/listening/figures.py" "${results[@]}" | tee "$work/figures.md"
if [[ -n ${QUIBBIT_LISTEN_REPORT:-} ]]; then
    # What was written by hand below the marker stays; the figures above it are new.
    marker='<!-- Notes below this line are kept when the figures are measured again. -->'
    notes=""
    if [[ -f $QUIBBIT_LISTEN_REPORT ]]; then
        notes=$(sed -n "\|^$marker\$|,\$p" "$QUIBBIT_LISTEN_REPORT")
    fi
    "$python" "$here/listening/figures.py" --document "${results[@]}" >"$QUIBBIT_LISTEN_REPORT"
    printf '\n%s\n' "${notes:-$marker}" >>"$QUIBBIT_LISTEN_REPORT"
fi
if [[ ${QUIBBIT_LISTEN_CHECK:-0} == 1 ]]; then
    "$python" "$here/listening/figures.py" --check "${results[@]}" >/dev/null ||
        fail "expected the listening bot to meet its goal"
elif [[ ${QUIBBIT_LISTEN_CHECK:-0} == rate ]]; then
    "$python" "$here/listening/figures.py" --check-rate "${results[@]}" >/dev/null ||
        fail "expected the listening bot to eat at least half the sighted bot's apples a minute"
fi
echo "PASS: ${bots[*]} played ${speeds[*]} for $seconds s each"
