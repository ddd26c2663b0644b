#include <gtest/gtest.h>

#include <cstdlib>

#include "testing/TestPaths.h"
#include "trak/TrakRecord.h"
#include "trak/trak.h"

namespace {

int32_t gLastCode = 99;
void remember(int32_t code) { gLastCode = code; }

int32_t init(const char16_t* version) {
    return initialize(0, u"SECRETKEY123", version, 1, 0, u"PRELOAD", u"", 0, 2, 0);
}

TEST(TrakStandIn, RecordsEventsWithVersionButNeverTheKey) {
    ASSERT_EQ(init(u"2.0.74"), 0);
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
    EXPECT_EQ(senzo::testing::readFile(trak::recordFilePath()).find("SECRETKEY123"), std::string::npos);
}

TEST(TrakStandIn, FailSwitchAndTrackingBeforeInitializeRecordNothing) {
    setenv("TRAK_FAIL_INITIALIZE", "1", 1);
    EXPECT_NE(init(u"1.0"), 0);
    unsetenv("TRAK_FAIL_INITIALIZE");
    TrakPair pair{u"k", u"v"};
    gLastCode = 0;
    trackEventWithCallback(u"c", u"a", 0, 1, 1, &pair, &remember);
    EXPECT_NE(gLastCode, 0);
    EXPECT_TRUE(trak::readRecordedEvents().empty());
}

TEST(TrakStandIn, RecordFileCanBeRedirected) {
    auto file = senzo::testing::makeTempDir() / "ev.jsonl";
    setenv("TRAK_RECORD_FILE", file.c_str(), 1);
    EXPECT_EQ(trak::recordFilePath(), file.string());
    ASSERT_EQ(init(u"1.0"), 0);
    trackEventWithCallback(u"c", u"a", 0, 1, 0, nullptr, nullptr);
    EXPECT_EQ(trak::readRecordedEvents(file.string()).size(), 1u);
}

}  // namespace
