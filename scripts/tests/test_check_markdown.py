"""scripts/check-markdown.py on the README as a C++ formatter left it, on sound forms, and on the tree."""
import os
import subprocess
import tempfile
import textwrap
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(os.path.dirname(HERE), "check-markdown.py")
# Passages of the README after a C++ formatter ran over it (not *.md, so the tree check skips it).
FORMATTED_AS_CPP = os.path.join(HERE, "data", "readme-formatted-as-cpp.txt")

HEADING_NO_SPACE = "heading without a space"
HEADING_INDENTED = "heading indented into body text"
CODE_BLOCK = "indented code block"
SHIFTED = "line shifted right"

# A line of each damaged passage and what the check must say there.
DAMAGE = [
    ("#Torvex Senzo", HEADING_NO_SPACE),
    ("| preset | checks | folder | command |", CODE_BLOCK),
    ("##What it does not do(yet)", HEADING_INDENTED),
    ("- Nothing here knows a real Windows session", CODE_BLOCK),
    ("test support in its `testing /` folder,", SHIFTED),
    ("SENZO_SIGNED_FIXTURES", SHIFTED),
    ("##Window messages(`platform / winmsg`)", HEADING_INDENTED),
    ("- **Runtime folder**(`Senzo::runtimedir`", CODE_BLOCK),
    ("/ torvex", SHIFTED),
    ("delivery, result", SHIFTED),
]

# Forms the README uses, which must pass.
SOUND = {
    "nested lists with paragraphs": """\
        # Title

        - an item
          that goes on

          and a second paragraph of it.
          - a nested item
            that goes on

            with its own second paragraph.
        - the next item
        1. a numbered item
           that goes on
        """,
    "fences": """\
        ## Sample

        ```cpp
        #include <vector>
            int shifted;  // code may sit anywhere
        ```

        - in a list:
          ~~~
          # a shell comment
          ~~~
        """,
    "a table and a lazy line": """\
        | what | command |
        | --- | --- |
        | test | `bash scripts/test.sh` |

        A paragraph
        with a lazy line.
        """,
    "HTML comments and blocks holding indented and '#' lines": """\
        # T

        <!--
            note
        # not a heading
        -->

        <details>
        <summary>More</summary>
            indented inside the block
        #not a heading
        </details>

        <!-- one line --> and text after it
        """,
    "headings indented one to three columns": """\
        # Title

         ## One

          ### Two

           #### Three
        """,
    "prose lines that start with '#'": """\
        # Title

        The fault was found in issue
        #56 and mended in the next.

        #56 mended it.

        The header is included with
        #include <vector>
        as usual.

        #!/bin/sh opens every script,
        #!/usr/bin/python3 each Python one.
        """,
    "a footnote and a paragraph continued four columns in": """\
        # Title

        A claim[^1] and a paragraph
            continued four columns in,
            to its end.

        [^1]: The note that backs it,
            continued four columns in.

            And a second paragraph of the note.

        - an item
          whose paragraph
              goes on four columns further in.
        """,
    "block quotes with headings": """\
        > # Quoted title
        >
        > A quoted paragraph
        > #56 and on.

        <details>
        <summary>More</summary>

        Text shown when opened.

        </details>
        """,
}

# Damage that the sound forms above must not hide: (text, the line, what the check says).
MORE_DAMAGE = [
    ("# T\n\n#Sub\n", 3, HEADING_NO_SPACE),
    ("# T\n##Sub\n", 2, HEADING_NO_SPACE),
    ("# T\n\n<!-- note -->\n\n    shifted paragraph\n", 5, CODE_BLOCK),
    ("# T\n\n<div>\nx\n</div>\n\n      ## Pushed\n", 7, HEADING_INDENTED),
    ("# T\n\n<!--\nnote\n\n#Sub\n", 3, "HTML block or comment never closed"),
    ("# T\n\nA paragraph line\n###Heading\n", 4, HEADING_NO_SPACE),
    ("# T\n\nA paragraph line\n#Heading\n", 4, HEADING_NO_SPACE),
    ("# T\n\n>##Heading\n", 3, HEADING_NO_SPACE),
    ("# T\n\n> A quoted line\n>##Heading\n", 4, HEADING_NO_SPACE),
    ("# T\n\n> > A nested quote\n> >#Heading\n", 4, HEADING_NO_SPACE),
    ("# T\n\n<details>\n<summary>More</summary>\n\nThe rest of the file.\n", 3, "<details> never closed"),
    ("# T\n\n<details><summary>More</summary>\n\n<details>\n\n</details>\n", 3, "<details> never closed"),
    # a four-column continuation that the paragraph leaves again is a shifted line, not a hanging indent
    ("# T\n\nA line\n    shifted\nback at its column.\n", 4, SHIFTED),
    ("# T\n\nA line\n    shifted\n        further\n", 5, SHIFTED),
    ("# T\n\n[^1]: A note\n        shifted past the note's column\n    and back at it.\n", 4, SHIFTED),
]


def run(*paths):
    return subprocess.run(["/usr/bin/python3", SCRIPT, *paths], capture_output=True, text=True)


class CheckMarkdown(unittest.TestCase):
    def test_the_readme_as_a_cpp_formatter_left_it_fails_at_every_damaged_passage(self):
        result = run(FORMATTED_AS_CPP)
        self.assertEqual(result.returncode, 1, result.stdout)
        with open(FORMATTED_AS_CPP, encoding="utf-8") as f:
            lines = f.read().splitlines()
        said = {}
        for out in result.stdout.splitlines()[:-1]:
            _, number, what = out.split(":", 2)
            said[int(number)] = what
        for text, kind in DAMAGE:
            with self.subTest(text=text):
                number = next(i for i, line in enumerate(lines, 1) if line.strip().startswith(text))
                self.assertIn(kind, said.get(number, "nothing"), f"line {number}")

    def test_sound_forms_pass_and_an_unclosed_fence_fails(self):
        with tempfile.TemporaryDirectory() as folder:
            for name, text in SOUND.items():
                with self.subTest(name=name):
                    path = os.path.join(folder, "sound.md")
                    with open(path, "w", encoding="utf-8") as f:
                        f.write(textwrap.dedent(text))
                    result = run(path)
                    self.assertEqual((result.returncode, result.stdout), (0, ""))
            path = os.path.join(folder, "open.md")
            with open(path, "w", encoding="utf-8") as f:
                f.write("# Title\n\n```\ncode\n")
            result = run(path)
            self.assertEqual(result.returncode, 1)
            self.assertIn(f"{path}:3: code fence never closed", result.stdout)

    def test_damage_next_to_html_blocks_and_prose_hashes_still_fails(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "damaged.md")
            for text, number, kind in MORE_DAMAGE:
                with self.subTest(text=text):
                    with open(path, "w", encoding="utf-8") as f:
                        f.write(text)
                    result = run(path)
                    self.assertEqual(result.returncode, 1, result.stdout)
                    self.assertIn(f"{path}:{number}: {kind}", result.stdout)

    def test_the_markdown_of_this_tree_passes(self):
        result = run()
        self.assertEqual((result.returncode, result.stdout), (0, ""))


if __name__ == "__main__":
    unittest.main()
