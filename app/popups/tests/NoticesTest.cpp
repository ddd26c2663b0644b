/*
 * Tests the notice windows, mostly against a FakeClock: the running notice's variants and hint
 * switches, the quality notice's per-run silencing, the external-monitor messages, auto-close and
 * telemetry, the camera-failure window's collapse and title-bar drag, and the rest picture card.
 * Several checks assert that a hide timer starts counting only once its window is on screen.
 */
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QCoreApplication>

#include "PopupsTestSupport.h"
#include "engine/CameraManager.h"
#include "core/FeatureSettings.h"
#include "core/SettingKeys.h"
#include "core/Settings.h"
#include "core/StartupValues.h"
#include "core/Telemetry.h"
#include "enginetesting/EngineFakes.h"
#include "popups/CameraOpenFailedWgt.h"
#include "popups/ExScreenNotices.h"
#include "popups/ExposeInfoWgt.h"
#include "popups/RemindPics.h"
#include "popups/RestRemindWgt.h"
#include "popups/RunningMessageBox.h"
#include "trak/TrakRecord.h"

namespace {

using Notices = PopupTest;

// Covers all four combinations of closing and camera state. The closing text ignores the camera,
// but the picture still follows it.
TEST_F(Notices, RunningNoticeVariantsFollowOneCameraReading) {
    const struct {
        bool closing, camera;
        const char* text;
    } rows[] = {
        {true, true, "Torvex Senzo will keep running on the backstage."},
        {true, false, "Torvex Senzo will keep running on the backstage."},
        {false, true, "The camera is turned on, Torvex Senzo is taking care of your health."},
        {false, false, "Torvex Senzo is taking care of your health."},
    };
    FakeClock clock;
    RunningMessageBox notice(nullptr, clock);
    // The running notice hides after 4000 ms.
    EXPECT_EQ(notice.hideTimer()->interval(), 4000);
    bool visibleAtSignal = true;
    int emitted = 0;
    QObject::connect(&notice, &RunningMessageBox::sigHideDlg, [&](bool onlyQuality) {
        EXPECT_FALSE(onlyQuality);
        visibleAtSignal = notice.isVisible();
        ++emitted;
    });
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        // The camera state is set before each showing, since showMessage reads it once for both
        // the text and the picture.
        gCameraManager.captureState().cameraRunning = r.camera;
        // Advanced between showings, so a timer left counting from an earlier start would fail
        // countsFromNow.
        clock.advanceMs(1000);
        notice.showMessage(r.closing);
        EXPECT_EQ(notice.findChild<QLabel*>("labelInfo")->text(), r.text);
        EXPECT_TRUE(notice.findChild<QLabel*>("labelCamera")
                        ->styleSheet()
                        .contains(r.camera ? "cameraOn.png" : "cameraOff.png"));
        ASSERT_TRUE(onScreen(notice));
        EXPECT_TRUE(countsFromNow(notice.hideTimer(), clock));
        // Hidden again, so the next showMessage starts from a hidden notice and visibleAtSignal
        // records that state.
        notice.hide();
    }
    EXPECT_EQ(emitted, 4);
    EXPECT_FALSE(visibleAtSignal) << "the hide-all request comes before the notice shows";

    // Both close buttons must hide the notice and stop its timer.
    for (const char* button : {"btnClose", "btnClose2"}) {
        notice.showMessage(true);
        notice.findChild<QPushButton*>(button)->click();
        EXPECT_FALSE(notice.isVisible()) << button;
        EXPECT_FALSE(notice.hideTimer()->isActive()) << button;
    }
}

