#!/usr/bin/env bash
# desktop-file-validate, with its warnings and hints counted as failures too.
#
# Usage: validate-desktop-file.sh DESKTOP_FILE
set -euo pipefail

if [[ $# -ne 1 ]]; then
    echo "usage: $0 DESKTOP_FILE" >&2
    exit 2
fi
[[ -f $1 ]] || {
    echo "FAIL: expected a desktop entry at '$1'" >&2
    exit 1
}
status=0
report=$(desktop-file-validate "$1" 2>&1) || status=$?
if ((status != 0)) || [[ -n $report ]]; then
    echo "$report" >&2
    echo "FAIL: expected desktop-file-validate to pass '$1' silently (status $status)" >&2
    exit 1
fi
echo "PASS: $1"
