#!/usr/bin/python3
"""Checks that every process-wide value of the desktop program is put back by the test reset.

  scripts/check-externs.py

Every non-const `extern` variable an app header declares (app/**/include/**.h) is either listed
in a ProcessValueDefaults of a source file of the header's module (core/ProcessValues.h), or named
in LEFT_OUT below with the reason. Printed: each value that is neither. Exit status 1 then. Names
in LEFT_OUT that no header declares any more are printed as notes only.
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Values whose objects own their state: a test resets them through the object, not to a start value.
LEFT_OUT = {
    "gCameraManager": "the camera manager object; its state is its own",
    "gFrameResultQueue": "a queue the capture fills and the GUI thread drains",
    "gImageQueue": "a queue the capture fills and the GUI thread drains",
    "soundsLoaded": "the voice player's readiness, set by its loading",
    "telemetryReady": "the telemetry's readiness, set by its start",
    "gShowWindowMessage": "the message id the window-message layer registered",
    "gUpdaterWindow": "the running updater's window, the update driver's",
    "gUpdaterPid": "the running updater's process, the update driver's",
}

EXTERN = re.compile(r'\bextern\s+(?!"C")([^;{}]*);')
DEFAULTS = re.compile(r"\bProcessValueDefaults\s+\w+\s*[{(]([^})]*)[})]")
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)


def modules():
    found = []
    with open(os.path.join(ROOT, "cmake", "layers.txt")) as f:
        for line in f:
            words = line.split("#", 1)[0].split()
            found += [w for w in words if not w.endswith(":")]
    return found


def module_of(rel, names):
    owners = [m for m in names if rel.startswith(m + "/")]
    return max(owners, key=len) if owners else None


def app_files():
    for top, dirs, files in os.walk(os.path.join(ROOT, "app")):
        dirs[:] = sorted(dirs)
        for name in sorted(files):
            yield os.path.relpath(os.path.join(top, name), ROOT)


def read(rel):
    with open(os.path.join(ROOT, rel), errors="replace") as f:
        return COMMENT.sub(lambda m: "\n" * m.group(0).count("\n"), f.read())


def declared(text):
    """(line, name) of each non-const variable an extern declaration names."""
    for m in EXTERN.finditer(text):
        declaration = re.sub(r"\s*\[[^\]]*\]\s*$", "", m.group(1).strip())
        name = re.search(r"([A-Za-z_]\w*)\s*$", declaration)
        if not name or declaration.endswith(")"):
            continue  # a function
        kind = declaration[:name.start()].strip()
        const = re.search(r"\bconst(expr)?$", kind) or (re.match(r"(const|constexpr)\b", kind) and "*" not in kind)
        if not const:
            yield text.count("\n", 0, m.start()) + 1, name.group(1)


def main():
    names = modules()
    registered = {}  # module -> names its sources register
    externs = []
    for rel in app_files():
        parts = rel.split("/")
        if rel.endswith((".cpp", ".cc")) and "tests" not in parts and "testing" not in parts:
            for m in DEFAULTS.finditer(read(rel)):
                registered.setdefault(module_of(rel, names), set()).update(
                    re.findall(r"(\w+)\s*(?:,|$)", m.group(1).strip()))
        elif rel.endswith(".h") and "include" in parts[:-1]:
            externs += [(rel, line, name) for line, name in declared(read(rel))]
    problems = [f"not reset for tests: {rel}:{line} {name}  [list it in a ProcessValueDefaults of "
                f"{module_of(rel, names)}, or in LEFT_OUT of scripts/check-externs.py with the reason]"
                for rel, line, name in externs
                if name not in LEFT_OUT and name not in registered.get(module_of(rel, names), set())]
    for name in sorted(set(LEFT_OUT) - {n for _, _, n in externs}):
        print(f"note: LEFT_OUT names {name}, which no app header declares", file=sys.stderr)
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