// The closing variant flips only canCloseHintShow and stores it as false. The auto-run key is
// never written, so its stored value is invalid. The second half calls the slot directly for the
// non-closing variant.
TEST_F(Notices, RunningNoticeNoShowAgainSwitchesOffOnlyTheShownVariant) {
    RunningMessageBox notice;
    notice.showMessage(true);
    notice.findChild<QPushButton*>("btnNoShowAgain")->click();
    EXPECT_FALSE(notice.isVisible());
    EXPECT_FALSE(settings().canCloseHintShow);
    EXPECT_TRUE(settings().canAutoRunHintShow);
    EXPECT_EQ(storedValue(SettingKeys::canCloseHintShow), QVariant(false));
    EXPECT_FALSE(storedValue(SettingKeys::canAutoRunHintShow).isValid());

    notice.showMessage(false);
    notice.onBtnNotShowAgain();
    EXPECT_FALSE(settings().canAutoRunHintShow);
    EXPECT_EQ(storedValue(SettingKeys::canAutoRunHintShow), QVariant(false));
}

// The quality notice has a 10000 ms timer that stays idle until the notice first shows.
// btnNoRemind silences only the variant on screen. OK hides the notice but leaves the timer
// running. Nothing reaches the settings store, so a fresh instance allows both variants again.
TEST_F(Notices, QualityNoticeSilencesEachVariantForTheRunOnly) {
    {
        FakeClock clock;
        ExposeInfoWgt notice(nullptr, clock);
        EXPECT_EQ(notice.hideTimer()->interval(), 10000);
        EXPECT_FALSE(notice.hideTimer()->isActive());
        notice.showInfo(false);
        EXPECT_EQ(notice.findChild<QLabel*>("label")->text(),
                  "Captured picture too dark. Please check for proper light.");
        notice.findChild<QPushButton*>("btnNoRemind")->click();
        EXPECT_FALSE(notice.isVisible());
        EXPECT_FALSE(notice.darkNoticeAllowed());

        notice.showInfo(false);
        EXPECT_FALSE(notice.isVisible()) << "silenced variant shows nothing";
        notice.showInfo(true);
        EXPECT_TRUE(notice.isVisible());
        EXPECT_EQ(notice.findChild<QLabel*>("label")->text(),
                  "Please check if the camera lens is covered or disabled.");

        // OK hides but leaves the timer; a new report gets the full 10 seconds.
        notice.findChild<QPushButton*>("btnOK")->click();
        EXPECT_FALSE(notice.isVisible());
        EXPECT_TRUE(notice.hideTimer()->isActive());
        // Shown again 3000 ms after OK, the notice must restart its full 10000 ms from now rather
        // than continue the earlier count.
        clock.advanceMs(3000);
        notice.showInfo(true);
        ASSERT_TRUE(onScreen(notice));
        EXPECT_EQ(notice.hideTimer()->interval(), 10000);
        EXPECT_TRUE(countsFromNow(notice.hideTimer(), clock));
        // The lens variant is on screen here, so this call silences it; after that, neither
        // variant shows.
        notice.onBtnNoRemind();
        notice.showInfo(true);
        notice.showInfo(false);
        EXPECT_FALSE(notice.isVisible());
        EXPECT_FALSE(notice.lensNoticeAllowed());
    }
    // The silencing lives only in the object, so the settings store holds no keys.
    EXPECT_TRUE(QSettings(SettingKeys::kOrganisation, SettingKeys::kApplication).allKeys().isEmpty())
        << "nothing stored";
    ExposeInfoWgt nextRun;
    EXPECT_TRUE(nextRun.lensNoticeAllowed());
    EXPECT_TRUE(nextRun.darkNoticeAllowed());
}

