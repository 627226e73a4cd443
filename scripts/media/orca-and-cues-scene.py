#!/usr/bin/python3
"""Plays the scene that scripts/media/record-orca-and-cues records, by keys, and logs it.

Usage: orca-and-cues-scene.py MAIN_WINDOW ORCA_DEBUG_LOG RECORDING_START_MS LOG

A game at Slow with Sound and Sound cues checked: New Game until the apple lies a short walk
from the start, a few turns to it and, with luck, the apple eaten; Pause and resume; then
straight into the nearest wall and its message box, read by Orca, closed with Return.

The snake is steered from the board's accessible description, read over AT-SPI (Orca says
nothing of it unless asked). LOG gets, with milliseconds from the recording's start, each key
sent and each line Orca spoke (by Orca's own clock, from its debug log); its first line,
"scene MS", is where the scene begins, a second before the New Game that is kept, and its last,
"end", where it ends. After that the game is paused, to be closed.
"""

import os
import re
import subprocess
import sys
import threading
import time

import pyatspi

# The end-to-end tests' AT-SPI look-up, shared rather than written again.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "e2e"))
from atspi_reading import find  # noqa: E402

main_window, orca_log_path, recording_start_ms, log_path = sys.argv[1:5]
recording_start_ms = int(recording_start_ms)

SLOW_TICK = 0.17  # seconds
LAST_COLUMN, LAST_ROW = 50, 24
START_COLUMN = 25
# An apple this many cells' walk from the start, or nearer, is reached in about four seconds.
NEAR_WALK = 24
LEAD_IN = 1.0  # seconds kept before the New Game
DESCRIPTION = re.compile(
    r"(Paused\. )?Snake \d+ cells? long heading (\w+), head at column (\d+) row (\d+); "
    r"apple at column (\d+) row (\d+)")
TURNS = {  # heading -> (after a left turn, after a right turn), the snake's own left and right
    "down": ("right", "left"),
    "left": ("down", "up"),
    "up": ("left", "right"),
    "right": ("up", "down"),
}
# "18:26:53.695104 - SPEECH OUTPUT: 'Quibbit frame.'{'established': False}", local time of day
SPOKEN = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - SPEECH OUTPUT: '(.*)' ?\{'established")

events = []
events_lock = threading.Lock()


def now_ms():
    return time.time_ns() // 1_000_000 - recording_start_ms


last_spoken_ms = 0


def log(what, at=None):
    global last_spoken_ms
    at = now_ms() if at is None else at
    with events_lock:
        events.append((at, what))
        if what.startswith("Orca: "):
            last_spoken_ms = max(last_spoken_ms, at)
    print(f"{at:6d} {what}", flush=True)


def day_ms(hours, minutes, seconds):
    """A local time of day as milliseconds from the recording's start."""
    midnight = time.mktime(time.localtime()[:3] + (0, 0, 0, 0, 0, -1))
    at = midnight + int(hours) * 3600 + int(minutes) * 60 + float(seconds)
    return round(at * 1000) - recording_start_ms


def fail(message):
    log(f"FAIL: {message}")
    write_log(0)
    sys.exit(1)


def write_log(scene_ms):
    with events_lock, open(log_path, "w", encoding="utf-8") as out:
        out.write(f"scene {scene_ms}\n")
        for at, what in sorted(events):
            out.write(f"{at} {what}\n")


def follow_orca(stop):
    """Stamps each line Orca speaks as it reaches the debug log."""
    offset = 0
    while not stop.is_set():
        with open(orca_log_path, encoding="utf-8", errors="replace") as orca_log:
            orca_log.seek(offset)
            text = orca_log.read()
        complete = text[:text.rfind("\n") + 1]
        offset += len(complete.encode("utf-8", errors="replace"))
        for line in complete.splitlines():
            match = SPOKEN.search(line.rstrip("\r"))
            if match and match.group(4).strip():
                log(f"Orca: {match.group(4).strip()}", day_ms(*match.groups()[:3]))
        time.sleep(0.03)


def wait_quiet(seconds):
    """Until Orca has said nothing new for that long: its last line has been heard out."""
    wait_for("Orca to fall quiet", lambda: now_ms() - last_spoken_ms > seconds * 1000, 30)


def wait_for(what, test, seconds):
    deadline = time.monotonic() + seconds
    while True:
        result = test()
        if result:
            return result
        if time.monotonic() > deadline:
            fail(f"expected {what} within {seconds} s")
        time.sleep(0.03)


def key(name):
    log(f"key {name}")
    subprocess.run(["xdotool", "key", name], check=True, timeout=10)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.name == "Quibbit":
            return app
    return None


def box_open(title):
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                          capture_output=True, text=True, check=False).stdout.split()


def board_state():
    match = DESCRIPTION.match(board.description)
    if match is None:
        return None
    heading, column, row, apple_column, apple_row = match.groups()[1:]
    return match.group(1) is not None, heading, int(column), int(row), int(apple_column), \
        int(apple_row)


def checked(item):
    return item.getState().contains(pyatspi.STATE_CHECKED)


