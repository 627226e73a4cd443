#!/usr/bin/python3
"""The glossary check on a small tree with the real glossary.tsv and style.tsv: passes German
and French texts kept to them, and fails each with one fault per rule, in a .ts file or in the
metainfo.

Usage: check-glossary-test.py SOURCE_DIR CHECK_SCRIPT
"""
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

NB = "\u00a0"
MESSAGES = [
    ("quibbit::frmSnake", "&amp;File", {"de": "&amp;Datei", "fr": "&amp;Fichier"}),
    ("quibbit::frmSnake", "Sound &amp;cues",
     {"de": "Ton&amp;hinweise", "fr": "&amp;Indices sonores"}),
    ("HelpTexts", "Apples lie everywhere. They are red.",
     {"de": "Äpfel liegen überall. Sie sind rot.",
      "fr": "Les pommes sont partout. Elles sont rouges."}),
    ("HelpTexts", "Quibbit is free: charge nothing for it.",
     {"de": "Quibbit ist kostenlos: Verlange nichts dafür.",
      "fr": f"Quibbit est gratuit{NB}: ne le faites pas payer."}),
    ("HelpTexts",
     "With Sound cues checked in the File menu, the left ear is for the snake&apos;s left.",
     {"de": "Sind „Tonhinweise“ im Menü „Datei“ eingeschaltet, steht das linke Ohr für die "
            "Seite zur eigenen Linken der Schlange.",
      "fr": f"Avec «{NB}Indices sonores{NB}» coché dans le menu «{NB}Fichier{NB}», l’oreille "
            "gauche est pour le côté à gauche dans le sens de marche du serpent."}),
]
METAINFO = """<?xml version="1.0" encoding="UTF-8"?>
<component type="desktop-application">
  <summary xml:lang="de">Eine Schlange lenken</summary>
  <p xml:lang="fr">Un petit jeu{nb}; vous le dirigez.</p>
</component>
""".format(nb=NB)


def ts_file(language):
    contexts = {}
    for context, source, translations in MESSAGES:
        contexts.setdefault(context, []).append(
            f"<message><source>{source}</source>"
            f"<translation>{translations[language]}</translation></message>")
    body = "".join(f"<context><name>{name}</name>{''.join(messages)}</context>"
                   for name, messages in contexts.items())
    return (f'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'
            f'<TS version="2.1" language="{language}">{body}</TS>\n')


DE = "translations/quibbit_de.ts"
FR = "translations/quibbit_fr.ts"
META = "data/fixture.metainfo.xml"
# Each case: a name, the edits made to the good tree (file, text, replacement) and the failure
# the check must report, or None for a tree that passes.
CASES = [
    ("kept to glossary and style", [], None),
    ("German formal address", [(DE, "Sind „Tonhinweise“", "Sind Ihre „Tonhinweise“")],
     "speaks in the other register: 'Ihre', not du"),
    ("French tu for vous", [(FR, "ne le faites pas payer", "ne le fais pas payer, tu sais")],
     "speaks in the other register: 'tu', not vous"),
    ("straight quotation marks", [(DE, "„Datei“", "&quot;Datei&quot;")],
     "has quotation marks not its language's „…“"),
    ("another language's quotation marks", [(DE, "„Datei“", "«Datei»")],
     "has quotation marks not its language's „…“"),
    ("a quotation left open", [(DE, "„Datei“", "„Datei")], "has 2 „ for 1 “"),
    ("straight apostrophe", [(FR, "l’oreille", "l&apos;oreille")],
     "has the apostrophe \"'\", not its language's '’'"),
    ("French quotes without no-break spaces", [(FR, f"«{NB}Fichier{NB}»", "«Fichier»")],
     "spaces the quotes '«Fichier»' wrongly"),
    ("French colon after a plain space", [(FR, f"gratuit{NB}:", "gratuit :")],
     "spaces ' :' wrongly: U+00A0 before"),
    ("German exclamation after a space",
     [(DE, "Verlange nichts dafür.", "Verlange nichts dafür !")],
     "spaces ' !' wrongly: none before"),
    ("a menu named unquoted", [(DE, "im Menü „Datei“", "im Menü Datei")],
     "names the menu 'File' without „Datei“"),
    ("a glossary term translated otherwise", [(DE, "Äpfel liegen", "Früchte liegen")],
     "says 'apple' without the glossary's Apfel* / Äpfel*"),
    ("a glossary term in a shunned sense", [(DE, "ist kostenlos", "ist kostenlos und frei")],
     "says 'free of charge' as 'frei', which the glossary shuns"),
    ("the screen's left for the snake's", [(FR, "à gauche dans le sens de marche du serpent",
                                            "la gauche du serpent")],
     "says \"the snake's own left\" without the glossary's à gauche dans le sens de marche"),
    ("glossary and style apart on the snake's left",
     [("translations/style.tsv", "zur eigenen Linken der Schlange", "links der Schlange")],
     "de: the snake's own left differs between glossary.tsv and style.tsv"),
    ("formal address in the metainfo", [(META, "Eine Schlange lenken", "Lenken Sie eine Schlange")],
     "fixture.metainfo.xml <summary> (de) speaks in the other register: 'Sie'"),
    ("French spacing in the metainfo", [(META, f"jeu{NB};", "jeu;")],
     "fixture.metainfo.xml <p> (fr) spaces ';' wrongly"),
]


def make_tree(tree, source_dir):
    (tree / "translations").mkdir()
    (tree / "data").mkdir()
    for name in ("glossary.tsv", "style.tsv"):
        shutil.copy(source_dir / "translations" / name, tree / "translations" / name)
    for language in ("de", "fr"):
        (tree / "translations" / f"quibbit_{language}.ts").write_text(ts_file(language),
                                                                     encoding="utf-8")
    (tree / META).write_text(METAINFO, encoding="utf-8")


def main():
    source_dir, check = Path(sys.argv[1]), sys.argv[2]
    failures = 0
    for name, edits, expected in CASES:
        with tempfile.TemporaryDirectory() as scratch:
            tree = Path(scratch)
            make_tree(tree, source_dir)
            for file, text, replacement in edits:
                content = (tree / file).read_text(encoding="utf-8")
                if text not in content:
                    print(f"{name}: the fixture lacks {text!r} in {file}")
                    failures += 1
                    break
                (tree / file).write_text(content.replace(text, replacement, 1), encoding="utf-8")
            else:
                run = subprocess.run([sys.executable, check, str(tree), "de", "fr"],
                                     capture_output=True, text=True)
                passed = run.returncode == 0
                if expected is None and not passed:
                    print(f"{name}: expected to pass, got:\n{run.stdout}{run.stderr}")
                    failures += 1
                elif expected is not None and (passed or expected not in run.stdout):
                    print(f"{name}: expected a failure saying {expected!r}, "
                          f"got:\n{run.stdout}{run.stderr}")
                    failures += 1
                else:
                    print(f"{name}: as expected")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
