#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>

#include "senzo/BuildSecrets.h"
#include "testing/TestPaths.h"
#include "trak/TrakRecord.h"
#include "trak/trak.h"

namespace {

// 99 is not a code the library returns, so a test can see that no callback arrived.
int32_t gLastCode = 99;
void remember(int32_t code) { gLastCode = code; }

int32_t init(const char16_t* version) {
    // Passes a fixed key that is not the build's, with the same fixed arguments as the first
    // initialize in the key test.
    return initialize(0, u"SECRETKEY123", version, 1, 0, u"PRELOAD", u"", 0, 2, 0);
}

TEST(TrakStandIn, RecordsEventsWithVersionButNeverTheKey) {
    ASSERT_EQ(init(u"2.0.74"), 0);
    // The second pair checks that a quote is escaped and that the two UTF-16 characters come back
    // as UTF-8, three bytes each.
    TrakPair pairs[] = {{u"AppOpen", u"On"}, {u"Quote\"d", u"\u4e2d\u6587"}};
    trackEventWithCallback(u"AppLaunch", u"AppLaunch", 0, 1, 2, pairs, &remember);
    EXPECT_EQ(gLastCode, 0);
    finish(true);

    auto events = trak::readRecordedEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].category, "AppLaunch");
    EXPECT_EQ(events[0].action, "AppLaunch");
    EXPECT_EQ(events[0].version, "2.0.74");
    ASSERT_EQ(events[0].pairs.size(), 2u);
    EXPECT_EQ(events[0].pairs[0], (std::pair<std::string, std::string>{"AppOpen", "On"}));
    EXPECT_EQ(events[0].pairs[1].first, "Quote\"d");
    EXPECT_EQ(events[0].pairs[1].second, "\xe4\xb8\xad\xe6\x96\x87");
    // The key must appear nowhere in the raw file, not only in the parsed fields.
    EXPECT_EQ(senzo::testing::readFile(trak::recordFilePath()).find("SECRETKEY123"), std::string::npos);
}

TEST(TrakStandIn, RecordsWhetherTheKeyIsTheBuildsAndTheFixedArguments) {
    std::u16string buildKey;
    // Widens the build key one byte per character, which matches utf8() only for an ASCII key.
    for (const char* c = senzo::build::kTelemetryAppKey; *c; ++c) buildKey.push_back(static_cast<char16_t>(*c));
    ASSERT_EQ(initialize(0, buildKey.c_str(), u"2.0.74", 1, 0, u"PRELOAD", u"", 0, 2, 0), 0);
    ASSERT_EQ(init(u"1.0"), 0);
    // A different number in every slot shows that each argument lands in its own position.
    ASSERT_EQ(initialize(0, u"", u"1.0", 3, 4, u"LAZY", u"x", 5, 6, 7), 0);
    const auto calls = trak::readRecordedInitializations();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_TRUE(calls[0].keyMatches);
    EXPECT_EQ(calls[0].arguments, "0,1,0,PRELOAD,,0,2,0");
    EXPECT_EQ(calls[0].version, "2.0.74");
    EXPECT_FALSE(calls[1].keyMatches);  // another key
    EXPECT_FALSE(calls[2].keyMatches);  // an empty key
    EXPECT_EQ(calls[2].arguments, "0,3,4,LAZY,x,5,6,7");
    // initialize lines carry "call", so they never count as events.
    EXPECT_TRUE(trak::readRecordedEvents().empty());
    EXPECT_EQ(senzo::testing::readFile(trak::recordFilePath()).find(senzo::build::kTelemetryAppKey), std::string::npos);
}

TEST(TrakStandIn, FailSwitchAndTrackingBeforeInitializeRecordNothing) {
    setenv("TRAK_FAIL_INITIALIZE", "1", 1);
    // The fail switch makes initialize return 1 and leaves the library not ready, so the event
    // after it gets -1 and nothing is written.
    EXPECT_NE(init(u"1.0"), 0);
    unsetenv("TRAK_FAIL_INITIALIZE");
    TrakPair pair{u"k", u"v"};
    gLastCode = 0;
    trackEventWithCallback(u"c", u"a", 0, 1, 1, &pair, &remember);
    EXPECT_NE(gLastCode, 0);
    EXPECT_TRUE(trak::readRecordedEvents().empty());
}

