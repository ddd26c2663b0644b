/*
 * Drives DistanceSenzo with a fake clock and recording sinks that log each voice, window and
 * hide-dialog event as a string. Samples below the 40 cm threshold build up 5-second too-close
 * periods. The first completed period sends a reminder, disarms the watcher and schedules a
 * 30-second cooldown on the clock. The tests check the event list after each sample, the
 * accumulated too-close seconds, and how the pop-up and voice switches and the day's pop-up flag
 * shape the reminder.
 */
#include <gtest/gtest.h>

#include "enginetesting/EngineFakes.h"
#include "core/Settings.h"
#include "engine/DistanceSenzo.h"

namespace {

const Events kRepeat = {"voice 2", "hideDlg false", "show Distance"};  // window already made
// The first reminder also builds the window; both reminders emit sigHideDlg(false) before the
// window is shown.
const Events kReminder = {"voice 2", "make Distance", "hideDlg false", "show Distance"};

struct Step {
    int second;  // clock reading of the sample
    int cm;
    Events events;
    // Expected tooCloseSeconds after that sample.
    int tooClose;
};

class DistanceSenzoTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetWatcherSettings();
        settings().activeSettings.distanceThreshold = 40;
        // sigHideDlg is recorded as hideDlg, so its emissions land in the same ordered list as the
        // sinks' calls.
        sinks.listen(watcher, &DistanceSenzo::sigHideDlg, "hideDlg");
    }

    Events sample(int cm) {
        watcher.check(cm);
        // take hands back only what was logged since the previous take, so each result belongs to
        // one check.
        return sinks.take();
    }

    void runSteps(const std::vector<Step>& steps) {
        for (size_t i = 0; i < steps.size(); ++i) {
            const Step& step = steps[i];
            SCOPED_TRACE("step " + std::to_string(i) + " at " + std::to_string(step.second) + " s");
            // Step times are absolute, so the clock is set to that reading in milliseconds rather
            // than advanced by a difference.
            clock.advanceTo(step.second * 1000LL);
            EXPECT_EQ(sample(step.cm), step.events);
            EXPECT_EQ(watcher.tooCloseSeconds(), step.tooClose);
        }
    }

    FakeClock clock;
    RecordingSinks sinks;
    DistanceSenzo watcher{sinks, sinks, clock};
};

TEST_F(DistanceSenzoTest, SixtySecondsTooCloseRemindAtFirstRunAndAfterCooldown) {
    // Runs of the too-close path at samples 6, 12, ..., 60; the cooldown started at 5 s ends at
    // 35 s, so the run of sample 36 reminds again.
    for (int i = 1; i <= 60; ++i) {
        SCOPED_TRACE("sample " + std::to_string(i));
        const Events events = sample(39);
        EXPECT_EQ(events, i == 6 ? kReminder : i == 36 ? kRepeat : Events{});
        // Sample i is taken at i - 1 seconds, so every sixth sample completes a 5-second period
        // and adds 5; the next period starts with the following sample.
        EXPECT_EQ(watcher.tooCloseSeconds(), (i / 6) * 5);
        clock.advanceSeconds(1);
    }
    EXPECT_EQ(watcher.tooCloseSeconds(), 50);
    EXPECT_FALSE(watcher.armed());
    // The only scheduled wake-up is the cooldown begun by the reminder at 35 s, due 30 s later at
    // 65 s.
    EXPECT_EQ(clock.pendingDueMs(), std::vector<qint64>{35000 + 30000});  // the run of sample 36
}

TEST_F(DistanceSenzoTest, PeriodEndsAtThresholdButNotOnUnmeasuredSamples) {
    // A reading of 0 at 4 s does not end the period either, so it reaches 5 s at 5 s. The 40 cm
    // sample at 8 s ends the period and closes the pop-up. The period restarted at 12 s completes
    // only at 17 s and sends no reminder, since the cooldown runs to 35 s.
    runSteps({
        {0, 39, {}, 0},
        {3, -1, {}, 0},  // not measured: the period keeps its start
        {4, 0, {}, 0},
        {5, 39, kReminder, 5},           // 5 s after the first sample
        {6, 30, {}, 5},                  // a new period
        {8, 40, {"close Distance"}, 5},  // at the threshold: ends it, pop-up closed
        {12, 39, {}, 5},
        {16, 39, {}, 5},
        {17, 39, {}, 10},  // period from 12 s; armed is still off
    });
}

TEST_F(DistanceSenzoTest, SwitchesAndDayFlagDecideWhatIsShown) {
    struct Case {
        const char* name;
        bool popOn, voiceOn, allowedToday;
        Events events;
        bool armedAfter;
    };
    const std::vector<Case> cases = {
        {"both", true, true, true, kReminder, false},
        {"voice only", false, true, true, {"voice 2"}, false},
        {"pop-up only", true, false, true, {"make Distance", "hideDlg false", "show Distance"}, false},
        {"silenced today", true, true, false, {}, true},
    };
    // Each case builds its own clock, sinks and watcher, so a window made or cooldown started in
    // one case cannot affect the next; every case sets all three settings it depends on.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeClock localClock;
        RecordingSinks localSinks;
        DistanceSenzo local(localSinks, localSinks, localClock);
        localSinks.listen(local, &DistanceSenzo::sigHideDlg, "hideDlg");
        settings().activeSettings.distancePopEnabled = c.popOn;
        settings().activeSettings.distanceVoiceEnabled = c.voiceOn;
        settings().distancePopAllowedToday = c.allowedToday;
        // Six samples from 0 to 5 s complete exactly one 5-second period.
        for (int s = 0; s <= 5; ++s) {
            localClock.ms = s * 1000LL;
            local.check(35);
        }
        EXPECT_EQ(localSinks.take(), c.events);
        // With today's pop-up flag off, nothing is shown or spoken and the watcher stays armed; in
        // every other case the reminder disarms it, even when only the voice is sent.
        EXPECT_EQ(local.armed(), c.armedAfter);
        EXPECT_EQ(local.tooCloseSeconds(), 5);
    }
}

TEST_F(DistanceSenzoTest, FeatureOffDoesNothing) {
    settings().activeSettings.distanceCalculateEnabled = false;
    // With distance calculation off, even 20 cm held for ten seconds neither counts time nor
    // leaves anything pending.
    for (int s = 0; s <= 10; ++s) {
        clock.ms = s * 1000LL;
        EXPECT_EQ(sample(20), Events{});
    }
    EXPECT_EQ(watcher.tooCloseSeconds(), 0);
    EXPECT_FALSE(watcher.pending());
}

}  // namespace
