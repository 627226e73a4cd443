"""Times what a screen reader's review asks of the instructions' text: the extents of the whole
text as one range, which the toolkit's bridge works out a character at a time.

Usage: range-extents.py MAIN_WINDOW [ROUNDS]
Prints the time of each round and the median, in milliseconds.
"""
import statistics
import subprocess
import sys
import time

import pyatspi

sys.path.insert(0, sys.path[0] + "/../tests/e2e")
from atspi_reading import find, wait_for, xdotool  # noqa: E402

main_window = sys.argv[1]
rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 5

app = wait_for("the game on the accessibility bus",
               lambda: next((a for a in pyatspi.Registry.getDesktop(0)
                             if a is not None and a.name == "Quibbit"), None), 15)
xdotool("windowfocus", "--sync", main_window)
xdotool("key", "F1")
label = wait_for("the instructions' text",
                 lambda: find(app, (pyatspi.ROLE_LABEL,), prefix="You are a snake"), 10)
text = label.queryText()
count = text.characterCount
times = []
for _ in range(rounds):
    start = time.perf_counter()
    extents = text.getRangeExtents(0, count, pyatspi.DESKTOP_COORDS)
    times.append((time.perf_counter() - start) * 1000)
print(f"getRangeExtents over {count} characters: {extents}")
print("rounds (ms): " + " ".join(f"{ms:.1f}" for ms in times))
print(f"median: {statistics.median(times):.1f} ms")
subprocess.run(["xdotool", "key", "Return"], check=False, timeout=10)
