#!/usr/bin/env bash
# Kills a process that writes scores in a loop at random moments, again and again: the file on
# disk is whole every time, the old table or the new one, never half of one.
#   kill-during-write.sh SCORE_WRITER [KILLS]
set -euo pipefail
writer=$1
kills=${2:-100}
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_DATA_HOME=$home/data
file=$home/scores

# A first table, so every kill has one to break.
"$writer" record "$file" 1 5 1
changed=0
before=$(cksum <"$file")
for ((round = 1; round <= kills; round++)); do
    "$writer" loop "$file" 2>/dev/null &
    pid=$!
    # Between 10 and 250 ms: past the program's start, then at any point of writes that follow
    # one another closely, so kills land all through them.
    sleep "0.$(printf '%03d' $((RANDOM % 241 + 10)))"
    kill -9 "$pid"
    wait "$pid" 2>/dev/null || true
    if ! "$writer" check "$file"; then
        echo "round $round: the scores file is not whole" >&2
        exit 1
    fi
    after=$(cksum <"$file")
    [[ $after != "$before" ]] && changed=$((changed + 1))
    before=$after
done
# Kills that land before any write prove nothing; most must find one done.
if ((changed * 2 < kills)); then
    echo "only $changed of $kills rounds wrote anything" >&2
    exit 1
fi
echo "$kills kills, the file whole after each; $changed rounds wrote a new table"
