"""Plays the real game with one bot for a set time and writes what it scored as JSON.

The game runs on the session's X server, with a screen reader's accessibility bus and a sound
server whose default sink is a null sink named rec. The bots steer; this harness, the same for
all three, picks the speed, starts each game, closes the message boxes and reads the counters
for the figures, over the accessibility bus, only when a game ends and at the end of the run.

Usage: listening-bot.py WINDOW_ID BOT SPEED SECONDS OUT.json
BOT is listening, sighted or random; SPEED is slow or medium. QUIBBIT_LISTEN_RECORDING names a
file for the listening bot's raw recording, QUIBBIT_LISTEN_TRACE one for what it made of each
onset."""
import json
import os
import subprocess
import sys
import threading
import time

import pyatspi
from Xlib import display as xdisplay

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_reading import fail, find, fresh, wait_for  # noqa: E402
from listening import cues, keys, screen  # noqa: E402
from listening.listener import ListeningBot  # noqa: E402
from listening.randomkeys import RandomBot  # noqa: E402
from listening.sighted import SightedBot  # noqa: E402

BOX_TITLES = ("Splat!", "Chomp!", "Game Over")
SPEED_KEYS = {"slow": "s", "medium": "m"}
SPEED_NAMES = {"slow": "Slow", "medium": "Medium"}
POINTS_PER_APPLE = {"slow": 1, "medium": 2}
BOARD_EDGE = 2
LIVES = 3


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True, timeout=10)


def apples_from(score, apples_shown, speed):
    """Every apple of the game, from the score and the apple counter, which starts again at
    each level; each level's apples are worth one point more."""
    points = POINTS_PER_APPLE[speed]
    levels_done, score_left = 0, score
    while score_left != apples_shown * (points + levels_done):
        score_left -= 25 * (points + levels_done)
        levels_done += 1
        if score_left < 0:
            return apples_shown  # not a score the rules give; count what the counter shows
    return 25 * levels_done + apples_shown


class Game:
    def __init__(self, window, speed):
        self.window = window
        self.speed = speed
        self.app = wait_for("the game on the accessibility bus",
                            lambda: next((a for a in pyatspi.Registry.getDesktop(0)
                                          if a is not None and a.name == "Quibbit"), None), 15)
        self.frame = wait_for("the frame", lambda: find(self.app, pyatspi.ROLE_FRAME, "Quibbit"),
                              10)
        self.counters = {caption: find(self.frame, pyatspi.ROLE_LABEL, prefix=caption + ": ")
                         for caption in ("Apples", "Lives", "Score")}
        board = find(self.frame, pyatspi.ROLE_CANVAS, "Board")
        if board is None or not all(self.counters.values()):
            fail("expected the board and the three counters in the tree")
        x, y, width, height = board.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        self.inner = (x + BOARD_EDGE, y + BOARD_EDGE, width - 2 * BOARD_EDGE,
                      height - 2 * BOARD_EDGE)

    def item_checked(self, name):
        item = find(self.frame, pyatspi.ROLE_CHECK_MENU_ITEM, name) or find(
            self.frame, pyatspi.ROLE_RADIO_MENU_ITEM, name) or find(
            self.frame, pyatspi.ROLE_MENU_ITEM, name)
        if item is None:
            return None
        return fresh(item).getState().contains(pyatspi.STATE_CHECKED)

    def focus(self):
        xdotool("windowfocus", "--sync", str(self.window))

    def choose_speed(self):
        self.focus()
        xdotool("key", "alt+s")
        time.sleep(0.3)
        xdotool("key", SPEED_KEYS[self.speed])
        wait_for(f"{SPEED_NAMES[self.speed]} checked",
                 lambda: self.item_checked(SPEED_NAMES[self.speed]), 5)

    def cues_on(self):
        """Sound cues checked, through the File menu when it is not already."""
        if self.item_checked("Sound cues") is False:
            self.focus()
            xdotool("key", "alt+f")
            time.sleep(0.3)
            xdotool("key", "c")
            wait_for("Sound cues checked", lambda: self.item_checked("Sound cues"), 5)

    def counter(self, caption):
        return int(fresh(self.counters[caption]).name.split(": ", 1)[1])

    def result(self, finished):
        score, shown, lives = (self.counter(c) for c in ("Score", "Apples", "Lives"))
        return {"apples": apples_from(score, shown, self.speed), "score": score,
                "lives_lost": LIVES - max(lives, 0), "finished": finished}


