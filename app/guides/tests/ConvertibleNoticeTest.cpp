// The convertible-mode notice: placement, the hide timer and its two ways out.
#include <QPushButton>

#include "GuidesTestSupport.h"
#include "core/Settings.h"
#include "enginetesting/EngineFakes.h"
#include "guides/SwivoxModeWgt.h"
#include "testing/PumpUntil.h"
#include "widgets/PopupHelpers.h"

namespace {

class ConvertibleNotice : public GuidesTest {};

// The notice is 412 × 387 and ends at the bottom-right corner of the work area. For example, the
// first row gives (1920 − 412, 1040 − 387) = (1508, 653), and the third row's work area ends at x
// 1920 + 2560 = 4480.
TEST_F(ConvertibleNotice, IsPlacedAsAReminderWithItsFullSize) {
    struct Row {
        const char* what;
        QRect screen, workArea;
        QPoint expected;
    };
    // The whole notice ends at the corner of the free area.
    const Row rows[] = {
        {"panel at the bottom", QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040), {1920 - 412, 1040 - 387}},
        {"panel on the left", QRect(0, 0, 1366, 768), QRect(48, 0, 1318, 768), {1366 - 412, 768 - 387}},
        {"primary screen right of another",
         QRect(1920, 0, 2560, 1440),
         QRect(1920, 0, 2560, 1400),
         {4480 - 412, 1400 - 387}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        screens.screens = {{r.screen, 1.0, 96.0, r.workArea}};
        SwivoxModeWgt notice;
        notice.showRemind();
        EXPECT_EQ(notice.geometry(), QRect(r.expected, QSize(412, 387)));
    }
    // A plain single screen again, for the window-flag checks.
    screens.screens = {{QRect(0, 0, 1920, 1080), 1.0, 96.0, QRect(0, 0, 1920, 1040)}};
    SwivoxModeWgt notice;
    notice.showRemind();
    EXPECT_TRUE(notice.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(notice.windowFlags() & Qt::Tool);
    EXPECT_TRUE(notice.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(notice.testAttribute(Qt::WA_TranslucentBackground));
    // The mode captions lie over the picture.
    const QObjectList layers = notice.findChild<QWidget*>("widget")->children();
    const int picture = layers.indexOf(notice.findChild<QWidget*>("label_2"));
    for (const char* mode : {"labMode1", "labMode2", "labMode3", "labMode4"})
        EXPECT_GT(layers.indexOf(notice.findChild<QWidget*>(mode)), picture) << mode;
}

TEST_F(ConvertibleNotice, TheHideTimerRestartsWithEachShowingAndHidesTheNotice) {
    FakeClock clock;
    SwivoxModeWgt notice(nullptr, clock);
    OnScreenTimer* timer = notice.hideTimer();
    EXPECT_EQ(timer->interval(), 6000);
    // The timer repeats rather than firing once, so hiding the notice has to stop it.
    EXPECT_FALSE(timer->isSingleShot());
    EXPECT_FALSE(timer->isActive());

    notice.showRemind();
    EXPECT_TRUE(notice.isVisible());
    // The timer counts only once the notice is on screen, so the events are pumped until it
    // starts.
    ASSERT_TRUE(senzo::testing::pumpUntil([&] { return timer->isCounting(); })) << "counts once on screen";
    clock.advanceMs(4000);
    notice.showRemind();  // a second unsupported mode: 6 s from now
    // Showing again at 4000 ms moves the single deadline to 4000 + 6000 = 10000 ms instead of
    // keeping the first one at 6000 ms.
    EXPECT_EQ(clock.pendingDueMs(), std::vector<qint64>{10000});
    clock.advanceMs(5999);
    EXPECT_TRUE(notice.isVisible());
    // The notice hides at exactly 10000 ms, and the timer stops with it.
    clock.advanceMs(1);
    EXPECT_FALSE(notice.isVisible());
    EXPECT_FALSE(timer->isActive());
}

TEST_F(ConvertibleNotice, TheButtonHidesItAndStopsTheTimer) {
    settings().fatiguePopAllowedToday = true;
    SwivoxModeWgt notice;
    notice.showRemind();
    notice.findChild<QPushButton*>("btnClose")->click();
    EXPECT_FALSE(notice.isVisible());
    EXPECT_FALSE(notice.hideTimer()->isActive());
    // Clicking the close button hides the notice but leaves the setting alone.
    EXPECT_TRUE(settings().fatiguePopAllowedToday) << "the button is not bound to onBtnUserClicked";

    notice.showRemind();
    // Calling onBtnUserClicked directly hides the notice, stops the timer and also clears
    // fatiguePopAllowedToday.
    notice.onBtnUserClicked();
    EXPECT_FALSE(settings().fatiguePopAllowedToday);
    EXPECT_FALSE(notice.isVisible());
    EXPECT_FALSE(notice.hideTimer()->isActive());
}

}  // namespace
