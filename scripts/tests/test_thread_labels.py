"""The label "threads" puts a test into the thread checker's run (scripts/sanitize.sh tsan -L threads);
a test that starts a thread without it fails in the normal run.

The isolating launcher (testing/isolated-run.sh) preloads the thread check (testing/src/ThreadCheck.c)
into every test that senzo_test (cmake/Senzo.cmake) gave no label "threads", through the environment
variable SENZO_THREAD_CHECK, and fails the test when a program of the build starts a thread in it,
naming what started it. Here: planted starts (build/tests/thread_start_probe) through the launcher with
and without the check, and every test of the build under the check or labelled. SENZO_BUILD_DIR names
the build folder.
"""
import os
import subprocess
import unittest

from build_tests import BUILD, ROOT, cache_value, property_of, shown_tests, time_limit

LAUNCHER = os.path.join(ROOT, "testing", "isolated-run.sh")
PROBE = os.path.join(BUILD, "tests", "thread_start_probe")
CHECK = os.path.join(BUILD, "tests", "libsenzo_thread_check.so")


def sanitizer_build():
    return bool(cache_value("SENZO_SANITIZE"))


def run_probe(args, checked):
    env = {k: v for k, v in os.environ.items() if k not in ("SENZO_THREAD_CHECK", "LD_PRELOAD")}
    if checked:
        env["SENZO_THREAD_CHECK"] = CHECK
    return subprocess.run([LAUNCHER, PROBE] + args, env=env, capture_output=True, text=True, timeout=120)


@unittest.skipIf(sanitizer_build(), "the thread check belongs to the normal run")
class ThreadCheck(unittest.TestCase):
    # way, arguments, the function of the probe the report names as the starter (None: our code
    # starts no thread)
    WAYS = [
        ("a std::thread made in a vector", ["vector"], "startThroughVector"),
        ("std::async, its start in the C++ library's header", ["async"], "startThroughAsync"),
        ("a QThread subclass started", ["qthread"], "startThroughQThread"),
        ("a library starting one for its caller", ["pool"], "startThroughPool"),
        ("QtConcurrent::run", ["concurrent"], "startThroughConcurrent"),
        ("a program of the build the test starts", ["child", "vector"], "startThroughVector"),
        # Qt's picture conversion leaves the pool's threads waiting: work handed to them starts none.
        ("work on the pool's waiting threads", ["picture", "pool"], "startThroughPool"),
        ("a QRunnable on the pool's waiting threads", ["picture", "trystart"], "startThroughTryStart"),
        ("QtConcurrent::run on the pool's waiting threads", ["picture", "concurrent"], "startThroughConcurrent"),
        ("the same in a program of the build", ["child", "picture", "pool"], "startThroughPool"),
        ("no thread", ["none"], None),
        ("a program from outside the build", ["outside"], None),
        ("a library's own threads within one call", ["picture"], None),
        ("a library's own threads within one call, twice", ["picture", "picture"], None),
    ]

    def test_a_thread_started_without_the_label_fails_and_names_its_starter(self):
        for what, args, starter in self.WAYS:
            with self.subTest(what):
                result = run_probe(args, checked=True)
                if starter:
                    self.assertNotEqual(result.returncode, 0, result.stderr)
                    self.assertIn('without the label "threads"', result.stderr)
                    self.assertRegex(result.stderr, r"Started by: .*%s.* at .*ThreadStartProbe\.cpp:\d+" % starter)
                else:
                    self.assertEqual(result.returncode, 0, result.stderr)
                    self.assertNotIn("thread check:", result.stderr)

    def test_with_the_label_the_same_threads_pass(self):
        for what, args, _ in self.WAYS:
            with self.subTest(what):
                result = run_probe(args, checked=False)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertNotIn("thread check:", result.stderr)

    def test_every_test_is_labelled_or_checked(self):
        checked, labelled = 0, 0
        for test in shown_tests():
            if time_limit(test) is None:
                continue  # not a test of senzo_test
            env = property_of(test, "ENVIRONMENT")
            with self.subTest(test["name"]):
                if "threads" in property_of(test, "LABELS"):
                    labelled += 1
                    self.assertNotIn("SENZO_THREAD_CHECK=" + CHECK, env)
                else:
                    checked += 1
                    self.assertIn("SENZO_THREAD_CHECK=" + CHECK, env)
                    self.assertEqual(os.path.abspath(test["command"][0]), LAUNCHER)
        self.assertGreater(checked, 0)
        self.assertGreater(labelled, 0)
        self.assertTrue(os.path.exists(CHECK))


if __name__ == "__main__":
    unittest.main()
