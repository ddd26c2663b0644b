/*
 * Tests the rest reminder pop-up in its two modes: a plain reminder that hides itself after six
 * seconds, and a countdown that locks the screen through the platform lock when it reaches zero.
 * The settings flag restLockEnabled, read at each showRemind, picks the mode. The RestRemind
 * fixture puts a fake screen lock in place for each test, and tick() stands in for the countdown
 * timer by calling its slot directly. RestCountdown adds a fake clock handed to widgets built with
 * it, so tests can check that a countdown counts only once the window is on screen, and when it
 * locks or does not. The last test grabs the window's pixels to check that the rectangles
 * sightParts returns hold what the number and the usage text paint.
 */
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <functional>

#include "HideAllReceiver.h"
#include "PopupsTestSupport.h"
#include "core/FeatureSettings.h"
#include "core/SettingKeys.h"
#include "core/Settings.h"
#include "core/StartupValues.h"
#include "enginetesting/EngineFakes.h"
#include "platform/ScreenLock.h"
#include "popups/RestRemindWgt.h"
#include "testing/ReviewShots.h"

namespace {

// Tests count in fractions of the widget's own length, so they keep working if that length
// changes.
constexpr int kLockSeconds = RestRemindWgt::kLockSeconds;
QString seconds(int n) { return QString::number(n); }

class RestRemind : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        // The fake lock is installed after the base set-up and removed before the base tear-down,
        // so no pointer to this fixture's member outlives it.
        platform::setScreenLockForTesting(&lock);
    }
    void TearDown() override {
        platform::setScreenLockForTesting(nullptr);
        PopupTest::TearDown();
    }
    QString label(const char* name) { return popup.findChild<QLabel*>(name)->text(); }
    QPushButton* button(const char* name) { return popup.findChild<QPushButton*>(name); }
    // Calls the timeout slot directly, once per simulated second, so no real time passes and the
    // timer need not be running.
    void tick(int times) {
        for (int i = 0; i < times; ++i) popup.onLockTimeout();
    }

    platform::FakeScreenLock lock;
    RestRemindWgt popup;
};

TEST_F(RestRemind, UsageTexts) {
    const struct {
        int minutes;
        const char* usage;
        bool red;
    } rows[] = {{45, "45min", false}, {60, "1hr", false}, {119, "1hr", false},
                {120, "2hr", true},   {179, "2hr", true}, {240, "4hr", true}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.minutes);
        popup.setUsageText(r.minutes);
        const QString text = label("label");
        // The usage text has two spaces before "longer than", and the hour figure sits inside the
        // coloured span.
        EXPECT_TRUE(text.contains(QStringLiteral("  longer than %1.</font>").arg(r.usage))) << text.toStdString();
        EXPECT_EQ(text.contains("rgb(184, 0, 0)"), r.red);
        EXPECT_EQ(text.contains("rgb(0, 145, 173)"), !r.red);
        EXPECT_TRUE(text.startsWith(
            "<font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'>You have used PC </font>"));
    }
}

// In reminder mode a 6000 ms hide timer runs, there is no countdown, and the lock labels stay
// hidden. The user button then silences rest pop-ups for today, both in memory and in the stored
// settings, and hides the pop-up.
TEST_F(RestRemind, ReminderModeShowsSixSecondsAndSilencesTheDay) {
    settings().activeSettings.restLockEnabled = false;
    popup.showRemind(60);
    EXPECT_TRUE(popup.isVisible());
    EXPECT_EQ(popup.hideTimer()->interval(), 6000);
    EXPECT_TRUE(popup.hideTimer()->isActive());
    EXPECT_FALSE(popup.lockTimer()->isActive());
    EXPECT_FALSE(popup.findChild<QLabel*>("labelSecond")->isVisible());
    EXPECT_FALSE(popup.findChild<QLabel*>("labelLock")->isVisible());
    EXPECT_EQ(button("btnUser")->text(), "No more reminders today");

    button("btnUser")->click();
    EXPECT_FALSE(settings().restPopAllowedToday);
    EXPECT_EQ(storedValue(SettingKeys::restPopTodayDiabled).toString(), "3-7");
    EXPECT_FALSE(popup.isVisible());
    EXPECT_FALSE(popup.hideTimer()->isActive());
}

