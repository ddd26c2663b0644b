#!/usr/bin/python3
"""Checks the Markdown files for what a code formatter run over them leaves behind.

  scripts/check-markdown.py [file...]

Without files it checks every Markdown file of the tree (git's list, else every *.md outside the
build folders). Printed, one line each: a heading without the space after its '#' (it shows as
text; also in a block quote, and under a paragraph line unless it is a lone '#' before a small
letter, a tag), a heading pushed into body text by indentation, an indented code block (a table or
a paragraph shifted right turns into one; samples go in fenced blocks), a line shifted right inside
its paragraph, and a code fence, HTML comment or block, or <details> that is never closed. HTML
blocks and comments are passed over as Markdown passes them; a heading may be indented up to three
columns; a line such as `#56`, `#include <x>` or `#!/bin/sh` is prose, not a heading; a paragraph
may go on four columns in to its end (a hanging indent), and a footnote's lines and paragraphs
sit four columns in. Exit status 1 when anything is printed.
"""
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FENCE = re.compile(r"^(`{3,}|~{3,})")
# A '#' run glued to a word (a letter, or code, emphasis or a bracket) as a formatter leaves "# Title".
GLUED = re.compile(r"^(#{1,6})(?=[^\W\d_]|[`*_(\[\"'])")
HEADING = re.compile(r"^#{1,6}( |$)")
LIST_MARKER = re.compile(r"^([-*+]|\d{1,9}[.)])( +|$)")
# A '#' run glued to a number or to a preprocessor word is prose ("#56", "#include <vector>").
PROSE_HASH = re.compile(r"^#(\d+|(include|define|undef|if|ifdef|ifndef|elif|else|endif|pragma|error|import)\b)")
FOOTNOTE = re.compile(r"^\[\^[^\]\s]+\]:")
QUOTE_MARKS = re.compile(r"^(?:> ?)+")
CODE_SPAN = re.compile(r"(`+)(?!`).*?(?<!`)\1(?!`)")
DETAILS = re.compile(r"<(/?)details(?=[\s>/])", re.I)
# HTML blocks as Markdown starts them: (start, end or None for "ends at a blank line", may it
# interrupt a paragraph).
BLOCK_TAGS = (
    "address|article|aside|base|basefont|blockquote|body|caption|center|col|colgroup|dd|details|dialog|dir|div|dl|dt|"
    "fieldset|figcaption|figure|footer|form|frame|frameset|h1|h2|h3|h4|h5|h6|head|header|hr|html|iframe|legend|li|"
    "link|main|menu|menuitem|nav|noframes|ol|optgroup|option|p|param|search|section|summary|table|tbody|td|tfoot|th|"
    "thead|title|tr|track|ul")
HTML_BLOCKS = [
    (re.compile(r"^<(pre|script|style|textarea)(\s|>|$)", re.I), re.compile(r"</(pre|script|style|textarea)>", re.I), True),
    (re.compile(r"^<!--"), re.compile(r"-->"), True),
    (re.compile(r"^<\?"), re.compile(r"\?>"), True),
    (re.compile(r"^<![A-Za-z]"), re.compile(r">"), True),
    (re.compile(r"^<!\[CDATA\["), re.compile(r"\]\]>"), True),
    (re.compile(r"^</?(" + BLOCK_TAGS + r")(\s|/?>|$)", re.I), None, True),
    (re.compile(r"^(<[A-Za-z][A-Za-z0-9-]*(\s+[A-Za-z_:][\w.:-]*(\s*=\s*(\"[^\"]*\"|'[^']*'|[^\s\"'=<>`]+))?)*\s*/?>"
                r"|</[A-Za-z][A-Za-z0-9-]*\s*>)\s*$"), None, False),
]


def html_block(text, blank_before):
    """The end pattern of the HTML block this line starts (None: a blank line ends it), or False."""
    for start, end, interrupts in HTML_BLOCKS:
        if start.match(text) and (interrupts or blank_before):
            return end
    return False


def tree_files():
    try:
        out = subprocess.run(["git", "ls-files", "*.md"], cwd=ROOT, capture_output=True, text=True, check=True)
        return [os.path.join(ROOT, f) for f in out.stdout.splitlines()]
    except (OSError, subprocess.CalledProcessError):
        found = []
        for folder, subfolders, names in os.walk(ROOT):
            subfolders[:] = [d for d in subfolders if not (d == ".git" or d == "build" or d.startswith("build-"))]
            found += [os.path.join(folder, n) for n in names if n.endswith(".md")]
        return sorted(found)


def glued_heading(text, under_text):
    """Is the line a heading whose space a formatter took away ("#Title", "##What")? Under a
    paragraph line a lone '#' before a small letter may be prose (a tag); '#56', '#include' and
    '#!/bin/sh' are prose anywhere."""
    m = GLUED.match(text)
    if not m or HEADING.match(text) or PROSE_HASH.match(text):
        return False
    return not under_text or len(m.group(1)) > 1 or not text[len(m.group(1))].islower()


