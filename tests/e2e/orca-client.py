"""Plays the game by keyboard with Orca listening and checks what Orca said.

Usage: orca-client.py MAIN_WINDOW SPOKEN_FILE ORCA_DEBUG_LOG

SPOKEN_FILE gets one line for each piece of speech speech-dispatcher synthesized; Orca's debug
log shows which event made Orca speak. The board's description, read over AT-SPI as Orca reads
it, steers the snake to an apple a few cells at a time, pausing between moves.
"""

import re
import subprocess
import sys
import time

import pyatspi

main_window, spoken_path, orca_log_path = sys.argv[1:4]

STEP = 0.25  # the designed timer interval, in seconds
DESCRIPTION = re.compile(
    r"(Paused\. )?Snake \d+ cells? long heading (\w+), head at column (\d+) row (\d+); "
    r"apple at column (\d+) row (\d+)")
WALL_PROMPT = "Those walls are hard. Maybe you shouldn't run into them anymore."
BITE_PROMPT = "Biting yourself can really, really hurt."
GAME_OVER_PROMPT = "At least you got"
TURNS = {  # heading -> (after a left turn, after a right turn), the snake's own left and right
    "down": ("right", "left"),
    "left": ("down", "up"),
    "up": ("left", "right"),
    "right": ("up", "down"),
}


def fail(message):
    print(f"FAIL: {message}")
    print("Orca said, from the start:")
    print(spoken())
    sys.exit(1)


def spoken():
    with open(spoken_path, encoding="utf-8", errors="replace") as spoken_file:
        return spoken_file.read()


def flat(text):
    """The speech as one line: speech-dispatcher hands its module a sentence at a time."""
    return " ".join(text.split())


def said_since(mark):
    return flat(spoken()[mark:])


def wait_for(what, test, seconds):
    deadline = time.monotonic() + seconds
    while True:
        result = test()
        if result:
            return result
        if time.monotonic() > deadline:
            fail(f"expected {what} within {seconds} s")
        time.sleep(0.1)


def wait_to_hear(what, pattern, mark, seconds=15):
    """Waits for speech matching pattern after mark; returns what was said after mark."""
    wait_for(f"Orca to say {what}", lambda: re.search(pattern, said_since(mark)), seconds)
    return said_since(mark)


def step(title, mark):
    """Prints what Orca said for the step just played, for the test's log."""
    print(f"--- {title}")
    print(f"    Orca said: {said_since(mark)!r}")


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True, timeout=10)


def key(*names):
    xdotool("key", *names)


def find(root, role, name=None):
    if root is None:
        return None
    for index in range(root.childCount):
        child = root.getChildAtIndex(index)
        if child is None:
            continue
        if child.getRole() == role and (name is None or child.name == name):
            return child
        found = find(child, role, name)
        if found is not None:
            return found
    return None


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.name == "Quibbit":
            return app
    return None


app = wait_for("the game on the accessibility bus", application, 20)
frame = wait_for("the main window", lambda: find(app, pyatspi.ROLE_FRAME, "Quibbit"), 10)
board = wait_for("the board", lambda: find(frame, pyatspi.ROLE_CANVAS, "Board"), 10)


def description():
    return board.description


def board_state():
    match = DESCRIPTION.match(description())
    if match is None:
        return None
    heading, column, row, apple_column, apple_row = match.groups()[1:]
    return heading, int(column), int(row), int(apple_column), int(apple_row)


def apples():
    for label in all_static(frame):
        if label.name.startswith("Apples: "):
            return int(label.name.split(": ")[1])
    return None


def all_static(root):
    found = []
    for index in range(root.childCount):
        child = root.getChildAtIndex(index)
        if child is None:
            continue
        if child.getRole() in (pyatspi.ROLE_STATIC, pyatspi.ROLE_LABEL):
            found.append(child)
        found.extend(all_static(child))
    return found


def box_open():
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--name",
                           "^(Splat!|Chomp!|Game Over)$"],
                          capture_output=True, text=True, check=False).stdout.split()


def hold_still():
    key("p")
    wait_for("the game to pause", lambda: description().startswith("Paused. ") or box_open(), 5)


# --- Start: the window and the board, read without a key pressed --------------------------
wait_to_hear("the board on start", r"Quibbit frame.*Board canvas.*No game yet", 0, 20)
step("start", 0)

# --- Ctrl+N: a new game, told in one sentence, then held still at once -------------------
xdotool("windowactivate", "--sync", main_window)
mark = len(spoken())
key("ctrl+n")
key("p")
wait_to_hear("the new game", r"notification New game: 3 lives, 2 points an apple\.", mark)
wait_to_hear("Paused", r"notification Paused\.", mark)
step("Ctrl+N, then P", mark)
if not description().startswith("Paused. "):
    fail(f"expected the board's description to start with 'Paused.': {description()!r}")

