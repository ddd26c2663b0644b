/*
 * Tests AttentionSenzo's yaw boundary, its reminder timing at level 8 with the cooldown
 * afterwards, and how the feature, pop-up, voice and day switches gate the output. A stepped
 * FakeClock drives time. RecordingSinks collects every effect in one list, and each sample takes
 * that list, so each step compares only what its own check caused.
 */
#include <gtest/gtest.h>

#include "enginetesting/EngineFakes.h"
#include "core/Settings.h"
#include "engine/AttentionSenzo.h"

namespace {

// Has no "make Attention" because the window is prepared only once per watcher.
const Events kRepeat = {"voice 4", "hideDlg false", "show Attention"};  // window already made
const Events kReminder = {"voice 4", "make Attention", "hideDlg false", "show Attention"};

// The bound is inclusive and its sign does not matter: 28 counts as attentive, 28.01 does not.
TEST(AttentionSenzoBoundary, YawWithin28DegreesEitherWayIsAttentive) {
    const std::vector<std::pair<float, bool>> cases = {
        {0.0f, true}, {28.0f, true}, {-28.0f, true}, {28.01f, false}, {-28.01f, false}, {27.99f, true}, {90.0f, false},
    };
    for (const auto& [yaw, attentive] : cases) {
        SCOPED_TRACE(yaw);
        const float pose[3] = {yaw, 50.0f, -50.0f};  // only the first angle counts
        EXPECT_EQ(AttentionSenzo::isAttentive(pose), attentive);
    }
}

class AttentionSenzoTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetWatcherSettings();
        settings().activeSettings.attentionLevel = 8;
        sinks.listen(watcher, &AttentionSenzo::sigHideDlg, "hideDlg");
    }

    Events sample(float yaw) {
        const float pose[3] = {yaw, 0.0f, 0.0f};
        watcher.check(pose);
        return sinks.take();
    }

    FakeClock clock;
    RecordingSinks sinks;
    AttentionSenzo watcher{sinks, sinks, clock};
};

TEST_F(AttentionSenzoTest, LevelTimingAndCooldown) {
    struct Step {
        int second;
        float yaw;
        Events events;
    };
    // Only the first angle counts, so a yaw of -40 at 8 s still continues the inattentive period
    // begun at 0 s. 13 s and 21 s are 8 s apart yet stay silent under the cooldown. 46 s is 8 s
    // after the new period starts and gives a repeat.
    const std::vector<Step> steps = {
        {0, 40.0f, {}},       {7, 40.0f, {}},  {8, -40.0f, kReminder},  // 8 s after the first
        {9, 40.0f, {}},       {12, 28.0f, {}},                          // attentive: the period ends
        {13, 40.0f, {}},      {21, 40.0f, {}},                          // runs the path, but cooling down
        {38, 40.0f, {}},                                                // cooldown over at 38 s; a new period starts
        {46, 40.0f, kRepeat},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i) + " at " + std::to_string(steps[i].second));
        // advanceTo fires any schedules that fall due before the sample is taken.
        clock.advanceTo(steps[i].second * 1000LL);
        EXPECT_EQ(sample(steps[i].yaw), steps[i].events);
    }
}

TEST_F(AttentionSenzoTest, SwitchesDayFlagAndFeatureOff) {
    struct Case {
        const char* name;
        bool featureOn, popOn, voiceOn, allowedToday;
        Events events;
        bool armedAfter;
    };
    const std::vector<Case> cases = {
        {"voice only", true, false, true, true, {"voice 4"}, false},
        {"silenced today", true, true, true, false, {}, true},
        {"feature off", false, true, true, true, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh clock, sinks and watcher. The shared settings carry over, which
        // is why all four switches are set every time.
        FakeClock localClock;
        RecordingSinks localSinks;
        AttentionSenzo local(localSinks, localSinks, localClock);
        settings().activeSettings.attentionCalculateEnabled = c.featureOn;
        settings().activeSettings.attentionPopEnabled = c.popOn;
        settings().activeSettings.attentionVoiceEnabled = c.voiceOn;
        settings().attentionPopAllowedToday = c.allowedToday;
        const float away[3] = {60.0f, 0.0f, 0.0f};
        for (int s = 0; s <= 8; ++s) {
            // Setting ms directly moves time without firing any schedule.
            localClock.ms = s * 1000LL;
            local.check(away);
        }
        // The day flag silences both pop-up and voice, so "silenced today" records nothing.
        EXPECT_EQ(localSinks.take(), c.events);
        EXPECT_EQ(local.armed(), c.armedAfter);
        EXPECT_FALSE(local.pending());
    }
}

}  // namespace
