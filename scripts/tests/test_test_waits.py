"""A bound a test sets on how long something may take stretches with the suite's time scale
(testing/TimeScale.h, testing/README.md#time-limits): a slow machine makes a test slower, not red.

In the tests and the test support, a deadline written by hand (now() + a time) goes through
scaled(), and so does a time of a second or more handed to a wait of the code under test or of Qt
or the standard library. The test support's own waits (within, pumpUntil, HostPeer, ...) stretch
themselves and take what an idle machine needs. A call that says "not a bound" on one of its lines
(a span to measure in, a pace, a wait without end) is left as it is.

A test ends itself at its own limit (testing/src/TestLimit.cpp): the TIMEOUT senzo_test gives it, for
an idle machine, stretched by the same time scale as its waits; CTest's time-out lies past the most
that scale reaches. So each wait a test sets must be shorter than its test's limit, or a wait that
runs out could never say so before the test is ended; so must each pause it takes whole
(sleep_for, QTest::qWait). SENZO_BUILD_DIR names the build whose tests' time-outs are checked.

Calls are read as the compiler reads them: across lines, without comments and texts, a time in any
unit up to hours, and a named constant of the file as its value, a plain number in the unit the
call or a unit's parentheses give it.
"""
import os
import re
import subprocess
import unittest

from build_tests import ROOT, cache_value, property_of, shown_tests, time_limit

HAND_DEADLINE = re.compile(r"::now\(\)\s*\+(?!\s*(senzo::testing::)?scaled\()")
WAITS = re.compile(r"\b(waitForFinished|waitForStarted|waitForReadyRead|wait_for|wait_until|readFirstLine|readOnce"
                   r"|runAndCollect|errorText)\s*\(")
# Bounds whose last argument is a time in milliseconds as a plain number (Qt's, SeenThread's), and
# with them Qt's pause, which a test takes whole: no bound, but one past the test's limit ends it.
MS_BOUNDS = re.compile(r"\b(waitForFinished|waitForStarted|waitForReadyRead|waitSeen|qWaitFor)\s*\(")
MS_WAITS = re.compile(r"\b(waitForFinished|waitForStarted|waitForReadyRead|waitSeen|qWaitFor|qWait)\s*\(")
NUMBER = r"(\d+(?:\.\d+)?|k[A-Z]\w*)"
DURATION = re.compile(r"\b(\d+(?:\.\d+)?)(ms|s|min|h)\b|\b(seconds|milliseconds|minutes|hours)\(\s*" + NUMBER + r"\s*\)")
TO_MS = {"ms": 1, "s": 1000, "min": 60000, "h": 3600000, "milliseconds": 1, "seconds": 1000, "minutes": 60000,
         "hours": 3600000}
CONSTANT = re.compile(r"\b(k[A-Z]\w*)\s*(?:=\s*([^;{}]*);|\{([^;{}]*)\};)")
NOT_A_BOUND = "not a bound"


def test_files():
    listed = subprocess.run(["git", "ls-files"], cwd=ROOT, capture_output=True, text=True, check=True).stdout
    return [f for f in listed.split() if f.endswith((".cpp", ".h")) and re.search(r"(^|/)(tests|testing)/", f)]


def code_of(text):
    """The text with its comments and the insides of its string and character literals blanked,
    each line where it was, so that a call is read across lines without the words around it."""
    out, i, n = [], 0, len(text)
    while i < n:
        two = text[i:i + 2]
        if two == "//":
            end = text.find("\n", i)
            end = n if end < 0 else end
        elif two == "/*":
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
        elif text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            open_paren = text.find("(", i)
            delimiter = text[i + 2:open_paren]
            end = text.find(")" + delimiter + '"', open_paren)
            end = n if end < 0 else end + len(delimiter) + 2
            out.append('""' + re.sub(r"[^\n]", " ", text[i + 2:end]))
            i = end
            continue
        elif text[i] in "\"'" and not (text[i] == "'" and i > 0 and text[i - 1].isalnum()):
            # A literal (a ' between digits separates them: 10'000).
            quote, end = text[i], i + 1
            while end < n and text[end] != quote and text[end] != "\n":
                end += 2 if text[end] == "\\" else 1
            end = min(end + 1, n)
            out.append(quote + " " * (end - i - 2) + quote if end - i >= 2 else text[i:end])
            i = end
            continue
        else:
            out.append(text[i])
            i += 1
            continue
        out.append(re.sub(r"[^\n]", " ", text[i:end]))
        i = end
    return "".join(out)