// In lock mode a 1000 ms timer counts down from kLockSeconds. For example, with a length of 60,
// one tick shows 59 and 59 ticks show "1" with no lock yet. The 60th tick locks exactly once,
// hides the pop-up and stops the timer.
TEST_F(RestRemind, SixtyTicksLockOnceAndHide) {
    settings().activeSettings.restLockEnabled = true;
    popup.showRemind(60);
    EXPECT_EQ(popup.lockTimer()->interval(), 1000);
    EXPECT_TRUE(popup.lockTimer()->isActive());
    EXPECT_FALSE(popup.hideTimer()->isActive());
    EXPECT_EQ(button("btnUser")->text(), "No Screen Lock");
    EXPECT_EQ(label("labelSecond"), seconds(kLockSeconds));
    EXPECT_EQ(label("labelSecondShadow"), seconds(kLockSeconds));
    EXPECT_TRUE(popup.findChild<QLabel*>("labelLock")->isVisible());

    tick(1);
    EXPECT_EQ(label("labelSecond"), seconds(kLockSeconds - 1));
    EXPECT_EQ(label("labelSecondShadow"), seconds(kLockSeconds - 1));
    tick(kLockSeconds - 2);
    EXPECT_EQ(label("labelSecond"), "1");
    EXPECT_EQ(lock.lockCount, 0);
    EXPECT_TRUE(popup.isVisible());
    tick(1);
    EXPECT_EQ(lock.lockCount, 1);
    EXPECT_FALSE(popup.isVisible());
    EXPECT_FALSE(popup.lockTimer()->isActive());
    // Windows would still lock if the lock was refused; the pop-up just goes on.
}

// The number and its shadow both start at the countdown's length, whatever it is.
TEST_F(RestRemind, TheNumberAndItsShadowStartAtTheCountdownsLength) {
    settings().activeSettings.restLockEnabled = true;
    // Runs the full default length, then 5 seconds. endCountdown stops each round, so the next
    // showRemind starts from the new length.
    for (int length : {kLockSeconds, 5}) {
        SCOPED_TRACE(length);
        popup.setLockSecondsForTesting(length);
        popup.showRemind(60);
        EXPECT_EQ(popup.lockCountdown(), length);
        EXPECT_EQ(label("labelSecond"), seconds(length));
        EXPECT_EQ(label("labelSecondShadow"), seconds(length));
        tick(1);
        EXPECT_EQ(label("labelSecond"), seconds(length - 1));
        EXPECT_EQ(label("labelSecondShadow"), seconds(length - 1));
        popup.endCountdown();
    }
    // The length is still 5 after the loop. Four ticks leave the screen unlocked, and the fifth
    // locks it once.
    const int locksBefore = lock.lockCount;
    popup.showRemind(60);
    tick(4);
    EXPECT_EQ(lock.lockCount, locksBefore);
    tick(1);
    EXPECT_EQ(lock.lockCount, locksBefore + 1);
}

