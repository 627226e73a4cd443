"""Plays the game by keyboard with Orca listening and checks what Orca said.

Usage: orca-client.py MAIN_WINDOW SPOKEN_FILE ORCA_DEBUG_LOG TIMED_FILE GAME_LOG

SPOKEN_FILE gets one line for each piece of speech speech-dispatcher synthesized; Orca's debug
log shows which event made Orca speak. While the file "speaking" beside TIMED_FILE exists, each
utterance takes a voice's time and TIMED_FILE tells when it started and whether it ended or was
cut short. GAME_LOG holds the game's own log of each notice it offered and each box it opened,
with the time, which every delay is measured from. The board's description, read over AT-SPI as Orca reads it, steers the snake to the
apples, by arrows as a player does, or a few cells at a time, pausing between moves.
"""

import os
import re
import subprocess
import sys
import time

import pyatspi

main_window, spoken_path, orca_log_path, timed_path, game_log_path = sys.argv[1:6]
speaking_flag = os.path.join(os.path.dirname(timed_path), "speaking")

STEP = 0.25  # the designed timer interval, in seconds
SLOW_TICK = 0.17  # the timer interval at Slow, in seconds
STEERING_SECONDS = 40
LAST_COLUMN, LAST_ROW = 50, 24
DESCRIPTION = re.compile(
    r"(Paused\. )?Snake \d+ cells? long heading (\w+), head at column (\d+) row (\d+); "
    r"apple at column (\d+) row (\d+)")
WALL_PROMPT = "Those walls are hard. Maybe you shouldn't run into them anymore."
BITE_PROMPT = "Biting yourself can really, really hurt."
GAME_OVER_PROMPT = "At least you got"
# What the game's notifications say, each piece as speech-dispatcher gets it.
NOTICE = re.compile(r"^notification\.?$|Apples \d+, score|Level \d+|New game:|^Paused\.$|Going on\.")
ALERT = re.compile(r"Splat!|Chomp!|Game Over")
# What F2 and F3 say.
ASKED = {"F2": r"Apples \d+, lives \d+, score \d+, level \d+, speed: Slow\.",
         "F3": r"Apple (\d+ (ahead|behind)(, )?)?(\d+ to your (left|right))?\."}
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


def now_ms():
    return time.time_ns() // 1_000_000


def speak_in_time(on):
    """Makes each utterance take a voice's time, or none."""
    if on:
        open(speaking_flag, "w", encoding="utf-8").close()
    elif os.path.exists(speaking_flag):
        os.remove(speaking_flag)


def timed_records():
    """(kind, milliseconds, text) for each utterance's start and end, in order."""
    records = []
    with open(timed_path, encoding="utf-8", errors="replace") as timed_file:
        for line in timed_file:
            kind, at, text = (line.rstrip("\n").split(" ", 2) + [""])[:3]
            records.append((kind, int(at), text))
    return records


def starts(pattern, since_ms):
    """When each utterance matching pattern started, from since_ms on."""
    return [at for kind, at, text in timed_records()
            if kind == "start" and at >= since_ms and re.search(pattern, text)]


def load_factor():
    """How many times over the cores are asked for: delays are allowed to grow that much."""
    return max(1.0, os.getloadavg()[0] / (os.cpu_count() or 1))


def news_log():
    """(kind, milliseconds, text) for each notice the game offered ("offered") and each box it
    opened ("opens") and closed ("closes"), from its own log."""
    entries = []
    with open(game_log_path, encoding="utf-8", errors="replace") as game_log:
        for line in game_log:
            match = re.match(r"quibbit\.news: (\d+) (offered '(.*)' \(|box (opens|closes))", line)
            if match:
                at, _, text, box = match.groups()
                entries.append((box or "offered", int(at), text or ""))
    return entries


def tally():
    """The game's own count of the notices said, dropped, cut and withdrawn, as last logged."""
    with open(game_log_path, encoding="utf-8", errors="replace") as game_log:
        counts = re.findall(r"\(said (\d+), dropped (\d+), cut (\d+), box waits (\d+)\)",
                            game_log.read())
    return dict(zip(("said", "dropped", "cut", "box waits"), map(int, counts[-1]))) \
        if counts else {}


