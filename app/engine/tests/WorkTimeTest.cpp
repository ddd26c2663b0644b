/*
 * Unit tests for the work-time counter and the rest reminder, driven by a fake clock and recording
 * sinks. WorkTimeTest advances FakeClock one second at a time and checks WorkTimeManager's totals
 * and the order of its minute, write and date signals. The date handler must call newDay for the
 * day to roll over. TimeSenzoTest feeds minute counts to TimeSenzo::check and compares the
 * recorded popup, hide and voice events across combinations of the shared settings. Each fixture
 * calls resetWatcherSettings in SetUp so that no case inherits another case's switches.
 */
#include <algorithm>
#include <functional>
#include <cstdlib>
#include <gtest/gtest.h>
#include <utility>

#include "enginetesting/EngineFakes.h"
#include "core/FeatureSettings.h"
#include "core/Settings.h"
#include "engine/TimeSenzo.h"
#include "engine/WorkTimeManager.h"

namespace {

class WorkTimeTest : public ::testing::Test {
protected:
    // Every signal of the fixture's manager is appended to emitted in emission order. The date
    // handler calls newDay because, without it, the manager signals the date change again on each
    // tick, as DateChangeRepeatsUntilHandled shows.
    void SetUp() override {
        resetWatcherSettings();
        QObject::connect(&manager, &WorkTimeManager::SigOneMinute, [this] { emitted.push_back("minute"); });
        QObject::connect(&manager, &WorkTimeManager::SigFiveMinutes, [this] { emitted.push_back("write"); });
        QObject::connect(&manager, &WorkTimeManager::SigDateChanged, [this] {
            emitted.push_back("date");
            manager.newDay();
        });
    }