TEST(TrakStandIn, RecordsFinishInItsPlaceAndAcceptsNoEventAfterIt) {
    ASSERT_EQ(init(u"2.0.74"), 0);
    // Null pairs and a null callback are allowed; the event is written with an empty pair list.
    trackEventWithCallback(u"AppQuit", u"AppQuit", 0, 1, 0, nullptr, nullptr);
    finish(true);
    gLastCode = 0;
    // After finish the library is not ready, so this event is refused and not recorded.
    trackEventWithCallback(u"Late", u"Late", 0, 1, 0, nullptr, &remember);
    EXPECT_NE(gLastCode, 0);
    finish(false);  // a second finish, after the library stopped, is still a call made

    const auto calls = trak::readRecordedCalls();
    // initialize, the one event and both finish calls, in call order; the refused event leaves no
    // line.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].call, "initialize");
    EXPECT_EQ(calls[1].call, "event");
    EXPECT_EQ(calls[1].event.category, "AppQuit");
    EXPECT_EQ(calls[2].call, "finish");
    EXPECT_EQ(calls[3].call, "finish");
    EXPECT_EQ(trak::readRecordedEvents().size(), 1u);
    EXPECT_TRUE(trak::readRecordedInitializations().size() == 1u);
}

TEST(TrakStandIn, RecordFileCanBeRedirected) {
    auto file = senzo::testing::makeTempDir() / "ev.jsonl";
    // The variable stays set for the rest of the process, so any later test that does not unset it
    // also writes to this file.
    setenv("TRAK_RECORD_FILE", file.c_str(), 1);
    EXPECT_EQ(trak::recordFilePath(), file.string());
    ASSERT_EQ(init(u"1.0"), 0);
    trackEventWithCallback(u"c", u"a", 0, 1, 0, nullptr, nullptr);
    // The same file is read by passing its path explicitly.
    EXPECT_EQ(trak::readRecordedEvents(file.string()).size(), 1u);
}

// The record tells when the program ran and what was used: only its user may read it, whatever
// the umask, and a record an older version left open is closed.
TEST(TrakStandIn, TheRecordAndItsFoldersAreTheUsersAloneUnderALooseUmask) {
    // A umask of 002 would normally leave folders and files group-writable; the record must still
    // come out 0700 and 0600.
    const mode_t umaskBefore = ::umask(002);
    const std::filesystem::path data = senzo::testing::makeTempDir("data") / "share";
    unsetenv("TRAK_RECORD_FILE");
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    // lstat, so a symbolic link would show its own mode rather than its target's.
    const auto modeOf = [](const std::filesystem::path& p) {
        struct stat info {};
        EXPECT_EQ(::lstat(p.c_str(), &info), 0) << p;
        return info.st_mode & 07777;
    };
    const std::filesystem::path file = data / "Torvex" / "trak" / "events.jsonl";
    ASSERT_EQ(trak::recordFilePath(), file.string());
    ASSERT_EQ(init(u"1.0"), 0);
    trackEventWithCallback(u"AppLaunch", u"AppLaunch", 0, 1, 0, nullptr, nullptr);
    // Each folder created on the way, from the data folder down, must be user-only.
    for (const auto& folder : {data, data / "Torvex", file.parent_path()}) EXPECT_EQ(modeOf(folder), 0700u) << folder;
    EXPECT_EQ(modeOf(file), 0600u);

    ::chmod(file.parent_path().c_str(), 0775);
    ::chmod(file.c_str(), 0664);
    // After the modes were loosened by hand, this append must restore 0700 and 0600 while still
    // appending.
    trackEventWithCallback(u"AppQuit", u"AppQuit", 0, 1, 0, nullptr, nullptr);
    EXPECT_EQ(modeOf(file.parent_path()), 0700u);
    EXPECT_EQ(modeOf(file), 0600u);
    // Both events are kept, so tightening the modes did not truncate the file.
    EXPECT_EQ(trak::readRecordedEvents().size(), 2u);
    ::umask(umaskBefore);
}

}  // namespace
