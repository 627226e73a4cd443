#!/usr/bin/env bash
# The help windows opened and closed 300 times each on a private Xvfb, where the window system
# takes each window's icon: the resident set must stay within 2 MiB of where it started. An icon
# made afresh for every window grew it by about 7 MiB here.
#
# Usage: real-x-window-memory.sh HARNESS CLOSE_WINDOW
set -euo pipefail

# shellcheck source-path=SCRIPTDIR source=x-session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x-session.sh"
take_arguments harness close_window -- "$@"
# shellcheck disable=SC2154 # named by take_arguments
[[ -x $harness ]] || fail "expected the window cycles harness at '$harness'"
start_session

DBUS_SESSION_BUS_ADDRESS=disabled: "$harness" --cycles 300 --max-growth-kib 2048 \
    >"$work/harness.log" 2>&1 || {
    cat "$work/harness.log" >&2
    fail "expected 300 openings of each help window to grow the resident set by 2 MiB at most"
}
cat "$work/harness.log"
echo "PASS: the help windows come and go without the session's memory growing"
