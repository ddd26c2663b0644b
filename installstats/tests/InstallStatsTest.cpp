/*
 * Runs each ping program (Instping, Uninstping) as a child process, with and without a version
 * argument, and checks what it recorded in the file named by TRAK_RECORD_FILE. The trak readers
 * parse that file into events and initialization calls. One test expects exactly one event whose
 * category, action and only pair key all equal the event name, with version 1.0 when no argument
 * is given. The other makes initialization fail and expects a silent exit with status zero.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Process.h"
#include "testing/TestPaths.h"
#include "testing/TimeScale.h"
#include "trak/TrakRecord.h"

using namespace std::chrono_literals;

namespace {

struct Case {
    const char* program;
    const char* event;
    const char* argument;  // null: no argument
    const char* version;
};

class InstallStats : public ::testing::TestWithParam<Case> {};

TEST_P(InstallStats, SendsExactlyOneEvent) {
    const Case& c = GetParam();
    auto record = senzo::testing::makeTempDir() / "events.jsonl";
    // Set before the child starts so the child inherits it; the overwrite flag 1 replaces the
    // value an earlier case left.
    setenv("TRAK_RECORD_FILE", record.c_str(), 1);
    platform::Argv argv{(senzo::testing::distDir() / c.program).string()};
    // A null argument runs the program bare, and the cases pair that with version 1.0.
    if (c.argument) argv.push_back(c.argument);

    // The 20 s limit goes through scaled, so slow machines get more time.
    auto r = platform::runAndCollect(argv, senzo::testing::scaled(20000ms), 4096);
    ASSERT_TRUE(r.started);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.output, "Trak trackEvent Callbace return 0");

    auto events = trak::readRecordedEvents(record.string());
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].category, c.event);
    EXPECT_EQ(events[0].action, c.event);
    ASSERT_EQ(events[0].pairs.size(), 1u);
    EXPECT_EQ(events[0].pairs[0].first, c.event);
    EXPECT_EQ(events[0].pairs[0].second, "True");
    EXPECT_EQ(events[0].version, c.version);
    const auto calls = trak::readRecordedInitializations(record.string());
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(calls[0].keyMatches);
    // The arguments are compared as one string as recorded; the key itself is only checked for a
    // match.
    EXPECT_EQ(calls[0].arguments, "0,1,0,PRELOAD,,0,2,0");
}

TEST_P(InstallStats, ExitsZeroWhenTheLibraryIsNotReady) {
    const Case& c = GetParam();
    auto record = senzo::testing::makeTempDir() / "events.jsonl";
    setenv("TRAK_RECORD_FILE", record.c_str(), 1);
    setenv("TRAK_FAIL_INITIALIZE", "1", 1);
    auto r = platform::runAndCollect({(senzo::testing::distDir() / c.program).string()},
                                     senzo::testing::scaled(20000ms), 4096);
    // Cleared right after the run so later cases initialize normally; the child already holds its
    // own copy of the environment.
    unsetenv("TRAK_FAIL_INITIALIZE");
    ASSERT_TRUE(r.started);
    EXPECT_EQ(r.exitCode, 0);
    // No output and no event, yet exit code zero: a failed initialization does not end the program
    // with an error.
    EXPECT_EQ(r.output, "");
    EXPECT_TRUE(trak::readRecordedEvents(record.string()).empty());
}

// Each case runs both tests, so each program is checked with and without a version argument.
INSTANTIATE_TEST_SUITE_P(Programs, InstallStats,
                         ::testing::Values(Case{"Instping", "InstallApp", nullptr, "1.0"},
                                           Case{"Instping", "InstallApp", "2.0.74", "2.0.74"},
                                           Case{"Uninstping", "UninstallApp", nullptr, "1.0"},
                                           Case{"Uninstping", "UninstallApp", "2.0.74", "2.0.74"}));

}  // namespace
