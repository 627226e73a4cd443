#!/usr/bin/env bash
# Two processes record 200 scores each into one file at the same time: every score that belongs
# in the top ten is there at the end.
#   two-writers.sh SCORE_WRITER
set -euo pipefail
writer=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_DATA_HOME=$home/data
file=$home/scores

# One writes the odd scores 1 to 399, the other the even ones 2 to 400, each in its own order.
"$writer" record "$file" 1 200 2 &
odd=$!
"$writer" record "$file" 2 200 2 &
even=$!
wait "$odd"
wait "$even"
"$writer" check "$file" $(seq 391 400)
echo "400 scores from two writers, the top ten all kept"
