#!/usr/bin/env bash
# Under a soft stack limit far below the toolkit's needs, the game still runs: the threads the
# toolkit starts (its D-Bus connection's, with the accessibility bridge on) get stacks large
# enough, not ones sized from the limit. Run inside on-x-server.sh.
# Usage: small-stack.sh QUIBBIT_BINARY
set -euo pipefail

game=${1:?usage: $0 QUIBBIT_BINARY}
failures=0
# Below about 20 KiB any program linked with Qt can die before its main, in the dynamic loader
# and the libraries' start-up (the icon tool, which only prints its usage, did 16 times in 20
# at 16 KiB and never at 20), where nothing of the game's runs yet.
for kib in 20 40; do
    status=0
    # A session bus of its own, for the accessibility bridge to connect to.
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 dbus-run-session -- \
        bash -c 'ulimit -Ss "$1" && exec timeout 5 "$2"' limited "$kib" "$game" \
        >/dev/null 2>&1 || status=$?
    # Still running when the time was up: 124.
    if [[ $status -ne 124 ]]; then
        echo "FAIL: under ulimit -Ss $kib the game ended with status $status" >&2
        failures=$((failures + 1))
    fi
done
exit $((failures > 0))