// composeMessage names each enabled reminder in the fixed order distance, posture, attention,
// fatigue, with "and" before the last and the plural "reminders" for more than one. With none
// enabled, only the head is returned.
TEST_F(Notices, MonitorRemovalMessages) {
    const QString head = "<p style = 'line-height:24px;'>External monitor is disconnected";
    const struct {
        bool d, p, a, f;
        const char* tail;
    } rows[] = {
        {true, false, false, false, ", distance reminder is enabled again."},
        {false, false, false, true, ", fatigue reminder is enabled again."},
        {false, true, false, false, ", posture reminder is enabled again."},
        {false, false, true, false, ", attention reminder is enabled again."},
        {false, true, true, false, ", posture and attention reminders are enabled again."},
        {true, false, false, true, ", distance and fatigue reminders are enabled again."},
        {true, true, true, true, ", distance, posture, attention and fatigue reminders are enabled again."},
        {false, false, false, false, ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.tail);
        EXPECT_EQ(ExScreenRemoveRemindWgt::composeMessage(r.d, r.p, r.a, r.f), head + r.tail + "</p>");
    }
    // The constructor builds its text from these active settings: posture and attention on gives
    // "posture and attention reminders".
    settings().activeSettings.distanceCalculateEnabled = false;
    settings().activeSettings.postureCalculateEnabled = true;
    settings().activeSettings.attentionCalculateEnabled = true;
    settings().activeSettings.fatigueCalculateEnabled = false;
    ExScreenRemoveRemindWgt notice;
    EXPECT_EQ(notice.findChild<QLabel*>("labelRemind")->text(),
              head + ", posture and attention reminders are enabled again.</p>");
}

// Both monitor notices auto-close after 8000 ms for language 0 and after 6000 ms for the other
// languages. The countdown is armed at show, not at construction.
TEST_F(Notices, MonitorNoticesCloseThemselvesAfterTheirTime) {
    for (int language = 0; language < 6; ++language) {
        SCOPED_TRACE(language);
        gLanguageIndex = language;
        // For example, with language 0 the close is due at 2000 + 8000 = 10000 ms on the clock,
        // because 2000 ms pass before the show.
        const qint64 expected = language == 0 ? 8000 : 6000;
        FakeClock clock;
        ExScreenRemindWgt connected(clock);
        ExScreenRemoveRemindWgt removed(clock);
        clock.advanceMs(2000);
        EXPECT_TRUE(clock.pendingDueMs().empty()) << "nothing counts before the notices are on screen";
        connected.show();
        removed.show();
        ASSERT_TRUE(onScreen(connected));
        ASSERT_TRUE(onScreen(removed));
        EXPECT_EQ(clock.pendingDueMs(), (std::vector<qint64>{2000 + expected, 2000 + expected}));
        // At 1 ms before the due time both notices are still open, and they close exactly at the
        // due time; nothing stays pending afterwards.
        clock.advanceMs(expected - 1);
        EXPECT_TRUE(connected.isVisible());
        EXPECT_TRUE(removed.isVisible());
        clock.advanceMs(1);
        EXPECT_FALSE(connected.isVisible());
        EXPECT_FALSE(removed.isVisible());
        EXPECT_TRUE(clock.pendingDueMs().empty()) << "once";
    }
    // Closed by the user first: the auto-close finds it closed and it stays closed.
    FakeClock clock;
    ExScreenRemoveRemindWgt notice(clock);
    notice.show();
    notice.findChild<QPushButton*>("btnGot")->click();
    clock.advanceSeconds(8);
    EXPECT_FALSE(notice.isVisible());
}

TEST_F(Notices, MonitorConnectedKeepOnAndNoRemind) {
    // The variable is removed before init, which this test requires to return 0, and the record
    // file is cleared so that event counts start at zero.
    unsetenv("TRAK_FAIL_INITIALIZE");
    settings().experienceImproveEnabled = true;
    ASSERT_EQ(Telemetry::instance()->init(), 0);
    std::filesystem::remove(trak::recordFilePath());

    ExScreenRemindWgt notice;
    notice.show();
    bool visibleAtSignal = false;
    size_t eventsAtSignal = 99;
    // Captured inside the handler: the notice is still visible and no event is recorded yet, so
    // the signal precedes both the close and the telemetry.
    QObject::connect(&notice, &ExScreenRemindWgt::sigStillOpenCurava, [&] {
        visibleAtSignal = notice.isVisible();
        eventsAtSignal = trak::readRecordedEvents().size();
    });
    notice.findChild<QPushButton*>("btnStillOn")->click();
    EXPECT_TRUE(visibleAtSignal) << "the signal comes before the close";
    EXPECT_EQ(eventsAtSignal, 0u) << "telemetry follows the close";
    EXPECT_FALSE(notice.isVisible());
    auto events = trak::readRecordedEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].category, "Button");
    EXPECT_EQ(events[0].action, "Clicked");
    EXPECT_EQ(events[0].pairs, (std::vector<std::pair<std::string, std::string>>{{"StillOnScreens", "On"}}));

    ExScreenRemindWgt second;
    second.show();
    // btnNoRemind stores the connect hint as off and records a second event, with its own key.
    second.findChild<QPushButton*>("btnNoRemind")->click();
    EXPECT_FALSE(second.isVisible());
    EXPECT_FALSE(settings().canExMonitorConnectHintShow);
    EXPECT_EQ(storedValue(SettingKeys::canExMonitorConnectHintShow), QVariant(false));
    events = trak::readRecordedEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].pairs, (std::vector<std::pair<std::string, std::string>>{{"NoRemindScreens", "On"}}));
    Telemetry::instance()->finish();
}