// In lock mode the user button reads "No Screen Lock". It ends only this countdown: today's flag
// and the stored key are untouched, so the next showing counts the full length again.
TEST_F(RestRemind, CancelStoresNothingAndTheNextReminderCountsAgain) {
    settings().activeSettings.restLockEnabled = true;
    popup.showRemind(60);
    tick(10);
    button("btnUser")->click();
    EXPECT_FALSE(popup.isVisible());
    EXPECT_FALSE(popup.lockTimer()->isActive());
    EXPECT_TRUE(settings().restPopAllowedToday);
    EXPECT_FALSE(storedValue(SettingKeys::restPopTodayDiabled).isValid());

    popup.showRemind(120);
    EXPECT_EQ(label("labelSecond"), seconds(kLockSeconds));
    EXPECT_TRUE(popup.lockTimer()->isActive());
    // A second showing during a countdown leaves it counting, with the new usage text.
    tick(kLockSeconds / 2);
    // For example, with a length of 60, 30 ticks leave 30. Showing again at 180 minutes keeps 30
    // on the counter but rewrites the usage text to "3hr".
    popup.showRemind(180);
    EXPECT_EQ(popup.lockCountdown(), kLockSeconds - kLockSeconds / 2);
    EXPECT_EQ(label("labelSecondShadow"), seconds(kLockSeconds - kLockSeconds / 2));
    EXPECT_TRUE(label("label").contains("3hr"));
}

TEST_F(RestRemind, GotItEndsTheCountdownAndHideAllLeavesItRunning) {
    settings().activeSettings.restLockEnabled = true;
    HideAllReceiver mainWindow;
    // The receiver now knows this pop-up as a reminder window, so onHideAllDlg reaches it.
    mainWindow.addReminderWindow(&popup);

    popup.showRemind(60);
    tick(kLockSeconds / 3);
    // btnClose ends the countdown as well as hiding the pop-up, and today's reminders stay
    // allowed.
    button("btnClose")->click();
    EXPECT_FALSE(popup.isVisible());
    EXPECT_FALSE(popup.lockTimer()->isActive()) << "would lock with nothing on screen";
    EXPECT_TRUE(settings().restPopAllowedToday);

    // Another reminder or notice does not take a running countdown off screen.
    popup.showRemind(120);
    mainWindow.onHideAllDlg(false);
    EXPECT_TRUE(popup.isVisible());
    EXPECT_TRUE(popup.lockTimer()->isActive());
    // "Got it" ended the earlier countdown, so this one began fresh at the last showRemind. It
    // locks only on its full length's final tick.
    tick(kLockSeconds - 1);
    EXPECT_TRUE(popup.isVisible());
    tick(1);
    EXPECT_EQ(lock.lockCount, 1);
    // Without a countdown the reminder steps aside as the others do.
    settings().activeSettings.restLockEnabled = false;
    popup.showRemind(120);
    // With no countdown, hide-all takes the reminder off screen, but its six-second hide timer
    // keeps running.
    mainWindow.onHideAllDlg(false);
    EXPECT_FALSE(popup.isVisible());
    EXPECT_TRUE(popup.hideTimer()->isActive());
    settings().activeSettings.restLockEnabled = true;

    // The option is read at each showing; a showing without it ends a running countdown.
    popup.showRemind(120);
    EXPECT_TRUE(popup.lockTimer()->isActive());
    settings().activeSettings.restLockEnabled = false;
    popup.showRemind(120);
    EXPECT_FALSE(popup.lockTimer()->isActive());
    EXPECT_TRUE(popup.hideTimer()->isActive());
}

// The countdown widget here takes the fake clock, unlike the fixture's popup member.
TEST_F(RestRemind, AHideAllBeforeTheCountdownCameOnScreenLeavesItToBeSeenForItsMinute) {
    settings().activeSettings.restLockEnabled = true;
    FakeClock clock;
    RestRemindWgt countdown(nullptr, clock);
    HideAllReceiver mainWindow;
    mainWindow.addReminderWindow(&countdown);
    countdown.showRemind(60);
    mainWindow.onHideAllDlg(false);  // another reminder, before the window's first expose
    EXPECT_TRUE(countdown.isVisible());
    // The lock timer may be active yet not counting. It starts counting only when the window is
    // first on screen.
    EXPECT_FALSE(countdown.lockTimer()->isCounting()) << "counted while never seen";
    clock.advanceMs(5000);
    ASSERT_TRUE(onScreen(countdown));
    ASSERT_TRUE(countdown.lockTimer()->isCounting());
    // Time is measured from when the window came on screen, not from showRemind: one millisecond
    // short of the length leaves the screen unlocked.
    clock.advanceMs(kLockSeconds * 1000 - 1);
    EXPECT_EQ(lock.lockCount, 0);
    clock.advanceMs(1);
    EXPECT_EQ(lock.lockCount, 1);
}

