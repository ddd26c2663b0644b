// The main window's side pages, its tray panel and the health report notice on a desktop with a
// window manager (openbox on the test's X server, divided into monitors): where the program puts
// them is where they are, the notice is seen for its whole time and never takes the keyboard.
#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <algorithm>
#include <functional>
#include <optional>
#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "engine/CameraManager.h"
#include "core/SettingKeys.h"
#include "core/Settings.h"
#include "guides/AdultPostureGuide.h"
#include "guides/NewGuideWgt.h"
#include "guides/StudentPostureGuideSenzo.h"
#include "mainwindow/HealthReport.h"
#include "mainwindow/TorvexSenzo.h"
#include "mainwindow/TrayWgt.h"
#include "platform/ScreenLock.h"
#include "popups/CameraOpenFailedWgt.h"
#include "popups/RequestAuthorityWgt.h"
#include "popups/RestRemindWgt.h"
#include "settings/FeedBackWgt.h"
#include "settings/StartPageWgt.h"
#include "views/DistanceDetailWgt.h"
#include "testing/PrivateWindowManager.h"
#include "testing/PumpUntil.h"
#include "testing/XDesktop.h"
#include "widgets/MainWindowPresence.h"
#include "widgets/PopupHelpers.h"

namespace {

using senzo::testing::onScreen;
using senzo::testing::placeOnScreen;
using senzo::testing::pumpUntil;
using senzo::testing::ScreenMonitors;
using senzo::testing::settle;
using namespace std::chrono_literals;

QString text(const QRect& r) {
    return QStringLiteral("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

class OnDesktop : public senzo::testing::UnderWindowManager<MainWindowFixture> {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        platform::setDisplaysForTesting(nullptr);  // the X server's monitors and work area
    }

    // Turns the screen lock on and lets a working time pass: the lock countdown, on screen and
    // settled, or null.
    RestRemindWgt* bringLockCountdown(TorvexSenzo& w) {
        auto* lockBox = w.findChild<QAbstractButton*>(QStringLiteral("checkBox_restLock"));
        if (!lockBox) return nullptr;
        if (!lockBox->isChecked()) lockBox->click();
        if (!settings().activeSettings.restLockEnabled) return nullptr;
        clock.advanceSeconds(settings().activeSettings.workTimeDuration * 60);
        auto* countdown = topLevel<RestRemindWgt>();
        if (!countdown || !pumpUntil([&] { return onScreen(*countdown); }, 10s)) return nullptr;
        settle();
        return countdown;
    }

    // The user puts the shown main window there (the window manager moves it, as for an Alt + drag).
    static bool putByUser(TorvexSenzo& w, QPoint place) {
        senzo::testing::moveByWindowManager(w, place);
        return pumpUntil([&] { return w.pos() == place && mainWindowPresence().place() == place; }, 10s);
    }
};

// A 1920 x 1080 monitor is 508 x 286 mm at 96 dpi, a 2560 x 1440 one 677 x 381 mm. Without a panel
// the free area of each monitor is the whole monitor.
struct SideLayout {
    const char* what;
    std::vector<ScreenMonitors::Monitor> monitors;
    QPoint window;     // where the user put the main window, partly off its monitor
    QPoint pagePlace;  // inside the free area of that monitor
};

void PrintTo(const SideLayout& layout, std::ostream* os) { *os << layout.what; }

class SidePages : public OnDesktop, public ::testing::WithParamInterface<SideLayout> {};

TEST_P(SidePages, OpenInsideTheFreeAreaOfTheMainWindowsMonitorAndBackBringsTheWindowThere) {
    const SideLayout& l = GetParam();
    ScreenMonitors monitors(l.monitors);
    storeValue(SettingKeys::cameraEnabled, true);
    mainWindowPresence().recordPlace(l.pagePlace);
    auto w = makeWindow();
    ASSERT_TRUE(pumpUntil([&] { return onScreen(*w); }, 10s));
    settle();
    ASSERT_TRUE(putByUser(*w, l.window)) << "not moved by the window manager";
    settle();
    ASSERT_EQ(text(placeOnScreen(*w)), text(QRect(l.window, w->size())));

    const struct {
        const char* name;
        std::function<QWidget*()> open;
        std::function<void(QWidget*)> back;
    } pages[] = {
        {"distance detail page",
         [&]() -> QWidget* {
             w->findChild<QPushButton*>(QStringLiteral("btnDistanceDetail"))->click();
             return topLevel<DistanceDetailWgt>();
         },
         [](QWidget* page) { static_cast<DistanceDetailWgt*>(page)->onBtnBackClicked(); }},
        {"posture guide",
         [&]() -> QWidget* {
             gCameraManager.captureState().cameraRunning = true;  // as if the capture thread had opened it
             w->findChild<QPushButton*>(QStringLiteral("btnPostureGuide"))->click();
             return topLevel<AdultPostureGuide>();
         },
         [](QWidget* page) { static_cast<AdultPostureGuide*>(page)->onBtnBackClicked(); }},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.name);
        QWidget* opened = page.open();
        ASSERT_NE(opened, nullptr);
        // Placed by the program, not left to the window manager (openbox would push a window that
        // hangs off the monitor back in as it maps it, others leave it).
        EXPECT_EQ(text(opened->geometry()), text(QRect(l.pagePlace, opened->size()))) << "asked for";
        ASSERT_TRUE(pumpUntil([&] { return onScreen(*opened); }, 10s));
        settle();
        EXPECT_EQ(text(placeOnScreen(*opened)), text(QRect(l.pagePlace, opened->size())));
        page.back(opened);
        ASSERT_TRUE(pumpUntil([&] { return onScreen(*w); }, 10s));
        settle();
        // Wholly on the monitor, where the page was: the user reaches all of it.
        EXPECT_EQ(text(placeOnScreen(*w)), text(QRect(l.pagePlace, w->size()))) << "the main window back";
        EXPECT_EQ(text(QRect(mainWindowPresence().place(), w->size())), text(QRect(l.pagePlace, w->size())));
        ASSERT_TRUE(putByUser(*w, l.window)) << "not moved back by the window manager";
    }
}

// The main window is 884 x 582, as are the detail page and the posture guide.
const SideLayout kSideLayouts[] = {
    {"OneMonitorHangingOffRightAndBottom", {{"*A", "1920/508x1080/286+0+0", "screen"}}, {1300, 700}, {1036, 498}},
    {"OnTheSecondMonitorHangingOffItsBottom",
     {{"*A", "2560/677x1440/381+0+0", "screen"}, {"B", "1920/508x1080/286+2560+0", "none"}},
     {3000, 700},
     {3000, 498}},
    {"AcrossTwoMonitorsMostlyOnTheRightOne",
     {{"*A", "1920/508x1080/286+0+0", "screen"}, {"B", "2560/677x1440/381+1920+0", "none"}},
     {1500, 200},
     {1920, 200}},
    {"OnALargeMonitorLeftOfTheSmallerPrimary",
     {{"A", "2560/677x1440/381+0+0", "none"}, {"*B", "1920/508x1080/286+2560+0", "screen"}},
     {100, 1100},
     {100, 858}},
    // Its monitor is the one with the largest part of it, or the nearest one.
    {"PartlyOffTheLeftEdgeWithThePrimaryRight",
     {{"A", "1920/508x1080/286+0+0", "none"}, {"*B", "1920/508x1080/286+1920+0", "screen"}},
     {-400, 300},
     {0, 300}},
    // Opened from the window in sight, however little of it lies on its monitor.
    {"MoreThanHalfOffTheLeftEdgeWithThePrimaryRight",
     {{"A", "1920/508x1080/286+0+0", "none"}, {"*B", "1920/508x1080/286+1920+0", "screen"}},
     {-500, 300},
     {0, 300}},
    {"BelowTheSmallerMonitorRightOfALargePrimary",
     {{"*A", "2560/677x1440/381+0+0", "screen"}, {"B", "1920/508x1080/286+2560+0", "none"}},
     {3000, 600},
     {3000, 498}},
    // Less than half of its height on the smaller monitor, its centre in the corner under it: on
    // that monitor, the one that holds the largest part of it.
    {"CentreInTheCornerUnderTheSmallerMonitor",
     {{"*A", "2560/677x1440/381+0+0", "screen"}, {"B", "1920/508x1080/286+2560+0", "none"}},
     {3000, 900},
     {3000, 498}},
};

INSTANTIATE_TEST_SUITE_P(Layouts, SidePages, ::testing::ValuesIn(kSideLayouts),
                         [](const ::testing::TestParamInfo<SideLayout>& info) { return std::string(info.param.what); });

// The suggestion box stands in for the main window until OK or Cancel: the main window then comes
// back where it was, or, when the user moved the box, at the box's place kept wholly on the monitor.
TEST_F(OnDesktop, AfterTheSuggestionBoxTheMainWindowIsBackInPlaceOrWhollyOnItsMonitor) {
    ScreenMonitors monitors({{"*A", "1366/361x768/203+0+0", "screen"}});
    const QPoint centred(241, 93);  // on 1366 x 768
    const struct {
        const char* what;
        std::optional<QPoint> boxMoved;
        const char* button;
        QPoint back;
    } rows[] = {
        {"Cancel", std::nullopt, "btnCancle", centred},
        {"OK", std::nullopt, "btnSurvey", centred},
        {"the box moved to the bottom-right corner, then OK", QPoint(950, 475), "btnSurvey", {482, 186}},
        {"the box moved to the left edge, then Cancel", QPoint(0, 300), "btnCancle", {0, 186}},
    };
    mainWindowPresence().recordPlace(centred);
    auto w = makeWindow();
    ASSERT_TRUE(pumpUntil([&] { return onScreen(*w); }, 10s));
    settle();
    ASSERT_EQ(placeOnScreen(*w).topLeft(), centred);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        w->findChild<QPushButton*>(QStringLiteral("btnSurvey"))->click();
        auto* entry = topLevel<FeedBackWgt>();
        ASSERT_NE(entry, nullptr);
        entry->findChild<QPushButton*>(QStringLiteral("btnSuggest"))->click();
        BackSuggestPage* box = entry->suggestionPage();
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(pumpUntil([&] { return onScreen(*box); }, 10s));
        settle();
        EXPECT_TRUE(QRect(0, 0, 1366, 768).contains(placeOnScreen(*box))) << text(placeOnScreen(*box)).toStdString();
        if (row.boxMoved) {
            senzo::testing::moveByWindowManager(*box, *row.boxMoved);
            ASSERT_TRUE(pumpUntil([&] { return box->pos() == *row.boxMoved; }, 10s))
                << "not moved by the window manager";
        }
        box->findChild<QPushButton*>(QLatin1String(row.button))->click();
        ASSERT_TRUE(pumpUntil([&] { return onScreen(*w); }, 10s));
        settle();
        EXPECT_EQ(text(placeOnScreen(*w)), text(QRect(row.back, w->size())));
        ASSERT_TRUE(putByUser(*w, centred)) << "not moved back by the window manager";
    }
}

