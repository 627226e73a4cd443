# shellcheck shell=bash
# Sourced by the bench-* scripts: a private runtime directory, a private Xvfb on demand, and
# clean-up of what they started. Sets build to the build tree given as $1 (or build/default).

set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
# shellcheck source=x-server.sh
source "$root/scripts/lib/x-server.sh"
build=${1:-$root/build/default}
build=$(cd "$build" && pwd)
bench_work=$(mktemp -d "${TMPDIR:-/tmp}/quibbit-bench.XXXXXX")
export XDG_RUNTIME_DIR=$bench_work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The figures assume one device pixel per logical pixel and no session bus to talk to.
unset WAYLAND_DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING
export DBUS_SESSION_BUS_ADDRESS=disabled:

bench_pids=()
xvfb_pid=""

bench_cleanup() {
    end_processes "${bench_pids[@]}" "$xvfb_pid"
    rm -rf "$bench_work"
}
trap bench_cleanup EXIT
trap "exit 130" INT
trap "exit 143" TERM

# load_average: the 1, 5 and 15 minute load averages and the runnable count; every figure is
# printed with them, since the machine may be shared.
load_average() {
    awk '{ printf "load average %s %s %s (%s runnable/total)", $1, $2, $3, $4 }' /proc/loadavg
}

bench_fail() {
    echo "bench: $*" >&2
    exit 1
}

# Command prefixes that run a program on one platform; as arrays, a program started in the
# background is itself $!, to be watched and ended by its id.
# shellcheck disable=SC2034 # used by the scripts that source this one
on_offscreen=(env -u DISPLAY QT_QPA_PLATFORM=offscreen)
on_xvfb=()

# start_xvfb: a private X server; sets on_xvfb for the runs that want it.
start_xvfb() {
    start_private_xvfb "$bench_work" || bench_fail "expected a private X server"
    # shellcheck disable=SC2034
    on_xvfb=(env QT_QPA_PLATFORM=xcb DISPLAY="$DISPLAY")
}
