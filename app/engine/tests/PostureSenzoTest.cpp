/*
 * Tests PostureSenzo. check takes a head class, a shoulder class and a leaning flag per sample,
 * one sample per fake-clock second, and keeps them in a window. When the oldest sample is
 * postureLevel seconds old (20 here) and enough of the window is tilted, the watcher sends the
 * kReminder events once, empties the window and stays disarmed until onPostureRemindTimeout; three
 * upright samples in a row also empty the window. Tilt seconds per side, bad-posture seconds and a
 * bent-over count grow even when no reminder may show; they load from a DayRecord and go to zero
 * on newDay.
 */
#include <gtest/gtest.h>

#include "enginetesting/EngineFakes.h"
#include "core/Settings.h"
#include "engine/DayRecord.h"
#include "engine/PostureSenzo.h"

namespace {

// The order in which a reminder reaches the sinks: voice, make, the hideDlg signal with false,
// then show.
const Events kReminder = {"voice 3", "make Posture", "hideDlg false", "show Posture"};

class PostureSenzoTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetWatcherSettings();
        settings().activeSettings.postureLevel = 20;
        sinks.listen(watcher, &PostureSenzo::sigHideDlg, "hideDlg");
    }

    // Samples one a second from the clock's current reading; returns the step at which the
    // reminder events came (0 when never), checking that nothing else was reported.
    int feed(const std::vector<std::pair<int, int>>& samples) {
        int firedAt = 0;
        for (size_t i = 0; i < samples.size(); ++i) {
            SCOPED_TRACE("sample " + std::to_string(i + 1));
            watcher.check(samples[i].first, samples[i].second, false);
            const Events events = sinks.take();
            if (!events.empty()) {
                EXPECT_EQ(events, kReminder);
                EXPECT_EQ(firedAt, 0) << "reminded twice";
                // Steps are numbered from 1, so 0 can mean that no reminder came.
                firedAt = static_cast<int>(i + 1);
            }
            clock.advanceSeconds(1);
        }
        return firedAt;
    }

    FakeClock clock;
    RecordingSinks sinks;
    // Declared last so that the sinks and clock it is handed already exist; the sinks serve both
    // of its sink arguments.
    PostureSenzo watcher{sinks, sinks, clock};
};

std::vector<std::pair<int, int>> repeat(std::pair<int, int> sample, int times) {
    return std::vector<std::pair<int, int>>(static_cast<size_t>(times), sample);
}

TEST_F(PostureSenzoTest, HeadTiltedThroughoutFiresWhenTheOldestSampleIsLevelSecondsOld) {
    clock.advanceSeconds(100);  // long after construction: the bad seconds are capped
    for (int i = 1; i <= 21; ++i) {
        SCOPED_TRACE("sample " + std::to_string(i));
        watcher.check(1, 0, false);
        EXPECT_EQ(sinks.take(), i == 21 ? kReminder : Events{});
        // The window grows by one sample a second and is empty after the reminder.
        EXPECT_EQ(watcher.windowCount(), i == 21 ? 0 : i);
        clock.advanceSeconds(1);
    }
    EXPECT_EQ(watcher.badPostureSeconds(), 20);
    // Class 1 is counted under key 1, the key that loadDayRecord fills from the left-side time.
    EXPECT_EQ(watcher.headTiltSeconds().value(1), 20);
    EXPECT_EQ(watcher.headTiltSeconds().value(2), 0);
    EXPECT_EQ(watcher.bodyTiltSeconds().value(1), 0);
}

TEST_F(PostureSenzoTest, SixtyPercentRuleOverTheWindow) {
    // 21 samples, never three upright in a row: tilted ones at the threshold (12 of 21) fire.
    auto mixed = [](int upright) {
        // Upright samples go at the odd indices 1, 3, … and are never next to each other, so the
        // window is never wiped. mixed(9) leaves 12 tilted and mixed(10) leaves 11.
        std::vector<std::pair<int, int>> samples(21, {2, 0});
        for (int k = 0; k < upright; ++k) samples[static_cast<size_t>(2 * k + 1)] = {0, 0};
        return samples;
    };
    {
        SCOPED_TRACE("12 of 21 tilted");
        EXPECT_EQ(feed(mixed(9)), 21);
        // The reminder leaves 20 seconds on key 2 although only 12 samples were tilted.
        EXPECT_EQ(watcher.headTiltSeconds().value(2), 20);
    }
    {
        SCOPED_TRACE("11 of 21 tilted");
        resetWatcherSettings();
        settings().activeSettings.postureLevel = 20;
        // A new watcher whose sigHideDlg the sinks do not listen to; the clock runs on from the
        // first block.
        PostureSenzo fresh(sinks, sinks, clock);
        const auto samples = mixed(10);
        for (size_t i = 0; i < samples.size(); ++i) {
            SCOPED_TRACE("sample " + std::to_string(i + 1));
            fresh.check(samples[i].first, samples[i].second, false);
            clock.advanceSeconds(1);
        }
        EXPECT_EQ(sinks.take(), Events{});
        EXPECT_EQ(fresh.windowCount(), 20);  // full window: the oldest sample was dropped
    }
}