// Lock mode is on for every test in this group. The clock is used only by widgets built with it;
// the inherited popup member never uses it.
class RestCountdown : public RestRemind {
protected:
    void SetUp() override {
        RestRemind::SetUp();
        settings().activeSettings.restLockEnabled = true;
    }
    FakeClock clock;
};

TEST_F(RestCountdown, LocksOnlyWhenSeenToItsEndOnAnUnlockedScreen) {
    using Act = std::function<void(RestRemindWgt&)>;
    // Each case acts a quarter of the way in, which with a length of 60 is 15 seconds.
    const int early = kLockSeconds / 4;
    const auto click = [](const char* name) {
        return [name](RestRemindWgt& w) { w.findChild<QPushButton*>(name)->click(); };
    };
    const struct {
        const char* what;
        Act act;  // a quarter into the countdown
        int locks;
    } cases[] = {
        {"left alone", [](RestRemindWgt&) {}, 1},
        {"Got it", click("btnClose"), 0},
        {"No Screen Lock", click("btnUser"), 0},
        {"the rest reminder stopped", [](RestRemindWgt& w) { w.endCountdown(); }, 0},
        {"taken off screen", [](RestRemindWgt& w) { w.hide(); }, 0},
        {"the session locked", [](RestRemindWgt& w) { w.setScreenLocked(true); }, 0},
        {"the session locked and unlocked",
         [](RestRemindWgt& w) {
             w.setScreenLocked(true);
             w.setScreenLocked(false);
         },
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The fake lock is shared by all cases, so its count is reset before each one.
        lock.lockCount = 0;
        RestRemindWgt countdown(nullptr, clock);
        countdown.showRemind(60);
        ASSERT_TRUE(onScreen(countdown));
        clock.advanceSeconds(early);
        // Locking the session stops this countdown, while a lock and unlock at the same instant
        // leaves it to end on time.
        c.act(countdown);
        clock.advanceSeconds(kLockSeconds - early);
        EXPECT_EQ(lock.lockCount, c.locks);
        EXPECT_FALSE(countdown.lockTimer()->isActive());
        // A further full length must add no second lock and must leave the timer stopped.
        clock.advanceSeconds(kLockSeconds);
        EXPECT_EQ(lock.lockCount, c.locks) << "a second lock";
    }
}

TEST_F(RestCountdown, EndsAlsoWhenABreakReminderFallsDueEveryMinute) {
    // A break time as long as the countdown (a one-minute break time against the minute's
    // countdown): the next reminder falls due as the countdown reaches zero, and is handled first
    // (its timer was armed first).
    RestRemindWgt countdown(nullptr, clock);
    int minutes = 1;
    // The break schedule is armed before the widget's countdown. When both fall due at the same
    // moment, showRemind runs first and, as shown earlier, leaves the running countdown counting.
    const ScheduleHandle everyBreak = clock.every(kLockSeconds * 1000, [&] { countdown.showRemind(++minutes); });
    countdown.showRemind(minutes);
    ASSERT_TRUE(onScreen(countdown));
    clock.advanceSeconds(kLockSeconds - 1);
    EXPECT_EQ(lock.lockCount, 0);
    clock.advanceSeconds(1);
    EXPECT_EQ(lock.lockCount, 1);
    EXPECT_FALSE(countdown.isVisible());
    // The next reminder counts a new countdown from when it is on screen.
    clock.advanceSeconds(kLockSeconds);
    ASSERT_TRUE(onScreen(countdown));
    ASSERT_TRUE(countdown.lockTimer()->isCounting());
    clock.advanceSeconds(kLockSeconds);
    EXPECT_EQ(lock.lockCount, 2);
}

// Formats a rectangle for failure messages as width x height + x + y, for example "20x30+5+7".
std::string box(const QRect& r) {
    return QStringLiteral("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y()).toStdString();
}

// The pixels that change when `change` is made to the shown window, their bounding box.
QRect changedPixels(QWidget& window, const std::function<void()>& change) {
    // Both grabs have the window's size, because the change does not resize it. Every differing
    // pixel adds a 1x1 rectangle to the union, and the result is empty when nothing changed.
    const QImage before = window.grab().toImage();
    change();
    const QImage after = window.grab().toImage();
    QRect changed;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y)) changed |= QRect(x, y, 1, 1);
    return changed;
}

