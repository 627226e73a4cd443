#!/usr/bin/env bash
# Keys held on a real X server, which repeats them itself: P, the Pause key and Ctrl+N each act
# once per hold (held-keys.py reads the board over AT-SPI while xdotool holds the key).
#
# Usage: held-keys.sh GAME CLOSE_WINDOW
set -euo pipefail

if [[ -z ${QUIBBIT_ATSPI_SESSION:-} ]]; then
    command -v dbus-run-session >/dev/null ||
        { echo "FAIL: expected dbus-run-session on PATH (scripts/install-deps)" >&2; exit 1; }
    QUIBBIT_ATSPI_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi

# shellcheck source-path=SCRIPTDIR source=x-session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x-session.sh"
take_arguments game close_window -- "$@"

launcher_pid=""
end_atspi_session() {
    end_processes "$game_pid"
    game_pid=""
    end_processes "$launcher_pid"
    cleanup
}
trap end_atspi_session EXIT

start_session
start_atspi_bus
# The X server's own repeat, as a desktop sets it: after 660 ms, 25 a second.
xset r on
xset r rate 660 25
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
run_game "$game"

status=0
/usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/held-keys.py" "$window" >"$work/client.log" 2>&1 ||
    status=$?
cat "$work/client.log"
((status == 0)) || fail "expected each held key to act once (status $status)"
"$close_window" "$window" || fail "expected to send WM_DELETE_WINDOW to window $window"
expect_clean_exit 5 "closing its window"
echo "PASS: held keys act once on a real X server"
