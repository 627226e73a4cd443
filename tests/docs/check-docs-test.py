#!/usr/bin/python3
"""The documentation check, on small trees made for each case: it finds what is broken and
passes what is not.

Usage: check-docs-test.py CHECK_DOCS_SCRIPT
"""

import os
import subprocess
import sys
import tempfile
import unittest

CHECK = None

LAYOUT = """# Working on it

## Layout

```
src/game/       the rules
src/main.cpp
                a continuation line, not a path
```
"""

# A tree that passes: each case below changes one file of it.
SOUND_TREE = {
    "README.md": "# Game\n\n![Picture](docs/shot.png)\n\nSee [sound](docs/sound.md#the-cues).\n",
    "CONTRIBUTING.md": LAYOUT,
    "docs/sound.md": "# Sound\n\n## The cues\n\nBack to the [README](../README.md).\n",
    "docs/shot.png": "",
    "src/game/Rules.cpp": "",
    "src/main.cpp": "",
}

CASES = [
    # (what, files changed, expected status, words the report must hold)
    ("a tree whose links all resolve", {}, 0, []),
    ("a link to a missing page", {"docs/sound.md": "# Sound\n\n[gone](gone.md)\n\n## The cues\n"}, 1,
     ["docs/sound.md:3", "gone.md"]),
    ("a picture that is not there", {"README.md": "# Game\n\n![x](docs/none.png)\n"}, 1,
     ["README.md:3", "docs/none.png"]),
    ("a link inside a reference definition", {"README.md": "# Game\n\n[a]: docs/no.md\n"}, 1,
     ["docs/no.md"]),
    ("a picture inside a link", {"README.md": "[![x](docs/no.png)](docs/sound.md)\n"}, 1,
     ["docs/no.png"]),
    ("a link in a code block or a code span",
     {"README.md": "`[x](no.md)`\n\n```\n[x](no.md)\n```\n"}, 0, []),
    ("links to the web and to a folder",
     {"README.md": "[web](https://example.org/x) [mail](mailto:a@b.c) [folder](docs/)\n"}, 0, []),
    ("a fragment no heading makes", {"README.md": "[x](docs/sound.md#the-beeps)\n"}, 1,
     ["#the-beeps"]),
    ("a fragment in the same page", {"README.md": "# Game\n\n## How to play\n\n[x](#how-to-play)\n"},
     0, []),
    ("a repeated heading's second anchor",
     {"docs/sound.md": "# The cues\n\n## Notes\n\n## Notes\n\n[x](#notes-1) [y](#notes)\n"}, 0, []),
    ("a heading with code and punctuation",
     {"docs/sound.md": "# The cues\n\n## 9. The `beacon`'s pitch\n\n[x](#9-the-beacons-pitch)\n"},
     0, []),
    ("a layout path not in the tree",
     {"CONTRIBUTING.md": LAYOUT.replace("src/main.cpp", "src/feedback/")}, 1,
     ["CONTRIBUTING.md:7", "src/feedback/"]),
    ("no layout block", {"CONTRIBUTING.md": "# Working on it\n"}, 1, ["Layout"]),
    ("a README of 120 lines", {"README.md": "line\n" * 120}, 0, []),
    ("a README of 121 lines", {"README.md": "line\n" * 121}, 1, ["121 lines"]),
]


class CheckDocsTest(unittest.TestCase):
    def test_cases(self):
        for what, changes, expected, words in CASES:
            with self.subTest(what), tempfile.TemporaryDirectory() as root:
                for relative, text in {**SOUND_TREE, **changes}.items():
                    path = os.path.join(root, relative)
                    os.makedirs(os.path.dirname(path), exist_ok=True)
                    with open(path, "w", encoding="utf-8") as file:
                        file.write(text)
                run = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
                self.assertEqual(run.returncode, expected, run.stdout + run.stderr)
                for word in words:
                    self.assertIn(word, run.stdout)

    def test_usage(self):
        run = subprocess.run([sys.executable, CHECK], capture_output=True, text=True)
        self.assertEqual(run.returncode, 2)
        self.assertIn("usage", run.stderr)


if __name__ == "__main__":
    CHECK = sys.argv.pop(1)
    unittest.main()
