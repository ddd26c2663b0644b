"""The strict thread checker run's sorting (scripts/tsan-reports.py): a race counts when one of its
accesses is made by code of the build; one whose both sides lie in outside libraries does not."""
import importlib.util
import os
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCRIPT = os.path.join(ROOT, "scripts", "tsan-reports.py")
spec = importlib.util.spec_from_file_location("tsan_reports", SCRIPT)
tsan_reports = importlib.util.module_from_spec(spec)
spec.loader.exec_module(tsan_reports)


def race(first, second, kind="data race"):
    """A report of two accesses, each given as its frames (function, module)."""
    lines = ["WARNING: ThreadSanitizer: %s (pid=4242)" % kind]
    for title, frames in (("  Write of size 8 at 0x7b0400000010 by thread T1:", first),
                          ("  Previous read of size 8 at 0x7b0400000010 by thread T2:", second)):
        lines.append(title)
        lines += ["    #%d %s <null> (%s+0x1a2b)" % (i, f, m) for i, (f, m) in enumerate(frames)]
        lines.append("")
    lines += ["  Thread T1 (tid=4243, running) created by main thread at:",
              "    #0 pthread_create <null> (libtsan.so.2+0x5ff5)",
              "    #1 main /work/app/Probe.cpp:10 (sanitizer_probe+0x1234)",
              "", "SUMMARY: ThreadSanitizer: %s" % kind]
    return lines


OURS = ("ModelLoader::run()", "sanitizer_probe")
OUR_LIBRARY = ("senzo::Registry::read()", "libsenzo_registry.so")
MEMCPY = ("memcpy", "libtsan.so.2")
FREE = ("free", "libtsan.so.2")
QT_COPY = ("QByteArray::QByteArray(char const*, int)", "libQt5Core.so.5")
QT_EVENT = ("QCoreApplication::notifyInternal2(QObject*, QEvent*)", "libQt5Core.so.5")
GLIB = ("g_main_context_dispatch", "libglib-2.0.so.0")

CASES = [
    ("two accesses of our code", race([OURS], [OURS]), True),
    ("our write, Qt's copy of it", race([OURS], [MEMCPY, QT_COPY, OURS]), True),
    ("a copy of ours, a free in Qt", race([MEMCPY, OUR_LIBRARY], [FREE, QT_EVENT, OURS]), True),
    ("Qt's hand-over: allocated and freed inside Qt and GLib", race([MEMCPY, QT_COPY, OURS], [FREE, QT_EVENT, GLIB]),
     False),
    ("a lock-order inversion inside Qt", race([QT_EVENT], [GLIB], "lock-order-inversion (potential deadlock)"), True),
]


class TsanReports(unittest.TestCase):
    def setUp(self):
        self.build = tempfile.TemporaryDirectory()
        for name in ("sanitizer_probe", "libsenzo_registry.so"):
            with open(os.path.join(self.build.name, name), "wb") as f:
                f.write(b"\x7fELF rest")
        with open(os.path.join(self.build.name, "libQt5Core.so.5"), "w") as f:
            f.write("not ours: no program")

    def tearDown(self):
        self.build.cleanup()

    def test_a_race_counts_when_our_code_makes_one_of_its_accesses(self):
        ours = tsan_reports.build_modules(self.build.name)
        self.assertEqual(ours, {"sanitizer_probe", "libsenzo_registry.so"})
        for what, report, counted in CASES:
            with self.subTest(what):
                self.assertEqual(tsan_reports.counts(report, ours), counted)

    def test_the_script_prints_what_counts_and_fails_on_it(self):
        separator = "=================="
        logs = os.path.join(self.build.name, "tsan.4242")
        for chosen, code in (([c for c in CASES if not c[2]], 0), (CASES, 1)):
            with open(logs, "w") as f:
                for _, report, _ in chosen:
                    f.write("\n".join([separator] + report + [separator]) + "\n")
            with self.subTest(reports=len(chosen)):
                result = subprocess.run([sys.executable, SCRIPT, self.build.name, logs], capture_output=True,
                                        text=True)
                self.assertEqual(result.returncode, code, result.stdout + result.stderr)
                counted = sum(1 for c in chosen if c[2])
                self.assertIn("%d report(s) of our code, %d with both sides in outside libraries"
                              % (counted, len(chosen) - counted), result.stderr)
                self.assertEqual(result.stdout.count("WARNING: ThreadSanitizer:"), counted)


if __name__ == "__main__":
    unittest.main()
