"""A bound a test sets on how long something may take stretches with the suite's time scale
(testing/TimeScale.h, testing/README.md#time-limits): a slow machine makes a test slower, not red.

In the tests and the test support, a deadline written by hand (now() + a time) goes through
scaled(), and so does a time of a second or more handed to a wait of the code under test or of Qt
or the standard library. The test support's own waits (within, pumpUntil, HostPeer, ...) stretch
themselves and take what an idle machine needs. A line that says "not a bound" (a span to measure
in, a pace) is left as it is.

A test ends itself at its own limit (testing/src/TestLimit.cpp): the TIMEOUT senzo_test gives it, for
an idle machine, stretched by the same time scale as its waits; CTest's time-out lies past the most
that scale reaches. So each wait a test sets must be shorter than its test's limit, or a wait that
runs out could never say so before the test is ended. SENZO_BUILD_DIR names the build whose tests'
time-outs are checked.
"""
import os
import re
import subprocess
import unittest

from build_tests import ROOT, cache_value, property_of, shown_tests, time_limit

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


# The waits a test sets: the test support's and the tests' own helpers that stretch themselves, and
# any bound handed on through scaled().
WAIT_CALL = re.compile(r"\b(scaled|within|reapChildWithin|endedWithin|pumpUntil|settle|ask|readLine|waitExit|waitFor\w*"
                       r"|waitSeen|eventually|until|quit|runX)\s*\(")
CONSTANT = re.compile(r"\b(k[A-Z]\w*)\s*=\s*([^;]*);")
DEFAULT_LIMIT_S = 120


def waits_of(text):
    """(line number, line, milliseconds) of each wait of a second or more the text sets, a named
    constant of the text (kName = 30s) read as its value."""
    constants = {}
    for m in CONSTANT.finditer(text):
        found = long_durations(m.group(2))
        if found:
            constants[m.group(1)] = max(found)
    waits = []
    for number, line in enumerate(text.splitlines(), 1):
        if "not a bound" in line:
            continue
        code = line.split("//")[0]
        call = WAIT_CALL.search(code)
        if not call:
            continue
        rest = code[call.start():]
        found = long_durations(rest) + [ms for name, ms in constants.items() if re.search(r"\b%s\b" % name, rest)]
        if found:
            waits.append((number, line.strip(), max(found)))
    return waits


def outlasting_waits(text, limit_s):
    """(line number, line) of each wait that is not shorter than the test's limit."""
    return [(n, line) for n, line, ms in waits_of(text) if ms >= limit_s * 1000]


def cmake_calls(text, name):
    """The argument words of each call of the CMake function `name` in the text."""
    calls = []
    for m in re.finditer(r"^\s*%s\(" % name, text, re.M):
        depth, i = 1, m.end()
        while i < len(text) and depth:
            depth += {"(": 1, ")": -1}.get(text[i], 0)
            i += 1
        body = re.sub(r"#[^\n]*", "", text[m.end():i - 1])
        calls.append(body.split())
    return calls


def test_limits():
    """Each test source's limit in seconds, the least of the senzo_test programs that build it; a
    header in a tests/ folder gets the least of its folder's."""
    limits = {}
    for path in subprocess.run(["git", "ls-files", "*CMakeLists.txt"], cwd=ROOT, capture_output=True, text=True,
                               check=True).stdout.split():
        folder = os.path.dirname(path)
        with open(os.path.join(ROOT, path)) as f:
            calls = cmake_calls(f.read(), "senzo_test")
        for words in calls:
            limit = int(words[words.index("TIMEOUT") + 1]) if "TIMEOUT" in words else DEFAULT_LIMIT_S
            sources = []
            if "SOURCES" in words:
                for word in words[words.index("SOURCES") + 1:]:
                    if word.isupper():
                        break
                    sources.append(os.path.normpath(os.path.join(folder, word)))
            for source in sources:
                limits[source] = min(limit, limits.get(source, limit))
                header_folder = os.path.dirname(source)
                limits[header_folder] = min(limit, limits.get(header_folder, limit))
    return limits


