"""Reads the running Quibbit through AT-SPI in the language its environment asks for, and checks
every text a player meets against that language's .ts file: the menus, the captions, the
accessible names, the board's description, the crash boxes up to game over, and the
instructions and about windows. Nothing is left in English.

Usage: atspi-translated.py MAIN_WINDOW_ID TRANSLATIONS_DIR
The language comes from LANG (de_DE.UTF-8 reads translations/quibbit_de.ts).
"""
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

import pyatspi

from atspi_reading import descendants, expect, fail, find, fresh, wait_for, xdotool

main_window, translations_dir = sys.argv[1], Path(sys.argv[2])


def load_catalogue():
    language = os.environ["LANG"].split(".")[0]
    for name in (language, language.split("_")[0]):
        path = translations_dir / f"quibbit_{name}.ts"
        if path.is_file():
            root = ET.parse(path).getroot()
            return name, {(context.findtext("name"), message.findtext("source")):
                          message.findtext("translation")
                          for context in root.iter("context") for message in context.iter("message")}
    fail(f"expected a translation for {language} in {translations_dir}")


language, catalogue = load_catalogue()


def tr(context, source, stripped=False):
    text = catalogue[(context, source)]
    return text.replace("&", "") if stripped else text


def snake(source):
    return tr("quibbit::frmSnake", source, stripped=True)


def window_of(app, roles, name):
    return next((child for child in fresh(app) if child is not None and child.name == name
                 and child.getRole() in roles), None)


def x_window(title):
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{re.escape(title)}$"],
                          capture_output=True, text=True, timeout=10).stdout.split()


def press_in(title, key):
    windows = wait_for(f"an X window titled {title!r}", lambda: x_window(title), 10)
    xdotool("windowfocus", "--sync", windows[0])
    xdotool("key", key)


MENU_ROLES = (pyatspi.ROLE_MENU, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM)
WINDOW_ROLES = (pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG, pyatspi.ROLE_WINDOW)

print(f"language: {language}")
app = wait_for("the game on the accessibility bus",
               lambda: next((a for a in pyatspi.Registry.getDesktop(0)
                             if a is not None and a.name == "Quibbit"), None), 15)
frame = wait_for("the main window", lambda: window_of(app, WINDOW_ROLES, snake("Quibbit")), 10)

# --- Menus, captions and names ---------------------------------------------------------------
if snake("&New Game") == "New Game":
    fail(f"expected quibbit_{language}.ts to translate the menus")
for caption in ("&File", "&New Game", "&Sound", "Sound &cues", "&Speed", "&Fast", "&Medium",
                "&Slow", "&Help", "&Instructions", "&About"):
    if find(frame, MENU_ROLES, snake(caption)) is None:
        fail(f"expected the menu caption {snake(caption)!r} for {caption!r}")
for caption in ("Apples:", "Lives:", "Score:"):
    if find(frame, (pyatspi.ROLE_LABEL,), snake(caption)) is None:
        fail(f"expected the caption {snake(caption)!r} for {caption!r}")
for caption, value in (("Apples", "0"), ("Lives", "3"), ("Score", "0")):
    name = tr("AccessibleTexts", "%1: %2").replace("%1", snake(caption)).replace("%2", value)
    if find(frame, (pyatspi.ROLE_LABEL,), name) is None:
        fail(f"expected a counter read as {name!r}")
for name in ("Turn left", "Turn right"):
    if find(frame, (pyatspi.ROLE_PUSH_BUTTON,), snake(name)) is None:
        fail(f"expected the button {snake(name)!r} for {name!r}")
board = wait_for("the board", lambda: find(frame, (pyatspi.ROLE_CANVAS,), snake("Board")), 5)
expect("the board's description before a game", fresh(board).description,
       tr("AccessibleTexts", "No game yet. New Game in the File menu (Ctrl+N) starts one."))
print(f"menus, captions and names read in {language}; the board: {board.description!r}")

def prompt_of(alert):
    """The box's prompt, as its label says it: the alert carries it once, in no description."""
    labels = [node.name for node in descendants(fresh(alert))
              if node.getRole() == pyatspi.ROLE_LABEL and node.name]
    return labels[0] if len(labels) == 1 else ""


