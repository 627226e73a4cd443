#!/usr/bin/python3
"""Every translation complete: each text the code marks has a finished translation in each .ts
file, none is left over from texts the code no longer has, the numbered arguments all come
through, and every access key survives without two alike in one menu. A text the code gives a
count is marked numerus and has one finished form for each plural of the file's language, as
many as Qt's rules for that language give, each keeping the count's %n and the arguments.

Usage: check-translations.py LUPDATE SOURCE_DIR LANGUAGE...
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

# The captions that share a menu, by context and English source; their access keys must differ.
MENUS = {
    "menu bar": ["&File", "&Speed", "&Help"],
    "File": ["&New Game", "&Pause", "&Sound", "Sound &cues", "&Best Scores", "&Quit"],
    "Speed": ["&Fast", "&Medium", "&Slow"],
    "Help": ["&Instructions", "&About"],
}
MENU_CONTEXT = "quibbit::frmSnake"


def access_key(text):
    match = re.search(r"&([^&\s])", text.replace("&&", ""))
    return match.group(1).lower() if match else None


def arguments(text):
    return sorted(set(re.findall(r"%[1-9]", text)))


def messages(root):
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            yield name, message


def counted_texts(root):
    """The texts given a count, by context and source."""
    return {(name, message.findtext("source")) for name, message in messages(root)
            if message.get("numerus") == "yes"}


def plural_forms(lupdate, source_dir, language, scratch):
    """How many forms Qt's rules give the language, read from a file lupdate makes afresh."""
    fresh = Path(scratch) / "fresh" / f"quibbit_{language}.ts"
    fresh.parent.mkdir(exist_ok=True)
    subprocess.run([lupdate, "-silent", "-locations", "none", "-no-ui-lines",
                    "-target-language", language, str(source_dir / "src"), "-ts", str(fresh)],
                   check=True)
    for _, message in messages(ET.parse(fresh).getroot()):
        if message.get("numerus") == "yes":
            return len(message.find("translation").findall("numerusform"))
    return None


def form_problems(where, source, translation, forms):
    found = []
    texts = [form.text or "" for form in translation.findall("numerusform")]
    if len(texts) != forms:
        found.append(f"{where} has {len(texts)} plural forms, its language {forms}")
    for number, text in enumerate(texts, 1):
        if not text.strip():
            found.append(f"{where} has an empty plural form {number}")
        elif arguments(source) != arguments(text):
            found.append(f"{where} form {number} gives {arguments(text)} for {arguments(source)}")
        elif "%n" in source and "%n" not in text:
            found.append(f"{where} form {number} drops the count %n")
    return found


def problems_in(ts_path, language, counted, forms):
    found = []
    root = ET.parse(ts_path).getroot()
    if root.get("language") != language:
        found.append(f"language is {root.get('language')!r}, not {language!r}")
    keys = {}
    for name, message in messages(root):
        source = message.findtext("source")
        translation = message.find("translation")
        where = f"{name}: {source!r}"
        kind = translation.get("type")
        text = translation.text or ""
        is_counted = (name, source) in counted
        if is_counted != (message.get("numerus") == "yes"):
            found.append(f"{where} is " + ("a counted text not marked numerus" if is_counted
                                           else "marked numerus without a count"))
            continue
        if kind is not None:
            found.append(f"{where} is {kind}")
            continue
        if is_counted:
            found += form_problems(where, source, translation, forms)
            continue
        if not text.strip():
            found.append(f"{where} has an empty translation")
            continue
        if arguments(source) != arguments(text):
            found.append(f"{where} gives {arguments(text)} for {arguments(source)}")
        if access_key(source) and not access_key(text):
            found.append(f"{where} lost its access key in {text!r}")
        if access_key(text) and not access_key(source):
            found.append(f"{where} gained an access key in {text!r}")
        if name == MENU_CONTEXT:
            keys[source] = access_key(text)
    for menu, captions in MENUS.items():
        if not any(caption in keys for caption in captions):
            continue  # a tree without that menu
        letters = [keys.get(caption) for caption in captions]
        if len(set(letters)) != len(letters):
            found.append(f"the {menu} menu's access keys repeat: {letters}")
    return found


def main():
    lupdate, source_dir, languages = sys.argv[1], Path(sys.argv[2]), sys.argv[3:]
    failures = 0
    with tempfile.TemporaryDirectory() as scratch:
        for language in languages:
            ts_file = source_dir / "translations" / f"quibbit_{language}.ts"
            if not ts_file.is_file():
                print(f"{ts_file.name}: missing")
                failures += 1
                continue
            # A copy brought up to date with the code, so that a text the code gained and the
            # file lacks shows as unfinished and one the code lost as vanished.
            updated = Path(scratch) / ts_file.name
            shutil.copy(ts_file, updated)
            subprocess.run([lupdate, "-silent", "-locations", "none", "-no-ui-lines",
                            str(source_dir / "src"), "-ts", str(updated)], check=True)
            counted = counted_texts(ET.parse(updated).getroot())
            forms = plural_forms(lupdate, source_dir, language, scratch)
            # The file as it is, which lrelease compiles, and as the code would have it.
            problems = problems_in(ts_file, language, counted, forms)
            problems += [f"against the code, {problem}"
                         for problem in problems_in(updated, language, counted, forms)
                         if problem not in problems]
            for problem in problems:
                print(f"{ts_file.name}: {problem}")
            failures += len(problems)
            if not problems:
                count = sum(1 for _ in ET.parse(updated).getroot().iter("message"))
                print(f"{ts_file.name}: {count} of {count} texts translated")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
