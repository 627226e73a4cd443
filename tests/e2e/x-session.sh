# shellcheck shell=bash
# Sourced by the scripts that run the game on a real X server: a private Xvfb, the game on it,
# polling and failure reports. Expects close_window to be set, and game for start_game; installs
# the EXIT trap; start_game and run_game set window.
: "${close_window:?}"

# shellcheck source=../../scripts/x-server.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/x-server.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/quibbit-e2e.XXXXXX")
xvfb_pid=""
game_pid=""
keep_work=0

cleanup() {
    end_processes "$game_pid" "$xvfb_pid"
    if [[ $keep_work -eq 0 ]]; then
        rm -rf "$work"
    fi
}
trap cleanup EXIT
# Without these a timeout or Ctrl+C would leave the X server and the game behind.
trap "exit 130" INT
trap "exit 143" TERM

fail() {
    keep_work=1
    if [[ -s $work/game.log ]]; then
        sed 's/^/quibbit: /' "$work/game.log" >&2
    fi
    if [[ -n $xvfb_pid ]] && ! kill -0 "$xvfb_pid" 2>/dev/null; then
        echo "note: the Xvfb on ${DISPLAY:-?} had exited" >&2
    fi
    echo "FAIL: $* (files kept in $work)" >&2
    exit 1
}

for tool in Xvfb xdotool xprop xwininfo import convert; do
    command -v "$tool" >/dev/null || fail "expected '$tool' on PATH (scripts/install-deps)"
done
[[ -x $close_window ]] || fail "expected the close-window helper at '$close_window'"

now_ms() { echo $((10#${EPOCHREALTIME//[^0-9]/} / 1000)); }

# While set, a game that has quit fails the test at once instead of at the next timeout.
must_run=0

# poll SECONDS COMMAND...: retries COMMAND until it succeeds or the time is up.
poll() {
    local deadline=$(($(now_ms) + $1 * 1000)) status=0
    shift
    until "$@"; do
        if ((must_run)) && ! kill -0 "$game_pid" 2>/dev/null; then
            wait "$game_pid" || status=$?
            game_pid=""
            fail "expected the game to keep running, but it quit with status $status"
        fi
        (($(now_ms) < deadline)) || return 1
        sleep 0.1
    done
}

# find_window TITLE: sets found to the visible window with exactly that title.
find_window() {
    found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1) || true
    [[ -n $found ]]
}

game_exited() { ! kill -0 "$game_pid" 2>/dev/null; }

# start_session: a fresh X server, and the environment a game on it needs.
start_session() {
    start_private_xvfb "$work" || fail "expected a private X server"
    export XDG_RUNTIME_DIR=$work/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    # Pixel positions and window sizes assume one device pixel per logical pixel.
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS \
        QT_ENABLE_HIGHDPI_SCALING
}

# run_game COMMAND...: starts the game with COMMAND on the session's display and waits for its
# main window (window_wait seconds, 15 unless set); sets window.
run_game() {
    local wait_s=${window_wait:-15}
    "$@" >"$work/game.log" 2>&1 &
    game_pid=$!
    must_run=1
    poll "$wait_s" find_window Quibbit ||
        fail "expected a visible window titled 'Quibbit' within $wait_s s"
    # shellcheck disable=SC2034 # for the sourcing script
    window=$found
}

# start_game: a fresh X server with the game binary on it; sets window to the main window.
start_game() {
    [[ -x ${game:-} ]] || fail "expected the game binary at '${game:-}'"
    start_session
    run_game "$game"
}

# expect_clean_exit SECONDS WHAT: the game must end with status 0 within SECONDS of WHAT.
expect_clean_exit() {
    local status=0
    must_run=0
    poll "$1" game_exited || fail "expected the game to exit within $1 s of $2"
    wait "$game_pid" || status=$?
    game_pid=""
    ((status == 0)) || fail "expected exit status 0 after $2, got $status"
}
