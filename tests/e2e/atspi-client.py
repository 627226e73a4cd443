"""Plays a short game of the running Quibbit through AT-SPI, as a screen reader's user would
hear it: keys go in through the X server, everything read comes back over the accessibility bus.

Usage: atspi-client.py MAIN_WINDOW_ID
Prints the tree as read during the game; exits non-zero with a FAIL line at the first mismatch.
"""
import re
import subprocess
import sys

import pyatspi

from atspi_reading import expect, fail, find, fresh, wait_for, xdotool

# What Orca listens to for a changed label, text, value or description.
CHANGE_EVENTS = [
    "object:property-change:accessible-name",
    "object:property-change:accessible-description",
    "object:property-change:accessible-value",
    "object:text-changed:insert",
    "object:text-changed:delete",
    "object:value-changed",
]
WALL_PROMPT = "Oww. Those walls are hard. Maybe you shouldn't run into them anymore."
NO_GAME = "No game yet. New Game in the File menu (Ctrl+N) starts one."
MOVING = re.compile(r"^Snake (\d+) cells? long heading down, head at column 25 row (\d+); "
                    r"apple at column \d+ row \d+$")

main_window = sys.argv[1]
heard = []


def text_of(accessible):
    text = fresh(accessible).queryText()
    return text.getText(0, text.characterCount)


def has(accessible, state):
    return fresh(accessible).getState().contains(state)


def enabled(accessible):
    return has(accessible, pyatspi.STATE_ENABLED) and has(accessible, pyatspi.STATE_SENSITIVE)


def dump(accessible, depth=0):
    """One line an object: role, name, description, text, and the states a player hears."""
    fresh(accessible)
    line = f"{'  ' * depth}{accessible.getRoleName()} {accessible.name!r}"
    if accessible.description:
        line += f" description={accessible.description!r}"
    try:
        line += f" text={text_of(accessible)!r}"
    except NotImplementedError:
        pass
    states = [pyatspi.stateToString(state) for state in (
        pyatspi.STATE_FOCUSED, pyatspi.STATE_CHECKED) if has(accessible, state)]
    if not enabled(accessible):
        states.append("disabled")
    if states:
        line += f" [{', '.join(states)}]"
    print(line)
    for child in accessible:
        if child is not None:
            dump(child, depth + 1)


def from_lives(source):
    return source is not None and source.startswith("Lives: ")


def on_event(event):
    try:
        source = event.source.name
    except Exception:
        source = None
    heard.append((event.type, source, event.any_data))


app = wait_for("the game on the accessibility bus",
               lambda: next((a for a in pyatspi.Registry.getDesktop(0)
                             if a is not None and a.name == "Quibbit"), None), 15)
pyatspi.Registry.registerEventListener(on_event, *CHANGE_EVENTS)

frame = wait_for("the frame 'Quibbit'", lambda: find(app, pyatspi.ROLE_FRAME, "Quibbit"), 10)
board = wait_for("the board", lambda: find(frame, pyatspi.ROLE_CANVAS, "Board"), 5)
left = find(frame, pyatspi.ROLE_PUSH_BUTTON, "Turn left")
right = find(frame, pyatspi.ROLE_PUSH_BUTTON, "Turn right")
speeds = [find(frame, pyatspi.ROLE_MENU_ITEM, name) for name in ("Fast", "Medium", "Slow")]
counters = {caption: find(frame, pyatspi.ROLE_LABEL, prefix=caption + ": ")
            for caption in ("Apples", "Lives", "Score")}
for what, found in [("Turn left", left), ("Turn right", right), ("the speed items", all(speeds)),
                    *counters.items()]:
    if not found:
        fail(f"expected {what} in the tree")

# --- Before a game -----------------------------------------------------------------------
expect("the board's description before a game", fresh(board).description, NO_GAME)
expect("Turn left enabled before a game", enabled(left), False)
expect("Turn right enabled before a game", enabled(right), False)

# --- New Game by keyboard ------------------------------------------------------------------
xdotool("windowfocus", "--sync", main_window)
xdotool("key", "ctrl+n")
wait_for("the speed items disabled once the game runs",
         lambda: not any(enabled(speed) for speed in speeds), 10)

for caption, value in (("Apples", "0"), ("Lives", "3"), ("Score", "0")):
    expect(f"the {caption} counter's text", text_of(counters[caption]), value)
    expect(f"the {caption} counter's name", fresh(counters[caption]).name, f"{caption}: {value}")
expect("the checked speed items", [has(speed, pyatspi.STATE_CHECKED) for speed in speeds],
       [False, True, False])
expect("Turn left enabled in a game", enabled(left), True)
expect("Turn right enabled in a game", enabled(right), True)
wait_for("the board focused", lambda: has(board, pyatspi.STATE_FOCUSED), 5)

# The description is read afresh at each question: the head is seen moving down.
first = wait_for("a description of the moving snake",
                 lambda: MOVING.match(fresh(board).description), 5)
wait_for("a description with the head further down",
         lambda: (lambda now: now and int(now.group(2)) > int(first.group(2)))(
             MOVING.match(fresh(board).description)), 5)

print("AT-SPI tree during a game:")
dump(app)
sys.stdout.flush()

# --- Straight on into the bottom wall: a life lost, an alert ---------------------------------
alert = wait_for("the 'Splat!' alert", lambda: find(app, pyatspi.ROLE_ALERT, "Splat!"), 15)
expect("the alert's description (the label alone says the prompt)", fresh(alert).description, "")
if find(alert, pyatspi.ROLE_LABEL, WALL_PROMPT) is None:
    fail("expected the alert to hold a label with the prompt")
print(f"alert {alert.name!r}: {WALL_PROMPT!r}")

expect("the Lives counter's text after the crash", text_of(counters["Lives"]), "2")
expect("the Lives counter's name after the crash", fresh(counters["Lives"]).name, "Lives: 2")
wait_for("a name change from the Lives counter",
         lambda: any(kind == "object:property-change:accessible-name" and from_lives(source)
                     for kind, source, _ in heard), 5)
wait_for("the text '2' inserted in the Lives counter",
         lambda: any(kind == "object:text-changed:insert" and from_lives(source) and data == "2"
                     for kind, source, data in heard), 5)
for kind, source, data in heard:
    print(f"heard {kind} from {source!r}" + (f": {data!r}" if isinstance(data, str) else ""))
# Dozens of ticks have passed: the board announced none of them.
if any(source == "Board" for _, source, _ in heard):
    fail("expected no change events from the board as the snake moves")

# --- Return closes the alert; the board starts afresh ----------------------------------------
splat = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Splat!$"],
                       capture_output=True, text=True, timeout=10).stdout.split()
if not splat:
    fail("expected an X window titled 'Splat!'")
xdotool("windowfocus", "--sync", splat[0])
xdotool("key", "Return")
wait_for("the alert gone", lambda: find(app, pyatspi.ROLE_ALERT, "Splat!") is None, 5)
wait_for("a description of the new board's snake",
         lambda: MOVING.match(fresh(board).description), 5)
expect("the Lives counter's text on the new board", text_of(counters["Lives"]), "2")

pyatspi.Registry.deregisterEventListener(on_event, *CHANGE_EVENTS)
print("PASS: counters, states, focus and board read over AT-SPI; the crash heard as an alert "
      "and a Lives change", flush=True)
