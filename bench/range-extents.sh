#!/usr/bin/env bash
# The game on a private Xvfb and accessibility bus, and range-extents.py timing a reader's
# request for the extents of the whole instructions text.
#
# Usage: range-extents.sh GAME [ROUNDS]
set -euo pipefail

if [[ -z ${QUIBBIT_ATSPI_SESSION:-} ]]; then
    QUIBBIT_ATSPI_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source-path=SCRIPTDIR source=../tests/e2e/x-session.sh
source "$here/../tests/e2e/x-session.sh"
game=$1
rounds=${2:-5}

launcher_pid=""
end_bench() {
    end_processes "$game_pid"
    game_pid=""
    end_processes "$launcher_pid"
    cleanup
}
trap end_bench EXIT

start_session
start_atspi_bus
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
window_wait=60 run_game "$game"
/usr/bin/python3 "$here/range-extents.py" "$window" "$rounds"