def open_boxes(connection):
    boxes = []
    for child in connection.screen().root.query_tree().children:
        try:
            if child.get_attributes().map_state != 2:  # IsViewable
                continue
            name = child.get_wm_name()
        except Exception:  # windows come and go
            continue
        if name in BOX_TITLES:
            boxes.append((child.id, name))
    return boxes


def close_box(box):
    xdotool("windowfocus", "--sync", str(box), "key", "Return")


def main():
    if len(sys.argv) != 6:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    window, bot_name, speed, seconds, out = (int(sys.argv[1]), sys.argv[2], sys.argv[3],
                                             float(sys.argv[4]), sys.argv[5])
    game = Game(window, speed)
    game.choose_speed()
    game.cues_on()

    bot_display = xdisplay.Display()
    arrows = keys.ArrowKeys(bot_display)
    interval = cues.interval_ms(speed, 1) / 1000
    if bot_name == "sighted":
        bot = SightedBot(screen.BoardReader(bot_display, game.inner), arrows)
    elif bot_name == "random":
        bot = RandomBot(arrows, interval, seed=int(time.time()))
    else:
        bot = ListeningBot(arrows, speed)
    stop = threading.Event()
    arguments = (stop,)
    if bot_name == "listening" and os.environ.get("QUIBBIT_LISTEN_RECORDING"):
        # The raw recording, to look at what the bot heard (16-bit stereo, 48 kHz).
        arguments = (stop, open(os.environ["QUIBBIT_LISTEN_RECORDING"], "wb"))
    if bot_name == "listening" and os.environ.get("QUIBBIT_LISTEN_TRACE"):
        # What the bot heard and made of it, a line an onset.
        trace = open(os.environ["QUIBBIT_LISTEN_TRACE"], "w", encoding="utf-8")
        hear = bot.hear

        def traced(hearing):
            turn = hear(hearing)
            trace.write(f"{hearing} -> head {bot.head} heading {bot.heading} "
                        f"apple {bot.apple()} turn {turn} late {bot.lateness:.2f}\n")
            return turn

        bot.hear = traced
    thread = threading.Thread(target=bot.run, args=arguments, daemon=True)
    thread.start()
    if hasattr(bot, "ready"):
        wait_for("the bot to listen", bot.ready.is_set, 10)

    watcher = xdisplay.Display()
    games = []
    game.focus()
    xdotool("key", "ctrl+n")
    playing = True
    started = time.monotonic()
    end = started + seconds
    while time.monotonic() < end:
        boxes = open_boxes(watcher)
        if any(name == "Game Over" for _, name in boxes):
            # A bite on the last life can show a second box; let it come before reading.
            time.sleep(0.3)
            games.append(game.result(finished=True))
            for box, _ in open_boxes(watcher):
                close_box(box)
            game.focus()
            playing = time.monotonic() < end
            if playing:
                xdotool("key", "ctrl+n")
        elif boxes:
            for box, _ in boxes:
                close_box(box)
            game.focus()
        time.sleep(0.02)
    played = time.monotonic() - started
    stop.set()
    thread.join(5)
    for box, _ in open_boxes(watcher):
        close_box(box)
    if playing:
        games.append(game.result(finished=False))
    record = {"bot": bot_name, "speed": speed, "seconds": round(played, 1), "games": games,
              "turns": sum(arrows.sent.values())}
    record.update(getattr(bot, "figures", lambda: {})())
    with open(out, "w", encoding="utf-8") as file:
        json.dump(record, file)
    print(json.dumps(record))


if __name__ == "__main__":
    main()
