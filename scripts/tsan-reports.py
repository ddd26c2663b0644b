#!/usr/bin/python3
"""Sorts the thread checker's reports of the strict run (scripts/sanitize.sh tsan-strict).

  scripts/tsan-reports.py <build folder> <report file>...

The strict run sees the memory that calls from libraries we do not build touch (memcpy, free and
their kin called from Qt, GLib, libdbus, the C++ library), and so the hand-overs those libraries
order under locks the checker cannot see: a block allocated in one thread and freed in another,
both inside Qt. A data race counts when one of its two accesses is made by our code: the first
frame of its stack below the checker's own (an interceptor) lies in a program or library of the
build. A race whose both sides lie in outside libraries is theirs to order, and only counted. Any
other kind of report (a lock-order inversion, a thread leak, an unsafe call in a signal handler)
counts. Prints each report that counts and the number of the others; exit status 1 when any counts.
"""
import os
import re
import sys

ACCESS = re.compile(r"^  (Previous )?(atomic )?(read|write)\b", re.I)
FRAME = re.compile(r"^\s+#\d+ .*\((?P<module>[^()\s]+)\+0x[0-9a-f]+\)\s*$")
SEPARATOR = "=================="


def build_modules(build):
    """The file names of the programs and libraries of the build."""
    names = set()
    for folder, _, files in os.walk(build):
        if "CMakeFiles" in folder.split(os.sep):
            continue
        for name in files:
            path = os.path.join(folder, name)
            try:
                with open(path, "rb") as f:
                    if f.read(4) == b"\x7fELF":
                        names.add(name)
            except OSError:
                pass
    return names


def reports_of(text):
    """The reports in a log's text, each as its lines (the checker writes a line of "=" around each)."""
    chunks, current = [], []
    for line in text.splitlines():
        if line.startswith(SEPARATOR):
            chunks.append(current)
            current = []
        else:
            current.append(line)
    chunks.append(current)
    return [c for c in chunks if any(line.startswith("WARNING: ThreadSanitizer:") for line in c)]


def access_modules(report):
    """For each access of a data race, the module whose code made it."""
    modules, in_access, decided = [], False, False
    for line in report:
        if ACCESS.match(line):
            in_access, decided = True, False
            continue
        if not in_access:
            continue
        m = FRAME.match(line)
        if not m:
            if not line.strip():
                in_access = False
            continue
        module = os.path.basename(m.group("module"))
        if not decided and not module.startswith("libtsan"):
            modules.append(module)
            decided = True
    return modules


def counts(report, ours):
    if not any("WARNING: ThreadSanitizer: data race" in line for line in report):
        return True
    return any(module in ours for module in access_modules(report))


def main(argv):
    if len(argv) < 2:
        sys.exit(__doc__)
    ours = build_modules(argv[1])
    kept, passed = [], 0
    for path in argv[2:]:
        with open(path, errors="replace") as f:
            for report in reports_of(f.read()):
                if counts(report, ours):
                    kept.append((path, report))
                else:
                    passed += 1
    for path, report in kept:
        print("==== %s\n%s\n%s\n%s" % (path, SEPARATOR, "\n".join(report), SEPARATOR))
    print("tsan-reports: %d report(s) of our code, %d with both sides in outside libraries" % (len(kept), passed),
          file=sys.stderr)
    return 1 if kept else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