// Sends a synthetic left-button mouse event at a fixed local point and the given global point; a
// release carries no held buttons.
void press(QWidget* target, QEvent::Type type, QPoint global) {
    QMouseEvent event(type, QPointF(5, 5), QPointF(global), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

// showCollapsed always folds the extra section and resets the arrow, even when the window is
// already open and expanded. Only the title label drags the window.
TEST_F(Notices, CameraFailureWindowCollapsesAndDragsByItsTitleOnly) {
    CameraOpenFailedWgt window;
    auto* more = window.findChild<QWidget*>("widgetMore");
    auto* toggle = window.findChild<QToolButton*>("btnSeeMore");
    window.showCollapsed();
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(more->isVisible());
    EXPECT_EQ(toggle->arrowType(), Qt::DownArrow);
    toggle->click();
    EXPECT_TRUE(more->isVisible());
    EXPECT_EQ(toggle->arrowType(), Qt::UpArrow);
    window.showCollapsed();  // second failure report while open
    EXPECT_FALSE(more->isVisible());
    EXPECT_EQ(toggle->arrowType(), Qt::DownArrow);

    window.move(100, 100);
    const QPoint start = window.pos();
    auto drag = [&](QWidget* handle) {
        press(handle, QEvent::MouseButtonPress, {200, 200});
        press(handle, QEvent::MouseMove, {230, 210});
        press(handle, QEvent::MouseButtonRelease, {230, 210});
    };
    drag(window.findChild<QLabel*>("labelInfo"));
    EXPECT_EQ(window.pos(), start);
    drag(window.findChild<QLabel*>("labelTitle"));
    // The global point moves from (200,200) to (230,210), so the window moves by (30,10).
    EXPECT_EQ(window.pos(), start + QPoint(30, 10));

    for (const char* button : {"btnOK", "btnClose"}) {
        window.showCollapsed();
        window.findChild<QPushButton*>(button)->click();
        EXPECT_FALSE(window.isVisible()) << button;
    }
}

// The card shows kLockSeconds whatever the work-time and lock settings are. Its digits are set in
// a 50px font, and it has no push buttons.
TEST_F(Notices, RestPictureCardShowsTheLockCountdownsLengthWhateverTheSettings) {
    settings().activeSettings.restLockEnabled = true;
    settings().activeSettings.workTimeDuration = 45;
    RestRemindPic card;
    const QString length = QString::number(RestRemindWgt::kLockSeconds);
    EXPECT_EQ(card.findChild<QLabel*>("labelSecond")->text(), length);
    EXPECT_EQ(card.findChild<QLabel*>("labelSecondShadow")->text(), length);
    EXPECT_TRUE(card.findChild<QLabel*>("labelSecondShadow")->styleSheet().contains("font-size:50px"));
    EXPECT_TRUE(card.findChildren<QPushButton*>().isEmpty());
    EXPECT_EQ(card.findChild<QLabel*>("labelLock")->text(), QStringLiteral("电脑将自动锁屏"));
}

}  // namespace
