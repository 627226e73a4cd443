# shellcheck shell=bash
# Sourced by the scripts that run the game on a real X server: a private Xvfb, the game on it,
# polling and failure reports. The script then names its arguments with take_arguments, one of
# them close_window, and game for start_game; installs the EXIT trap; start_game and run_game set
# window.

# shellcheck source=../../scripts/lib/x-server.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/x-server.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/quibbit-e2e.XXXXXX")
xvfb_pid=""
game_pid=""
wm_pid=""
compositor_pid=""
keep_work=0

# end_session_strays: ends what the session's programs started and left running on their own (a
# sound server, speech-dispatcher, dconf), found by the runtime folder in their environment, so
# that none writes into the work folder after it is gone.
end_session_strays() {
    local pattern strays=() alive environ pid tries
    pattern="^XDG_RUNTIME_DIR=$(sed 's/[][\.*^$]/\\&/g' <<<"$work")/"
    for environ in $(grep -lsz -- "$pattern" /proc/[0-9]*/environ || true); do
        pid=${environ#/proc/}
        pid=${pid%/environ}
        if ((pid != $$)); then
            strays+=("$pid")
        fi
    done
    kill "${strays[@]}" 2>/dev/null || true
    for ((tries = 0; tries < 20; tries++)); do
        alive=()
        for pid in "${strays[@]}"; do
            if kill -0 "$pid" 2>/dev/null; then
                alive+=("$pid")
            fi
        done
        ((${#alive[@]})) || return 0
        strays=("${alive[@]}")
        sleep 0.1
    done
    kill -KILL "${strays[@]}" 2>/dev/null || true
}

cleanup() {
    end_processes "$game_pid" "$wm_pid" "$compositor_pid" "$xvfb_pid"
    end_session_strays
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

# take_arguments NAME... -- ARG...: one argument for each name, into the variable of that name;
# exits 2 with the usage otherwise. close_window must be among them.
take_arguments() {
    local names=() name
    while [[ $1 != -- ]]; do
        names+=("$1")
        shift
    done
    shift
    if [[ $# -ne ${#names[@]} ]]; then
        echo "usage: $0 ${names[*]^^}" >&2
        exit 2
    fi
    for name in "${names[@]}"; do
        printf -v "$name" '%s' "$1"
        shift
    done
    [[ -x ${close_window:?} ]] || fail "expected the close-window helper at '$close_window'"
}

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

# start_atspi_bus: the accessibility bus launcher on the session bus, answering; sets
# launcher_pid for the caller to end.
readonly atspi_bus_launcher=/usr/libexec/at-spi-bus-launcher
start_atspi_bus() {
    "$atspi_bus_launcher" --launch-immediately >"$work/bus-launcher.log" 2>&1 &
    launcher_pid=$!
    poll 10 atspi_bus_ready || fail "expected the accessibility bus launcher to answer within 10 s"
}
atspi_bus_ready() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1
}

# find_window TITLE: sets found to the visible window with exactly that title.
find_window() {
    found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1) || true
    [[ -n $found ]]
}

# measure NAME COLOUR: sets count and the bounding box (box_x box_y box_w box_h) of COLOUR.
measure() {
    local result
    count=0 box_w=0 box_h=0 box_x=0 box_y=0
    result=$(convert "$work/$1.png" -fill black +opaque "$2" -fill white -opaque "$2" \
        -precision 12 -format '%[fx:round(mean*w*h)] %@' info: 2>>"$work/convert.log") || return 1
    [[ ${result%% *} =~ ^[0-9]+$ ]] || return 1
    count=${result%% *}
    if [[ ${result#* } =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]]; then
        box_w=${BASH_REMATCH[1]} box_h=${BASH_REMATCH[2]}
        box_x=${BASH_REMATCH[3]} box_y=${BASH_REMATCH[4]}
    fi
}

game_exited() { ! kill -0 "$game_pid" 2>/dev/null; }

# steer_into_wall: two left turns a tick apart head a snake that has just started down back up
# into the top wall; sets splat to the 'Splat!' box that follows. A key press uses the tick's one
# turn, so the turns need a tick between them; should both land in one tick, the snake runs into
# the right-hand wall instead. Either way it is a wall.
steer_into_wall() {
    xdotool key Left
    sleep 0.4
    xdotool key Left
    poll 15 find_window 'Splat!' ||
        fail "expected the 'Splat!' message box within 15 s of steering into a wall"
    # shellcheck disable=SC2034 # for the scripts that source this one
    splat=$found
}

# start_session: a fresh X server, and the environment a game on it needs.
start_session() {
    start_private_xvfb "$work" || fail "expected a private X server"
    export XDG_RUNTIME_DIR=$work/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    # Pixel positions and window sizes assume one device pixel per logical pixel.
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS \
        QT_ENABLE_HIGHDPI_SCALING
}

window_manager_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# start_openbox: Openbox, with its stock settings, managing the session's display.
start_openbox() {
    command -v openbox >/dev/null || fail "expected 'openbox' on PATH (scripts/install-deps)"
    XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache openbox --sm-disable \
        >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    poll 10 window_manager_running || fail "expected openbox to manage the display within 10 s"
}

# frame_of WINDOW: sets frame to the top-level window holding WINDOW, the window manager's frame
# when there is one.
frame_of() {
    local current=$1 parent root_id
    root_id=$(($(xwininfo -root | awk '/Window id:/ { print $4; exit }')))
    frame=$current
    while parent=$(xwininfo -tree -id "$current" | awk '/Parent window id:/ { print $4; exit }') &&
        ((parent != root_id)); do
        current=$((parent))
        frame=$current
    done
}

# --- Wayland: a compositor and the game run by an unprivileged user (sway refuses root) ------
readonly wayland_user=nobody wayland_group=nogroup
readonly -a as_wayland_user=(setpriv --reuid="$wayland_user" --regid="$wayland_group" --clear-groups)
# Started straight from the script, never through a function: setpriv becomes the program, so
# its id is the one the cleanup ends.
as_wayland_user() { "${as_wayland_user[@]}" "$@"; }

# start_wayland_session: a runtime directory the unprivileged user owns, and a copy of the game
# it can run wherever the build tree is (a tree under /root is closed to it). Sets game to the
# copy; sanitizer suppressions named in LSAN_OPTIONS are copied alongside.
start_wayland_session() {
    local suppressions
    (($(id -u) == 0)) || fail "expected to run as root, to start the compositor as $wayland_user"
    for tool in setpriv /usr/bin/python3; do
        command -v "$tool" >/dev/null || fail "expected '$tool' (scripts/install-deps)"
    done
    [[ -x ${game:-} ]] || fail "expected the game binary at '${game:-}'"
    chmod 711 "$work"
    mkdir -m 755 "$work/shared"
    install -m 755 "$game" "$work/shared/quibbit"
    game=$work/shared/quibbit
    if [[ ${LSAN_OPTIONS:-} =~ suppressions=([^:]+) ]]; then
        suppressions=${BASH_REMATCH[1]}
        install -m 644 "$suppressions" "$work/shared/lsan.supp"
        LSAN_OPTIONS=${LSAN_OPTIONS/suppressions=$suppressions/suppressions=$work/shared/lsan.supp}
    fi
    export XDG_RUNTIME_DIR=$work/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    chown "$wayland_user:$wayland_group" "$XDG_RUNTIME_DIR"
    export HOME=$XDG_RUNTIME_DIR XDG_CONFIG_HOME=$XDG_RUNTIME_DIR/config
    export XDG_CACHE_HOME=$XDG_RUNTIME_DIR/cache
    unset DISPLAY WAYLAND_DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING
    export QT_QPA_PLATFORM=wayland
}

wayland_socket_up() {
    local socket
    for socket in "$XDG_RUNTIME_DIR"/wayland-[0-9]*; do
        [[ -S $socket ]] || continue
        export WAYLAND_DISPLAY=${socket##*/}
        return 0
    done
    return 1
}

# start_compositor NAME COMMAND...: the compositor, as the unprivileged user, until its socket
# appears; exports WAYLAND_DISPLAY.
start_compositor() {
    local name=$1
    shift
    command -v "$1" >/dev/null || fail "expected '$1' on PATH (scripts/install-deps)"
    "${as_wayland_user[@]}" "$@" >"$work/$name.log" 2>&1 &
    compositor_pid=$!
    poll 10 wayland_socket_up || {
        sed "s/^/$name: /" "$work/$name.log" >&2
        fail "expected $name to open a Wayland socket within 10 s"
    }
}

# run_wayland_game: the game as the unprivileged user on the compositor; the caller waits for
# its window the compositor's way.
run_wayland_game() {
    "${as_wayland_user[@]}" "$game" >"$work/game.log" 2>&1 &
    game_pid=$!
    must_run=1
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
# The threads of a process that will not end, by name, state and where the kernel holds them: a
# failure to exit then says what it waited on.
thread_report() {
    local task
    for task in /proc/"$1"/task/*; do
        echo "  thread $(cat "$task/comm" 2>/dev/null):" \
            "$(awk '/^State:/ {print $2, $3}' "$task/status" 2>/dev/null)," \
            "waiting in $(cat "$task/wchan" 2>/dev/null)"
    done >&2
}

expect_clean_exit() {
    local status=0 seconds
    must_run=0
    # A machine busier than its cores gives the exit's work less of a core: the bound grows with
    # the load, never below what was asked.
    seconds=$(awk -v base="$1" -v cores="$(nproc)" '{ s = base * $1 / cores;
        print (s > base ? int(s + 0.5) : base) }' /proc/loadavg)
    if ! poll "$seconds" game_exited; then
        thread_report "$game_pid"
        fail "expected the game to exit within $seconds s of $2 (load $(cut -d' ' -f1 /proc/loadavg))"
    fi
    wait "$game_pid" || status=$?
    game_pid=""
    # Now and then LeakSanitizer's own tracer crashes while it stops the threads at exit, before
    # it has looked for leaks: a fault of the tool, which says so, not of the game. A leak it
    # finds still fails.
    if ((status != 0)) && grep -q 'Tracer caught signal' "$work/game.log" &&
        grep -q 'LeakSanitizer has encountered a fatal error' "$work/game.log" &&
        ! grep -q 'detected memory leaks' "$work/game.log"; then
        echo "note: LeakSanitizer's tracer crashed at the game's exit after $2; no leak check" \
            "ran this time" >&2
        status=0
    fi
    ((status == 0)) || fail "expected exit status 0 after $2, got $status"
}