// A page the window manager moved (the user's Alt + drag or keyboard move) is where the next
// window of the sequence opens: the main window after Back, the tour after the start page.
TEST_F(OnDesktop, APageMovedByTheWindowManagerIsWhereTheNextWindowOpens) {
    ScreenMonitors monitors({{"*A", "1920/508x1080/286+0+0", "screen"}, {"B", "1920/508x1080/286+1920+0", "none"}});
    storeValue(SettingKeys::cameraEnabled, true);
    const QPoint onFirst(300, 200), onSecond(2300, 250);
    mainWindowPresence().recordPlace(onFirst);
    auto w = makeWindow();
    ASSERT_TRUE(pumpUntil([&] { return onScreen(*w); }, 10s));
    const struct {
        const char* name;
        std::function<QWidget*()> open;
        std::function<QWidget*(QWidget*)> next;  // hands on; the window that opens next
    } pages[] = {
        {"distance detail page",
         [&]() -> QWidget* {
             w->findChild<QPushButton*>(QStringLiteral("btnDistanceDetail"))->click();
             return topLevel<DistanceDetailWgt>();
         },
         [&](QWidget* page) -> QWidget* {
             static_cast<DistanceDetailWgt*>(page)->onBtnBackClicked();
             return w.get();
         }},
        {"posture guide",
         [&]() -> QWidget* {
             gCameraManager.captureState().cameraRunning = true;
             w->findChild<QPushButton*>(QStringLiteral("btnPostureGuide"))->click();
             return topLevel<AdultPostureGuide>();
         },
         [&](QWidget* page) -> QWidget* {
             static_cast<AdultPostureGuide*>(page)->onBtnBackClicked();
             return w.get();
         }},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.name);
        QWidget* opened = page.open();
        ASSERT_NE(opened, nullptr);
        ASSERT_TRUE(pumpUntil([&] { return onScreen(*opened); }, 10s));
        settle();
        ASSERT_NE(placeOnScreen(*opened).topLeft(), onSecond);
        senzo::testing::moveByWindowManager(*opened, onSecond);
        ASSERT_TRUE(pumpUntil([&] { return opened->pos() == onSecond; }, 10s)) << "not moved by the window manager";
        QWidget* next = page.next(opened);
        ASSERT_TRUE(pumpUntil([&] { return onScreen(*next); }, 10s));
        settle();
        EXPECT_EQ(text(placeOnScreen(*next)), text(QRect(onSecond, next->size())));
        // Back on the first monitor for the next page.
        senzo::testing::moveByWindowManager(*w, onFirst);
        ASSERT_TRUE(pumpUntil([&] { return mainWindowPresence().place() == onFirst; }, 10s));
    }
}

