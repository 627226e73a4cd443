#!/usr/bin/env bash
# Reads the real game through AT-SPI, the accessibility bus that Linux screen readers use: a
# private session bus with the accessibility bus launcher, the game on a private Xvfb, and a
# pyatspi client (atspi-client.py) that plays by keyboard and reads what a player would hear.
#
# Usage: real-x-atspi.sh GAME CLOSE_WINDOW
# QUIBBIT_ATSPI_CLIENT names another client in this folder, which QUIBBIT_TRANSLATIONS_DIR is
# given to as well: atspi-translated.py reads the game in the language LANG asks for.
set -euo pipefail

# A session bus of the test's own, which dbus-run-session ends with it.
if [[ -z ${QUIBBIT_ATSPI_SESSION:-} ]]; then
    command -v dbus-run-session >/dev/null ||
        { echo "FAIL: expected dbus-run-session on PATH (scripts/install-deps)" >&2; exit 1; }
    QUIBBIT_ATSPI_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi

# Debian's own interpreter: another python3 first on PATH may lack the distribution's modules.
readonly python=/usr/bin/python3

# shellcheck source-path=SCRIPTDIR source=x-session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x-session.sh"
take_arguments game close_window -- "$@"

launcher_pid=""
# The game leaves the accessibility bus before the bus goes.
end_atspi_session() {
    end_processes "$game_pid"
    game_pid=""
    end_processes "$launcher_pid"
    cleanup
}
trap end_atspi_session EXIT

[[ -x $atspi_bus_launcher ]] ||
    fail "expected $atspi_bus_launcher (at-spi2-core, scripts/install-deps)"
"$python" -c 'import pyatspi' 2>/dev/null ||
    fail "expected $python to import pyatspi (python3-pyatspi, scripts/install-deps)"

start_session
start_atspi_bus

# As with a screen reader running: the game joins the accessibility bus from the start.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_ms=$(now_ms)
run_game "$game"

status=0
"$python" "$(dirname "${BASH_SOURCE[0]}")/${QUIBBIT_ATSPI_CLIENT:-atspi-client.py}" "$window" \
    ${QUIBBIT_TRANSLATIONS_DIR:+"$QUIBBIT_TRANSLATIONS_DIR"} >"$work/client.log" 2>&1 ||
    status=$?
cat "$work/client.log"
((status == 0)) || fail "expected the AT-SPI client to read the game (status $status)"

"$close_window" "$window" || fail "expected to send WM_DELETE_WINDOW to window $window"
expect_clean_exit 5 "closing its window"
echo "PASS: the game read over AT-SPI in $(($(now_ms) - start_ms)) ms"
