#!/usr/bin/python3
"""Checks the includes and links between our modules against the layers of cmake/layers.txt.

  scripts/check-layers.py [path...]

Include edges: every '#include "..."', '#include <...>' and '#include_next' of a C/C++ source and
every custom-widget <header> of a designer form, resolved to the module holding the header (through
the include folders the CMakeLists files declare, and every include/ folder). Link edges:
target_link_libraries, link_libraries, senzo_test LIBS, the LINK_LIBRARIES properties
(set_property, set_target_properties) and $<TARGET_OBJECTS:...> (add_library, add_executable,
target_sources) between targets the tree defines, also inside generator expressions and in the
bodies of the tree's own functions (its CMakeLists files' and cmake/*.cmake's) at each call.
Printed: an edge that runs up a layer, an edge into build-time code from anything but a test, an
edge into test support from anything but a test, test support or a benchmark, a link through a variable of the tree that the check cannot resolve in the file, a circle between
modules of one layer, and a SENZO_MODULES or senzo_add_subfolders list out of layer order. With paths,
only edges that start under one of them count. Exit status 1 when anything is printed.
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
        self.targets = {}          # name -> (module, is a test)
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
                    self.targets[args[0]] = self.targets.get(args[-1], (module, False))
                    continue
                sources = [a for a in args[1:] if a not in CMAKE_KEYWORDS]
                own = [s for s in sources if not s.startswith("$<")]
                # Sources name their path from the folder of the CMakeLists.txt that lists them.
                here = os.path.dirname(rel)
                self.targets[args[0]] = (module, bool(own) and all(
                    is_test_path(os.path.relpath(os.path.join(ROOT, here, s), ROOT)) for s in own))
                for s in sources:
                    for t in re.findall(r"\$<TARGET_OBJECTS:([^>]+)>", s):
                        link(args[0], t)
            elif name == "target_sources":
                for s in args[1:]:
                    for t in re.findall(r"\$<TARGET_OBJECTS:([^>]+)>", s):
                        link(args[0], t)
            elif name == "senzo_test":
                self.targets[args[0]] = (module, True)
                for lib in values_after(args, "LIBS", {"SOURCES", "LABELS", "RESOURCE_LOCK", "DEPENDS", "TIMEOUT"}):
                    link(args[0], lib)
            elif name == "senzo_model_library":
                core = values_after(args, "CORE", {"CORE_SOURCES", "EXPORTS"})
                for t in [args[0], args[0] + "_demo", "Senzo::" + args[0], "Senzo::" + args[0] + "_demo"] + core:
                    self.targets[t] = (module, False)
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
    headers = {}  # the text of an include -> modules holding such a header
    for rel in files:
        for root in build.include_roots:
            if rel.startswith(root + "/"):
                headers.setdefault(rel[len(root) + 1:], set()).add(module_of(rel))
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
                    owners = {module_of(beside)} if quoted and not following and \
                        os.path.exists(os.path.join(ROOT, beside)) else set(headers.get(included, set()))
                    if following:  # the next header of that name: another module's, never the file itself
                        owners.discard(source)
                    if source not in owners:
                        for owner in sorted(o for o in owners if o):
                            yield "include", source, owner, is_test_path(rel), f"{rel}:{number} includes {included}"


def link_edges(build):
    for rel, target, module, item in build.links:
        for name in linked_names(item):
            if name in build.targets:
                source, is_test = build.targets.get(target, (module, is_test_path(rel)))
                yield "link", source, build.targets[name][0], is_test, f"{rel}: {target} links {name}"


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


def main(scopes):
    files, build, problems = read_tree()
    edges = list(include_edges(files, build, problems)) + list(link_edges(build))
    wrong, sideways = [], {}
    for kind, source, target, is_test, text in edges:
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
    for p in problems:
        print(p)
    if problems:
        print(f"{len(set(wrong))} wrong edge(s), {len(problems) - len(set(wrong))} other problem(s)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