TEST_F(OnDesktop, TheTourAndTheGuideOpenWhereTheStartPageAndTheTourWereMovedTo) {
    ScreenMonitors monitors({{"*A", "1920/508x1080/286+0+0", "screen"}, {"B", "1920/508x1080/286+1920+0", "none"}});
    StartPageWgt start;
    start.showPage();
    mainWindowPresence().recordPlace(start.pos());  // as the start-up does
    ASSERT_TRUE(pumpUntil([&] { return onScreen(start); }, 10s));
    settle();
    const QPoint onSecond(2300, 250);
    senzo::testing::moveByWindowManager(start, onSecond);
    ASSERT_TRUE(pumpUntil([&] { return start.pos() == onSecond; }, 10s)) << "not moved by the window manager";
    start.hide();
    NewGuideWgt tour;
    tour.show();
    ASSERT_TRUE(pumpUntil([&] { return onScreen(tour); }, 10s));
    settle();
    EXPECT_EQ(text(placeOnScreen(tour)), text(QRect(onSecond, tour.size())));

    // The tour moved in its turn: the posture guide after it opens there.
    const QPoint tourMoved(2500, 300);
    senzo::testing::moveByWindowManager(tour, tourMoved);
    ASSERT_TRUE(pumpUntil([&] { return tour.pos() == tourMoved; }, 10s)) << "not moved by the window manager";
    tour.hide();
    AdultPostureGuide guide(true);
    EXPECT_EQ(text(guide.geometry()), text(QRect(tourMoved, guide.size())));
}