def boxes(since_ms):
    """(opened, closed or None) for each box the game opened from since_ms on."""
    found = []
    for kind, at, _ in news_log():
        if kind == "opens" and at >= since_ms:
            found.append([at, None])
        elif kind == "closes" and found and found[-1][1] is None:
            found[-1][1] = at
    return found


def check_nothing_over_a_box(since_ms):
    """No notice offered while a box was up; its alert spoken before any notice, and a notice
    being spoken as it opened cut short rather than heard out over it."""
    spans = boxes(since_ms)
    for kind, at, text in news_log():
        if kind == "offered" and any(opened < at < (closed or at + 1) for opened, closed in spans):
            fail(f"expected no notice while a box was up: {text!r} at {at}, boxes {spans}")
    records = timed_records()
    heard_first = 0
    for opened, _ in spans:
        alert = next((at for kind, at, text in records
                      if kind == "start" and at >= opened and ALERT.search(text)), None)
        if alert is None:
            continue
        before = [text for kind, at, text in records
                  if kind == "start" and opened <= at < alert and NOTICE.search(text)]
        if before:
            fail(f"expected the box's alert first: {before!r} began after the box opened")
        heard_first += 1
        # The box waits a moment for a notice it takes back; one that Orca had begun is cut.
        margin = 400 * load_factor()
        # One utterance at a time: each start is followed by its end, unless it was cut.
        for index, (kind, start, text) in enumerate(records):
            if kind != "start" or start >= opened or not NOTICE.search(text):
                continue
            following = records[index + 1] if index + 1 < len(records) else None
            end = following[1] if following and following[0] == "end" else None
            if end is not None and end > opened + margin:
                fail(f"expected {text!r}, begun {opened - start} ms before the box, cut short: "
                     f"it went on {end - opened} ms into it")
    return len(spans), heard_first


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


def counter(caption):
    for label in all_static(frame):
        if label.name.startswith(f"{caption}: "):
            return int(label.name.split(": ")[1])
    return None


def apples():
    return counter("Apples")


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


def hear_the_box():
    """While speech takes its time, waits for the box's alert to begin before it is closed."""
    if os.path.exists(speaking_flag):
        seen = now_ms()
        wait_for("the box's alert", lambda: starts(ALERT.pattern, seen - 2000), 15)


def settle():
    """Closes any crash box and holds the game still."""
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        if box_open():
            hear_the_box()
            key("Return")
            time.sleep(0.7)
        elif description().startswith("Paused. "):
            return
        else:
            hold_still()
    fail(f"expected the game held still: {description()!r}")


# --- Start: the window and the board, read without a key pressed --------------------------
wait_to_hear("the board on start", r"Quibbit frame.*Board canvas.*No game yet", 0, 20)
step("start", 0)

# --- Slow; Ctrl+N, P, Ctrl+N in quick succession: the pause confirmed at once, then dropped ---
xdotool("windowactivate", "--sync", main_window)
slow = wait_for("the Slow item", lambda: find(frame, pyatspi.ROLE_MENU_ITEM, "Slow"), 10)
slow.queryAction().doAction(0)
wait_for("Slow to be chosen", lambda: slow.getState().contains(pyatspi.STATE_CHECKED), 5)
speak_in_time(True)
mark = len(spoken())
key("ctrl+n")
time.sleep(0.5)
paused_ms = now_ms()
key("p")
wait_to_hear("the new game", r"notification\.? New game: 3 lives, 1 point an apple\.", mark)
wait_for("'Paused.' to be spoken", lambda: starts(r"Paused\.", paused_ms), 10)
said = starts(r"Paused\.", paused_ms)
# The notification is said from its role word on: "notification. Paused."
begun = max([at for kind, at, text in timed_records()
             if kind == "start" and text.strip() == "notification." and at <= said[0]],
            default=said[0])
offered = [at for kind, at, text in news_log() if kind == "offered" and text == "Paused."
           and at >= paused_ms]
if not offered:
    fail("expected the game to log its offer of 'Paused.'")
# Measured where each delay happens: the game's answer to P, and Orca's to the game; a loaded
# machine slows both, so each may take as many times a second as the cores are asked for over.
bound = 1000 * load_factor()
if offered[0] - paused_ms > bound:
    fail(f"expected the game to offer 'Paused.' at once after P: {offered[0] - paused_ms} ms, "
         f"bound {bound:.0f} ms at load {os.getloadavg()[0]:.1f}")
