#!/usr/bin/python3
"""Checks the includes and links between our modules against the layers of cmake/layers.txt, and
each module reference's "Uses and used by" against them.

  scripts/check-layers.py [--write] [path...]

Include edges: every '#include "..."', '#include <...>' and '#include_next' of a C/C++ source and
every custom-widget <header> of a designer form, resolved to the module holding the header (through
the include folders the CMakeLists files declare, and every include/ folder). Link edges:
target_link_libraries, link_libraries, senzo_test LIBS, the LINK_LIBRARIES properties
(set_property, set_target_properties) and $<TARGET_OBJECTS:...> (add_library, add_executable,
target_sources) between targets the tree defines, also inside generator expressions and in the
bodies of the tree's own functions (its CMakeLists files' and cmake/*.cmake's) at each call.
Printed: an edge that runs up a layer, an edge into build-time code from anything but a test, an
edge into test support from anything but a test, test support or a benchmark, a link through a
variable of the tree that the check cannot resolve in the file, a circle between modules of one
layer, a SENZO_MODULES or senzo_add_subfolders list out of layer order, each reference whose
"Uses and used by" names other modules than the edges give or is out of the section's form (see
"the references" below), or that the README's Map leaves out, each row of the Map (its table read by
its header) whose layer is not its module's line of cmake/layers.txt or that stands above a lower
module's, and a module's second row. With paths, only
edges that start under one of them and the references under them count. --write first writes each
such section as the tree gives it, keeping what a module is said to be used for, and each Map row's
layer; a section out of its form it leaves as it stands. Exit status 1 when anything is printed.
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOURCE_EXTENSIONS = (".h", ".hpp", ".cpp", ".cc", ".c")
KNOWN_TAGS = {"test-support", "build-time", "benchmarks"}
# Handled by name, not by running their bodies.
KNOWN_FUNCTIONS = {"senzo_test", "senzo_model_library", "senzo_add_subfolders"}
LINK_PROPERTY = re.compile(r"(INTERFACE_)?LINK_LIBRARIES(_DIRECT)?$")
CMAKE_KEYWORDS = {"STATIC", "SHARED", "OBJECT", "INTERFACE", "MODULE", "IMPORTED", "GLOBAL",
                  "EXCLUDE_FROM_ALL", "ALIAS", "WIN32", "PUBLIC", "PRIVATE", "SYSTEM", "BEFORE",
                  "AFTER", "LINK_PUBLIC", "LINK_PRIVATE"}


def read_layers():
    layer, tags, names = {}, {}, []
    with open(os.path.join(ROOT, "cmake", "layers.txt")) as f:
        for line in f:
            words = line.split("#", 1)[0].split()
            if not words:
                continue
            tag = words.pop(0)[:-1] if words[0].endswith(":") else None
            if tag and tag not in KNOWN_TAGS:
                sys.exit(f"cmake/layers.txt: unknown tag {tag}:")
            names.append(" ".join(words))
            for module in words:
                layer[module] = len(names) - 1
                tags[module] = tag
    return layer, tags, names


LAYER, TAG, LAYER_NAMES = read_layers()


def module_of(rel):
    owners = [m for m in LAYER if rel == m or rel.startswith(m + "/")]
    return max(owners, key=len) if owners else None


def is_test_path(rel):
    return "tests" in rel.split("/")[:-1]


def tree_files():
    for top, dirs, files in os.walk(ROOT):
        dirs[:] = sorted(d for d in dirs if not d.startswith(".")
                         and not os.path.exists(os.path.join(top, d, "CMakeCache.txt")))
        for name in sorted(files):
            yield os.path.relpath(os.path.join(top, name), ROOT)


# --- CMake ---------------------------------------------------------------------------------------

SKIP = re.compile(r'#\[(=*)\[|#|"|\b([A-Za-z_]\w*)\s*\(')
STRING_END = re.compile(r'(\\.|[^"\\])*"', re.S)
TOKEN = re.compile(r'\s+|#[^\n]*|"((?:\\.|[^"\\])*)"|\(|\)|[^\s()#"]+', re.S)


def cmake_commands(text):
    """(name, [arguments]) of every command call; comments dropped, a quoted argument kept whole."""
    i, n = 0, len(text)
    while True:
        m = SKIP.search(text, i)
        if not m:
            return
        if m.group(0).startswith("#["):
            i = text.find("]" + m.group(1) + "]", m.end()) % (n + 1) + 1
        elif m.group(0) == "#":
            i = text.find("\n", m.end()) % (n + 1) + 1
        elif m.group(0) == '"':
            i = STRING_END.match(text, m.end()).end()
        else:
            args, depth, i = [], 1, m.end()
            while depth and i < n:
                t = TOKEN.match(text, i)
                i, word = t.end(), t.group(0)
                if word in "()":
                    depth += 1 if word == "(" else -1
                elif not word.isspace() and not word.startswith("#"):
                    args.append(t.group(1) if word.startswith('"') else word)
            yield m.group(2).lower(), args


def values_after(args, keyword, stops):
    """The arguments after keyword, up to the next of stops (flags left out)."""
    values, taking = [], False
    for a in args:
        if a == keyword or a in stops:
            taking = a == keyword
        elif taking and a not in ("QT", "QTCORE", "NO_DISCOVER"):
            values.append(a)
    return values


def split_functions(commands):
    """The commands outside function and macro bodies, and {name: (parameters, body)} of those."""
    outside, functions, current, depth = [], {}, None, 0
    for name, args in commands:
        if name in ("function", "macro"):
            depth += 1
            if depth == 1 and args:
                current = (args[0].lower(), args[1:], [])
                continue
        elif name in ("endfunction", "endmacro") and depth:
            depth -= 1
            if depth == 0:
                functions[current[0]] = (current[1], current[2])
                continue
        (current[2] if depth else outside).append((name, args))
    return outside, functions


def assigned_variables(commands):
    """The variables that set, list(APPEND) and foreach give, in order; values still unexpanded."""
    variables = {}
    for name, a in commands:
        if name == "set" and a:
            variables[a[0]] = [v for v in a[1:] if v != "PARENT_SCOPE"]
        elif name == "list" and a[:1] == ["APPEND"] and len(a) > 1:
            variables.setdefault(a[1], []).extend(a[2:])
        elif name == "foreach" and a and "RANGE" not in a:
            items = a[1:]
            if items[:1] == ["IN"]:
                items, kind = [], None
                for word in a[2:]:
                    if word in ("ITEMS", "LISTS"):
                        kind = word
                    else:
                        items += [word] if kind == "ITEMS" else ["${" + word + "}"]
            variables.setdefault(a[0], []).extend(items)
    return variables


class Build:
    """Targets, link items and include folders as the CMakeLists files declare them."""

    def __init__(self):
        self.targets = {}          # name -> (module, is a test, the CMake file that makes it)
        self.links = []            # (file, linking target, module of the file, linked item)
        self.include_roots = set()
        self.subfolder_lists = []  # (file, [folders])
        self.functions = {}        # name -> (parameters, body) of the functions the tree defines
        self.tree_variables = set()  # every variable name the tree's CMake files assign
        self.problems = []

    def learn(self, rel):
        """First pass: the functions a file defines and the variables it assigns."""
        with open(os.path.join(ROOT, rel)) as f:
            commands = list(cmake_commands(f.read()))
        _, functions = split_functions(commands)
        self.functions.update(functions)
        self.tree_variables |= set(assigned_variables(commands))
        for parameters, _ in functions.values():
            self.tree_variables |= set(parameters) | {"ARGN"}

    def read(self, rel):
        with open(os.path.join(ROOT, rel)) as f:
            commands, _ = split_functions(list(cmake_commands(f.read())))
        self.run(rel, commands, {})

    def run(self, rel, commands, bound, via="", depth=0):
        folder = os.path.dirname(os.path.join(ROOT, rel))
        module = module_of(os.path.dirname(rel))
        variables = dict(bound)
        variables.update(assigned_variables(commands))

        def expand(arg):
            arg = arg.replace("${CMAKE_CURRENT_SOURCE_DIR}", folder)
            for _ in range(3):
                arg = re.sub(r"\$\{(\w+)\}", lambda v: " ".join(variables.get(v.group(1), [v.group(0)])), arg)
            return arg.split(" ")

        def link(target, item):
            if not item:
                return
            unresolved = [v for v in re.findall(r"\$\{(\w+)\}", item) if v in self.tree_variables]
            if unresolved:
                self.problems.append(f"unresolved link: {rel}: {target} links {item}{via}  [the check cannot "
                                     f"follow ${{{unresolved[0]}}}: name the target, or set the variable in this file]")
            self.links.append((rel, target, module, item))

        for name, raw in commands:
            args = [e for a in raw for e in expand(a)]
            if not args:
                continue
            if name in self.functions and name not in KNOWN_FUNCTIONS:
                if depth < 8:  # a function that calls itself
                    parameters, body = self.functions[name]
                    call = dict(zip(parameters, [[a] for a in args]))
                    call["ARGN"] = args[len(parameters):]
                    self.run(rel, body, call, f" (through {name})", depth + 1)
            elif name == "cmake_parse_arguments" and len(args) > 3:
                if args[0] == "PARSE_ARGV":  # the arguments from an index on: taken as ARGN
                    args = args[2:] + variables.get("ARGN", [])
                prefix, groups = args[0], [a.split(";") for a in args[1:4]]
                keywords = {k for g in groups for k in g if k}
                variables.update({f"{prefix}_{k}": [] for k in keywords})
                current = None
                for a in args[4:]:
                    if a in keywords:
                        current = a
                        variables[f"{prefix}_{a}"] = ["TRUE"] if a in groups[0] else []
                    elif current and current not in groups[0]:
                        variables[f"{prefix}_{current}"].append(a)
            elif name in ("add_library", "add_executable"):
                if "ALIAS" in args:
                    self.targets[args[0]] = self.targets.get(args[-1], (module, False, rel))
                    continue
                sources = [a for a in args[1:] if a not in CMAKE_KEYWORDS]
                own = [s for s in sources if not s.startswith("$<")]
                # a test program: its own sources lie in a tests/ folder, or its CMakeLists.txt does
                own = [os.path.relpath(os.path.join(folder, s), ROOT) for s in own]
                self.targets[args[0]] = (module, is_test_path(rel) or bool(own) and all(map(is_test_path, own)), rel)
                for s in sources:
                    for t in re.findall(r"\$<TARGET_OBJECTS:([^>]+)>", s):
                        link(args[0], t)
            elif name == "target_sources":
                for s in args[1:]:
                    for t in re.findall(r"\$<TARGET_OBJECTS:([^>]+)>", s):
                        link(args[0], t)
            elif name == "senzo_test":
                self.targets[args[0]] = (module, True, rel)
                for lib in values_after(args, "LIBS", {"SOURCES", "LABELS", "RESOURCE_LOCK", "DEPENDS", "TIMEOUT"}):
                    link(args[0], lib)
            elif name == "senzo_model_library":
                core = values_after(args, "CORE", {"CORE_SOURCES", "EXPORTS"})
                for t in [args[0], args[0] + "_demo", "Senzo::" + args[0], "Senzo::" + args[0] + "_demo"] + core:
                    self.targets[t] = (module, False, rel)
            elif name == "target_link_libraries":
                for a in args[1:]:
                    if a not in CMAKE_KEYWORDS:
                        link(args[0], a)
            elif name == "link_libraries":  # every target made after it in this folder and below
                for a in args:
                    link("link_libraries", a)
            elif name == "set_property" and args[0] == "TARGET" and "PROPERTY" in args:
                at = args.index("PROPERTY")
                if at + 1 < len(args) and LINK_PROPERTY.match(args[at + 1]):
                    for target in args[1:at]:
                        if target not in ("APPEND", "APPEND_STRING"):
                            for a in args[at + 2:]:
                                link(target, a)
            elif name == "set_target_properties" and "PROPERTIES" in args:
                at = args.index("PROPERTIES")
                pairs = args[at + 1:]
                for key, value in zip(pairs[::2], pairs[1::2]):
                    if LINK_PROPERTY.match(key):
                        for target in args[:at]:
                            link(target, value)
            elif name == "target_include_directories":
                for a in args[1:]:
                    path = os.path.normpath(os.path.join(folder, a))
                    if "$" not in a and os.path.isdir(path) and path.startswith(ROOT + os.sep):
                        self.include_roots.add(os.path.relpath(path, ROOT))
            elif name == "senzo_add_subfolders":
                self.subfolder_lists.append((rel, args[:args.index("OPTIONAL")] if "OPTIONAL" in args else args))


def linked_names(item):
    """The names a link item may bring in: each of its list's items, or every name inside a
    generator expression."""
    names = []
    for piece in item.split(";"):
        if "$<" in piece or ">" in piece:
            names += re.findall(r"[A-Za-z_][\w.+-]*(?:::[A-Za-z_][\w.+-]*)*", piece)
        elif piece:
            names.append(piece)
    return names


# --- the check -------------------------------------------------------------------------------------

def read_tree():
    files = list(tree_files())
    build, problems = Build(), []
    for rel in files:
        if (rel.endswith("CMakeLists.txt") and "/" in rel and module_of(rel)) or \
                (rel.startswith("cmake/") and rel.endswith(".cmake")):
            build.learn(rel)
    for rel in files:
        if rel.endswith("CMakeLists.txt") and "/" in rel:
            if module_of(rel):
                build.read(rel)
            else:
                problems.append(f"not in any layer of cmake/layers.txt: {rel}")
        parts = rel.split("/")  # every include/ folder, declared or not
        build.include_roots |= {"/".join(parts[:i + 1]) for i, p in enumerate(parts[:-1]) if p == "include"}
    return files, build, problems + build.problems


def include_edges(files, build, problems):
    """(kind, file, file it uses, is it a test's, text) of every include between files of two modules
    or of one (a part of a module is used by the rest of it)."""
    headers = {}  # the text of an include -> the files it may name
    for rel in files:
        for root in build.include_roots:
            if rel.startswith(root + "/"):
                headers.setdefault(rel[len(root) + 1:], set()).add(rel)
    for rel in files:
        if rel.endswith(SOURCE_EXTENSIONS):
            pattern = re.compile(r'^\s*#\s*include(_next)?\s*(?:"([^"]+)"|<([^>]+)>)')
        elif rel.endswith(".ui"):
            pattern = re.compile(r"<header>([^<]+)</header>")
        else:
            continue
        source = module_of(rel)
        if not source:
            problems.append(f"not in any layer of cmake/layers.txt: {rel}")
            continue
        with open(os.path.join(ROOT, rel), errors="replace") as f:
            for number, line in enumerate(f, 1):
                for found in pattern.findall(line):
                    following, quoted, included = found if isinstance(found, tuple) else ("", found, found)
                    included = quoted or included
                    # <...> of one of our headers is an edge like "...", but never names a file beside
                    beside = os.path.normpath(os.path.join(os.path.dirname(rel), included))
                    owners = {beside} if quoted and not following and \
                        os.path.exists(os.path.join(ROOT, beside)) else set(headers.get(included, set()))
                    if following:  # the next header of that name: another module's, never the file itself
                        owners = {o for o in owners if module_of(o) != source}
                    own = {o for o in owners if module_of(o) == source}
                    for owner in sorted(own or owners):
                        if owner != rel:
                            yield "include", rel, owner, is_test_path(rel), f"{rel}:{number} includes {included}"


def link_edges(build):
    for rel, target, module, item in build.links:
        for name in linked_names(item):
            if name in build.targets:
                _, is_test, source = build.targets.get(target, (module, is_test_path(rel), rel))
                yield "link", source, build.targets[name][2], is_test, f"{rel}: {target} links {name}"


def circles(graph):
    found, seen = [], set()

    def walk(path):
        for nxt in sorted(graph.get(path[-1], {})):
            if nxt == path[0] and frozenset(path) not in seen:
                seen.add(frozenset(path))
                ring = path + [nxt]
                found.append("circle: " + " -> ".join(ring) + " ("
                             + "; ".join(graph[a][b] for a, b in zip(ring, ring[1:])) + ")")
            elif nxt not in path:
                walk(path + [nxt])

    for start in sorted(graph):
        walk([start])
    return found


def order_problems(build):
    def layers_under(folder):
        # a module's own test support lies above it and goes with it
        found = [LAYER[m] for m in LAYER
                 if m == folder or (m.startswith(folder + "/") and TAG[m] != "test-support")]
        return found or ([LAYER[module_of(folder)]] if module_of(folder) else [])

    modules = []
    with open(os.path.join(ROOT, "CMakeLists.txt")) as f:
        for name, args in cmake_commands(f.read()):
            if name == "set" and args[:1] == ["SENZO_MODULES"]:
                modules = args[1:]
            elif name == "list" and args[:2] == ["APPEND", "SENZO_MODULES"]:
                modules += args[2:]
    build.subfolder_lists.append(("CMakeLists.txt", modules))
    for rel, folders in build.subfolder_lists:
        base = os.path.dirname(rel)
        ranges = [(f, layers_under(os.path.join(base, f))) for f in folders]
        for (a, la), (b, lb) in zip(ranges, ranges[1:]):
            if not la or not lb:
                yield f"order: {rel}: {a if not la else b} is not in any layer"
            elif max(la) > min(lb):
                yield f"order: {rel}: {a} is listed before {b}, which lies lower"


# --- the references' "Uses and used by" --------------------------------------------------------------
#
# A module's reference is the README.md beside it; a module without one (platform) has one per
# sub-folder, and each such sub-folder counts as a module here. The README's Map links them all; a
# README it links inside a module is a part of that module (the engine's sensing part). Each has a
# section "## Uses and used by": a paragraph that opens with its layer ("Layer: `<its line of
# cmake/layers.txt>`"; a part's "Part of `<module>`"; the section's one layer line), a list whose
# items start with the LABELS below and name modules as links [`<module>`](<its README.md>), each
# followed by what it is used for in parentheses where that helps, and more paragraphs if wanted.
# The modules under each label are exactly those the tree's includes and links give; a test is a
# file in a tests/ folder or a test program.

SECTION = "## Uses and used by"
# (label, does it name what the module uses (else what uses it), tests only, said for none or None
# when the item is left out then)
LABELS = [("Uses", True, False, "no other module."),
          ("Its tests also use", True, True, None),
          ("Used by", False, False, "no module."),
          ("Used by the tests of", False, True, None)]
LABEL_NAMES = [label for label, *_ in LABELS]
LABEL_ITEM = re.compile(r"^- \*\*([^*]+):\*\*(?: (.*)|$)")
MODULE_LINK = re.compile(r"\[`([^`\]]+)`\]\(([^)\s#]*)(#[^)\s]*)?\)")
# The section's one layer line, its first paragraph: "Layer: `<line>`" or a part's "Part of `<module>`".
# A paragraph that opens like one ("layer `x`", "**Layer:**", "Layers: x", "Part of x") and "Layer:"
# anywhere else are layer lines too: out of that form, or a second one, they are problems.
LAYER_LINE = re.compile(r"(Layer:|Part of) `([^`]*)`")
LAYER_LIKE = re.compile(r"^[\W_]*(layers?|part\s+of)\b", re.I)
LAYER_LATER = re.compile(r"\bLayers?\W{0,3}:")
# The Map's table: a row of each module, its layer and its module's link in the columns its header
# names "layer" and "module".
MAP_COLUMNS = ("layer", "module")
MAP_LINK = re.compile(r"^\[`([^`]+)`\]\(([^)\s#]*README\.md)\)$")
# What may stand between two modules' links, after what the first is used for.
SEPARATORS = {",", "and", ", and", ";", "; and"}
# A list item, of any kind and depth; a heading; a code fence.
BULLET = re.compile(r"^\s*(?:[-*+]|\d{1,9}[.)])(?:\s|$)")
HEADING = re.compile(r"^ {0,3}#{1,6}(?:\s|$)")
FENCE = re.compile(r"^ {0,3}(`{3,}|~{3,})")
# A word a wrapped line must not start with: it would begin a list, quote, heading or table.
BLOCK_START = re.compile(r"^([-*+]|\d{1,9}[.)])$|^[#>|]")
WIDTH = 100


def read_text(rel):
    try:
        with open(os.path.join(ROOT, rel), encoding="utf-8") as f:
            return f.read()
    except FileNotFoundError:
        return None


def section_lines(text, heading):
    """The lines before the section, its body and the lines from the next heading of its level or
    above on; the body is None when there is no such section."""
    lines = text.split("\n")
    if heading not in lines:
        return lines, None, []
    start = lines.index(heading)
    end = next((i for i in range(start + 1, len(lines)) if re.match(r"#{1,2} ", lines[i])), len(lines))
    return lines[:start], lines[start + 1:end], lines[end:]


def headings(lines):
    """The heading lines, those in fenced code left out."""
    fence = None
    for line in lines:
        m = FENCE.match(line)
        if m:
            if fence is None:
                fence = m.group(1)
            elif m.group(1)[0] == fence[0] and len(m.group(1)) >= len(fence) and not line[m.end():].strip():
                fence = None
        elif fence is None and HEADING.match(line):
            yield line


def references(files, problems):
    """{folder: None for a module's reference, the module for a part's}, the unit of a file (the
    module, or the sub-folder with its own reference) and each reference's place in the Map."""
    readmes = {os.path.dirname(f) for f in files if os.path.basename(f) == "README.md"}
    units = []
    for m in LAYER:
        subs = [m] if m in readmes else sorted(
            r for r in readmes if r.startswith(m + "/") and "/" not in r[len(m) + 1:] and module_of(r + "/x") == m)
        if not subs:
            problems.append(f"reference: {m} has no README.md, nor has any of its sub-folders")
        units += subs
    by_length = sorted(units, key=len, reverse=True)
    cache = {}

    def unit_of(rel):
        folder = os.path.dirname(rel)
        if folder not in cache:
            cache[folder] = next((u for u in by_length if folder == u or folder.startswith(u + "/")), module_of(rel))
        return cache[folder]

    refs, order = {u: None for u in units}, []
    _, in_map, _ = section_lines(read_text("README.md") or "", "## Map")
    if in_map is None:
        problems.append("reference: README.md has no Map (## Map) listing the module references")
        in_map = []
    for href in re.findall(r"\]\(([^)\s#]*README\.md)(?:#[^)\s]*)?\)", "\n".join(in_map)):
        folder = os.path.dirname(os.path.normpath(href))
        if folder in order:
            continue
        order.append(folder)
        if folder in refs:
            continue
        if folder not in readmes:
            problems.append(f"reference: README.md: the Map links {href}, which is missing")
        elif unit_of(folder + "/README.md") in units:
            refs[folder] = unit_of(folder + "/README.md")
        else:
            problems.append(f"reference: README.md: the Map links {href}, which lies in no module")
    for u in units:
        if u not in order:
            problems.append(f"reference: README.md: the Map has no row for `{u}` ({u}/README.md)")
    rank = {f: i for i, f in enumerate(order)}
    rank.update({u: len(order) + LAYER[module_of(u + "/x")] for u in units if u not in rank})
    return refs, unit_of, rank


def tree_sets(edges, refs, unit_of):
    """{reference: {label: {module: an edge that puts it there}}} as the tree's edges give them."""
    found = {r: {} for r in refs}  # reference -> (uses?, module) -> [an edge from code, from a test]

    def note(ref, uses, other, is_test, text):
        examples = found[ref].setdefault((uses, other), [None, None])
        examples[is_test] = examples[is_test] or text

    parts = [(r, u) for r, u in refs.items() if u]
    for _, src, dst, is_test, text in edges:
        a, b = unit_of(src), unit_of(dst)
        if a != b:
            if a in found:
                note(a, True, b, is_test, text)
            if b in found:
                note(b, False, a, is_test, text)
        for part, unit in parts:
            in_a, in_b = a == unit and src.startswith(part + "/"), b == unit and dst.startswith(part + "/")
            if in_a != in_b:
                note(part, in_a, b if in_a else a, is_test, text)
    sets = {}
    for ref, pairs in found.items():
        sets[ref] = {label: {} for label in LABEL_NAMES}
        for (uses, other), (from_code, from_test) in pairs.items():
            label = next(lb for lb, u, t, _ in LABELS if u == uses and t == (from_code is None))
            sets[ref][label][other] = from_code or from_test
    return sets


class Section:
    """A reference's "Uses and used by" as its README has it. What does not have the section's form
    (an item that is no "- **<label>:** ..." line, a module named otherwise than as its link, words
    between the links that say nothing of what a module is used for, a heading like the section's or
    the section twice) is a problem, and --write leaves such a reference as it stands."""

    def __init__(self, ref, text, units, names=()):
        self.ref, self.units, self.problems = ref, units, []
        self.names = set(units) | set(names)  # what a module may be called: every reference's folder
        self.misnamed = []  # links --write mends by writing the item again
        self.before, body, self.after = section_lines(text, SECTION)
        self.found = body is not None
        self.blocks = []   # ("line", text) and ("item", label), in order
        self.lines = {}    # label -> the item's lines
        self.items = {}    # label -> [(module, what it is used for)]
        self.lead = {}     # label -> words before its first module
        for line in headings(text.split("\n")):
            if line == SECTION:
                continue
            words = set(re.findall(r"[a-z]+", line.lower()))
            if words & {"uses", "used", "users"}:
                self.problems.append(f"a heading “{line.strip()}”: the section's heading is “{SECTION}”, "
                                     "and a reference has one")
        if sum(line == SECTION for line in headings(text.split("\n"))) > 1:
            self.problems.append(f"“{SECTION}” twice: a reference has one such section")
        current = None
        for line in body or []:
            m = LABEL_ITEM.match(line)
            if m and m.group(1) in LABEL_NAMES and m.group(1) not in self.lines:
                current = m.group(1)
                self.lines[current] = [line]
                self.blocks.append(("item", current))
                continue
            if m:
                self.problems.append(f"“{m.group(1)}” twice" if m.group(1) in LABEL_NAMES else
                                     f"an item labelled “{m.group(1)}”; the labels are "
                                     + ", ".join(f"“{lb}”" for lb in LABEL_NAMES))
            elif BULLET.match(line):
                self.problems.append(f"a list item that is no “- **<label>:** …” line: {line.strip()[:50]}")
            elif current and line.strip():
                self.lines[current].append(line)
                continue
            current = None
            self.blocks.append(("line", line))
        for label, lines in self.lines.items():
            self.items[label] = self.parse(label, LABEL_ITEM.match(" ".join(l.strip() for l in lines)).group(2) or "")
        self.read_layer_lines()

    def read_layer_lines(self):
        """A problem for a layer line out of its form and for every layer line after the first
        paragraph's: --write would otherwise put a new line beside a stale one."""
        paragraphs, lines = [], []
        for kind, t in self.blocks + [("line", "")]:
            if kind == "line" and t.strip():
                lines.append(t.strip())
            elif lines:
                paragraphs.append(" ".join(lines))
                lines = []
            if kind == "item":
                paragraphs.append(None)  # an item: the opening is no longer the first paragraph
        for i, text in enumerate(paragraphs):
            if text is None:
                continue
            opening = LAYER_LINE.match(text) if i == 0 else None
            rest = text[opening.end():] if opening else text
            later = LAYER_LATER.search(rest)
            if i == 0 and not opening and LAYER_LIKE.match(text):
                self.problems.append(f"the layer line “{text[:60]}” is not “Layer: `<its line of cmake/layers.txt>`” "
                                     "(a part's “Part of `<module>`”)")
            elif not opening and LAYER_LIKE.match(text) or later:
                stale = rest[later.start():] if later else text
                self.problems.append(f"a second layer line “{stale[:60]}”: the section opens with its one layer line")

    def parse(self, label, body):
        slots, links = [], []  # every link that stands for a module, and those that are right
        for m in MODULE_LINK.finditer(body):
            name, href = m.group(1), m.group(2)
            target = os.path.dirname(os.path.normpath(os.path.join(self.ref, href))) \
                if os.path.basename(href) == "README.md" else None
            if name == target and name in self.units:
                links.append(m)
            elif name == target:
                self.misnamed.append(f"“{label}” names `{name}`, which is part of a module: name the module")
            elif name in self.units:
                self.misnamed.append(f"“{label}”: the link of `{name}` leads to {href or 'nowhere'}, "
                                     f"not to {os.path.relpath(name + '/README.md', self.ref)}")
            else:
                continue
            slots.append(m)
        whats = self.read_words(label, body, slots)
        if slots:
            self.lead[label] = body[:slots[0].start()].strip()
        return [(m.group(1), whats[i]) for i, m in enumerate(slots) if m in links]

    def read_words(self, label, body, slots):
        """What each module is used for (the words in parentheses after its link); a problem for
        any other words: before the first link only words that end with ":", between the links
        only ",", "and" or ", and", after the last a full stop."""
        none = next(n for lb, _, _, n in LABELS if lb == label)
        if not slots:
            if body.strip() != (none or ""):
                self.word_problem(label, body, f"names no module as its link: “{body.strip()[:50]}” "
                                  + (f"(“{none}” when there is none)" if none else "(no item when there is none)"))
            return []
        lead = body[:slots[0].start()].strip()
        if lead and not lead.endswith(":"):
            self.word_problem(label, lead, f"“{lead[:50]}” before the first module: words there end with “:”")
        elif lead:
            self.word_problem(label, lead, None)
        whats = []
        for i, m in enumerate(slots):
            last = i + 1 == len(slots)
            rest = body[m.end():len(body) if last else slots[i + 1].start()]
            what, after = "", rest.strip()
            if after.startswith("("):
                depth, end = 0, None
                for at, c in enumerate(after):
                    depth += {"(": 1, ")": -1}.get(c, 0)
                    if depth == 0:
                        end = at + 1
                        break
                if end is not None:
                    what, after = after[:end], after[end:].strip()
            whats.append(what)
            self.word_problem(label, what, None)
            if after not in ((".",) if last else SEPARATORS):
                self.word_problem(label, after, f"“{after[:50]}” after `{m.group(1)}`: what a module is used for "
                                  "stands in parentheses after its link, and the links are joined by “,” or "
                                  "“and” and end with “.”")
        return whats

    def word_problem(self, label, text, otherwise):
        """A problem for a module named in the text without its link (in a code span, or bare
        outside parentheses), else `otherwise` when given."""
        spans = re.findall(r"`([^`]+)`", text)
        plain = re.sub(r"`[^`]*`", " ", re.sub(r"\]\([^)\s]*\)", "]", MODULE_LINK.sub(" ", text)))
        while re.search(r"\([^()]*\)", plain):
            plain = re.sub(r"\([^()]*\)", " ", plain)
        spanned = sorted({n for n in spans if n in self.names})
        bare = sorted(n for n in self.names if re.search(r"(?<![\w/.-])" + re.escape(n) + r"(?![\w/-])", plain))
        if spanned:
            self.problems += [f"“{label}” names `{n}` in a code span: a module is named as its link, "
                              f"[`{n}`]({os.path.relpath(n + '/README.md', self.ref)})" for n in spanned]
        elif bare:
            self.problems += [f"“{label}” names {n} without its link [`{n}`]"
                              f"({os.path.relpath(n + '/README.md', self.ref)})" for n in bare]
        elif otherwise:
            self.problems.append(f"“{label}”: {otherwise}")


def opening(ref, part_of):
    """How the section's first paragraph starts, and the name in its backticks."""
    if part_of:
        return "Part of", part_of
    module = module_of(ref + "/x")
    return "Layer:", (f"{TAG[module]}: " if TAG[module] else "") + LAYER_NAMES[LAYER[module]]


def reference_problems(ref, part_of, section, tree, text):
    readme = f"reference: {ref}/README.md"
    if text is None:
        return [f"{readme} is missing"]
    said = [f"{readme}: {p}" for p in section.problems + section.misnamed]
    if not section.found:
        return [f"{readme} has no section “{SECTION[3:]}”"] + said
    lead, wanted = opening(ref, part_of)
    first = next((t for kind, t in section.blocks if t.strip()), "")
    m = re.match(re.escape(lead) + r" `([^`]*)`", first)
    if not m or m.group(1) != wanted:
        said.append(f"{readme}: the section opens with “{lead} `{wanted}`”, not “{first[:60]}”")
    for label, uses, _, none in LABELS:
        names = [n for n, _ in section.items.get(label, [])]
        said += [f"{readme}: “{label}” names `{n}` twice" for n in sorted({n for n in names if names.count(n) > 1})]
        if none and label not in section.items:
            said.append(f"{readme}: no “{label}” item (“- **{label}:** {none}” when there is none)")
    for direction in (True, False):
        labels = [lb for lb, uses, *_ in LABELS if uses == direction]
        listed = {n: lb for lb in labels for n, _ in section.items.get(lb, [])}
        for n in sorted(listed):
            twice = [lb for lb in labels if n in [m for m, _ in section.items.get(lb, [])]]
            if len(twice) > 1:
                said.append(f"{readme}: `{n}` is named under both “{twice[0]}” and “{twice[1]}”")
                listed[n] = None
        actual = {n: (lb, tree[lb][n]) for lb in labels for n in tree[lb]}
        for n in sorted(set(listed) | set(actual)):
            was, (should, why) = listed.get(n), actual.get(n, (None, None))
            if was == should:
                continue
            if should is None:
                said.append(f"{readme}: “{was}” names `{n}`, but no include or link of the tree joins them")
            elif was is None:
                said.append(f"{readme}: “{should}” leaves out `{n}` ({why})")
            else:
                said.append(f"{readme}: “{was}” names `{n}`, which belongs under “{should}” ({why})")
    return said


def wrap(first, text):
    """The item's lines, at most WIDTH columns where the words allow, continued two columns in."""
    lines, line = [], first
    for word in text.split():
        if len(line) + 1 + len(word) > WIDTH and line != first and not BLOCK_START.match(word):
            lines.append(line)
            line = "  " + word
        else:
            line += " " + word
    return lines + [line]


def written_section(ref, part_of, section, tree, rank):
    """The section's lines as the tree gives them; an item that is right keeps its lines, and a
    module kept keeps what it is used for."""
    lead, wanted = opening(ref, part_of)
    blocks = list(section.blocks)
    first = next((i for i, (kind, t) in enumerate(blocks) if t.strip()), None)
    if first is None or blocks[first][0] == "item":
        first = 1
        blocks[0:0] = [("line", ""), ("line", f"Part of `{wanted}`." if part_of else
                                      f"Layer: `{wanted}` in `cmake/layers.txt`."), ("line", "")]
    m = LAYER_LINE.match(blocks[first][1])
    if m:
        blocks[first] = ("line", f"{lead} `{wanted}`" + blocks[first][1][m.end():])
    else:
        blocks[first:first] = [("line", f"{lead} `{wanted}`."), ("line", "")]
    whats = {}
    for label, uses, *_ in LABELS:
        for n, what in section.items.get(label, []):
            whats.setdefault((uses, n), what)
    written = []
    for label, uses, _, none in LABELS:
        names = sorted(tree[label], key=lambda n: (rank.get(n, len(rank)), n))
        had = [n for n, _ in section.items.get(label, [])]
        if label in section.lines and sorted(had) == sorted(names):
            written += section.lines[label]
        elif names or none:
            links = [f"[`{n}`]({os.path.relpath(n + '/README.md', ref)})"
                     + (" " + whats[uses, n] if whats.get((uses, n)) else "") for n in names]
            text = none if not links else ", ".join(links[:-1]) + (" and " if len(links) > 1 else "") + links[-1] + "."
            written += wrap(f"- **{label}:**", (section.lead.get(label, "") + " " if links else "") + text)
    lines, placed = [], False
    for kind, t in blocks:
        if kind == "line":
            lines.append(t)
        elif not placed:
            lines += written
            placed = True
    if not placed:  # after the first paragraph
        at = next(i for i in range(first, len(lines) + 1) if i == len(lines) or not lines[i].strip())
        lines[at:at] = [""] + written
    text = "\n".join(lines).strip("\n")
    return ["", *text.split("\n"), ""]


def write_reference(ref, part_of, section, tree, rank, text):
    """Writes the section into the README (a new one after "What it owns"); True if it changed."""
    body = written_section(ref, part_of, section, tree, rank)
    if section.found:
        lines = section.before + [SECTION] + body + section.after
    else:
        lines = text.split("\n")
        owns = next((i + 1 for i, l in enumerate(lines) if l.startswith("## What it owns")), 0)
        at = next((i for i in range(owns, len(lines)) if re.match(r"#{1,2} ", lines[i])), None)
        if at is None:
            lines = lines[:len(lines) - (lines[-1] == "")] + ["", SECTION] + body
        else:
            lines[at:at] = [SECTION] + body
    new = "\n".join(lines)
    if new != text:
        with open(os.path.join(ROOT, ref, "README.md"), "w", encoding="utf-8") as f:
            f.write(new)
    return new != text


def check_references(files, edges, problems, scopes, write):
    refs, unit_of, rank = references(files, problems)
    units = {r for r, part_of in refs.items() if not part_of}

    def in_scope(path):
        return not scopes or any(path == s.rstrip("/") or path.startswith(s.rstrip("/") + "/") for s in scopes)

    for _, src, dst, _, text in edges:
        for f in (src, dst):
            if unit_of(f) not in units and in_scope(src):
                problems.append(f"reference: {f} lies in no folder with a module reference ({text})")
    tree = tree_sets(edges, refs, unit_of)
    for ref, part_of in sorted(refs.items(), key=lambda r: (rank.get(r[0], len(rank)), r[0])):
        if not in_scope(ref):
            continue
        text = read_text(f"{ref}/README.md")
        section = Section(ref, text or "", units, refs)
        if write and text is not None and not section.problems \
                and write_reference(ref, part_of, section, tree[ref], rank, text):
            print(f"wrote the uses and users of {ref}/README.md")
            text = read_text(f"{ref}/README.md")
            section = Section(ref, text, units, refs)
        problems += reference_problems(ref, part_of, section, tree[ref], text)
    check_map(units, problems, in_scope, write)


def map_rows(in_map):
    """(line index, cells, layer column, module column) of each row of a Map table whose header
    names MAP_COLUMNS: the columns are found by the header, whatever their order."""
    rows, columns = [], None
    delimiter = re.compile(r"^\s*\|?\s*:?-{3,}")
    for i, line in enumerate(in_map):
        if not line.lstrip().startswith("|"):
            columns = None
            continue
        cells = [c.strip() for c in line.strip()[1:].rstrip("|").split("|")]
        if columns is None and i + 1 < len(in_map) and delimiter.match(in_map[i + 1]):
            names = [c.lower() for c in cells]
            columns = tuple(names.index(c) for c in MAP_COLUMNS) if all(c in names for c in MAP_COLUMNS) else ()
        elif columns and not delimiter.match(line) and max(columns) < len(cells):
            rows.append((i, cells, *columns))
    return rows


def check_map(units, problems, in_scope, write):
    """The Map's layer column: the one row of each module gives its line of cmake/layers.txt, so the
    Map reads in the layers' order. --write mends a row's layer."""
    text = read_text("README.md") or ""
    before, in_map, _ = section_lines(text, "## Map")
    if in_map is None:
        return
    linked = {os.path.dirname(os.path.normpath(h))
              for h in re.findall(r"\]\(([^)\s#]*README\.md)(?:#[^)\s]*)?\)", "\n".join(in_map))}
    rows = {}
    for i, cells, at_layer, at_module in map_rows(in_map):
        m = MAP_LINK.match(cells[at_module])
        if m:
            rows.setdefault(os.path.dirname(os.path.normpath(m.group(2))), []).append((i, cells, at_layer, m))
    lines = text.split("\n")
    for u in sorted(units & linked):
        if not in_scope(u):
            continue
        wanted = f"`{opening(u, None)[1]}`"
        if u not in rows:
            problems.append(f"reference: README.md: the Map has no row “| {wanted} | [`{u}`]({u}/README.md) | … |”")
            continue
        if len(rows[u]) > 1:
            problems.append(f"reference: README.md: the Map has {len(rows[u])} rows of `{u}`: a module has one")
        for i, cells, at_layer, m in rows[u]:
            if m.group(1) != u:
                problems.append(f"reference: README.md: the Map's row of {u}/README.md names `{m.group(1)}`")
            if cells[at_layer] != wanted and write:
                cells = cells[:at_layer] + [wanted] + cells[at_layer + 1:]
                lines[len(before) + 1 + i] = "| " + " | ".join(cells) + " |"
            elif cells[at_layer] != wanted:
                problems.append(f"reference: README.md: the Map's row of `{u}` gives the layer “{cells[at_layer]}”, "
                                f"not its line of cmake/layers.txt, “{wanted}”")
    in_order = sorted((i, u) for u, found in rows.items() if u in units for i, *_ in found)
    for (_, a), (_, b) in zip(in_order, in_order[1:]):
        if LAYER[module_of(a + "/x")] > LAYER[module_of(b + "/x")] and in_scope(b):
            problems.append(f"reference: README.md: the Map's row of `{a}` comes before `{b}`, which lies lower")
    if "\n".join(lines) != text:
        with open(os.path.join(ROOT, "README.md"), "w", encoding="utf-8") as f:
            f.write("\n".join(lines))
        print("wrote the layers of the Map in README.md")


def main(args):
    write = "--write" in args
    scopes = [a for a in args if a != "--write"]
    files, build, problems = read_tree()
    edges = list(include_edges(files, build, problems)) + list(link_edges(build))
    wrong, sideways = [], {}
    for kind, src, dst, is_test, text in edges:
        source, target = module_of(src), module_of(dst)
        if scopes and not any(text.startswith(s.rstrip("/") + c) for s in scopes for c in "/:"):
            continue
        if source == target or (is_test and TAG[target] == "test-support"):
            continue
        if TAG[target] == "build-time" and not is_test:
            wrong.append(f"build-time {kind}: {text}  [{source} -> {target}: generator code is for the build only]")
        elif LAYER[target] > LAYER[source]:
            wrong.append(f"upward {kind}: {text}  [{source} -> {target}, layer '{LAYER_NAMES[LAYER[target]]}']")
        elif TAG[target] == "test-support" and TAG[source] not in ("test-support", "benchmarks"):
            wrong.append(f"test-support {kind}: {text}  [{source} -> {target}: test helpers are for tests only]")
        elif LAYER[target] == LAYER[source]:
            sideways.setdefault(source, {}).setdefault(target, text)
    problems += sorted(set(wrong)) + circles(sideways) + list(order_problems(build))
    check_references(files, edges, problems, scopes, write)
    for p in problems:
        print(p)
    if problems:
        print(f"{len(set(wrong))} wrong edge(s), {len(problems) - len(set(wrong))} other problem(s)"
              + ("; scripts/check-layers.py --write writes the references' uses and users"
                 if any(p.startswith("reference: ") for p in problems) else ""))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