TEST_F(PostureSenzoTest, ThreeGoodSamplesInARowWipeTheWindow) {
    // 18 tilted, then three upright (window wiped), then a new window needs 21 samples again.
    std::vector<std::pair<int, int>> samples = repeat({1, 0}, 18);
    const auto upright = repeat({0, -1}, 3);
    samples.insert(samples.end(), upright.begin(), upright.end());
    const auto tilted = repeat({1, 0}, 21);
    samples.insert(samples.end(), tilted.begin(), tilted.end());
    // 18 tilted, three upright, then 21 tilted: the reminder comes at sample 18 + 3 + 21 = 42, so
    // none of the first 18 carried over.
    EXPECT_EQ(feed(samples), 42);
}

TEST_F(PostureSenzoTest, UnknownHeadBreaksTheStreakButCountsNothing) {
    std::vector<std::pair<int, int>> samples;
    // Every third sample has no head, so three upright samples never come in a row and the window
    // is not wiped. It ends full at 20 with no reminder, and upright samples add no bad seconds.
    for (int i = 0; i < 21; ++i) samples.push_back(i % 3 == 2 ? std::make_pair(-1, -1) : std::make_pair(0, 0));
    EXPECT_EQ(feed(samples), 0);
    EXPECT_EQ(watcher.windowCount(), 20);
    EXPECT_EQ(watcher.badPostureSeconds(), 0);
}

TEST_F(PostureSenzoTest, HeadAndShoulderTogetherGrowBothTotalsWithOneReminder) {
    clock.advanceSeconds(5);  // only 25 s since construction when it fires
    for (int i = 1; i <= 21; ++i) {
        watcher.check(1, 2, true);
        clock.advanceSeconds(1);
    }
    EXPECT_EQ(sinks.take(), kReminder);
    EXPECT_EQ(watcher.headTiltSeconds().value(1), 20);
    // The head on key 1 and the shoulder on key 2 both get the 20 seconds.
    EXPECT_EQ(watcher.bodyTiltSeconds().value(2), 20);
    EXPECT_EQ(watcher.badPostureSeconds(), 20);  // the second run finds no elapsed time
    // Bent over counts samples, not seconds: one for each leaning check.
    EXPECT_EQ(watcher.bentOverCount(), 21);
}

TEST_F(PostureSenzoTest, SilencedOrCoolingDownStillCountsTotals) {
    // With reminders not allowed today nothing is sent and the watcher stays armed, yet the 20
    // seconds are still counted.
    settings().posturePopAllowedToday = false;
    EXPECT_EQ(feed(repeat({2, 0}, 21)), 0);
    EXPECT_TRUE(watcher.armed());
    EXPECT_EQ(watcher.headTiltSeconds().value(2), 20);

    settings().posturePopAllowedToday = true;
    EXPECT_EQ(feed(repeat({2, 0}, 21)), 21);
    // The reminder disarms it. The next 21 samples fall within the cooldown and send nothing, yet
    // the side reaches 60 = 3 × 20.
    EXPECT_FALSE(watcher.armed());
    EXPECT_EQ(feed(repeat({2, 0}, 21)), 0);  // within the cooldown
    EXPECT_EQ(watcher.headTiltSeconds().value(2), 60);
    // The reminder timeout arms it again.
    watcher.onPostureRemindTimeout();
    EXPECT_TRUE(watcher.armed());
}

TEST_F(PostureSenzoTest, FeatureOffDoesNothingAndDayRecordRestores) {
    settings().activeSettings.postureCalculateEnabled = false;
    // With posture calculation off, check changes no count and fills no window.
    watcher.check(1, 1, true);
    EXPECT_EQ(watcher.bentOverCount(), 0);
    EXPECT_EQ(watcher.windowCount(), 0);

    DayRecord record;
    record.postureBadTime = 300;
    record.postureBadHeadLeftTime = 40;
    record.postureBadHeadRightTime = 60;
    record.postureBadBodyLeftTime = 80;
    record.postureBadBodyRightTime = 100;
    record.postureBadBentOverTime = 7;
    // Left times load under key 1 and right times under key 2.
    watcher.loadDayRecord(record);
    EXPECT_EQ(watcher.badPostureSeconds(), 300);
    EXPECT_EQ(watcher.headTiltSeconds(), (QMap<int, int>{{1, 40}, {2, 60}}));
    EXPECT_EQ(watcher.bodyTiltSeconds(), (QMap<int, int>{{1, 80}, {2, 100}}));
    EXPECT_EQ(watcher.bentOverCount(), 7);
    // newDay keeps both keys at 0 and zeroes the bad seconds.
    watcher.newDay();
    EXPECT_EQ(watcher.headTiltSeconds(), (QMap<int, int>{{1, 0}, {2, 0}}));
    EXPECT_EQ(watcher.badPostureSeconds(), 0);
}

}  // namespace