    FakeClock clock;
    // The fake clock is passed for both constructor parameters, so advancing it is the only thing
    // that moves this manager.
    WorkTimeManager manager{clock, clock};
    Events emitted;
};

TEST_F(WorkTimeTest, RestoredTimeKeepsTheMinuteAndWriteRhythm) {
    // Total time is restored in minutes and distance and posture time in seconds: 95 minutes
    // become 5700 s, while 600 and 700 pass through unchanged.
    manager.addRestoredTime(95, 600, 700);
    EXPECT_EQ(manager.totalSeconds(), 5700);
    EXPECT_EQ(manager.distanceSeconds(), 600);
    EXPECT_EQ(manager.postureSeconds(), 700);
    manager.start();
    // Over five minutes, the minute signal follows the ticks since start (every 60th). The write
    // signal follows the restored total instead: 5700 + t divisible by 120 gives t = 60, 180 and
    // 300.
    for (int t = 1; t <= 300; ++t) {
        SCOPED_TRACE("tick " + std::to_string(t));
        clock.advanceSeconds(1);
        Events expected;
        if (t % 60 == 0) expected.push_back("minute");
        if ((5700 + t) % 120 == 0) expected.push_back("write");
        // Swapping emitted for an empty list means each comparison sees only this tick's signals.
        EXPECT_EQ(std::exchange(emitted, {}), expected);
    }
    // 5700 + 300 = 6000 s gives 100 total minutes, but continuous minutes count only the 300 s
    // since start, not the restored time.
    EXPECT_EQ(manager.totalMinutes(), 100);
    EXPECT_EQ(manager.continuousMinutes(), 5);
}

TEST_F(WorkTimeTest, PresenceCountsOnlyForFeaturesThatAreOn) {
    struct Case {
        bool present, distanceOn, postureOn;
        int distance, posture;
    };
    // Presence adds to distance or posture seconds only for a feature that is switched on; when
    // the user is absent, neither counts.
    for (const Case& c :
         std::vector<Case>{{true, true, false, 10, 0}, {true, false, true, 0, 10}, {false, true, true, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.present) + std::to_string(c.distanceOn) + std::to_string(c.postureOn));
        // A fresh manager per case keeps one case's counts out of the next, while the settings
        // edits below go to the shared active settings.
        WorkTimeManager local(clock, clock);
        settings().activeSettings.distanceCalculateEnabled = c.distanceOn;
        settings().activeSettings.postureCalculateEnabled = c.postureOn;
        local.setPresence(c.present);
        local.start();
        clock.advanceSeconds(10);
        EXPECT_EQ(local.totalSeconds(), 10);  // work time counts regardless of presence
        EXPECT_EQ(local.distanceSeconds(), c.distance);
        EXPECT_EQ(local.postureSeconds(), c.posture);
    }
}

TEST_F(WorkTimeTest, LongLockAndDisplayOffEndTheContinuousTime) {
    struct Case {
        const char* name;
        int lockedSeconds;
        int continuousAfter;
    };
    // A lock of 1200 s still keeps the 90 continuous seconds, and one second more resets them to
    // 0.
    for (const Case& c : {Case{"1200 s", 1200, 90}, Case{"1201 s", 1201, 0}}) {
        SCOPED_TRACE(c.name);
        WorkTimeManager local(clock, clock);
        local.start();
        clock.advanceSeconds(90);
        local.onSigComputerLocked(true);
        EXPECT_FALSE(local.ticking());
        clock.advanceSeconds(c.lockedSeconds);
        local.onSigComputerLocked(false);
        EXPECT_TRUE(local.ticking());
        EXPECT_EQ(local.continuousSeconds(), c.continuousAfter);
        EXPECT_EQ(local.totalSeconds(), 90);  // no ticks while locked
    }
    manager.start();
    clock.advanceSeconds(90);
    // Switching the display off stops ticking and zeroes continuous time immediately, with no
    // length threshold.
    manager.setRunning(false);
    EXPECT_FALSE(manager.ticking());
    EXPECT_EQ(manager.continuousSeconds(), 0);
    clock.advanceSeconds(60);
    EXPECT_EQ(manager.totalSeconds(), 90);  // no ticks while the display is off
    manager.setRunning(true);
    EXPECT_TRUE(manager.ticking());
    // Ticking resumes from the count held before the display went off, so one more second gives
    // 91.
    clock.advanceSeconds(1);
    EXPECT_EQ(manager.totalSeconds(), 91);
}

TEST_F(WorkTimeTest, DateChangeComesFirstThenMinuteAndWriteInTheSameTick) {
    // Starting two seconds before midnight puts the day boundary on the second tick.
    clock.local = QDateTime(QDate(2024, 3, 7), QTime(23, 59, 58));
    WorkTimeManager local(clock, clock);
    Events order;
    QObject::connect(&local, &WorkTimeManager::SigDateChanged, [&] {
        order.push_back("date");
        local.newDay();
    });
    QObject::connect(&local, &WorkTimeManager::SigOneMinute, [&] { order.push_back("minute"); });
    QObject::connect(&local, &WorkTimeManager::SigFiveMinutes, [&] { order.push_back("write"); });
    // 10 restored minutes give 600 s, so the first tick reaches 601 s.
    local.addRestoredTime(10, 0, 0);
    local.start();
    clock.advanceSeconds(1);  // 23:59:59, 601 s
    EXPECT_EQ(order, Events{});
    clock.advanceSeconds(1);  // 00:00:00 of the new day
    // At midnight the date signal comes before minute and write in the same tick. Its handler
    // calls newDay before the other signals arrive, so the total then reads 0.
    EXPECT_EQ(order, (Events{"date", "minute", "write"}));
    EXPECT_EQ(local.date(), QDate(2024, 3, 8));
    EXPECT_EQ(local.totalSeconds(), 0);
}

TEST_F(WorkTimeTest, DateChangeRepeatsUntilHandled) {
    clock.local = QDateTime(QDate(2024, 3, 7), QTime(23, 59, 59));
    WorkTimeManager local(clock, clock);
    int dateSignals = 0;
    QObject::connect(&local, &WorkTimeManager::SigDateChanged, [&] { ++dateSignals; });
    local.start();
    // Three ticks from 23:59:59 cross midnight once, yet give three date signals, because nothing
    // calls newDay here.
    clock.advanceSeconds(3);
    EXPECT_EQ(dateSignals, 3);
}

class TimeSenzoTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetWatcherSettings();
        // Popup and voice are both on, so an ordinary reminder yields both a show event and a
        // voice event.
        settings().activeSettings.restPopEnabled = true;
        settings().activeSettings.restVoiceEnabled = true;
        // sigHideDlg emissions are recorded as hideDlg events in the same list as the sinks' own
        // events.
        sinks.listen(trigger, &TimeSenzo::sigHideDlg, "hideDlg");
    }
    RecordingSinks sinks;
    TimeSenzo trigger{sinks, sinks};
};

