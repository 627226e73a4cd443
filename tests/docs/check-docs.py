#!/usr/bin/python3
"""Holds the Markdown to the tree it describes.

Usage: check-docs.py REPOSITORY_ROOT

- Every relative link and picture in every Markdown file of the repository (those git tracks,
  or would track, else every *.md outside build/) names a file or folder that exists. A
  `#fragment` is checked too: against the headings of the Markdown file it points into (or the
  link's own file), by the anchors GitHub makes of them; on any other file it is ignored.
- Every path at the left margin of the code block under CONTRIBUTING.md's "Layout" heading
  exists.
- README.md has at most 120 lines: it is the front door, the rest lives in docs/.

Prints one line per fault, FILE:LINE: what, and exits 1 when there is any.
"""

import os
import re
import subprocess
import sys
import unicodedata
from urllib.parse import unquote

README_MAX_LINES = 120

FENCE = re.compile(r"^ {0,3}(`{3,}|~{3,})")
CODE_SPAN = re.compile(r"(`+)(?:.+?)\1")
# The target of [text](target) or ![alt](target), read from the "](" on, so that a picture
# inside a link is seen as well as the link.
INLINE_LINK = re.compile(r"\]\(\s*(<[^>]*>|[^\s()]*(?:\([^\s()]*\)[^\s()]*)*)")
REFERENCE_DEFINITION = re.compile(r"^ {0,3}\[[^\]]+\]:\s*(<[^>]*>|\S+)")
HTML_TARGET = re.compile(r"<(?:a|img|source|audio|video)\b[^>]*?\b(?:href|src)\s*=\s*[\"']([^\"']*)[\"']",
                         re.IGNORECASE)
HTML_ANCHOR = re.compile(r"<a\b[^>]*?\b(?:name|id)\s*=\s*[\"']([^\"']*)[\"']", re.IGNORECASE)
HEADING = re.compile(r"^ {0,3}(#{1,6})\s+(.*?)\s*#*\s*$")
URL_SCHEME = re.compile(r"^[A-Za-z][A-Za-z0-9+.-]*:")


def markdown_files(root):
    try:
        listed = subprocess.run(
            ["git", "-C", root, "ls-files", "--cached", "--others", "--exclude-standard", "-z",
             "--", "*.md"],
            check=True, capture_output=True).stdout.decode().split("\0")
        # A file deleted but not yet staged is still listed; it has nothing left to check.
        return sorted(path for path in listed
                      if path and os.path.isfile(os.path.join(root, path)))
    except (OSError, subprocess.CalledProcessError):
        found = []
        for folder, subfolders, files in os.walk(root):
            subfolders[:] = [name for name in subfolders
                             if name not in (".git", "build") and not name.startswith("build-")]
            found += [os.path.relpath(os.path.join(folder, name), root)
                      for name in files if name.endswith(".md")]
        return sorted(found)


def prose_lines(text):
    """(line number, line) for each line outside fenced code."""
    fence = None
    for number, line in enumerate(text.splitlines(), start=1):
        opening = FENCE.match(line)
        if fence is None and opening:
            fence = opening.group(1)[0] * len(opening.group(1))
            continue
        if fence is not None:
            if line.strip().startswith(fence) and set(line.strip()) == {fence[0]}:
                fence = None
            continue
        yield number, line


def slug(heading):
    """The anchor GitHub gives a heading."""
    text = re.sub(r"!?\[([^\]]*)\]\([^)]*\)", r"\1", heading)
    text = re.sub(r"<[^>]+>", "", text)
    text = text.replace("`", "").lower()
    kept = []
    for character in text:
        category = unicodedata.category(character)
        if character in " -_" or category[0] in "LN" or category == "Mn":
            kept.append("-" if character == " " else character)
    return "".join(kept)


def anchors_of(path, cache={}):
    if path not in cache:
        with open(path, encoding="utf-8") as file:
            text = file.read()
        anchors, seen = set(), {}
        for _, line in prose_lines(text):
            heading = HEADING.match(line)
            if heading:
                base = slug(heading.group(2))
                count = seen.get(base, 0)
                seen[base] = count + 1
                anchors.add(base if count == 0 else f"{base}-{count}")
            anchors.update(HTML_ANCHOR.findall(line))
        cache[path] = anchors
    return cache[path]


def link_targets(text):
    for number, line in prose_lines(text):
        line = CODE_SPAN.sub(lambda span: " " * len(span.group(0)), line)
        for pattern in (INLINE_LINK, REFERENCE_DEFINITION, HTML_TARGET):
            for target in pattern.findall(line):
                yield number, target.strip().strip("<>")


def check_links(root, relative):
    faults = []
    path = os.path.join(root, relative)
    with open(path, encoding="utf-8") as file:
        text = file.read()
    for number, target in link_targets(text):
        if not target or URL_SCHEME.match(target) or target.startswith("//"):
            continue
        where, _, fragment = target.partition("#")
        where = unquote(where)
        if where.startswith("/"):
            resolved = os.path.join(root, where.lstrip("/"))
        elif where:
            resolved = os.path.join(os.path.dirname(path), where)
        else:
            resolved = path
        resolved = os.path.normpath(resolved)
        if not os.path.exists(resolved):
            faults.append(f"{relative}:{number}: {target}: no such file")
        elif os.path.relpath(resolved, root).startswith(".."):
            faults.append(f"{relative}:{number}: {target}: outside the repository")
        elif fragment and resolved.endswith(".md") and os.path.isfile(resolved):
            if unquote(fragment) not in anchors_of(resolved):
                faults.append(f"{relative}:{number}: {target}: no heading makes #{fragment}")
    return faults


def layout_paths(text):
    """(line number, path) for each path the Layout section's code block names."""
    in_section = False
    in_block = False
    for number, line in enumerate(text.splitlines(), start=1):
        heading = HEADING.match(line)
        if not in_block and heading:
            if in_section:
                return
            in_section = heading.group(2).strip().lower() == "layout"
            continue
        if not in_section:
            continue
        if FENCE.match(line):
            if in_block:
                return
            in_block = True
            continue
        if in_block and line.strip() and not line[0].isspace():
            yield number, line.split()[0]


def check_layout(root):
    relative = "CONTRIBUTING.md"
    path = os.path.join(root, relative)
    if not os.path.isfile(path):
        return [f"{relative}: missing"]
    with open(path, encoding="utf-8") as file:
        named = list(layout_paths(file.read()))
    if not named:
        return [f"{relative}: no code block under a Layout heading"]
    return [f"{relative}:{number}: {name}: named in the layout, not in the tree"
            for number, name in named if not os.path.exists(os.path.join(root, name))]


def check_readme_length(root):
    path = os.path.join(root, "README.md")
    if not os.path.isfile(path):
        return ["README.md: missing"]
    with open(path, encoding="utf-8") as file:
        count = len(file.read().splitlines())
    if count > README_MAX_LINES:
        return [f"README.md: {count} lines, at most {README_MAX_LINES}: move the detail to docs/"]
    return []


def main(arguments):
    if len(arguments) != 1 or not os.path.isdir(arguments[0]):
        print("usage: check-docs.py REPOSITORY_ROOT", file=sys.stderr)
        return 2
    root = os.path.abspath(arguments[0])
    files = markdown_files(root)
    faults = []
    for relative in files:
        faults += check_links(root, relative)
    faults += check_layout(root)
    faults += check_readme_length(root)
    for fault in faults:
        print(fault)
    print(f"{len(files)} Markdown files, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
