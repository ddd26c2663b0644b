#!/usr/bin/python3
"""Sorts the thread checker's reports of the strict run (scripts/sanitize.sh tsan-strict).

  scripts/tsan-reports.py <build folder> <report file>...

The strict run sees the memory that calls from libraries we do not build touch (memcpy, free and
their kin called from Qt, GLib, libdbus, the C++ library), and so the hand-overs those libraries
order under locks and atomics the checker cannot see: a block allocated in one thread and freed in
another, both inside Qt; a reference count dropped in our code by Qt's inline functions and the
block freed by Qt on its D-Bus thread. A report counts when one of its stacks (an access of a race,
a lock taken in a lock-order cycle, a call in a signal handler) is our code's: the first frame of
the stack below the checker's own (an interceptor) lies in a program or library of the build, in
a source of ours, not in a header of a library that the compiler wrote into our code (/usr/...).
The C++ library's and the compiler's headers are the exception: their templates (std::copy,
std::fill) do to the memory their caller names what the caller asks, and keep no hand-over of
their own in a part the checker does not see, so their frames in our code pass the question to
the frame below them. Another library's header (Qt's reference counts, an event's type) keeps its
library's own books, which the library orders where the checker cannot see. The other reports are
the libraries' to order, and only counted. Prints each report that counts and the number of the
others; exit status 1 when any counts.
"""
import os
import re
import sys

# A stack's heading line that says where something came from, not what the report is about.
# Stacks that tell where a thing came from, not who touched it: a thread's start, a block's
# allocation, and the checker's note of a sleep that may have ordered the accesses by chance.
ORIGIN = re.compile(r"created (by|at)|allocated by|^  Location is|^  As if synchronized via sleep")
FRAME = re.compile(r"^\s+#\d+ (?P<function>.*?) (?P<source>\S+) \((?P<module>[^()\s]+)\+0x[0-9a-f]+\)\s*$")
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


def stacks_of(report):
    """The stacks a report is about, each as its frames (function, source, module)."""
    stacks, current = [], None
    for line in report:
        m = FRAME.match(line)
        if m:
            if current is not None:
                current.append((m.group("function"), m.group("source"), os.path.basename(m.group("module"))))
            continue
        if line.strip():
            current = None if ORIGIN.search(line) else []
            if current is not None:
                stacks.append(current)
    return [s for s in stacks if s]


ALLOCATION = re.compile(r"^(operator new|malloc|calloc|realloc|memalign|aligned_alloc|posix_memalign|valloc)\b")
# The C++ library's headers and the compiler's own (intrinsics).
TOOL_HEADERS = ("/usr/include/c++/", "/usr/lib/gcc/")


def made_by_us(stack, ours):
    """Whether the stack's first frame below the checker's interceptors, and below the C++
    library's headers written into our code, is code of ours. A block's allocation is no access:
    the checker takes it as a write to say the memory is new, so a race with it tells that the
    block went to another thread, and whose hand-over that was is the other side's to say."""
    if stack and ALLOCATION.match(stack[0][0]):
        return False
    for _, source, module in stack:
        if module.startswith("libtsan") or (module in ours and source.startswith(TOOL_HEADERS)):
            continue
        return module in ours and not source.startswith("/usr/")
    return False


def counts(report, ours):
    return any(made_by_us(stack, ours) for stack in stacks_of(report))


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
    print("tsan-reports: %d report(s) of our code, %d of outside libraries alone" % (len(kept), passed),
          file=sys.stderr)
    return 1 if kept else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