TEST_F(TimeSenzoTest, RemindsAtMultiplesOfTheDuration) {
    settings().activeSettings.workTimeDuration = 20;
    for (int minutes = 0; minutes <= 61; ++minutes) {
        SCOPED_TRACE(minutes);
        trigger.check(minutes);
        Events expected;
        // The first reminder also creates the Rest popup (make Rest). Later multiples only hide
        // the dialog, show and speak. Minutes 0 and 61 trigger nothing.
        if (minutes == 20)
            expected = {"make Rest", "hideDlg false", "show Rest 20", "voice 1"};
        else if (minutes == 40 || minutes == 60)
            expected = {"hideDlg false", "show Rest " + std::to_string(minutes), "voice 1"};
        EXPECT_EQ(sinks.take(), expected);
    }
}

// The whole program's review cannot wait a break interval the settings keep: while
// SENZO_TEST_BREAK_MINUTES is set, it stands in for the setting.
TEST_F(TimeSenzoTest, TheTestBreakMinutesStandInForTheSettingWhileSet) {
    settings().activeSettings.workTimeDuration = 60;
    ::setenv("SENZO_TEST_BREAK_MINUTES", "1", 1);
    // With the variable at 1, minute 1 reaches the interval even though the setting is 60.
    trigger.check(1);
    EXPECT_EQ(sinks.take(), (Events{"make Rest", "hideDlg false", "show Rest 1", "voice 1"}));
    ::unsetenv("SENZO_TEST_BREAK_MINUTES");
    // Once the variable is unset, minute 1 is no multiple of 60, so nothing fires.
    trigger.check(1);
    EXPECT_EQ(sinks.take(), Events{});
}

TEST_F(TimeSenzoTest, HideReachesThePopupOnlyOnceItExists) {
    // Before any reminder there is no popup, so hiding records nothing.
    trigger.hideRemindWgt();
    EXPECT_EQ(sinks.take(), Events{});
    settings().activeSettings.workTimeDuration = 20;
    trigger.check(20);
    // Discards the reminder's own events so that only the hide is compared.
    sinks.take();
    trigger.hideRemindWgt();
    EXPECT_EQ(sinks.take(), Events{"hide Rest"});
}

