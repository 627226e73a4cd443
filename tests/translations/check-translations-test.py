#!/usr/bin/python3
"""The completeness check on a one-file tree: passes a Russian file with a counted text in its
three forms, and fails one where the text is not marked numerus, lacks a form or leaves one
empty.

Usage: check-translations-test.py LUPDATE CHECK_SCRIPT
"""
import subprocess
import sys
import tempfile
from pathlib import Path

SOURCE = """#define QT_TRANSLATE_NOOP(scope, x) x
#define QT_TRANSLATE_N_NOOP(scope, x) x
const char* Pear = QT_TRANSLATE_NOOP("Fixture", "Pear");
const char* Apples = QT_TRANSLATE_N_NOOP("Fixture", "%n apples");
"""

PEAR = "<message><source>Pear</source><translation>Груша</translation></message>"


def ts_file(apples):
    return ('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'
            f'<TS version="2.1" language="ru"><context><name>Fixture</name>{PEAR}{apples}'
            '</context></TS>\n')


def forms(*texts):
    inner = "".join(f"<numerusform>{text}</numerusform>" for text in texts)
    return (f'<message numerus="yes"><source>%n apples</source><translation>{inner}'
            '</translation></message>')


CASES = [
    ("three forms", forms("%n яблоко", "%n яблока", "%n яблок"), None),
    ("not numerus",
     "<message><source>%n apples</source><translation>%n яблок</translation></message>",
     "a counted text not marked numerus"),
    ("a form short", forms("%n яблоко", "%n яблок"), "has 2 plural forms, its language 3"),
    ("an empty form", forms("%n яблоко", "", "%n яблок"), "has an empty plural form 2"),
    ("a form without the count", forms("%n яблоко", "яблока", "%n яблок"),
     "form 2 drops the count %n"),
]


def main():
    lupdate, check = sys.argv[1], sys.argv[2]
    failures = 0
    for name, apples, expected in CASES:
        with tempfile.TemporaryDirectory() as tree:
            (Path(tree) / "src").mkdir()
            (Path(tree) / "src" / "Fixture.cpp").write_text(SOURCE)
            (Path(tree) / "translations").mkdir()
            (Path(tree) / "translations" / "quibbit_ru.ts").write_text(ts_file(apples),
                                                                      encoding="utf-8")
            run = subprocess.run([sys.executable, check, lupdate, tree, "ru"],
                                 capture_output=True, text=True)
        passed = run.returncode == 0
        if expected is None and not passed:
            print(f"{name}: expected to pass, got:\n{run.stdout}{run.stderr}")
            failures += 1
        elif expected is not None and (passed or expected not in run.stdout):
            print(f"{name}: expected a failure saying {expected!r}, got:\n{run.stdout}{run.stderr}")
            failures += 1
        else:
            print(f"{name}: as expected")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
