# shellcheck shell=bash
# Sourced by everything that runs the game on a private X server: the end-to-end and package
# tests, the benchmarks and the screenshots.

# start_private_xvfb DIR: starts an Xvfb that keeps its display number and log in DIR, waits
# until it answers, exports DISPLAY and sets xvfb_pid; the caller ends it. Returns non-zero, with
# a line on stderr, when no server answers. Servers started at the same moment by other tests can
# rarely leave one without a reachable socket, so a few fresh tries are allowed. The screen is
# 1024 x 768 unless QUIBBIT_XVFB_SCREEN names another size (WIDTHxHEIGHT), for windows scaled
# past it.
start_private_xvfb() {
    local dir=$1 attempt waited
    command -v Xvfb >/dev/null || {
        echo "expected Xvfb on PATH (scripts/install-deps)" >&2
        return 1
    }
    for attempt in 1 2 3; do
        : >"$dir/display"
        Xvfb -displayfd 3 -screen 0 "${QUIBBIT_XVFB_SCREEN:-1024x768}x24" -nolisten tcp -noreset 3>"$dir/display" \
            >>"$dir/xvfb.log" 2>&1 &
        xvfb_pid=$!
        for ((waited = 0; waited < 100; ++waited)); do
            [[ $(wc -l <"$dir/display") -ge 1 ]] && break
            kill -0 "$xvfb_pid" 2>/dev/null || break
            sleep 0.1
        done
        if [[ -s $dir/display ]]; then
            DISPLAY=":$(head -n1 "$dir/display")"
            export DISPLAY
            for ((waited = 0; waited < 50; ++waited)); do
                kill -0 "$xvfb_pid" 2>/dev/null || break
                xwininfo -root >/dev/null 2>&1 && return 0
                sleep 0.1
            done
        fi
        echo "note: a private Xvfb did not answer (try $attempt)" >&2
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=""
    done
    echo "expected a private Xvfb to answer in 3 tries; its log: $dir/xvfb.log" >&2
    return 1
}

# end_processes PID...: ends each process still running and waits for it; empty ids are skipped.
end_processes() {
    local pid
    for pid in "$@"; do
        if [[ -n $pid ]] && kill -0 "$pid" 2>/dev/null; then
            kill "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
        fi
    done
}