TEST_F(TimeSenzoTest, SwitchesLockAndSilence) {
    struct Case {
        const char* name;
        int duration;
        bool calculate, pop, voice, lock, allowedToday;
        Events events;
        // Defaults to on, so only the do-not-disturb case turns every other feature's forms off.
        bool otherFormsOn = true;  // the other features' pop-ups and voice prompts
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"lock shown when silenced", 60, true, false, true, true, false,
         {"make Rest", "hideDlg false", "show Rest 60"}},
        {"pop-up off, voice on", 60, true, false, true, false, true, {"voice 1"}},
        {"silenced", 60, true, true, true, false, false, {}},
        {"rest detection off", 60, false, true, true, true, true, {}},
        {"duration 0", 0, true, true, true, true, true, {}},
        {"negative duration", -5, true, true, true, true, true, {}},
        {"do not disturb", 60, true, false, false, true, true, {}, false},
        {"lock on and another reminder form", 60, true, false, false, true, true,
         {"make Rest", "hideDlg false", "show Rest 60"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingSinks localSinks;
        TimeSenzo local(localSinks, localSinks);
        localSinks.listen(local, &TimeSenzo::sigHideDlg, "hideDlg");
        // A duration of 60 makes check(60) hit the interval, so an empty list in such a case comes
        // from the switches. Zero and negative durations never remind.
        settings().activeSettings.workTimeDuration = c.duration;
        settings().activeSettings.restCalculateEnabled = c.calculate;
        settings().activeSettings.restPopEnabled = c.pop;
        settings().activeSettings.restVoiceEnabled = c.voice;
        settings().activeSettings.restLockEnabled = c.lock;
        // When the popup is not allowed today, nothing shows unless the lock is on; then the popup
        // appears without voice.
        settings().restPopAllowedToday = c.allowedToday;
        // Every other feature's popup and voice switches follow otherFormsOn. With those and the
        // rest forms all off, the lock alone produces nothing.
        FeatureSettings& s = settings().activeSettings;
        for (bool* form :
             {&s.distancePopEnabled, &s.distanceVoiceEnabled, &s.posturePopEnabled, &s.postureVoiceEnabled,
              &s.attentionPopEnabled, &s.attentionVoiceEnabled, &s.fatiguePopEnabled, &s.fatigueVoiceEnabled})
            *form = c.otherFormsOn;
        local.check(60);
        EXPECT_EQ(localSinks.take(), c.events);
    }
}

TEST_F(TimeSenzoTest, TheUserStoppingTheRestReminderOrItsLockEndsTheCountdown) {
    // Edits as the settings page and the tray panel make them; each reaches the active settings.
    using Edit = std::function<void()>;
    // The pop-up or voice switch of every feature, as the settings page's boxes set them.
    const auto setForms = [](bool pop, bool voice) {
        // Edits go through setFeatureValue rather than direct field writes, so each change reaches
        // the reminder as a settings edit.
        for (const auto& [popField, voiceField] :
             {std::pair{&FeatureSettings::restPopEnabled, &FeatureSettings::restVoiceEnabled},
              std::pair{&FeatureSettings::distancePopEnabled, &FeatureSettings::distanceVoiceEnabled},
              std::pair{&FeatureSettings::posturePopEnabled, &FeatureSettings::postureVoiceEnabled},
              std::pair{&FeatureSettings::attentionPopEnabled, &FeatureSettings::attentionVoiceEnabled},
              std::pair{&FeatureSettings::fatiguePopEnabled, &FeatureSettings::fatigueVoiceEnabled}}) {
            settings().setFeatureValue(popField, pop);
            settings().setFeatureValue(voiceField, voice);
        }
    };
    const struct {
        const char* what;
        Edit edit;
        bool ends;
    } cases[] = {
        {"paused (the rest reminder off with every feature)",
         [] { settings().setFeatureValue(&FeatureSettings::restCalculateEnabled, false); }, true},
        {"the lock option off", [] { settings().setRestLock(false); }, true},
        {"do not disturb", [&] { setForms(false, false); }, true},
        {"the pop-ups off, the voice prompts on", [&] { setForms(false, true); }, false},
        {"a camera feature off", [] { settings().setFeatureValue(&FeatureSettings::distanceCalculateEnabled, false); },
         false},
        {"another work time", [] { settings().setFeatureValue(&FeatureSettings::workTimeDuration, 30); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Settings are reset at the start of each case because edits persist in the shared
        // settings.
        resetWatcherSettings();
        settings().activeSettings.restLockEnabled = true;
        RecordingSinks localSinks;
        TimeSenzo local(localSinks, localSinks);
        c.edit();  // before the first reminder there is no countdown to end
        EXPECT_EQ(localSinks.take(), Events{});
        // Reset again so that the first edit does not suppress the reminder this case needs.
        resetWatcherSettings();
        settings().activeSettings.restLockEnabled = true;
        local.check(60);
        // No hideDlg appears, because this local trigger's sigHideDlg is not recorded.
        ASSERT_EQ(localSinks.take(), (Events{"make Rest", "show Rest 60"}));
        c.edit();
        const Events events = localSinks.take();
        // Counting the occurrences, instead of matching the whole list, lets an edit record other
        // events as well. Only the switches that stop the reminder or its lock must end the
        // countdown.
        EXPECT_EQ(std::count(events.begin(), events.end(), "end countdown") > 0, c.ends);
    }
}

}  // namespace