if begun - offered[0] > bound:
    fail(f"expected Orca to begin 'Paused.' within {bound:.0f} ms of the game's offer: "
         f"{begun - offered[0]} ms at load {os.getloadavg()[0]:.1f}")
print(f"    P to the game's offer of 'Paused.' {offered[0] - paused_ms} ms, the offer to Orca's "
      f"speech {begun - offered[0]} ms (load {os.getloadavg()[0]:.1f})")
time.sleep(1)
key("ctrl+n")
time.sleep(0.6)
paused_ms = now_ms()
key("p")
time.sleep(0.4)
key("ctrl+n")
second_game_ms = now_ms()
time.sleep(3.5)  # the snake, heading down from the top row at Slow, is still off the wall
key("p")
said = starts(r"Paused\.", paused_ms)
stale = [at for at in said if second_game_ms <= at < second_game_ms + 3500]
if stale:
    fail(f"expected no 'Paused.' once the next game had begun: at {stale} from {second_game_ms}")
wait_for("the game to pause", lambda: description().startswith("Paused. "), 5)
step("Slow; Ctrl+N, P; Ctrl+N, P, Ctrl+N, P", mark)


# --- Steering with the arrows at Slow: the news heard whole -------------------------------
def wanted_heading(heading, column, row, apple_column, apple_row):
    """Where a player heads next: along the row or column that leads to the apple."""
    if heading in ("left", "right"):
        along = "right" if apple_column > column else "left" if apple_column < column else None
        across = ("down" if apple_row > row else "up" if apple_row < row
                  else "up" if row > LAST_ROW // 2 else "down")
    else:
        along = "down" if apple_row > row else "up" if apple_row < row else None
        across = ("right" if apple_column > column else "left" if apple_column < column
                  else "left" if column > LAST_COLUMN // 2 else "right")
    return heading if along == heading else across


def room_ahead(heading, column, row, *_):
    """The cells between the head and the wall it heads for."""
    return {"right": LAST_COLUMN - column, "left": column - 1,
            "down": LAST_ROW - row, "up": row - 1}[heading]


def ask(name):
    """Presses F2 or F3 and presses nothing more until what it says is heard whole or cut by
    something other than a key: a box. True if heard whole."""
    pressed = now_ms()
    key(name)
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        if any(kind == "end" and at >= pressed and re.search(ASKED[name], text)
               for kind, at, text in timed_records()):
            return True
        if box_open():
            return False
        time.sleep(0.05)
    return False


mark = len(spoken())
steering_ms = now_ms()
first_apples = apples()
eaten = set()
turns = 0
asked = {name: [0, 0] for name in ASKED}  # pressed, heard whole
key("p")  # going on
deadline = time.monotonic() + STEERING_SECONDS
last_turn = 0.0


def steering_on():
    """For STEERING_SECONDS, and on until each key has been heard whole once, 40 s at most."""
    heard_all = all(heard for _, heard in asked.values())
    return time.monotonic() < (deadline if heard_all else deadline + 40)


while steering_on():
    # The box first: the crash that leaves the last life opens one, and a new game waits for it.
    if box_open():
        # Return only once the alert has begun: the box must be heard before anything else.
        hear_the_box()
        key("Return")
        time.sleep(0.5)
        continue
    if counter("Lives") <= 1:
        if all(heard for _, heard in asked.values()):
            break
        key("ctrl+n")  # a life to spare for the asking
        time.sleep(0.5)
        continue
    count = apples()
    if count is not None and count != first_apples:
        eaten.add(count)
    state = board_state()
    if state is None or time.monotonic() - last_turn < 2 * SLOW_TICK:
        time.sleep(0.02)
        continue
    heading = state[0]
    wanted = wanted_heading(*state)
    if wanted != heading:
        key("Right" if wanted == TURNS[heading][1] else "Left")
        turns += 1
        last_turn = time.monotonic()
    elif time.monotonic() - last_turn < 0.6:
        # Right after a turn, while the snake has room to run as the answer is spoken: about
        # 4 s for F2 and 3 s for F3 with this voice, a cell every 0.17 s.
        name = min(ASKED, key=lambda asking: asked[asking][1])
        if room_ahead(*state) >= (30 if name == "F2" else 22):
            asked[name][0] += 1
            asking_since = time.monotonic()
            asked[name][1] += ask(name)
            # The steering's own time is what it was before the asking.
            deadline += time.monotonic() - asking_since
            last_turn = 0.0
    time.sleep(0.02)
settle()
time.sleep(5)  # time for news cut short to be said again
news = {count: rf"Apples {count}, score \d+\." for count in sorted(eaten)}
records = [record for record in timed_records() if record[1] >= steering_ms]
whole = [count for count, pattern in news.items()
         if any(kind == "end" and re.search(pattern, text) for kind, _, text in records)]
begun = [count for count, pattern in news.items()
         if any(kind == "start" and re.search(pattern, text) for kind, _, text in records)]
print(f"    steering at Slow with {turns} turns: {len(news)} counter news, "
      f"{len(whole)} heard whole, {len(begun) - len(whole)} only cut short, "
      f"{len(news) - len(begun)} never begun")
for name, (pressed, heard) in asked.items():
    print(f"    {name} pressed right after a turn {pressed} times, heard whole {heard} times")
    if not heard:
        fail(f"expected {name} heard whole when pressed after steering: {pressed} tries")
opened, heard_first = check_nothing_over_a_box(steering_ms)
print(f"    {opened} boxes while steering, no notice offered over any, the alert first in "
      f"{heard_first}")
print(f"    the game's notices so far: {tally()}")
# Orca stops speaking at every key press, and one piece of news takes this voice about 2.6 s
# with its role word, while this player turns every 2 s or so: news has to come right after a
# key to be heard whole. Between runs a third to a half is heard whole; what holds every time is
# that steering never silences it all.
if len(news) < 3 or not whole:
    fail(f"expected counter news heard whole while steering: {len(whole)} of {len(news)}")
speak_in_time(False)
step("steering at Slow", mark)
if counter("Lives") < 2:  # the crash below needs a life to spare
    key("ctrl+n")
    settle()

# --- An apple: a few cells at a time, paused between moves --------------------------------
deadline = time.monotonic() + 45
while apples() < 1:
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
wait_to_hear("the apple count and the score", r"notification\.? Apples \d+, score \d+\.", mark)
step("apples eaten", mark)

# --- A crash while the File menu is open: said once, then the focus is back on the board ---
settle()
mark = len(spoken())
speak_in_time(True)
crash_ms = now_ms()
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
opened, heard_first = check_nothing_over_a_box(crash_ms)
if not heard_first:
    fail("expected the crash box's alert to be spoken")
speak_in_time(False)
step("Return closes the box", mark)

# --- Pause and go on ----------------------------------------------------------------------
mark = len(spoken())
key("p")
wait_to_hear("Paused", r"notification\.? Paused\.", mark)
if not description().startswith("Paused. "):
    fail(f"expected the board's description to start with 'Paused.': {description()!r}")
key("p")
wait_to_hear("going on", r"notification\.? Going on\.", mark)
key("p")  # held still while the help windows are read
wait_to_hear("Paused again", r"notification\.? Going on\..*notification\.? Paused\.", mark)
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
if not re.search(r"About Quibbit dialog Quibbit, Version 1\.0\.1\. Amusing Code Toy\.", said):
    fail(f"expected the title and the version before the description: {said!r}")
step("Ctrl+A", mark)

# --- Which Orca mechanism spoke the counters ---------------------------------------------
with open(orca_log_path, encoding="utf-8", errors="replace") as orca_log:
    log = orca_log.read()
if not re.search(r"object:state-changed:showing for \[notification \| \]", log):
    fail("expected Orca's log to show the news as a notification that appeared")
print("Orca spoke the counters on object:state-changed:showing of a notification")
# The braille display flashes the notification's text, which Orca keeps in its history too.
braille = re.search(r"SPEECH OUTPUT: 'Apples \d+, score \d+\.'.*?BRAILLE LINE:  '([^']*)'", log,
                    re.DOTALL)
if braille is None or not re.fullmatch(r"Apples \d+, score \d+\.", braille.group(1)):
    fail(f"expected the news on the braille line: {braille and braille.group(1)!r}")
print(f"Orca's braille line for the news: {braille.group(1)!r}")

# --- The whole game: no notice over any box ------------------------------------------------
opened, _ = check_nothing_over_a_box(0)
print(f"{opened} boxes in all, no notice offered while one was up; the game's notices: {tally()}")
