/*
 * Tests the Telemetry wrapper by reading back what the trak library wrote to its record file: each
 * sent event's category, action, version and key-value pairs, and the arguments init passed. Each
 * test starts from no record file, cleared process values and one successful init, so every event
 * read comes from that test's own calls. Whether anything is sent depends on two flags together:
 * the user's consent (experienceImproveEnabled) and telemetryReady.
 */
#include "core/Telemetry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "core/ProcessValues.h"
#include "core/Settings.h"
#include "senzo/BuildSecrets.h"
#include "testing/TestPaths.h"
#include "trak/TrakRecord.h"

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

class TelemetryTest : public ::testing::Test {
protected:
    // The failure variable is cleared and the record removed before init, so init succeeds and
    // leaves exactly one initialization entry for the later test to find.
    void SetUp() override {
        unsetenv("TRAK_FAIL_INITIALIZE");
        std::filesystem::remove(trak::recordFilePath());
        resetProcessValuesForTesting();
        ASSERT_EQ(Telemetry::instance()->init(), 0);
    }
    static std::vector<trak::RecordedEvent> events() { return trak::readRecordedEvents(); }
};

TEST_F(TelemetryTest, ConsentAndReadinessGateEveryEvent) {
    struct Row {
        bool consent, ready, sent;
    };
    // The four rows cover every combination, and only consent plus readiness sends.
    const Row rows[] = {{true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "consent " << r.consent << " ready " << r.ready);
        // Removed per row, so the count below holds only this row's events.
        std::filesystem::remove(trak::recordFilePath());
        settings().experienceImproveEnabled = r.consent;
        telemetryReady = r.ready;  // the library itself stays ready: only the wrapper decides
        Telemetry* t = Telemetry::instance();
        t->trackSwitch(TelemetryKeys::AdultMode, true, u"Switch", u"Clicked");
        t->trackValue(TelemetryKeys::ScreenCount, 2, u"Switch", u"Status");
        EXPECT_EQ(t->trackSurvey({{u"q", u"a"}}), 0);
        // Three calls were made, so a sending row expects exactly three events.
        EXPECT_EQ(events().size(), r.sent ? 3u : 0u);
    }
}

TEST_F(TelemetryTest, SwitchValueAndSurveyPayloads) {
    Telemetry* t = Telemetry::instance();
    testing::internal::CaptureStdout();
    t->trackSwitch(TelemetryKeys::AppOpen, true, u"AppLaunch", u"AppLaunch");
    const std::string printed = testing::internal::GetCapturedStdout();
    // The comparison is exact: the callback's own spelling and no trailing newline.
    EXPECT_EQ(printed, "Trak trackEvent Callbace return 0");
    t->trackSwitch(TelemetryKeys::FirstLaunchChooseAdultMode, false, u"FirstLauchMode", u"FirstLauchMode");
    t->trackValue(TelemetryKeys::UsingTime, -15, u"ComboBox", u"Changed");
    t->trackValue(TelemetryKeys::PowerByAC, 0, u"Switch", u"Status");
    t->trackSurvey({{u"Score", u"5"}, {u"Text", u"很好"}, {u"Mail", u""}});

    const auto ev = events();
    ASSERT_EQ(ev.size(), 5u);
    EXPECT_EQ(ev[0].category, "AppLaunch");
    // trackSwitch turns true and false into "On" and "Off"; trackValue passes the number as text,
    // negatives and zero included.
    EXPECT_EQ(ev[0].pairs, (Pairs{{"AppOpen", "On"}}));
    EXPECT_EQ(ev[0].version, "2.0.74");
    EXPECT_EQ(ev[1].pairs, (Pairs{{"FirstLaunchChooseAdultMode", "Off"}}));
    EXPECT_EQ(ev[2].category, "ComboBox");
    EXPECT_EQ(ev[2].action, "Changed");
    EXPECT_EQ(ev[2].pairs, (Pairs{{"UsingTime", "-15"}}));
    EXPECT_EQ(ev[3].pairs, (Pairs{{"PowerByAC", "0"}}));
    EXPECT_EQ(ev[4].category, "Survey");
    EXPECT_EQ(ev[4].action, "SurveyInfo");
    // Survey pairs keep their order, non-ASCII text and empty values.
    EXPECT_EQ(ev[4].pairs, (Pairs{{"Score", "5"}, {"Text", "很好"}, {"Mail", ""}}));

    const std::string record = senzo::testing::readFile(trak::recordFilePath());
    // The build's key may be passed to the library but must never appear in the record.
    EXPECT_EQ(record.find(senzo::build::kTelemetryAppKey), std::string::npos);
}

TEST_F(TelemetryTest, InitializesWithTheBuildsKeyAndTheFixedArguments) {
    const auto calls = trak::readRecordedInitializations();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(calls[0].keyMatches);
    // The fixed arguments are recorded as one comma-joined string and compared whole.
    EXPECT_EQ(calls[0].arguments, "0,1,0,PRELOAD,,0,2,0");
    EXPECT_EQ(calls[0].version, "2.0.74");
}

TEST_F(TelemetryTest, EmptySurveyReturnsOneAndSendsNothing) {
    // An empty survey is refused with 1, where a sent survey returned 0.
    EXPECT_EQ(Telemetry::instance()->trackSurvey({}), 1);
    EXPECT_TRUE(events().empty());
}

TEST_F(TelemetryTest, FailedInitializeLeavesTelemetryOff) {
    setenv("TRAK_FAIL_INITIALIZE", "1", 1);
    Telemetry* t = Telemetry::instance();
    // A second init with failure forced must return nonzero and clear telemetryReady, after which
    // tracking and finish record nothing.
    EXPECT_NE(t->init(), 0);
    EXPECT_FALSE(telemetryReady);
    EXPECT_EQ(t->trackSwitch(TelemetryKeys::AppOpen, true, u"AppLaunch", u"AppLaunch"), 0);
    t->finish();
    EXPECT_TRUE(events().empty());
}

TEST(TelemetryKeysTest, SeventyFiveUniqueKeys) {
    // kCount, the length of kAll and the number of distinct keys must all be 75; the set catches
    // duplicates, and the first and last entries pin the list's ends.
    ASSERT_EQ(TelemetryKeys::kCount, 75u);
    std::set<std::u16string> unique(std::begin(TelemetryKeys::kAll), std::end(TelemetryKeys::kAll));
    EXPECT_EQ(unique.size(), 75u);
    EXPECT_EQ(std::u16string(TelemetryKeys::kAll[0]), u"AdultMode");
    EXPECT_EQ(std::u16string(TelemetryKeys::kAll[74]), u"WorkTimeDuration_Child");
    EXPECT_EQ(std::u16string(TelemetryKeys::cameraCapturePeriod_Adult), u"cameraCapturePeriod_Adult");
}

}  // namespace