// The first left click on the tray icon after the first-run guides shows the start page for a
// second where the main window then comes (here on the second monitor): on screen and painted for
// that second, or, when the window manager does not show it in time, not at all.
TEST_F(OnDesktop, TheTraySplashIsSeenPaintedForItsSecondOrNotAtAll) {
    ScreenMonitors monitors({{"*A", "1920/508x1080/286+0+0", "screen"}, {"B", "1920/508x1080/286+1920+0", "none"}});
    mainWindowPresence().recordPlace({2300, 250});
    for (const bool managerBusy : {false, true}) {
        SCOPED_TRACE(managerBusy ? "the window manager does not map it" : "mapped as usual");
        auto w = makeWindow();
        ASSERT_TRUE(pumpUntil([&] { return onScreen(*w); }, 10s));
        w->onPostureGuidePageFinished();
        w->hide();
        settle();
        std::vector<int> paused;
        bool splashOnScreen = false;
        QRect splashPlace;
        int colours = 0;
        TorvexSenzo::setPauseForTesting([&](int ms) {
            paused.push_back(ms);
            const StartPageWgt* splash = topLevel<StartPageWgt>();
            splashOnScreen = splash && onScreen(*splash);
            if (!splashOnScreen) return;
            splashPlace = placeOnScreen(*splash);
            // What the X server shows of it now.
            const QImage shown = QGuiApplication::primaryScreen()->grabWindow(splash->winId()).toImage();
            QSet<QRgb> seen;
            for (int y = 0; y < shown.height(); y += 4)
                for (int x = 0; x < shown.width(); x += 4) seen.insert(shown.pixel(x, y));
            colours = seen.size();
        });
        if (managerBusy) {
            windowManager().freeze();
            // The wait's time runs out while the splash waits for the window manager.
            QMetaObject::invokeMethod(
                qApp, [&] { clock.advanceMs(1000); }, Qt::QueuedConnection);
        }
        w->onActivatedSysTrayIcon(QSystemTrayIcon::Trigger);
        if (managerBusy) {
            EXPECT_TRUE(paused.empty()) << "blocked on a splash that was not on screen";
            windowManager().thaw();
        } else {
            EXPECT_EQ(paused, std::vector<int>{1000});
            EXPECT_TRUE(splashOnScreen) << "blocked on a splash not yet on screen";
            EXPECT_GT(colours, 16) << "unpainted";
            EXPECT_EQ(text(splashPlace), text(QRect(w->pos(), w->size()))) << "not where the main window comes";
        }
        EXPECT_EQ(topLevel<StartPageWgt>(), nullptr);
        EXPECT_TRUE(w->isVisible());
        ASSERT_TRUE(pumpUntil([&] { return onScreen(*w); }, 10s));
    }
}

