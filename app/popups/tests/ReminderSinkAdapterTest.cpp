/*
 * Tests ReminderSinkAdapter, which makes, shows, hides and closes one pop-up window per Reminder
 * kind and passes voice prompts to the VoicePlayer, all on the FakeClock it is given. A window
 * exists only after prepare; showRemind, hide and closeIfVisible then act on that window and its
 * hide timer. Sound is replaced by SilentSound, and the voice queue is emptied around each test,
 * so its contents can be compared directly. The later tests drive the adapter through real
 * DistanceSenzo and TimeSenzo watchers, with a counting fake screen lock in place of the system
 * one.
 */
#include <QLabel>
#include <QPointer>
#include <functional>

#include "enginetesting/EngineFakes.h"
#include "PopupsTestSupport.h"
#include "core/FeatureSettings.h"
#include "core/Settings.h"
#include "engine/DistanceSenzo.h"
#include "engine/TimeSenzo.h"
#include "platform/ScreenLock.h"
#include "popups/ExposeInfoWgt.h"
#include "popups/RemindPopupBase.h"
#include "popups/ReminderSinkAdapter.h"
#include "popups/RestRemindWgt.h"
#include "voice/VoicePlayer.h"

namespace {

// Plays nothing and never reports playing, so no real audio runs during a test.
class SilentSound : public PromptSound {
public:
    void play() override {}
    bool isPlaying() const override { return false; }
};

class SinkAdapter : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        // The factory is installed before the queue is cleared, so every sound made from here on
        // is silent. TearDown undoes this in the reverse order.
        VoicePlayer::setSoundFactoryForTesting([](const QUrl&) { return std::make_unique<SilentSound>(); });
        VoicePlayer::instance()->clearQueue();
    }
    void TearDown() override {
        VoicePlayer::instance()->clearQueue();
        VoicePlayer::setSoundFactoryForTesting(nullptr);
        PopupTest::TearDown();
    }
    // Rest and exposure windows each expose their own hideTimer. The other reminder kinds are
    // reached through RemindPopupBase.
    static OnScreenTimer* hideTimerOf(QWidget* window) {
        if (auto* rest = qobject_cast<RestRemindWgt*>(window)) return rest->hideTimer();
        if (auto* expose = qobject_cast<ExposeInfoWgt*>(window)) return expose->hideTimer();
        return qobject_cast<RemindPopupBase*>(window)->hideTimer();
    }
    static QString labelText(QWidget* window) { return window->findChild<QLabel*>("label")->text(); }

    // Declared before adapter, so it is constructed first and can be handed to the adapter's
    // initializer.
    FakeClock clock;
    ReminderSinkAdapter adapter{clock};
};

TEST_F(SinkAdapter, PrepareMakesEachReminderItsOwnHiddenWindowWithoutParent) {
    const struct {
        Reminder reminder;
        const char* windowClass;
    } rows[] = {{Reminder::Rest, "RestRemindWgt"},       {Reminder::Distance, "DistanceRemindWgt"},
                {Reminder::Posture, "PostureRemindWgt"}, {Reminder::Attention, "AttentionRemindWgt"},
                {Reminder::Fatigue, "FatigueRemindWgt"}, {Reminder::Exposure, "ExposeInfoWgt"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.windowClass);
        EXPECT_EQ(adapter.window(row.reminder), nullptr);
        adapter.prepare(row.reminder);
        QWidget* window = adapter.window(row.reminder);
        ASSERT_NE(window, nullptr);
        EXPECT_STREQ(window->metaObject()->className(), row.windowClass);
        EXPECT_EQ(window->parent(), nullptr);
        EXPECT_FALSE(window->isVisible());
        adapter.prepare(row.reminder);  // a second call keeps the window
        EXPECT_EQ(adapter.window(row.reminder), window);
    }
}

TEST_F(SinkAdapter, ShowHideAndCloseActOnTheWindowAndItsHideTimer) {
    // With the lock off, the rest window has no lock countdown, so all five kinds go through the
    // same checks.
    settings().activeSettings.restLockEnabled = false;
    for (Reminder reminder :
         {Reminder::Rest, Reminder::Distance, Reminder::Posture, Reminder::Attention, Reminder::Fatigue}) {
        // The enum is cast to int so SCOPED_TRACE can print which kind failed.
        SCOPED_TRACE(static_cast<int>(reminder));
        adapter.showRemind(reminder, 75);  // before prepare: nothing to show
        adapter.prepare(reminder);
        QWidget* window = adapter.window(reminder);
        adapter.showRemind(reminder, 75);
        EXPECT_TRUE(window->isVisible());
        ASSERT_TRUE(onScreen(*window));
        // The hide timer must count its full interval from the expose on the clock given to the
        // adapter, not on a real one.
        EXPECT_TRUE(countsFromNow(hideTimerOf(window), clock)) << "on the adapter's clock";

        adapter.hide(reminder);  // a plain hide: the timer runs on
        EXPECT_FALSE(window->isVisible());
        EXPECT_TRUE(hideTimerOf(window)->isActive());

        adapter.closeIfVisible(reminder);  // hidden already: nothing happens
        EXPECT_TRUE(hideTimerOf(window)->isActive());
        adapter.showRemind(reminder, 75);
        // Now that the window is visible, closeIfVisible hides it and also stops the timer, which
        // hide alone did not.
        adapter.closeIfVisible(reminder);
        EXPECT_FALSE(window->isVisible());
        EXPECT_FALSE(hideTimerOf(window)->isActive());
    }
    EXPECT_TRUE(labelText(adapter.window(Reminder::Rest)).contains("1hr"));
}

