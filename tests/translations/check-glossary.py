#!/usr/bin/python3
"""Every translation kept to its glossary and style sheet (translations/glossary.tsv and
translations/style.tsv): a glossary term is translated the same way wherever the English text
uses it; no word of the other register; only the language's own quotation marks and apostrophe,
quotes balanced and spaced as the language spaces them; French no-break spaces before ; : ! ?;
a menu named in a sentence is quoted, in its caption's own words; the snake's own left and
right in the one unmistakable form. The .ts files are checked for all of it; the metainfo and
the desktop entry's names and comments for register, quotes, apostrophe and spacing.

Usage: check-glossary.py SOURCE_DIR LANGUAGE...
"""
import csv
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

MENU_CONTEXT = "quibbit::frmSnake"
# The menus and items a sentence may name, by the English words it names them with, and the
# caption whose translation it must quote. Sound alone is not Sound cues.
MENU_NAMES = {
    r"\bFile\b": "&File", r"\bSpeed\b": "&Speed", r"\bHelp\b": "&Help",
    r"\bNew Game\b": "&New Game", r"\bPause\b": "&Pause", r"\bSound\b(?! cues)": "&Sound",
    r"\bSound cues\b": "Sound &cues", r"\bQuit\b": "&Quit", r"\bFast\b": "&Fast",
    r"\bMedium\b": "&Medium", r"\bSlow\b": "&Slow", r"\bInstructions\b": "&Instructions",
    r"\bAbout\b": "&About", r"\bBest Scores\b": "&Best Scores",
}
QUOTES = set("«»„“”‚‘‹›\"")
SPACE = {"none": "", "U+00A0": "\u00a0"}
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def table(path):
    lines = [line for line in path.read_text(encoding="utf-8").splitlines()
             if line and not line.startswith("#")]
    return list(csv.DictReader(lines, delimiter="\t", quoting=csv.QUOTE_NONE))


def split(cell):
    return [part.strip() for part in (cell or "").split(" / ") if part.strip()]


def form_pattern(form):
    """A glossary form as a regex: whole words, a * standing for any word ending."""
    body = r"\w*".join(re.escape(part) for part in form.split("*"))
    return r"(?<!\w)" + body + ("" if form.endswith("*") else r"(?!\w)")


def plain(text):
    """A caption's words without its access key."""
    return re.sub(r"&(?!&)", "", text or "")


def ts_texts(path):
    """(context, source, translation) of each finished text, each plural form on its own."""
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation.get("type") in ("vanished", "obsolete"):
                continue
            forms = [form.text or "" for form in translation.findall("numerusform")]
            for text in forms or [translation.text or ""]:
                yield name, message.findtext("source"), text


def data_texts(source_dir, language):
    """(where, text) of the metainfo's and the desktop entry's texts in the language."""
    for path in sorted((source_dir / "data").glob("*.metainfo.xml")):
        for element in ET.parse(path).getroot().iter():
            if element.get(XML_LANG) == language:
                # Only the layout's white space folds; a no-break space is text.
                yield f"{path.name} <{element.tag}>", re.sub(r"[ \t\r\n]+", " ",
                                                             "".join(element.itertext())).strip()
    for path in sorted((source_dir / "data").glob("*.desktop")):
        for line in path.read_text(encoding="utf-8").splitlines():
            key, _, value = line.partition("=")
            # Keywords are a list, not a sentence: its ; are separators.
            if key in (f"Name[{language}]", f"GenericName[{language}]", f"Comment[{language}]"):
                yield f"{path.name} {key}", value


def mid_sentence(text, start):
    return re.search(r"(^|[.!?:…]\s+|[«„“\"]\s*)$", text[:start]) is None