# --- A game into the bottom wall three times: two crash boxes, then game over ----------------
xdotool("windowfocus", "--sync", main_window)
xdotool("key", "ctrl+n")
wall_title = tr("GameMessages", "Splat!")
for life in (1, 2):
    alert = wait_for(f"the alert {wall_title!r}",
                     lambda: find(app, (pyatspi.ROLE_ALERT,), wall_title), 20)
    expect("the wall box's prompt", prompt_of(alert),
           tr("GameMessages",
              "Oww. Those walls are hard. Maybe you shouldn't run into them anymore."))
    print(f"alert {alert.name!r}: {prompt_of(alert)!r}")
    press_in(wall_title, "Return")
    wait_for("the alert gone", lambda: find(app, (pyatspi.ROLE_ALERT,), wall_title) is None, 10)
game_over_title = tr("GameMessages", "Game Over")
alert = wait_for(f"the alert {game_over_title!r}",
                 lambda: find(app, (pyatspi.ROLE_ALERT,), game_over_title), 20)
pattern = tr("GameMessages", "Splat! That hurt. Oh well. At least you got %1 points.")
if not re.fullmatch(re.escape(pattern).replace("%1", r"-?\d+"), prompt_of(alert)):
    fail(f"expected the game-over prompt after {pattern!r}, read {prompt_of(alert)!r}")
print(f"alert {alert.name!r}: {prompt_of(alert)!r}")
press_in(game_over_title, "Return")
wait_for("the game-over box gone",
         lambda: find(app, (pyatspi.ROLE_ALERT,), game_over_title) is None, 10)
over = tr("AccessibleTexts", "Game over. %1. New Game (Ctrl+N) starts another.")
if not fresh(board).description.startswith(over.split("%1")[0]):
    fail(f"expected the board described after {over!r}, read {board.description!r}")

# --- Instructions and About -----------------------------------------------------------------
xdotool("windowfocus", "--sync", main_window)
xdotool("key", "F1")
title = tr("quibbit::frmInstructions", "Instructions")
instructions = wait_for(f"the window {title!r}", lambda: window_of(app, WINDOW_ROLES, title), 10)
label = find(instructions, (pyatspi.ROLE_LABEL,), prefix=tr(
    "HelpTexts", "You are a snake (green line) trying to eat the apples (red dots)."))
if label is None:
    fail("expected the instructions' first passage translated")
passages = [part for part in re.split(r" {2,}|\n", label.name) if part.strip()]
# The five shown, then the one for a listening player.
expect("the number of passages", len(passages), 6)
for passage in passages:
    if passage not in catalogue.values():
        fail(f"expected each passage from the translation, read {passage!r}")
print(f"{title!r}: {len(passages)} passages, the first {passages[0]!r}")
press_in(title, "Return")
wait_for("the instructions closed", lambda: window_of(app, WINDOW_ROLES, title) is None, 10)

xdotool("windowfocus", "--sync", main_window)
xdotool("key", "ctrl+a")
title = tr("AboutTexts", "About %1").replace("%1", "Quibbit")
about = wait_for(f"the window {title!r}", lambda: window_of(app, WINDOW_ROLES, title), 10)
for text in (tr("AboutTexts", "Version %1").replace("%1", "1.0.1"),
             tr("HelpTexts", "Amusing Code Toy"),
             tr("HelpTexts", "Written by the Quibbit developers. Quibbit is free: you may copy it "
                             "and give it away to anyone, as long as you charge nothing for it.")):
    if find(about, (pyatspi.ROLE_LABEL,), text) is None:
        fail(f"expected the about window to read {text!r}")
if find(about, (pyatspi.ROLE_PUSH_BUTTON,), tr("quibbit::HelpWindow", "OK")) is None:
    fail("expected the about window's OK button translated")
print(f"{title!r}: version, description and notice translated")
press_in(title, "Return")
wait_for("the about window closed", lambda: window_of(app, WINDOW_ROLES, title) is None, 10)
print(f"PASS: the game read in {language} over AT-SPI", flush=True)