def problems(lines):
    """Yields (line number, what) for each fault in the lines of one file, not always in order."""
    fence = None  # (character, length, line number) of the open fence
    html = False  # the end pattern of the open HTML block (None: it ends at a blank line)
    html_start = 0
    items = []  # content columns of the list items and footnotes still open
    blank_before = True
    # The lines of the paragraph from its first one four columns in: a hanging indent if the
    # paragraph keeps that column to its end, else lines a formatter shifted.
    hanging = []
    straight = True  # the paragraph's lines so far sit at its column
    details = []  # the lines of the <details> still open
    quote_blank = True  # no quoted paragraph line just before
    for number, raw in enumerate(lines, 1):
        line = raw.rstrip("\n").expandtabs(4)
        text = line.lstrip(" ")
        indent = len(line) - len(text)
        if fence:
            closing = FENCE.match(text)
            if closing and closing.group(1)[0] == fence[0] and len(closing.group(1)) >= fence[1] \
                    and not text[closing.end():].strip():
                fence = None
            blank_before = False
            continue
        for tag in DETAILS.finditer(CODE_SPAN.sub("", text)):
            if tag.group(1):
                details = details[:-1]
            else:
                details.append(number)
        if html is not False:
            if html is None and not text:
                html = False
                blank_before = True
            elif html is not None and html.search(text):
                html = False
                blank_before = False
            continue
        if not text:
            blank_before, hanging, quote_blank = True, [], True
            continue
        heading = HEADING.match(text)
        glued = glued_heading(text, not blank_before)
        marker = LIST_MARKER.match(text)
        footnote = FOOTNOTE.match(text)
        # A line less indented than an item's content ends that item, except a lazy continuation
        # of its paragraph.
        if blank_before or marker or heading or glued or footnote:
            while items and indent < items[-1]:
                items.pop()
        base = items[-1] if items else 0
        if hanging and indent != hanging[0][2]:
            # a line that starts a block ends the paragraph there; any other goes on with it
            starts_block = heading or glued or marker or footnote or FENCE.match(text) or indent - base <= 3 and (
                text.startswith(">") or html_block(text, False) is not False)
            if not starts_block:
                for shifted, words, _ in hanging:
                    yield shifted, f"line shifted right inside its paragraph: {words[:60]}"
            hanging = []
        if indent - base <= 3:
            end = html_block(text, blank_before)
            if end is not False:
                if end is None or not end.search(text[4:] if text.startswith("<!--") else text[1:]):
                    html, html_start = end, number
                blank_before, hanging = False, []
                continue
            if text.startswith(">"):  # a block quote: its own headings
                inner = QUOTE_MARKS.sub("", text)
                if glued_heading(inner, not quote_blank):
                    yield number, f"heading without a space after its '#': {text[:60]}"
                quote_blank = not inner.strip() or bool(HEADING.match(inner))
                blank_before, hanging = False, []
                continue
        if (heading or glued) and indent - base >= 4:
            yield number, f"heading indented into body text: {text[:60]}"
        elif glued:
            yield number, f"heading without a space after its '#': {text[:60]}"
        elif blank_before and indent >= base + 4:
            yield number, f"indented code block (text or a table shifted right?); use a fenced block: {text[:60]}"
        elif indent == base + 4 and not marker and (hanging or straight):
            hanging.append((number, text, indent))
        elif indent >= base + 4:
            yield number, f"line shifted right inside its paragraph: {text[:60]}"
        if blank_before and indent >= base + 4:
            straight = False  # code, where no paragraph goes on
        elif blank_before or marker or footnote:
            straight = True
        elif not hanging:
            straight = straight and indent == base
        opening = FENCE.match(text)
        if heading:
            blank_before, hanging = True, []  # a heading ends its block: an indented line after it is code
            continue
        if marker:
            items.append(indent + (marker.end() if marker.group(2) else len(marker.group(1)) + 1))
            hanging = []
        elif footnote and indent - base <= 3:
            items.append(indent + 4)  # its further lines and paragraphs sit four columns in
        elif opening and indent - base <= 3:
            fence = (opening.group(1)[0], len(opening.group(1)), number)
        blank_before = False
    if fence:
        yield fence[2], "code fence never closed"
    if html:
        yield html_start, "HTML block or comment never closed (it hides the rest of the file)"
    for opened in details:
        yield opened, "<details> never closed (it hides the rest of the file)"


def main(paths):
    files = paths or tree_files()
    found = 0
    for path in files:
        with open(path, encoding="utf-8") as f:
            lines = f.readlines()
        shown = os.path.relpath(path, ROOT) if not paths else path
        for number, what in sorted(problems(lines)):
            print(f"{shown}:{number}: {what}")
            found += 1
    if found:
        print(f"{found} Markdown fault(s); see scripts/check-markdown.py")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