def calls(code, pattern):
    """(start, end, arguments) of each call the pattern names (it ends at the opening parenthesis),
    its arguments up to the matching parenthesis, across lines."""
    found = []
    for m in pattern.finditer(code):
        depth, i = 1, m.end()
        while i < len(code) and depth:
            depth += {"(": 1, ")": -1}.get(code[i], 0)
            i += 1
        found.append((m.start(), i, code[m.end():i - 1]))
    return found


def constants_of(code):
    """The named constants of the text: a time in milliseconds (kStartDeadline = 150s) or a plain
    number, whose unit the call that takes it gives (kLaunchMs = 10000 for Qt's waits)."""
    times, numbers = {}, {}
    for m in CONSTANT.finditer(code):
        value = (m.group(2) if m.group(2) is not None else m.group(3)).strip()
        found = long_durations(value, {}, every=True)
        if found:
            times[m.group(1)] = max(found)
        elif re.fullmatch(r"\d+(\.\d+)?", value.replace("'", "")):
            numbers[m.group(1)] = float(value.replace("'", ""))
    return times, numbers


def number_of(word, numbers):
    return numbers.get(word) if word.startswith("k") else float(word)


def long_durations(text, numbers, every=False):
    """The times of a second or more written in the text (all of them with `every`), in
    milliseconds; a plain-number constant in a unit's parentheses counts in that unit."""
    found = []
    for m in DURATION.finditer(text):
        if m.group(1):
            value = float(m.group(1)) * TO_MS[m.group(2)]
        else:
            number = number_of(m.group(4), numbers)
            if number is None:
                continue
            value = number * TO_MS[m.group(3)]
        found.append(value)
    return [ms for ms in found if every or ms >= 1000]


def last_argument_ms(arguments, numbers):
    """The last argument of a wait that takes milliseconds as a plain number; None when it is none."""
    depth, last = 0, 0
    for i, c in enumerate(arguments):
        depth += {"(": 1, "[": 1, "{": 1, ")": -1, "]": -1, "}": -1}.get(c, 0)
        if c == "," and depth == 0:
            last = i + 1
    word = arguments[last:].strip().replace("'", "")
    if re.fullmatch(r"\d+", word) or re.fullmatch(r"k[A-Z]\w*", word):
        return number_of(word, numbers)
    return None


def line_of(code, at):
    return code.count("\n", 0, at) + 1


def marked(lines, first, last):
    """Whether a line from `first` to `last` (numbered from 1) says the time there is not a bound."""
    return any(NOT_A_BOUND in line for line in lines[first - 1:last])


def unscaled_waits(path, text):
    """(line number, line) of every bound in the text that does not stretch with the time scale."""
    code, lines = code_of(text), text.splitlines()
    _, numbers = constants_of(code)
    found = set()
    for m in HAND_DEADLINE.finditer(code):
        end = code.find(";", m.end())
        found.add((line_of(code, m.start()), line_of(code, end if end >= 0 else m.end())))
    for start, end, arguments in calls(code, WAITS):
        if "scaled(" not in arguments and long_durations(arguments, numbers):
            found.add((line_of(code, start), line_of(code, end)))
    for start, end, arguments in calls(code, MS_BOUNDS):
        ms = last_argument_ms(arguments, numbers)
        if ms is not None and ms >= 1000:
            found.add((line_of(code, start), line_of(code, end)))
    return [(first, lines[first - 1].strip()) for first, last in sorted(found) if not marked(lines, first, last)]


