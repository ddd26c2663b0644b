"""The strict thread checker run's sorting (scripts/tsan-reports.py): a report counts when one of its
stacks (an access, a lock taken, a call in a signal handler) is made by our code; one whose stacks
all lie in outside libraries, or in their headers written into our code, does not."""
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


def frames(stack):
    return ["    #%d %s %s (%s+0x1a2b)" % (i, f[0], f[2] if len(f) > 2 else "<null>", f[1]) for i, f in enumerate(stack)]


def race(first, second):
    """A data race of two accesses, each given as its frames (function, module[, source])."""
    lines = ["WARNING: ThreadSanitizer: data race (pid=4242)", "  Write of size 8 at 0x7b0400000010 by thread T1:"]
    lines += frames(first) + ["", "  Previous read of size 8 at 0x7b0400000010 by thread T2:"] + frames(second)
    lines += ["", "  Location is heap block of size 64 at 0x7b0400000000 allocated by main thread:"]
    lines += frames([MALLOC, OURS]) + ["", "  Thread T1 (tid=4243, running) created by main thread at:"]
    lines += frames([("pthread_create", "libtsan.so.2"), OURS]) + ["", "SUMMARY: ThreadSanitizer: data race"]
    return lines


def slept(report):
    """The report with the checker's note that a sleep of our code may have ordered the accesses."""
    note = ["", "  As if synchronized via sleep:"] + frames([("nanosleep", "libtsan.so.2"), SLEEP, OURS])
    return report[:-2] + note + report[-2:]


def cycle(first, second):
    """A lock-order cycle of two locks, each taken where the frames say."""
    lines = ["WARNING: ThreadSanitizer: lock-order-inversion (potential deadlock) (pid=4242)",
             "  Cycle in lock order graph: M1 (0x7b0c0002f0d0) => M2 (0x7b0c0002f8e0) => M1", "",
             "  Mutex M2 acquired here while holding mutex M1 in thread T2:"] + frames([LOCK] + first)
    lines += ["", "  Mutex M1 acquired here while holding mutex M2 in thread T2:"] + frames([LOCK] + second)
    lines += ["", "  Mutex M1 (0x7b0c0002f0d0) created at:"] + frames([LOCK, OURS])
    return lines + ["", "SUMMARY: ThreadSanitizer: lock-order-inversion (potential deadlock)"]


def signal_unsafe(stack):
    return ["WARNING: ThreadSanitizer: signal-unsafe call inside of a signal (pid=4242)"] + frames([FREE] + stack) + [
        "", "SUMMARY: ThreadSanitizer: signal-unsafe call inside of a signal"]


OURS = ("ModelLoader::run()", "sanitizer_probe", "../testing/tests/SanitizerProbe.cpp:40")
OUR_LIBRARY = ("senzo::Registry::read()", "libsenzo_registry.so", "../platform/registry/src/Registry.cpp:12")
QT_INLINE = ("QtPrivate::RefCount::deref()", "TorvexSenzo", "/usr/include/x86_64-linux-gnu/qt5/QtCore/qrefcount.h:73")
MEMCPY = ("memcpy", "libtsan.so.2")
FREE = ("free", "libtsan.so.2")
MALLOC = ("malloc", "libtsan.so.2")
LOCK = ("pthread_mutex_lock", "libtsan.so.2")
NEW = ("operator new(unsigned long)", "libtsan.so.2")
QT_EVENT_TYPE = ("QEvent::type() const", "update_e2e_host", "/usr/include/x86_64-linux-gnu/qt5/QtCore/qcoreevent.h:301")
QT_COPY = ("QByteArray::QByteArray(char const*, int)", "libQt5Core.so.5")
QT_APPEND = ("QByteArray::append(char const*, int)", "libQt5Core.so.5")
MEMMOVE = ("memmove", "libtsan.so.2")
SLEEP = ("std::this_thread::sleep_for(std::chrono::duration<long, std::ratio<1l, 1000l> > const&)", "sanitizer_probe",
         "/usr/include/c++/12/bits/this_thread_sleep.h:82")
# std::copy written into our code, its frames in the C++ library's header.
STD_COPY = [("std::__copy_move<false, true, std::random_access_iterator_tag>::__copy_m<char>(char const*, char const*, "
             "char*)", "sanitizer_probe", "/usr/include/c++/12/bits/stl_algobase.h:431"),
            ("std::copy<char const*, char*>(char const*, char const*, char*)", "sanitizer_probe",
             "/usr/include/c++/12/bits/stl_algobase.h:620")]
QT_EVENT = ("QCoreApplication::notifyInternal2(QObject*, QEvent*)", "libQt5Core.so.5")
GLIB = ("g_main_context_dispatch", "libglib-2.0.so.0")
DBUS = ("dbus_connection_close", "libdbus-1.so.3")
LIBC = ("_dlerror_run", "libc.so.6", "dlfcn/dlerror.c:127")

CASES = [
    ("two accesses of our code", race([OURS], [OURS]), True),
    ("our copy into a buffer, Qt's copy of it", race([MEMCPY, OURS], [MEMCPY, QT_COPY, OURS]), True),
    ("a read of our library, a free in Qt", race([OUR_LIBRARY], [FREE, QT_EVENT, OURS]), True),
    ("Qt's hand-over: allocated and freed inside Qt and GLib", race([MEMCPY, QT_COPY, OURS], [FREE, QT_EVENT, GLIB]),
     False),
    ("Qt's reference count dropped by its header in our code, the block freed by Qt",
     race([FREE, QT_EVENT], [QT_INLINE, OURS]), False),
    ("an event of ours posted through Qt and read by Qt's header on the other thread",
     race([QT_EVENT_TYPE, OURS], [NEW, OURS]), False),
    ("a block of ours handed to another thread of ours with nothing ordering it", race([OURS], [NEW, OURS]), True),
    ("our std::copy into a buffer, Qt's append of it", race([MEMMOVE] + STD_COPY + [OURS], [MEMCPY, QT_APPEND, OURS]),
     True),
    ("the same copy without the interceptor's frame", race(STD_COPY + [OURS], [MEMCPY, QT_APPEND, GLIB]), True),
    ("the C++ library's header in our code, called by Qt, and Qt's hand-over",
     race([MEMMOVE] + STD_COPY + [QT_EVENT], [FREE, QT_EVENT, GLIB]), False),
    ("Qt's hand-over, with a sleep of ours noted as what may have ordered it",
     slept(race([MEMCPY, QT_COPY, GLIB], [FREE, QT_EVENT, GLIB])), False),
    ("two accesses of our code, with a sleep of ours noted", slept(race([OURS], [OURS])), True),
    ("a lock-order cycle inside libdbus", cycle([DBUS], [DBUS, OURS]), False),
    ("a lock-order cycle of our locks", cycle([OURS], [OUR_LIBRARY]), True),
    ("a call in a signal handler of ours", signal_unsafe([OURS]), True),
    ("a call of the C library in a signal handler", signal_unsafe([LIBC, OURS]), False),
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
                self.assertIn("%d report(s) of our code, %d of outside libraries alone"
                              % (counted, len(chosen) - counted), result.stderr)
                self.assertEqual(result.stdout.count("WARNING: ThreadSanitizer:"), counted)


if __name__ == "__main__":
    unittest.main()