TEST_F(OnDesktop, TheProgramsOwnDialogsOpenOverItsWindow) {
    // The main window on the second monitor, hanging off its bottom: each dialog opens centred
    // over it, kept inside that monitor, not where the window manager would put a parentless one.
    ScreenMonitors monitors({{"*A", "2560/677x1440/381+0+0", "screen"}, {"B", "1920/508x1080/286+2560+0", "none"}});
    mainWindowPresence().recordPlace({2700, 400});
    auto w = makeWindow();
    ASSERT_TRUE(pumpUntil([&] { return onScreen(*w); }, 10s));
    settle();
    ASSERT_TRUE(putByUser(*w, {2700, 700})) << "not moved by the window manager";
    const QRect secondMonitor(2560, 0, 1920, 1080);
    RequestAuthorityWgt question(nullptr);
    CameraOpenFailedWgt failed(nullptr);
    for (QWidget* dialog : std::initializer_list<QWidget*>{&question, &failed}) {
        SCOPED_TRACE(dialog->metaObject()->className());
        dialog->show();
        ASSERT_TRUE(pumpUntil([&] { return onScreen(*dialog); }, 10s));
        settle();
        const QRect shown = placeOnScreen(*dialog);
        const QPoint centred(2700 + (w->width() - shown.width()) / 2, 700 + (w->height() - shown.height()) / 2);
        EXPECT_EQ(shown.x(), centred.x()) << text(shown).toStdString();
        EXPECT_EQ(shown.y(), std::min(centred.y(), 1080 - shown.height())) << text(shown).toStdString();
        EXPECT_TRUE(secondMonitor.contains(shown)) << text(shown).toStdString();
        dialog->hide();
    }
}

TEST_F(OnDesktop, TheTrayPanelNeverCoversItsIconOnAnUncutMonitor) {
    // The panel's monitor is left of a larger primary; the desktop's one work area (the whole
    // screen here) does not cut it, so its free area reaches down past the icon.
    ScreenMonitors monitors({{"B", "1920/508x1080/286+0+0", "none"}, {"*A", "2560/677x1440/381+1920+0", "screen"}});
    for (const QRect icon : {QRect(1850, 1048, 32, 32), QRect(8, 1048, 32, 32)}) {
        SCOPED_TRACE(text(icon).toStdString());
        TrayWgt panel;
        panel.showAtTrayIcon(icon);
        ASSERT_TRUE(pumpUntil([&] { return onScreen(panel); }, 10s));
        settle();
        const QRect shown = placeOnScreen(panel);
        EXPECT_FALSE(shown.intersects(icon)) << text(shown).toStdString();
        EXPECT_TRUE(QRect(0, 0, 1920, 1080).contains(shown)) << text(shown).toStdString();
    }
}

