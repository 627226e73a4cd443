"""Holds P, then the Pause key, then Ctrl+N, on the X server with its own auto-repeat, reading the
board's description over AT-SPI every few tens of milliseconds: each hold acts once.

Usage: held-keys.py MAIN_WINDOW_ID
"""
import subprocess
import sys
import time

import pyatspi

from atspi_reading import fail, find, fresh, wait_for, xdotool

main_window = sys.argv[1]
HOLD_SECONDS = 2.0
SAMPLE_SECONDS = 0.04

app = wait_for("the game on the accessibility bus",
               lambda: next((a for a in pyatspi.Registry.getDesktop(0)
                             if a is not None and a.name == "Quibbit"), None), 15)
frame = wait_for("the frame 'Quibbit'", lambda: find(app, pyatspi.ROLE_FRAME, "Quibbit"), 10)
board = wait_for("the board", lambda: find(frame, pyatspi.ROLE_CANVAS, "Board"), 5)


def paused():
    return fresh(board).description.startswith("Paused.")


def hold(key):
    """Holds key for HOLD_SECONDS and a moment after; the board's pause state as sampled."""
    xdotool("windowfocus", "--sync", main_window)
    samples = []
    subprocess.run(["xdotool", "keydown", key], check=True, timeout=10)
    end = time.monotonic() + HOLD_SECONDS
    while time.monotonic() < end:
        samples.append(paused())
        time.sleep(SAMPLE_SECONDS)
    subprocess.run(["xdotool", "keyup", key], check=True, timeout=10)
    for _ in range(10):
        samples.append(paused())
        time.sleep(SAMPLE_SECONDS)
    return samples


def changes(samples):
    return sum(1 for before, after in zip(samples, samples[1:]) if before != after)


xdotool("windowfocus", "--sync", main_window)
xdotool("key", "alt+s", "s", "ctrl+n")
wait_for("a game under way", lambda: fresh(board).description.startswith("Snake"), 5)

for key, expect_paused in (("p", True), ("Pause", False)):
    samples = hold(key)
    shown = "".join("P" if sample else "-" for sample in samples)
    print(f"holding {key} for {HOLD_SECONDS} s: {shown}", flush=True)
    if samples[-1] != expect_paused or changes(samples) > 1:
        fail(f"expected holding {key} to toggle the pause once, "
             f"saw {changes(samples)} changes: {shown}")

# A held Ctrl+N starts one game: the snake's length after the hold is the new game's growth,
# not one reset again and again.
xdotool("windowfocus", "--sync", main_window)
subprocess.run(["xdotool", "keydown", "ctrl+n"], check=True, timeout=10)
starts = 0
last = None
end = time.monotonic() + HOLD_SECONDS
while time.monotonic() < end:
    description = fresh(board).description
    if description.startswith("Snake 1 cell long") and last is not None and \
            not last.startswith("Snake 1 cell long"):
        starts += 1
    last = description
    time.sleep(SAMPLE_SECONDS / 2)
subprocess.run(["xdotool", "keyup", "ctrl+n"], check=True, timeout=10)
print(f"holding Ctrl+N for {HOLD_SECONDS} s: {starts} fresh boards seen after the first",
      flush=True)
if starts > 0:
    fail(f"expected a held Ctrl+N to start one game, saw {starts} more")
print("PASS: each held key acted once", flush=True)