# The waits a test sets: the test support's and the tests' own helpers that stretch themselves, and
# any bound handed on through scaled(); and the pauses it takes whole.
WAIT_CALL = re.compile(r"\b(scaled|within|reapChildWithin|endedWithin|endChild|pumpUntil|settle|ask|readLine|waitExit"
                       r"|waitFor\w*|waitSeen|eventually|until|quit|runX|qWaitFor|qWait|sleep_for)\s*\(")
DEFAULT_LIMIT_S = 120


def waits_of(text):
    """(line number, line, milliseconds) of each wait of a second or more the text sets, across
    lines; a named constant of the text (kName = 30s) read as its value, a plain number's in the
    unit the call gives it."""
    code, lines = code_of(text), text.splitlines()
    times, numbers = constants_of(code)
    waits = {}
    for start, end, arguments in calls(code, WAIT_CALL):
        first, last = line_of(code, start), line_of(code, end)
        if marked(lines, first, last):
            continue
        found = long_durations(arguments, numbers)
        found += [ms for name, ms in times.items() if re.search(r"\b%s\b" % name, arguments)]
        if MS_WAITS.match(code, start):
            ms = last_argument_ms(arguments, numbers)
            if ms is not None and ms >= 1000:
                found.append(ms)
        if found:
            waits[first] = max(waits.get(first, 0), max(found))
    return [(n, lines[n - 1].strip(), ms) for n, ms in sorted(waits.items())]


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

    # What the check that every bound stretches finds: (what, text, line numbers).
    UNSCALED_FORMS = [
        ("a deadline split over two lines", "const auto end = std::chrono::steady_clock::now() +\n"
                                            "    std::chrono::seconds(10);", [1]),
        ("a wait's time on the next line", "auto r = platform::runAndCollect(argv,\n    5000ms, 4096);", [1]),
        ("hours", "opening.wait_for(std::chrono::hours(1));", [1]),
        ("a constant without a unit", "constexpr int kLaunchMs = 10000;\nlaunch.waitForFinished(kLaunchMs);", [2]),
        ("Qt's wait for a condition", "EXPECT_TRUE(QTest::qWaitFor([&] { return done(); }, 5000));", [1]),
        ("a stretched deadline split", "const auto end = std::chrono::steady_clock::now() +\n"
                                       "    senzo::testing::scaled(10s);", []),
        ("not a bound, said on the call's line", "auto r = platform::runAndCollect(argv,  // not a bound\n"
                                                 "    5000ms, 4096);", []),
        ("a wait's name in a text", "log(\"waitForFinished(10000)\");", []),
        ("Qt's pause, no bound", "QTest::qWait(5000);", []),
    ]
    # What the check that every wait ends within its test's limit of 120 s finds.
    OUTLASTING_FORMS = [
        ("Qt's pause", "QTest::qWait(150000);", [1]),
        ("a pause of an hour", "std::this_thread::sleep_for(std::chrono::hours(1));", [1]),
        ("a pause in minutes", "std::this_thread::sleep_for(3min);", [1]),
        ("a wait's time on the next line", "const std::string answer = peer->ask(\"cycles 40\",\n    130s);", [1]),
        ("a constant without a unit", "constexpr int kLongMs = 200000;\nEXPECT_TRUE(process.waitForFinished(kLongMs));",
         [2]),
        ("a constant in a unit", "constexpr int kMinutes = 3;\nEXPECT_TRUE(within(std::chrono::minutes(kMinutes), done));",
         [2]),
        ("a constant in braces", "constexpr auto kStart{150s};\nEXPECT_TRUE(program.waitExit(kStart));", [2]),
        ("a short pause", "std::this_thread::sleep_for(std::chrono::milliseconds(500));", []),
        ("Qt's short pause", "QTest::qWait(200);", []),
    ]

    def test_the_checks_read_a_wait_as_written(self):
        for what, text, lines in self.UNSCALED_FORMS:
            with self.subTest(what, check="stretches"):
                self.assertEqual([n for n, _ in unscaled_waits("planted.cpp", text)], lines)
        for what, text, lines in self.OUTLASTING_FORMS:
            with self.subTest(what, check="within the limit"):
                self.assertEqual([n for n, _ in outlasting_waits(text, 120)], lines)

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