TEST_F(OnDesktop, TheTrayPanelOpensAboveARunningLockCountdownAndItsButtonsAreReached) {
    platform::FakeScreenLock lock;
    platform::setScreenLockForTesting(&lock);
    auto w = makeWindow(false);
    auto* countdown = bringLockCountdown(*w);
    ASSERT_NE(countdown, nullptr);
    const QRect corner = placeOnScreen(*countdown);

    // The tray icon below the countdown's corner: the panel opens over the same corner.
    auto* panel = topLevel<TrayWgt>();
    ASSERT_NE(panel, nullptr);
    panel->showAtTrayIcon(QRect(corner.right() - 40, corner.bottom() + 1, 24, 24));
    ASSERT_TRUE(pumpUntil([&] { return onScreen(*panel); }, 10s));
    settle();
    ASSERT_TRUE(placeOnScreen(*panel).intersects(corner));
    EXPECT_TRUE(senzo::testing::uncovered(*panel)) << "under the countdown";
    clock.advanceSeconds(2);
    settle();
    EXPECT_TRUE(senzo::testing::uncovered(*panel)) << "under the countdown after its ticks";

    // Pause, where the user sees it: the panel takes the click and the countdown ends unlocked.
    senzo::testing::clickOn(*panel->findChild<QPushButton*>(QStringLiteral("btnMaster")));
    ASSERT_TRUE(pumpUntil([&] { return !countdown->isVisible(); }, 5s));
    EXPECT_FALSE(settings().activeSettings.restCalculateEnabled) << "the click missed Pause";
    clock.advanceSeconds(RestRemindWgt::kLockSeconds);
    EXPECT_EQ(lock.lockCount, 0);
    platform::setScreenLockForTesting(nullptr);
}

// Where the main window stands when the lock countdown comes, or what the user does with it then.
struct UnderTheCountdown {
    const char* what;
    // Moves the main window over the countdown's corner (its place on screen) or opens a page there;
    // the window that then lies over that corner, or null.
    std::function<QWidget*(TorvexSenzo& w, const QRect& corner)> bring;
};

void PrintTo(const UnderTheCountdown& c, std::ostream* os) { *os << c.what; }

// The main window and its pages may stay open all day: the countdown stays above them, at once
// when the user brings one forward, and the screen locks at its end as the user saw it coming.
class CountdownAboveTheMainWindow : public OnDesktop, public ::testing::WithParamInterface<UnderTheCountdown> {};

TEST_P(CountdownAboveTheMainWindow, StaysUncoveredForItsMinuteAndLocksAtItsEnd) {
    ScreenMonitors monitors({{"*A", "1366/361x768/203+0+0", "screen"}});
    platform::FakeScreenLock lock;
    platform::setScreenLockForTesting(&lock);
    mainWindowPresence().recordPlace(primaryCentrePosition(QSize(884, 582)));  // its own place
    auto w = makeWindow();
    ASSERT_TRUE(pumpUntil([&] { return onScreen(*w); }, 10s));
    auto* countdown = bringLockCountdown(*w);
    ASSERT_NE(countdown, nullptr);
    const QRect corner = placeOnScreen(*countdown);
    ASSERT_TRUE(placeOnScreen(*w).intersects(corner)) << "the main window's own place is clear of the countdown";
    EXPECT_TRUE(senzo::testing::uncovered(*countdown)) << "under the main window";

    QWidget* over = GetParam().bring(*w, corner);
    ASSERT_NE(over, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return onScreen(*over); }, 10s));
    // Brought forward as a click on it does: the countdown is back above it before its next second.
    senzo::testing::runX("xdotool", {"windowactivate", "--sync", QString::number(over->winId())});
    settle();
    ASSERT_TRUE(placeOnScreen(*over).intersects(corner)) << text(placeOnScreen(*over)).toStdString();
    EXPECT_TRUE(senzo::testing::uncovered(*countdown)) << "under the window brought forward";
    const int length = RestRemindWgt::kLockSeconds;
    for (const int second : {1, length / 2, length - 1}) {
        SCOPED_TRACE(second);
        clock.advanceSeconds(second - (length - countdown->lockCountdown()));
        settle();
        EXPECT_TRUE(senzo::testing::uncovered(*countdown));
    }
    EXPECT_EQ(lock.lockCount, 0);
    clock.advanceSeconds(1);
    EXPECT_EQ(lock.lockCount, 1) << "not locked at the end of a countdown in sight";
    EXPECT_FALSE(countdown->isVisible());
    platform::setScreenLockForTesting(nullptr);
}