TEST_F(SinkAdapter, TheExposureNoticeShowsEitherText) {
    adapter.prepare(Reminder::Exposure);
    QWidget* notice = adapter.window(Reminder::Exposure);
    // true gives the covered-lens text and false the too-dark text. The same window is reused each
    // time, with its label replaced.
    adapter.showExposeInfo(true);
    EXPECT_EQ(labelText(notice), "Please check if the camera lens is covered or disabled.");
    EXPECT_TRUE(notice->isVisible());
    EXPECT_TRUE(hideTimerOf(notice)->isActive());
    adapter.showExposeInfo(false);
    EXPECT_EQ(labelText(notice), "Captured picture too dark. Please check for proper light.");
    adapter.hide(Reminder::Exposure);
    EXPECT_FALSE(notice->isVisible());
}

TEST_F(SinkAdapter, TheWindowsGoWithTheAdapter) {
    // This adapter is made without a clock, unlike the fixture's. The QPointer turns null once the
    // window is deleted, which shows that destroying the adapter takes its windows with it.
    auto owned = std::make_unique<ReminderSinkAdapter>();
    owned->prepare(Reminder::Fatigue);
    QPointer<QWidget> popup = owned->window(Reminder::Fatigue);
    ASSERT_FALSE(popup.isNull());
    owned.reset();
    EXPECT_TRUE(popup.isNull());
}

TEST_F(SinkAdapter, PromptsGoToTheVoicePlayerByNumber) {
    // The prompts reach the queue as numbers in call order: Posture as 3, Rest as 1.
    adapter.enqueue(VoicePrompt::Posture);
    adapter.enqueue(VoicePrompt::Rest);
    EXPECT_EQ(VoicePlayer::instance()->queue(), (std::deque<int>{3, 1}));
}

TEST_F(SinkAdapter, ARealDistanceWatcherShowsTheRealPopupAndQueuesItsPrompt) {
    settings().activeSettings.distanceVoiceEnabled = true;
    // The adapter serves as both sinks the watcher takes.
    DistanceSenzo watcher(adapter, adapter, clock);
    // There are kTooCloseSeconds + 1 readings of 25, one second apart, so the too-close state
    // lasts the full span and the pop-up opens.
    for (int second = 0; second <= DistanceSenzo::kTooCloseSeconds; ++second) {
        watcher.check(25);
        clock.advanceSeconds(1);
    }
    QWidget* popup = adapter.window(Reminder::Distance);
    ASSERT_NE(popup, nullptr);
    EXPECT_STREQ(popup->metaObject()->className(), "DistanceRemindWgt");
    EXPECT_TRUE(popup->isVisible());
    // Only one prompt, number 2, is queued, because the distance voice option was turned on above.
    EXPECT_EQ(VoicePlayer::instance()->queue(), (std::deque<int>{2}));

    watcher.hideRemindWgt();  // what the main window's hide-all does
    EXPECT_FALSE(popup->isVisible());
    EXPECT_TRUE(hideTimerOf(popup)->isActive());

    // The pop-up is shown again by hand, so the far reading has a visible window to close. That
    // close also stops the hide timer.
    adapter.showRemind(Reminder::Distance, 0);
    watcher.check(60);  // far enough again: the pop-up's own close
    EXPECT_FALSE(popup->isVisible());
    EXPECT_FALSE(hideTimerOf(popup)->isActive());
}