// What must be uncovered at zero for the screen to lock holds what the user reads there: every
// pixel the number and the usage text's last part ("Take a break") paint, in every language, for
// both usage colours and for two digits and one.
TEST_F(RestCountdown, ItsSightPartsHoldTheNumberAndTakeABreakAsPainted) {
    // The grid is each language, a usage below and at or above two hours (45 and 150 minutes), and
    // elapsed times showing the full length and 9. With a length of 60 those show "60" and "9",
    // giving two digits and one.
    for (const auto& language : senzo::testing::kUiLanguages) {
        gLanguageIndex = language.index;
        senzo::testing::ScopedTranslation translation(language.file);
        ASSERT_TRUE(translation.loaded()) << language.file;
        for (const int minutes : {45, 150}) {
            for (const int elapsed : {0, kLockSeconds - 9}) {
                SCOPED_TRACE(::testing::Message() << language.file << ", " << minutes << " min, " << elapsed << " s");
                RestRemindWgt countdown(nullptr, clock);
                countdown.showRemind(minutes);
                ASSERT_TRUE(onScreen(countdown));
                clock.advanceSeconds(elapsed);
                // The first rectangle is for the number and the second for the last part of the
                // usage text.
                const QVector<QRect> parts = countdown.sightParts();
                ASSERT_EQ(parts.size(), 2);
                // One pixel of a glyph's edge may stand outside its line.
                auto holds = [](const QRect& part, const QRect& painted) {
                    // An empty painted area fails, so a change that drew nothing cannot pass.
                    return !painted.isEmpty() && part.adjusted(-1, -1, 1, 1).contains(painted);
                };
                // Blanking both the number and its shadow leaves exactly the pixels they paint as
                // the change.
                const QRect number = changedPixels(countdown, [&] {
                    for (const char* name : {"labelSecond", "labelSecondShadow"})
                        countdown.findChild<QLabel*>(name)->setText(QString());
                });
                EXPECT_TRUE(holds(parts[0], number)) << "number " << box(parts[0]) << " painted " << box(number);
                auto* usage = countdown.findChild<QLabel*>(QStringLiteral("label"));
                const QString text = usage->text();
                // Finds the last font span and the colour declaration within it, up to its ';'.
                // Replacing that declaration with "color: transparent" makes only that span's
                // pixels change.
                const int lastSpan = text.lastIndexOf(QLatin1String("<font"));
                const int colour = text.indexOf(QLatin1String("color:"), lastSpan);
                const int colourEnd = text.indexOf(QLatin1Char(';'), colour);
                ASSERT_GT(colour, lastSpan);
                ASSERT_GT(colourEnd, colour);
                const QRect lastPart = changedPixels(countdown, [&] {
                    usage->setText(
                        QString(text).replace(colour, colourEnd - colour, QLatin1String("color: transparent")));
                });
                EXPECT_TRUE(holds(parts[1], lastPart))
                    << "Take a break " << box(parts[1]) << " painted " << box(lastPart);
                // The second rectangle must also lie inside the usage label's area, mapped into
                // the window's coordinates.
                EXPECT_TRUE(QRect(usage->mapTo(&countdown, QPoint()), usage->size()).contains(parts[1]));
            }
        }
    }
}

}  // namespace