def limit_of(path, limits):
    if path in limits:
        return limits[path]
    return limits.get(os.path.dirname(path), DEFAULT_LIMIT_S)


def timeout_faults(tests, build_scale, most_load_scale):
    """The tests whose CTest time-out does not lie past their own limit at the top of the time
    scale: those would be killed as a bare time-out before they could say why."""
    faults = []
    for test in tests:
        limit = time_limit(test)
        if limit is None:
            continue
        if float(property_of(test, "TIMEOUT") or 0) <= int(limit) * build_scale * most_load_scale:
            faults.append(test["name"])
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

    def test_the_check_finds_each_wait_that_outlasts_its_tests_limit(self):
        planted = "\n".join([
            "constexpr auto kStartDeadline = 150s;",
            "    const std::string answer = peer->ask(\"cycles 40\", 130s);",
            "    ASSERT_TRUE(senzo::testing::within(std::chrono::seconds(200), [&] { return done; }));",
            "    EXPECT_TRUE(program.waitExit(kStartDeadline));",
            "    cv.wait_for(lock, senzo::testing::scaled(std::chrono::minutes(2)));",
            "    const std::string answer = peer->ask(\"cycles 40\", 90s);",
            "    ASSERT_TRUE(senzo::testing::pumpUntil(allFired, std::chrono::seconds(30)));",
            "    EXPECT_TRUE(summary.occurred(t0 + 300s));",
            "    std::this_thread::sleep_for(std::chrono::milliseconds(500));",
        ])
        self.assertEqual([n for n, _ in outlasting_waits(planted, 120)], [2, 3, 4, 5])
        # The same waits in a test of a shorter limit.
        self.assertEqual([n for n, _ in outlasting_waits(planted, 60)], [2, 3, 4, 5, 6])

    def test_the_check_finds_a_ctest_time_out_within_the_scale(self):
        def test(name, timeout, limit):
            return {"name": name, "properties": [{"name": "TIMEOUT", "value": timeout},
                                                 {"name": "ENVIRONMENT", "value": ["SENZO_TEST_TIME_LIMIT=%d" % limit]}]}
        planted = [test("fixed", 120, 120), test("the top of the scale", 960, 120), test("past it", 1080, 120),
                   test("sanitizer build's time-out in a plain build", 480, 120), {"name": "not ours", "properties": []}]
        self.assertEqual(timeout_faults(planted, 1, 8), ["fixed", "the top of the scale",
                                                         "sanitizer build's time-out in a plain build"])

    def test_every_wait_is_shorter_than_its_tests_limit(self):
        limits = test_limits()
        self.assertIn("platform/winmsg/tests/WinMsgTest.cpp", limits)
        for path in test_files():
            with open(os.path.join(ROOT, path), errors="replace") as f:
                faults = outlasting_waits(f.read(), limit_of(path, limits))
            with self.subTest(path=path, limit=limit_of(path, limits)):
                self.assertEqual(faults, [])

    def test_every_test_ends_itself_before_its_ctest_time_out(self):
        scale = int(cache_value("SENZO_TEST_TIME_SCALE"))
        most = int(cache_value("SENZO_TEST_MOST_LOAD_SCALE"))
        tests = shown_tests()
        self.assertEqual(timeout_faults(tests, scale, most), [])
        limited = [t for t in tests if time_limit(t) is not None]
        self.assertGreater(len(limited), 100)

    def test_every_bound_in_the_tests_stretches_with_the_time_scale(self):
        for path in test_files():
            with open(os.path.join(ROOT, path), errors="replace") as f:
                faults = unscaled_waits(path, f.read())
            with self.subTest(path=path):
                self.assertEqual(faults, [])


if __name__ == "__main__":
    unittest.main()