def wanted_heading(heading, column, row, apple_column, apple_row):
    """Along the row or column that leads to the apple, as a player heads."""
    if heading in ("left", "right"):
        along = "right" if apple_column > column else "left" if apple_column < column else None
        across = ("down" if apple_row > row else "up" if apple_row < row
                  else "up" if row > LAST_ROW // 2 else "down")
    else:
        along = "down" if apple_row > row else "up" if apple_row < row else None
        across = ("right" if apple_column > column else "left" if apple_column < column
                  else "left" if column > LAST_COLUMN // 2 else "right")
    return heading if along == heading else across


def turn_towards(heading, wanted):
    """One quarter turn from heading towards wanted (either way when wanted is behind)."""
    key("Right" if wanted == TURNS[heading][1] else "Left")


def steer(until, seconds):
    """Steers to the apple until until() holds or the time is up; at most a turn a tick."""
    deadline = time.monotonic() + seconds
    last_turn = 0.0
    while time.monotonic() < deadline and not until():
        state = board_state()
        if state is None or state[0] or time.monotonic() - last_turn < 1.5 * SLOW_TICK:
            time.sleep(0.02)
            continue
        heading = state[1]
        wanted = wanted_heading(*state[1:])
        if wanted != heading:
            turn_towards(heading, wanted)
            last_turn = time.monotonic()
        time.sleep(0.02)


def counter(caption):
    for label in labels(frame):
        if label.name.startswith(f"{caption}: "):
            return int(label.name.split(": ")[1])
    return None


def labels(root):
    found = []
    for index in range(root.childCount):
        child = root.getChildAtIndex(index)
        if child is None:
            continue
        if child.getRole() in (pyatspi.ROLE_STATIC, pyatspi.ROLE_LABEL):
            found.append(child)
        found.extend(labels(child))
    return found


app = wait_for("the game on the accessibility bus", application, 20)
frame = wait_for("the main window", lambda: find(app, pyatspi.ROLE_FRAME, "Quibbit"), 10)
board = wait_for("the board", lambda: find(frame, pyatspi.ROLE_CANVAS, "Board"), 10)
items = {name: wait_for(f"the {name} item", lambda name=name: find(
    frame, pyatspi.ROLE_CHECK_MENU_ITEM, name) or find(frame, pyatspi.ROLE_MENU_ITEM, name), 10)
    for name in ("Slow", "Sound", "Sound cues")}
stop_following = threading.Event()
follower = threading.Thread(target=follow_orca, args=(stop_following,), daemon=True)
follower.start()

for name in ("Sound", "Sound cues"):
    log(f"{name} {'checked' if checked(items[name]) else 'unchecked'} at start")
    if not checked(items[name]):
        items[name].queryAction().doAction(0)
        wait_for(f"{name} checked", lambda name=name: checked(items[name]), 5)
        log(f"{name} checked by the script")
subprocess.run(["xdotool", "windowactivate", "--sync", main_window], check=True, timeout=10)
items["Slow"].queryAction().doAction(0)
wait_for("Slow chosen", lambda: checked(items["Slow"]), 5)
log("Slow chosen")
wait_quiet(3)

# New Game until the apple is a short walk away; each game passed over is paused at once and
# its news left to end, so the kept part begins in quiet.
for attempt in range(12):
    scene_ms = now_ms() - int(LEAD_IN * 1000)
    key("ctrl+n")
    state = wait_for("a new game on the board", lambda: (s := board_state()) and not s[0] and s,
                     5)
    _, _, column, row, apple_column, apple_row = state
    walk = abs(apple_column - column) + abs(apple_row - row)
    if apple_column != START_COLUMN and 4 <= apple_row and walk <= NEAR_WALK:
        log(f"apple at column {apple_column} row {apple_row}, {walk} cells away")
        break
    key("p")
    time.sleep(1)  # Orca's lines reach its log a moment after the keys
    wait_quiet(3)
else:
    fail("expected an apple near the start within twelve games")

apples = counter("Apples")
steer(lambda: counter("Apples") != apples, 9)
if counter("Apples") != apples:
    log("apple eaten")
    steer(lambda: False, 4)
else:
    log("no apple eaten")

key("p")
wait_for("the pause", lambda: (s := board_state()) and s[0], 5)
time.sleep(2.5)
key("p")
time.sleep(1.2)

def run_into_wall():
    """Straight into the nearest wall that leaves room for the three warnings and a second of
    cues: a turn to face it, then the heading held."""
    state = wait_for("the board", lambda: board_state() or box_open("Splat!"), 5)
    if box_open("Splat!"):
        log("the snake had already run into a wall")
        return
    _, heading, column, row = state[:4]
    distances = {"left": column, "right": LAST_COLUMN - column, "up": row, "down": LAST_ROW - row}
    behind = TURNS[TURNS[heading][0]][0]

    def cost(direction):
        turns = 0 if direction == heading else 2 if direction == behind else 1
        return distances[direction] + 3 * turns + (100 if distances[direction] < 8 else 0)

    wall = min(distances, key=cost)
    log(f"heading {heading} to the {wall} wall")
    while (state := board_state()) and not box_open("Splat!") and state[1] != wall:
        turn_towards(state[1], wall)
        time.sleep(1.5 * SLOW_TICK)


run_into_wall()
wait_for("the 'Splat!' box", lambda: box_open("Splat!"), 15)
log("the 'Splat!' box is up")
time.sleep(5)
splat = box_open("Splat!")[0]
subprocess.run(["xdotool", "windowactivate", "--sync", splat], check=False, timeout=10)
key("Return")
time.sleep(3)  # Orca reads the main window again
stop_following.set()
follower.join()
log("end")
write_log(max(scene_ms, 0))
# Held still, so that no message box is up when the window is closed: the box would keep it.
key("p")
