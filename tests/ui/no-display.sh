#!/usr/bin/env bash
# The game started where no window can open ends with exit status 1 and one line on stderr saying
# why, instead of Qt's abort and core dump; a platform that does start is not hindered.
#
# Usage: no-display.sh QUIBBIT_BINARY
set -euo pipefail

if [[ $# -ne 1 ]]; then
    echo "usage: $0 QUIBBIT_BINARY" >&2
    exit 2
fi
game=$1
[[ -x $game ]] || {
    echo "FAIL: expected the game binary at '$game'" >&2
    exit 1
}

work=$(mktemp -d "${TMPDIR:-/tmp}/quibbit-no-display.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
failures=0
# prlimit and its options, for a case that runs the game under limits.
limited=()

# A clean environment: no display, no Wayland, no platform chosen, no desktop session; the
# sanitizers' settings pass through.
clean_env=(env -i PATH="$PATH" HOME="$work" XDG_RUNTIME_DIR="$work/runtime")
for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
    if [[ -n ${!name:-} ]]; then
        clean_env+=("$name=${!name}")
    fi
done

# refused NAME ASSIGNMENTS EXPECTED [ARGUMENT...]: the game started with ASSIGNMENTS (words of
# NAME=VALUE) and the arguments must exit with status 1, print nothing on stdout and exactly one
# line on stderr, containing EXPECTED.
refused() {
    local name=$1 expected=$3 status=0 lines
    local -a assignments
    read -r -a assignments <<<"$2"
    shift 3
    timeout 20 "${limited[@]}" "${clean_env[@]}" "${assignments[@]}" "$game" "$@" \
        >"$work/out" 2>"$work/err" </dev/null || status=$?
    lines=$(wc -l <"$work/err")
    if ((status != 1)) || [[ -s $work/out ]] || ((lines != 1)) ||
        ! grep -qF -- "$expected" "$work/err"; then
        echo "FAIL: $name: expected exit status 1 and one line with '$expected' on stderr;" \
            "got status $status and $lines lines:" >&2
        sed 's/^/    /' "$work/err" | head -n 20 >&2
        failures=$((failures + 1))
    else
        echo "ok: $name: $(cat "$work/err")"
    fi
}

# runs_quietly NAME COMMAND...: the game, started by COMMAND, must keep running until stopped
# after 3 s, with nothing on stderr (a window it could not paint fills stderr with the painter's
# complaints).
runs_quietly() {
    local name=$1 status=0
    shift
    timeout 3 "$@" >"$work/out" 2>"$work/err" </dev/null || status=$?
    if ((status != 124)) || [[ -s $work/err ]]; then
        echo "FAIL: $name: expected the game to run quietly until stopped, got status $status:" >&2
        sed 's/^/    /' "$work/err" | head -n 20 >&2
        failures=$((failures + 1))
        return 1
    fi
}

readonly prefix="quibbit: cannot open a window:"
refused "nothing set" "" \
    "$prefix no display reachable (DISPLAY unset, WAYLAND_DISPLAY unset)"
refused "an X display nobody serves" "DISPLAY=:99999" \
    "$prefix no display reachable (DISPLAY=:99999, WAYLAND_DISPLAY unset)"
refused "a display on the command line" "" \
    "$prefix no display reachable (DISPLAY=:99998," -display :99998
refused "xcb chosen on the command line" "DISPLAY=:99999" \
    "$prefix the window system platform 'xcb' did not start (DISPLAY=:99999," -platform xcb
refused "Wayland chosen, no compositor" "QT_QPA_PLATFORM=wayland" \
    "$prefix the window system platform 'wayland' did not start (DISPLAY unset, WAYLAND_DISPLAY unset)"
refused "a list of platforms, none of which starts" "QT_QPA_PLATFORM=wayland;xcb DISPLAY=:99999" \
    "$prefix the window system platform 'wayland;xcb' did not start"

# A scale the windows cannot be drawn at is refused before any window, whatever the display.
for scale in 0 -1 1e9 nan inf 1e-9 0.75 0.99; do
    refused "QT_SCALE_FACTOR=$scale" "QT_SCALE_FACTOR=$scale" \
        "quibbit: cannot start: QT_SCALE_FACTOR=$scale is not a scale the windows can be drawn at"
done

# The offscreen platform needs no display: the game starts and keeps running until stopped.
status=0
timeout 3 "${clean_env[@]}" "$game" -platform offscreen >"$work/out" 2>"$work/err" </dev/null ||
    status=$?
if ((status != 124)) || grep -qF "$prefix" "$work/err"; then
    echo "FAIL: offscreen: expected the game to run until stopped (status 124), got $status:" >&2
    sed 's/^/    /' "$work/err" | head -n 20 >&2
    failures=$((failures + 1))
else
    echo "ok: offscreen: the game ran until stopped"
fi

# Under limits: a stack or a number of open files too small for the toolkit is refused before
# it starts, although a display is up; a limited address space leaves the game running or gives
# one line, never a signal. The sanitizers' runtime needs
# address space and descriptors of its own, so their build skips these.
if [[ -z ${ASAN_OPTIONS:-} ]]; then
    limited=(prlimit --stack=65536)
    refused "a 64 KiB stack" "" "quibbit: cannot start: the stack is limited to 64 KiB (ulimit -s)"
    # shellcheck source=../../scripts/lib/x-server.sh
    source "$(dirname "$0")/../../scripts/lib/x-server.sh"
    xvfb_pid=""
    trap 'end_processes "$xvfb_pid"; rm -rf "$work"' EXIT
    start_private_xvfb "$work" || exit 1
    limited=(prlimit --nofile=5)
    refused "five open files, a display up" "DISPLAY=$DISPLAY" \
        "quibbit: cannot start: open files are limited to 5 (ulimit -n)"
    status=0
    timeout 5 prlimit --as=$((110000 * 1024)) "${clean_env[@]}" DISPLAY="$DISPLAY" "$game" \
        >"$work/out" 2>"$work/err" </dev/null || status=$?
    if ((status == 124)) || { ((status == 1)) && [[ $(wc -l <"$work/err") -eq 1 ]]; }; then
        echo "ok: a 110000 KiB address space: status $status"
    else
        echo "FAIL: a 110000 KiB address space: expected the game to run or one line, got" \
            "status $status:" >&2
        sed 's/^/    /' "$work/err" | head -n 20 >&2
        failures=$((failures + 1))
    fi
    # Every address space from where the loader gives up to well past what the game needs: the
    # loader's own line (exit 127) while the libraries do not fit, then one line of the game's
    # below 112 MiB, and above it a game that runs and paints.
    readonly needed_kib=$((112 * 1024))
    for ((kib = 60000; kib <= 140000; kib += 2000)); do
        status=0
        prlimit --as=$((kib * 1024)) "${clean_env[@]}" "$game" >/dev/null \
            2>"$work/err" </dev/null || status=$?
        if ((status == 127)) && [[ $(wc -l <"$work/err") -eq 1 ]] &&
            grep -q 'error while loading shared libraries' "$work/err"; then
            continue
        fi
        if ((kib < needed_kib)); then
            limited=(prlimit --as=$((kib * 1024)))
            refused "a $kib KiB address space" "DISPLAY=$DISPLAY" \
                "quibbit: cannot start: the address space is limited to $kib KiB (ulimit -v), and the game needs $needed_kib KiB"
            continue
        fi
        runs_quietly "a $kib KiB address space" prlimit --as=$((kib * 1024)) "${clean_env[@]}" \
            DISPLAY="$DISPLAY" "$game" || true
    done
    echo "ok: address spaces from 60000 to 140000 KiB"
    # A limit on the user's processes, as a user of its own that runs nothing else (root's own
    # limit is not enforced): the toolkit's two threads must be able to start.
    if (($(id -u) == 0)) && command -v setpriv >/dev/null; then
        readonly lone_uid=64123
        lone=$work/lone
        mkdir -m 755 "$lone"
        mkdir -m 700 "$lone/runtime"
        chown "$lone_uid:$lone_uid" "$lone/runtime"
        chmod 711 "$work"
        install -m 755 "$game" "$lone/quibbit"
        as_lone=(setpriv --reuid=$lone_uid --regid=$lone_uid --clear-groups env -i PATH="$PATH"
            HOME="$lone/runtime" XDG_RUNTIME_DIR="$lone/runtime" DISPLAY="$DISPLAY")
        for processes in 1 2; do
            status=0
            timeout 10 "${as_lone[@]}" prlimit --nproc=$processes "$lone/quibbit" \
                >"$work/out" 2>"$work/err" </dev/null || status=$?
            expected="quibbit: cannot start: the system let the game start $((processes - 1)) of"
            expected+=" the 2 threads it needs (ulimit -u $processes)"
            if ((status != 1)) || [[ $(cat "$work/err") != "$expected" ]]; then
                echo "FAIL: ulimit -u $processes: expected status 1 and '$expected', got" \
                    "status $status:" >&2
                sed 's/^/    /' "$work/err" | head -n 20 >&2
                failures=$((failures + 1))
            else
                echo "ok: ulimit -u $processes: $(cat "$work/err")"
            fi
        done
        if runs_quietly "ulimit -u 3" "${as_lone[@]}" prlimit --nproc=3 "$lone/quibbit"; then
            echo "ok: ulimit -u 3: the game runs"
        fi
    fi
    # A soft limit alone is raised to what the game needs.
    if runs_quietly "a soft 88000 KiB address space" \
        prlimit --as=$((88000 * 1024)):unlimited "${clean_env[@]}" DISPLAY="$DISPLAY" "$game"; then
        echo "ok: a soft 88000 KiB address space is raised and the game runs"
    fi
fi

((failures == 0)) || exit 1
echo "PASS: no display gives one line and exit status 1"