# --- An apple: a few cells at a time, paused between moves --------------------------------
mark = len(spoken())
deadline = time.monotonic() + 45
while apples() != 1:
    if time.monotonic() > deadline:
        fail(f"expected to steer onto the apple within 45 s: {description()!r}")
    if box_open():
        print("    a crash on the way")
        key("Return")  # the next board has an apple too
        time.sleep(0.5)
        continue
    if not description().startswith("Paused. "):
        hold_still()  # each move starts from a game held still
        continue
    state = board_state()
    if state is None:
        time.sleep(0.1)
        continue
    heading, column, row, apple_column, apple_row = state
    # The axis that cannot end against a wall first: an overshoot there costs nothing.
    vertical_first = apple_row not in (1, 24)
    if vertical_first and row != apple_row or not vertical_first and column == apple_column:
        wanted, distance = ("down" if apple_row > row else "up"), abs(apple_row - row)
    else:
        wanted, distance = ("right" if apple_column > column else "left"), abs(apple_column - column)
    print(f"    {description()!r}: {wanted} for {distance}")
    key("p")  # going on: the first tick is a whole interval away, time enough for a turn
    if wanted == heading:
        time.sleep((min(distance, 4) + 0.5) * STEP)
    else:
        key("Right" if wanted == TURNS[heading][1] else "Left")  # the other way round too
        time.sleep(1.5 * STEP)
    hold_still()
wait_to_hear("the apple count and the score", r"notification Apples 1, score 2\.", mark)
step("an apple eaten", mark)

# --- A crash while the File menu is open: said once, then the focus is back on the board ---
if box_open():
    key("Return")
    time.sleep(1)
wait_for("the game paused before the crash", lambda: description().startswith("Paused. "), 10)
mark = len(spoken())
key("p")
key("alt+f")
wait_for("a crash box", box_open, 30)
wait_to_hear("the crash", r"alert (Splat!|Chomp!|Game Over)", mark)
said = wait_to_hear("the box's button", r"OK push button", mark)
for prompt in (WALL_PROMPT, BITE_PROMPT, GAME_OVER_PROMPT):
    if said.count(prompt) > 1:
        fail(f"expected the crash text once, heard it {said.count(prompt)} times: {said!r}")
if not any(prompt in said for prompt in (WALL_PROMPT, BITE_PROMPT, GAME_OVER_PROMPT)):
    fail(f"expected the crash text to be spoken: {said!r}")
step("a crash with the File menu open", mark)

mark = len(spoken())
key("Return")
wait_to_hear("the board once the box is gone", r"Board canvas", mark)
wait_for("the board to hold the focus",
         lambda: board.getState().contains(pyatspi.STATE_FOCUSED), 10)
if "menu bar" in said_since(mark):
    fail(f"expected the focus on the board, not the menu bar: {said_since(mark)!r}")
step("Return closes the box", mark)

# --- Pause and go on ----------------------------------------------------------------------
mark = len(spoken())
key("p")
wait_to_hear("Paused", r"notification Paused\.", mark)
if not description().startswith("Paused. "):
    fail(f"expected the board's description to start with 'Paused.': {description()!r}")
key("p")
wait_to_hear("going on", r"notification Going on\.", mark)
key("p")  # held still while the help windows are read
wait_to_hear("Paused again", r"notification Going on\..*notification Paused\.", mark)
step("P, P, P", mark)

# --- F1: the instructions, a passage a line ----------------------------------------------
mark = len(spoken())
key("F1")
wait_to_hear("the instructions and their button",
             r"Instructions dialog You are a snake .*at a higher speed\. Press P to pause"
             r".*A click sounds on each turn\. OK push button", mark)
lines = [line.strip() for line in spoken()[mark:].splitlines()]
for passage in ("You have three lives.",
                "Running into yourself or a wall will kill you."):
    if passage not in lines:
        fail(f"expected '{passage}' as a line of its own: {lines!r}")
if "  " in spoken()[mark:]:
    fail("expected no runs of spaces in the spoken instructions")
instructions = find(application(), pyatspi.ROLE_DIALOG, "Instructions")
text = find(instructions, pyatspi.ROLE_STATIC) or find(instructions, pyatspi.ROLE_LABEL)
if text is None or text.name.count("\n") != 5:
    fail(f"expected the instructions' six passages a line each: {text and text.name!r}")
step("F1", mark)

# Flat review steps through the instructions a passage at a time, from the OK button upwards.
# The passage for a listening player, read but not shown, comes last.
LAST_PASSAGES = ("Press P to pause and again to go on.",
                 "You will get more points for each apple if you play at a higher speed.",
                 "You have three lives.", "Every time you reach 25 apples")
for passage in LAST_PASSAGES[:3]:
    mark = len(spoken())
    key("KP_Home")  # flat review: the line above
    wait_to_hear(f"the passage '{passage}'", re.escape(passage), mark, 10)
    time.sleep(0.3)
    if any(other in said_since(mark) for other in LAST_PASSAGES if other != passage):
        fail(f"expected flat review to say one passage, '{passage}': {said_since(mark)!r}")
    step("KP_Home (flat review, line above)", mark)

# --- Ctrl+A: About, its title and version first -------------------------------------------
xdotool("windowactivate", "--sync", main_window)
mark = len(spoken())
key("ctrl+a")
said = wait_to_hear("the about window", r"About Quibbit dialog.*Amusing Code Toy", mark)
if not re.search(r"About Quibbit dialog Quibbit, Version 1\.0\.1 Amusing Code Toy", said):
    fail(f"expected the title and the version before the description: {said!r}")
step("Ctrl+A", mark)

# --- Which Orca mechanism spoke the counters ---------------------------------------------
with open(orca_log_path, encoding="utf-8", errors="replace") as orca_log:
    log = orca_log.read()
if not re.search(r"object:state-changed:showing for \[notification \| Apples 1, score 2\.\]", log):
    fail("expected Orca's log to show the apple's news as a notification that appeared")
print("Orca spoke the counters on object:state-changed:showing of a notification")