// The fake lock is installed, so a lock shows up in lockCount instead of locking the session. It
// is removed at the end because it lives on this test's stack.
TEST_F(SinkAdapter, AReminderDueDuringTheLockCountdownOpensClearOfItAndTheCountdownStays) {
    platform::FakeScreenLock lock;
    platform::setScreenLockForTesting(&lock);
    settings().activeSettings.restLockEnabled = true;
    TimeSenzo rest(adapter, adapter);
    DistanceSenzo distance(adapter, adapter, clock);
    // The main window's hide-all before the distance pop-up, as the sensing core fans it out.
    QObject::connect(&distance, &DistanceSenzo::sigHideDlg, [&] {
        rest.hideRemindWgt();
        distance.hideRemindWgt();
    });
    rest.check(settings().activeSettings.workTimeDuration);
    auto* countdown = static_cast<RestRemindWgt*>(adapter.window(Reminder::Rest));
    ASSERT_NE(countdown, nullptr);
    ASSERT_TRUE(onScreen(*countdown));
    ASSERT_TRUE(countsFromNow(countdown->lockTimer(), clock));
    // The due time of the lock, taken once the countdown's timer is counting: the present reading
    // plus kLockSeconds in milliseconds.
    const qint64 lockAt = clock.ms + RestRemindWgt::kLockSeconds * 1000;

    for (int second = 0; second <= DistanceSenzo::kTooCloseSeconds; ++second) {
        distance.check(25);
        clock.advanceSeconds(1);
    }
    QWidget* popup = adapter.window(Reminder::Distance);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(countdown->isVisible()) << "taken off screen by the distance reminder";
    EXPECT_FALSE(popup->geometry().intersects(countdown->geometry())) << "covering the countdown";
    EXPECT_TRUE(displays.screens[0].logicalWorkArea.contains(popup->geometry()));

    // Advances to exactly one millisecond before lockAt, however far the distance loop has already
    // moved the clock.
    clock.advanceMs(lockAt - 1 - clock.ms);
    EXPECT_TRUE(countdown->isVisible());
    EXPECT_EQ(lock.lockCount, 0);
    clock.advanceMs(1);
    EXPECT_EQ(lock.lockCount, 1);
    platform::setScreenLockForTesting(nullptr);
}

// The rest trigger over the adapter, with the lock option on and a screen lock that counts.
class SinkAdapterCountdown : public SinkAdapter {
protected:
    void SetUp() override {
        SinkAdapter::SetUp();
        platform::setScreenLockForTesting(&lock);
        settings().activeSettings.restLockEnabled = true;
    }
    void TearDown() override {
        platform::setScreenLockForTesting(nullptr);
        SinkAdapter::TearDown();
    }
    // The rest reminder of a whole work-time duration, and its window.
    RestRemindWgt* remind() {
        rest.check(settings().activeSettings.workTimeDuration);
        return static_cast<RestRemindWgt*>(adapter.window(Reminder::Rest));
    }

    platform::FakeScreenLock lock;
    TimeSenzo rest{adapter, adapter};
};

TEST_F(SinkAdapterCountdown, OfAStoppedRestReminderOrALockedSessionLocksNothing) {
    const struct {
        const char* what;
        std::function<void()> act;  // a quarter into the countdown
    } cases[] = {
        {"the session locked", [&] { rest.screenLocked(true); }},
        {"the rest reminder switched off",
         [] { settings().setFeatureValue(&FeatureSettings::restCalculateEnabled, false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RestRemindWgt* countdown = remind();
        ASSERT_NE(countdown, nullptr);
        ASSERT_TRUE(onScreen(*countdown));
        // Each act comes a quarter into the countdown. Then the rest of the countdown passes, and
        // the screen must stay unlocked with the window gone.
        clock.advanceSeconds(RestRemindWgt::kLockSeconds / 4);
        c.act();
        clock.advanceSeconds(RestRemindWgt::kLockSeconds - RestRemindWgt::kLockSeconds / 4);
        EXPECT_EQ(lock.lockCount, 0);
        EXPECT_FALSE(countdown->isVisible());
        // Both acts are undone, so the next case starts unlocked with the rest reminder on.
        rest.screenLocked(false);
        settings().activeSettings.restCalculateEnabled = true;
    }
}

TEST_F(SinkAdapterCountdown, DueWhileTheSessionIsLockedComesWhenItIsUnlocked) {
    rest.screenLocked(true);  // before the window is made
    RestRemindWgt* countdown = remind();
    ASSERT_NE(countdown, nullptr);
    // One and a half countdowns pass while the session is locked. Nothing shows and nothing locks,
    // so no countdown ran in the meantime.
    clock.advanceSeconds(RestRemindWgt::kLockSeconds * 3 / 2);
    EXPECT_FALSE(countdown->isVisible()) << "over the locker";
    EXPECT_EQ(lock.lockCount, 0);
    rest.screenLocked(false);
    // Unlocking shows the window and starts the countdown from that moment. One second short of
    // kLockSeconds there is still no lock, and the final second locks once.
    ASSERT_TRUE(onScreen(*countdown));
    clock.advanceSeconds(RestRemindWgt::kLockSeconds - 1);
    EXPECT_EQ(lock.lockCount, 0);
    clock.advanceSeconds(1);
    EXPECT_EQ(lock.lockCount, 1);
}

}  // namespace
