"""Opens the instructions (F1) and the about window (Ctrl+A) of the running game, in the language
its LANG asks for, and checks that Orca said every text each window shows, once, as it opened.

Usage: orca-help-texts.py MAIN_WINDOW SPOKEN_FILE TRANSLATIONS_DIR

SPOKEN_FILE gets one line for each piece of speech speech-dispatcher synthesized. Prints, for
each text, how often Orca said it; a text not said, or said twice, fails.
"""

import os
import re
import subprocess
import sys
import time
import xml.etree.ElementTree as ET
from pathlib import Path

main_window, spoken_path, translations_dir = sys.argv[1], sys.argv[2], Path(sys.argv[3])
VERSION = "1.0.1"
DESCRIPTION = "Amusing Code Toy"
DISCLAIMER_START = "Written by the Quibbit developers."


def fail(message):
    print(f"FAIL: {message}", flush=True)
    sys.exit(1)


def messages(path, field):
    """(context, source) -> the field of each message of a .ts file."""
    root = ET.parse(path).getroot()
    return {(context.findtext("name"), message.findtext("source")): message.findtext(field)
            for context in root.iter("context") for message in context.iter("message")}


def load_catalogue():
    language = os.environ["LANG"].split(".")[0]
    if language.startswith("en"):  # the sources themselves, from any translation
        return "en", messages(next(translations_dir.glob("quibbit_*.ts")), "source")
    for name in (language, language.split("_")[0]):
        path = translations_dir / f"quibbit_{name}.ts"
        if path.is_file():
            return name, messages(path, "translation")
    fail(f"expected a translation for {language} in {translations_dir}")


language, catalogue = load_catalogue()


def help_texts(about):
    """The instructions' passages, or the about window's description and notice, translated."""
    return [text for (context, source), text in catalogue.items() if context == "HelpTexts"
            and (source == DESCRIPTION or source.startswith(DISCLAIMER_START)) == about]


def flat(text):
    """Speech and texts alike as one line: the module is handed a sentence at a time."""
    return " ".join(text.split())


# What Orca sent to speech, from its debug log beside the recording: speech-dispatcher's generic
# module, which writes the recording, mixes a long message with the one before it (a passage said
# again from its second sentence, a tail of the previous language's), though Orca sent it once.
ORCA_LOG = Path(spoken_path).with_name("orca-debug.log")
SPEECH_OUTPUT = re.compile(r"SPEECH OUTPUT: (['\"])(.*?)\1\s?\{'established'", re.S)


def spoken():
    with open(ORCA_LOG, encoding="utf-8", errors="replace") as log:
        return "\n".join(match.group(2) for match in SPEECH_OUTPUT.finditer(log.read()))


def said_since(mark):
    return flat(spoken()[mark:])


def key(*names):
    subprocess.run(["xdotool", "key", *names], check=True, timeout=10)


def window_open(title):
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--name",
                           f"^{re.escape(title)}$"], capture_output=True, text=True,
                          check=False, timeout=10).stdout.split()


def wait_for(what, test, seconds):
    deadline = time.monotonic() + seconds
    while not test():
        if time.monotonic() > deadline:
            fail(f"expected {what} within {seconds} s")
        time.sleep(0.1)


def read_window(title, shortcut, texts):
    """Opens a window by its key, waits for Orca to reach its button, checks each text once."""
    subprocess.run(["xdotool", "windowactivate", "--sync", main_window], check=True, timeout=10)
    time.sleep(0.5)
    mark = len(spoken())
    key(shortcut)
    wait_for(f"the window {title!r}", lambda: window_open(title), 10)
    wait_for(f"Orca to reach the button of {title!r}",
             lambda: "push button" in said_since(mark), 20)
    time.sleep(0.5)  # anything said after the button
    said = said_since(mark)
    print(f"--- {language}, {title!r}: Orca said {said!r}", flush=True)
    counts = {text: said.count(flat(text)) for text in texts}
    for text, count in counts.items():
        print(f"    {count}x {text!r}")
    key("Return")  # the focused OK closes the window
    wait_for(f"the window {title!r} closed", lambda: not window_open(title), 10)
    return [text for text, count in counts.items() if count != 1]


wrong = read_window(catalogue[("quibbit::frmInstructions", "Instructions")], "F1",
                    help_texts(about=False))
about = catalogue[("AboutTexts", "About %1")].replace("%1", "Quibbit")
version = catalogue[("AboutTexts", "Version %1")].replace("%1", VERSION)
wrong += read_window(about, "ctrl+a", [version, *help_texts(about=True)])
if wrong:
    fail(f"expected Orca to say each text of the help windows once in {language}: {wrong!r}")
print(f"PASS: Orca said every text of the help windows once in {language}", flush=True)
