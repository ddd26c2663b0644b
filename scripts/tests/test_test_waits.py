"""A bound a test sets on how long something may take stretches with the suite's time scale
(testing/TimeScale.h, testing/README.md#time-limits): a slow machine makes a test slower, not red.

In the tests and the test support, a deadline written by hand (now() + a time) goes through
scaled(), and so does a time of a second or more handed to a wait of the code under test or of Qt
or the standard library. The test support's own waits (within, pumpUntil, HostPeer, ...) stretch
themselves and take what an idle machine needs. A line that says "not a bound" (a span to measure
in, a pace) is left as it is.
"""
import os
import re
import subprocess
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

HAND_DEADLINE = re.compile(r"::now\(\)\s*\+(?!\s*(senzo::testing::)?scaled\()")
WAITS = re.compile(r"\b(waitForFinished|waitForStarted|waitForReadyRead|wait_for|wait_until|readFirstLine|readOnce"
                   r"|runAndCollect|errorText)\s*\(")
DURATION = re.compile(r"\b(\d+)(ms|s|min)\b|\b(seconds|milliseconds|minutes)\((\d+)\)")
QT_WAITS = re.compile(r"\b(waitForFinished|waitForStarted|waitForReadyRead|waitSeen)\((\d+)\)")
TO_MS = {"ms": 1, "s": 1000, "min": 60000, "milliseconds": 1, "seconds": 1000, "minutes": 60000}


def test_files():
    listed = subprocess.run(["git", "ls-files"], cwd=ROOT, capture_output=True, text=True, check=True).stdout
    return [f for f in listed.split() if f.endswith((".cpp", ".h")) and re.search(r"(^|/)(tests|testing)/", f)]


def long_durations(text):
    """The times of a second or more written in the text, in milliseconds."""
    found = []
    for m in DURATION.finditer(text):
        number, unit = (m.group(1), m.group(2)) if m.group(1) else (m.group(4), m.group(3))
        found.append(int(number) * TO_MS[unit])
    return [ms for ms in found if ms >= 1000]


def unscaled_waits(path, text):
    """(line number, line) of every bound in the text that does not stretch with the time scale."""
    faults = []
    for number, line in enumerate(text.splitlines(), 1):
        if "not a bound" in line:
            continue
        code = line.split("//")[0]
        if HAND_DEADLINE.search(code):
            faults.append((number, line.strip()))
            continue
        call = WAITS.search(code)
        if call and "scaled(" not in code and long_durations(code[call.end():]):
            faults.append((number, line.strip()))
            continue
        qt = QT_WAITS.search(code)
        if qt and int(qt.group(2)) >= 1000:
            faults.append((number, line.strip()))
    return faults


class TestWaits(unittest.TestCase):
    def test_the_check_finds_each_form_and_passes_stretched_ones(self):
        planted = "\n".join([
            "const auto end = std::chrono::steady_clock::now() + 10s;",
            "auto r = platform::runAndCollect(argv, 5000ms, 4096);",
            "EXPECT_TRUE(child->readFirstLine(std::chrono::seconds(10)));",
            "launch.waitForFinished(10000);",
            "opening.wait_for(std::chrono::seconds(5));",
            "ASSERT_TRUE(thread.waitSeen(10000));",
            "const auto end = std::chrono::steady_clock::now() + senzo::testing::scaled(10s);",
            "auto r = platform::runAndCollect(argv, senzo::testing::scaled(5000ms), 4096);",
            "EXPECT_FALSE(silent->readFirstLine(200ms));",
            "const auto end = Clock::now() + d;  // a span to measure in, not a bound",
            "ASSERT_TRUE(within(10s, [] { return done(); }));",
        ])
        self.assertEqual([n for n, _ in unscaled_waits("planted.cpp", planted)], [1, 2, 3, 4, 5, 6])

    def test_every_bound_in_the_tests_stretches_with_the_time_scale(self):
        for path in test_files():
            with open(os.path.join(ROOT, path), errors="replace") as f:
                faults = unscaled_waits(path, f.read())
            with self.subTest(path=path):
                self.assertEqual(faults, [])


if __name__ == "__main__":
    unittest.main()