const UnderTheCountdown kUnderTheCountdown[] = {
    {"TheMainWindowAtItsOwnPlace", [](TorvexSenzo& w, const QRect&) -> QWidget* { return &w; }},
    {"TheMainWindowMovedOverItsCorner",
     [](TorvexSenzo& w, const QRect& corner) -> QWidget* {
         senzo::testing::moveByWindowManager(w, corner.topLeft() - QPoint(300, 200));
         pumpUntil([&] { return w.pos() == corner.topLeft() - QPoint(300, 200); }, 10s);
         return &w;
     }},
    {"ADetailPageOverItsCorner",
     [](TorvexSenzo& w, const QRect& corner) -> QWidget* {
         mainWindowPresence().recordPlace(corner.topLeft() - QPoint(300, 200));
         w.findChild<QPushButton*>(QStringLiteral("btnDistanceDetail"))->click();
         for (QWidget* window : QApplication::topLevelWidgets())
             if (auto* page = qobject_cast<DistanceDetailWgt*>(window)) return page;
         return nullptr;
     }},
};

INSTANTIATE_TEST_SUITE_P(Places, CountdownAboveTheMainWindow, ::testing::ValuesIn(kUnderTheCountdown),
                         [](const ::testing::TestParamInfo<UnderTheCountdown>& info) {
                             return std::string(info.param.what);
                         });

TEST_F(OnDesktop, TheHealthReportNoticeIsSeenForItsEightSecondsAlsoWhenMappedLate) {
    for (const bool late : {false, true}) {
        SCOPED_TRACE(late ? "mapped 3 s late" : "mapped at once");
        HealthReport notice(nullptr, clock, clock);
        if (late) windowManager().freeze();
        notice.showMorningReport();
        if (late) {
            clock.advanceMs(3000);
            settle();
            EXPECT_FALSE(onScreen(notice)) << "mapped by a frozen window manager";
            windowManager().thaw();
        }
        ASSERT_TRUE(pumpUntil([&] { return onScreen(notice); }, 10s));
        clock.advanceMs(7999);
        EXPECT_TRUE(notice.isVisible()) << "hidden before its 8 s on screen were over";
        clock.advanceMs(1);
        EXPECT_FALSE(notice.isVisible());
    }
}

TEST_F(OnDesktop, TheHealthReportNoticeComesUpInSightButNeverTakesTheKeyboard) {
    senzo::testing::TypingTarget target;
    ASSERT_NE(target.window(), 0u);
    // As large as an editor the user works in, over the corner where the notice comes.
    target.spread(QGuiApplication::primaryScreen()->availableGeometry().adjusted(100, 60, -40, -40));
    ASSERT_TRUE(target.hasFocus());
    HealthReport notice(nullptr, clock, clock);
    // The morning notice of a hidden start, then the evening one while the user types.
    for (const bool evening : {false, true}) {
        SCOPED_TRACE(evening ? "evening" : "morning");
        evening ? notice.showEveningReport() : notice.showMorningReport();
        ASSERT_TRUE(pumpUntil([&] { return onScreen(notice); }, 10s));
        settle();
        EXPECT_TRUE(senzo::testing::uncovered(notice)) << "under the program the user types in";
        EXPECT_TRUE(target.hasFocus()) << "taken on show";
        EXPECT_TRUE(target.receivesTyped(evening ? 'e' : 'm'));
        EXPECT_EQ(QGuiApplication::focusWindow(), nullptr);
        const QPushButton* close = notice.findChild<QPushButton*>(QStringLiteral("btnClose"));
        senzo::testing::clickOn(*close);
        ASSERT_TRUE(pumpUntil([&] { return !notice.isVisible(); }, 5s)) << "the click closes it";
        settle();
        EXPECT_TRUE(target.hasFocus()) << "moved by the click";
        EXPECT_TRUE(target.receivesTyped('x'));
    }
}

}  // namespace
