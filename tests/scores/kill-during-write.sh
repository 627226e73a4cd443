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
for ((round = 1; round <= kills; round++)); do
    before=$(cksum <"$file")
    "$writer" loop "$file" 2>/dev/null &
    pid=$!
    # Once its first table is down, the writer writes one after another with no pause between:
    # a kill up to 20 ms later lands at any point of a write. A sanitized writer on a busy machine
    # can take seconds to start, and a kill that lands in the disk's sync waits for it.
    for ((wait = 0; wait < 3000; wait++)); do
        [[ $(cksum <"$file") != "$before" ]] && break
        sleep 0.01
    done
    if ((wait == 3000)); then
        echo "round $round: the writer wrote nothing in 30 s (load $(cut -d' ' -f1 /proc/loadavg))" >&2
        ls -l "$home" >&2
        [[ ! -e $file.lock ]] || echo "its lock file: $(tr '\n' ' ' <"$file.lock")" >&2
        kill -0 "$pid" 2>/dev/null && echo "the writer still runs: $(cat /proc/$pid/wchan)" >&2
        exit 1
    fi
    sleep "0.0$(printf '%02d' $((RANDOM % 21)))"
    kill -9 "$pid"
    wait "$pid" 2>/dev/null || true
    if ! "$writer" check "$file"; then
        echo "round $round: the scores file is not whole" >&2
        exit 1
    fi
done
echo "$kills kills, each while writing, the file whole after each"