def style_problems(text, style):
    found = []
    for word in split(style["avoid"]):
        if re.search(form_pattern(word), text, re.IGNORECASE):
            found.append(f"speaks in the other register: {word!r}, not {style['register']}")
    for word in split(style["avoid mid-sentence"]):
        if any(mid_sentence(text, match.start())
               for match in re.finditer(form_pattern(word), text)):
            found.append(f"speaks in the other register: {word!r}, not {style['register']}")
    opening, closing = style["quotes"].split("…")
    if strays := sorted(set(text) & (QUOTES - {opening, closing})):
        found.append(f"has quotation marks not its language's {opening}…{closing}: {strays}")
    if text.count(opening) != text.count(closing) and opening != closing:
        found.append(f"has {text.count(opening)} {opening} for {text.count(closing)} {closing}")
    inside = SPACE[style["inside quotes"]]
    for match in re.finditer(re.escape(opening) + r"(\s?)(.*?)(\s?)" + re.escape(closing), text):
        if match.group(1) != inside or match.group(3) != inside:
            found.append(f"spaces the quotes {match.group(0)!r} wrongly: "
                         f"{style['inside quotes']} inside")
    apostrophe = style["apostrophe"]
    wrong = {"’": "'", "'": "’"}[apostrophe]
    if wrong in text:
        found.append(f"has the apostrophe {wrong!r}, not its language's {apostrophe!r}")
    before = SPACE[style["before ; : ! ?"]]
    for match in re.finditer(r"(\s?)[;:!?]", text):
        if match.group(1) != before and not (before and match.start() == 0):
            found.append(f"spaces {match.group(0)!r} wrongly: {style['before ; : ! ?']} before "
                         "; : ! ?")
    return found


def glossary_problems(source, text, glossary, language):
    found = []
    english = plain(source)
    for row in glossary:
        if not row["check"] or not re.search(row["check"], english):
            continue
        forms = [form for form in split(row[language]) if not form.startswith("!")]
        shunned = [form[1:] for form in split(row[language]) if form.startswith("!")]
        if forms and not any(re.search(form_pattern(form), plain(text), re.IGNORECASE)
                             for form in forms):
            found.append(f"says {row['term']!r} without the glossary's {' / '.join(forms)}")
        found += [f"says {row['term']!r} as {form!r}, which the glossary shuns"
                  for form in shunned if re.search(form_pattern(form), plain(text), re.IGNORECASE)]
    return found


def menu_problems(source, text, captions, style):
    """A sentence naming a menu quotes the menu's caption as the menu shows it."""
    if not (source.endswith(".") or ". " in source):
        return []
    opening, closing = style["quotes"].split("…")
    inside = SPACE[style["inside quotes"]]
    found = []
    for english, caption in MENU_NAMES.items():
        if re.search(english, source) and caption in captions:
            quoted = opening + inside + captions[caption] + inside + closing
            if quoted.casefold() not in text.casefold():
                found.append(f"names the menu {plain(caption)!r} without {quoted}")
    return found


def problems_in(source_dir, language, glossary, style):
    found = []
    for side in ("left", "right"):
        term = next((row for row in glossary if row["term"] == f"the snake's own {side}"), None)
        forms = [form for form in split(term[language] if term else "") if form[:1] != "!"]
        if forms != [style[f"snake's own {side}"]]:
            found.append(f"{language}: the snake's own {side} differs between glossary.tsv "
                         "and style.tsv")
    ts_file = source_dir / "translations" / f"quibbit_{language}.ts"
    texts = list(ts_texts(ts_file))
    captions = {source: plain(text) for context, source, text in texts
                if context == MENU_CONTEXT}
    for context, source, text in texts:
        where = f"{ts_file.name}: {context}: {source[:60]!r}"
        found += [f"{where} {problem}" for problem in
                  style_problems(text, style)
                  + glossary_problems(source, text, glossary, language)
                  + (menu_problems(source, text, captions, style)
                     if context != MENU_CONTEXT else [])]
    for where, text in data_texts(source_dir, language):
        found += [f"{where} ({language}) {problem}" for problem in style_problems(text, style)]
    return found


def main():
    source_dir, languages = Path(sys.argv[1]), sys.argv[2:]
    glossary = table(source_dir / "translations" / "glossary.tsv")
    styles = {row["language"]: row for row in table(source_dir / "translations" / "style.tsv")}
    failures = 0
    for language in languages:
        if language not in styles or language not in glossary[0]:
            print(f"{language}: missing from style.tsv or glossary.tsv")
            failures += 1
            continue
        problems = problems_in(source_dir, language, glossary, styles[language])
        for problem in problems:
            print(problem)
        failures += len(problems)
        if not problems:
            print(f"{language}: kept to its glossary and style")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
