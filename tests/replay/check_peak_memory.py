#!/usr/bin/python3
"""Runs quibbit-replay on a large valid script and fails when its peak memory is more than a few
times the script's size: reading a script must never cost more than a small multiple of it.

    tests/replay/check_peak_memory.py --tool build/replay/tools/replay/quibbit-replay \
        --script build/replay/tests/replay/large.json --bytes 15000000
"""

import argparse
import os
import random
import subprocess
import sys
import tempfile

TIMES = 5  # peak memory per byte of script
BASE = 20 * 1024 * 1024  # the process itself: code, libraries, the window of fakes


def write_script(path, size):
    """Random numbers as a game draws them, then events, mostly ticks: about `size` bytes.
    Written a piece at a time: what this process holds counts in the tool's peak too, as a
    child starts as a copy of it."""
    draw = random.Random(7)
    kinds = ['["tick"]'] * 20 + ['["new"]', '["left"]', '["right"]', '["key", 37]', '["speed", 0]']
    with open(path, "w", encoding="ascii") as script:
        script.write('{"rng": [0.5')
        total = 12
        while total < size // 2:
            number = ", " + repr(draw.random())
            script.write(number)
            total += len(number)
        script.write('],\n"events": [["new"]')
        total += 22
        while total < size - 100:
            event = ",\n" + draw.choice(kinds)
            script.write(event)
            total += len(event)
        script.write("]}\n")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tool", required=True)
    parser.add_argument("--script", required=True, help="where to write the script")
    parser.add_argument("--bytes", type=int, required=True, help="the script's size")
    options = parser.parse_args()

    write_script(options.script, options.bytes)
    size = os.path.getsize(options.script)
    with tempfile.TemporaryFile() as errors:
        tool = subprocess.Popen([options.tool, options.script], stdout=subprocess.DEVNULL,
                                stderr=errors)
        _, status, usage = os.wait4(tool.pid, 0)
        tool.returncode = os.waitstatus_to_exitcode(status)
        errors.seek(0)
        message = errors.read(500).decode(errors="replace")
    peak = usage.ru_maxrss * 1024  # kilobytes on Linux
    bound = TIMES * size + BASE
    print(f"script {size} bytes, peak memory {peak} bytes, bound {bound}")
    if tool.returncode != 0:
        print(f"exit status {tool.returncode}: {message}")
        return 1
    if peak > bound:
        print(f"peak memory is {peak / size:.1f} times the script's size")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
