// Reminders and notices on a desktop with a window manager (openbox on the test's X server): each
// is seen for its whole time, counted from when it is on screen, also when the window manager maps
// it late; none takes the keyboard from the program the user types in, and a click on its buttons
// leaves the keyboard there.
#include <QDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "core/FeatureSettings.h"
#include "core/ProcessValues.h"
#include "core/Settings.h"
#include "core/StartupValues.h"
#include "enginetesting/EngineFakes.h"
#include "platform/ScreenLock.h"
#include "popups/DistanceRemindWgt.h"
#include "popups/ExposeInfoWgt.h"
#include "popups/PowerNotices.h"
#include "popups/RestRemindWgt.h"
#include "popups/RunningMessageBox.h"
#include "testing/PrivateWindowManager.h"
#include "testing/PumpUntil.h"
#include "testing/TestPaths.h"
#include "testing/XDesktop.h"

namespace {

using senzo::testing::onScreen;
using senzo::testing::OtherProgramWindow;
using senzo::testing::pumpUntil;
using senzo::testing::settle;
using namespace std::chrono_literals;

constexpr int kLockSeconds = RestRemindWgt::kLockSeconds;

// A parameterised test's name: its parameter's name, with '_' for what gtest does not take.
const auto testName = [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
};

struct Kind {
    const char* name;
    std::function<std::unique_ptr<QWidget>(const ProgramClock&)> showIt;
    qint64 seenMs;
    const char* button;                    // one that closes it
    bool mappedByTheWindowManager = true;  // the countdown stands outside its stacking
};

const Kind kKinds[] = {
    {"distance reminder",
     [](const ProgramClock& clock) {
         auto w = std::make_unique<DistanceRemindWgt>(nullptr, clock);
         w->showRemind();
         return std::unique_ptr<QWidget>(std::move(w));
     },
     6000, "btnClose"},
    {"rest reminder",
     [](const ProgramClock& clock) {
         settings().activeSettings.restLockEnabled = false;
         auto w = std::make_unique<RestRemindWgt>(nullptr, clock);
         w->showRemind(60);
         return std::unique_ptr<QWidget>(std::move(w));
     },
     6000, "btnClose"},
    {"rest countdown",
     [](const ProgramClock& clock) {
         settings().activeSettings.restLockEnabled = true;
         auto w = std::make_unique<RestRemindWgt>(nullptr, clock);
         w->showRemind(60);
         return std::unique_ptr<QWidget>(std::move(w));
     },
     kLockSeconds * 1000, "btnUser", false},
    {"running notice",
     [](const ProgramClock& clock) {
         auto w = std::make_unique<RunningMessageBox>(nullptr, clock);
         w->showMessage(false);
         return std::unique_ptr<QWidget>(std::move(w));
     },
     4000, "btnClose2"},
    {"picture-quality notice",
     [](const ProgramClock& clock) {
         auto w = std::make_unique<ExposeInfoWgt>(nullptr, clock);
         w->showInfo(false);
         return std::unique_ptr<QWidget>(std::move(w));
     },
     10000, "btnOK"},
    {"power notice",
     [](const ProgramClock& clock) {
         auto w = std::make_unique<PowerPluginRemindWgt>(clock);
         w->show();
         return std::unique_ptr<QWidget>(std::move(w));
     },
     8000, "btnGot"},
};

void PrintTo(const Kind& kind, std::ostream* os) { *os << kind.name; }

// A clean world for the windows under the window manager, with a screen lock that records.
template <class Base>
class OnDesktop : public senzo::testing::UnderWindowManager<Base> {
protected:
    void SetUp() override {
        const std::filesystem::path roots = senzo::testing::makeTempDir("registry");
        setenv("SENZO_USER_REGISTRY_ROOT", roots.c_str(), 1);
        setenv("SENZO_MACHINE_REGISTRY_ROOT", roots.c_str(), 1);
        resetProcessValuesForTesting();
        settings().activeSettings = FeatureSettings::adultDefaults();
        gScaleFactor = 1.0;
        gLanguageIndex = 0;
        platform::setScreenLockForTesting(&lock);
    }
    void TearDown() override {
        senzo::testing::UnderWindowManager<Base>::TearDown();
        platform::setScreenLockForTesting(nullptr);
    }

    platform::FakeScreenLock lock;
};

class PopupsOnDesktop : public OnDesktop<::testing::TestWithParam<Kind>> {};

TEST_P(PopupsOnDesktop, SeenForItsWholeTimeAlsoWhenMappedLate) {
    const Kind& kind = GetParam();
    for (const bool late : {false, true}) {
        SCOPED_TRACE(late ? "mapped 3 s late" : "mapped at once");
        FakeClock clock;
        if (late) windowManager().freeze();
        const std::unique_ptr<QWidget> window = kind.showIt(clock);
        if (late) {
            // Three seconds of the program pass before the window manager maps the window.
            clock.advanceMs(3000);
            settle(200ms);
            if (kind.mappedByTheWindowManager) {
                EXPECT_FALSE(onScreen(*window)) << "mapped by a frozen window manager";
            }
            EXPECT_TRUE(window->isVisible());
            windowManager().thaw();
        }
        ASSERT_TRUE(pumpUntil([&] { return onScreen(*window); }, 10s));
        clock.advanceMs(kind.seenMs - 1);
        EXPECT_TRUE(window->isVisible()) << "hidden before its time on screen was over";
        clock.advanceMs(1);
        EXPECT_FALSE(window->isVisible());
    }
    if (std::string(kind.name) == "rest countdown") {
        EXPECT_EQ(lock.lockCount, 2) << "locked at the end of each";
    }
}

TEST_P(PopupsOnDesktop, ComesUpInSightButNeverTakesTheKeyboardNorMovesItOnAClick) {
    const Kind& kind = GetParam();
    senzo::testing::TypingTarget target;
    ASSERT_NE(target.window(), 0u);
    // As large as an editor the user works in, over the corner where the notices come.
    target.spread(QGuiApplication::primaryScreen()->availableGeometry().adjusted(100, 60, -40, -40));
    ASSERT_TRUE(target.hasFocus());
    ASSERT_TRUE(target.receivesTyped('a'));

    FakeClock clock;
    const std::unique_ptr<QWidget> window = kind.showIt(clock);
    ASSERT_TRUE(pumpUntil([&] { return onScreen(*window); }, 10s));
    settle();
    EXPECT_TRUE(senzo::testing::uncovered(*window)) << "under the program the user types in";
    EXPECT_TRUE(target.hasFocus()) << "taken on show";
    EXPECT_TRUE(target.receivesTyped('b'));
    EXPECT_EQ(QGuiApplication::focusWindow(), nullptr);

    const QPushButton* button = window->findChild<QPushButton*>(kind.button);
    ASSERT_NE(button, nullptr);
    senzo::testing::clickOn(*button);
    ASSERT_TRUE(pumpUntil([&] { return !window->isVisible(); }, 5s)) << "the click closes it";
    settle();
    EXPECT_TRUE(target.hasFocus()) << "moved by the click";
    EXPECT_TRUE(target.receivesTyped('c'));
}

class CountdownOnDesktop : public OnDesktop<::testing::Test> {
protected:
    void SetUp() override {
        OnDesktop::SetUp();
        settings().activeSettings.restLockEnabled = true;
    }
};

TEST_F(CountdownOnDesktop, StaysInSightAboveAFullscreenProgramForItsWholeMinute) {
    // The program the user works in, fullscreen and active: the window manager stacks it above
    // every window it keeps on top.
    OtherProgramWindow program(OtherProgramWindow::Kind::Fullscreen);
    ASSERT_NE(program.window(), 0u);
    ASSERT_TRUE(senzo::testing::uncovered(program.window()));

    FakeClock clock;
    RestRemindWgt countdown(nullptr, clock);
    countdown.showRemind(60);
    ASSERT_TRUE(pumpUntil([&] { return onScreen(countdown); }, 10s));
    settle();
    EXPECT_TRUE(senzo::testing::uncovered(countdown)) << "under the fullscreen program";
    // The user brings the program forward again: the countdown is back on top by its next second.
    for (const qint64 atMs : {1000, 1000 + kLockSeconds * 1000 / 3, 1000 + kLockSeconds * 2000 / 3}) {
        SCOPED_TRACE(atMs);
        program.activate();
        clock.advanceMs(atMs - clock.ms);
        settle();
        EXPECT_TRUE(senzo::testing::uncovered(countdown));
    }
    clock.advanceMs(kLockSeconds * 1000 - 1 - clock.ms);
    EXPECT_TRUE(countdown.isVisible());
    EXPECT_EQ(lock.lockCount, 0);
    clock.advanceMs(1);
    EXPECT_EQ(lock.lockCount, 1);
    EXPECT_FALSE(countdown.isVisible());
}

// The program's own windows the user opens over the countdown's corner.
struct OwnWindow {
    const char* name;
    std::function<std::unique_ptr<QWidget>(const QRect& corner)> open;
};

const OwnWindow kOwnWindows[] = {
    {"a panel as the tray's",
     [](const QRect& corner) {
         auto panel =
             std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint | Qt::Dialog | Qt::WindowStaysOnTopHint);
         panel->setGeometry(QRect(QPoint(corner.right() - 307, corner.bottom() - 344), QSize(308, 345)));
         panel->show();
         panel->raise();
         panel->activateWindow();
         return panel;
     }},
    {"a menu",
     [](const QRect& corner) {
         auto menu = std::make_unique<QMenu>();
         for (const char* item : {"Pause", "Do not disturb", "Reminders", "Quit"}) menu->addAction(item);
         menu->popup(corner.center());
         return std::unique_ptr<QWidget>(std::move(menu));
     }},
    {"a dialog",
     [](const QRect& corner) {
         auto dialog = std::make_unique<QDialog>();
         dialog->setGeometry(QRect(corner.center(), QSize(400, 300)));
         dialog->show();
         dialog->activateWindow();  // opened by the user's click
         return std::unique_ptr<QWidget>(std::move(dialog));
     }},
};

void PrintTo(const OwnWindow& window, std::ostream* os) { *os << window.name; }

class CountdownUnderOwnWindow : public OnDesktop<::testing::TestWithParam<OwnWindow>> {};

TEST_P(CountdownUnderOwnWindow, ComesAboveItAndTheCountdownStaysAboveOtherPrograms) {
    settings().activeSettings.restLockEnabled = true;
    OtherProgramWindow program(OtherProgramWindow::Kind::Fullscreen);
    ASSERT_NE(program.window(), 0u);

    FakeClock clock;
    RestRemindWgt countdown(nullptr, clock);
    countdown.showRemind(60);
    ASSERT_TRUE(pumpUntil([&] { return onScreen(countdown); }, 10s));
    settle();
    ASSERT_TRUE(senzo::testing::uncovered(countdown));

    const std::unique_ptr<QWidget> own = GetParam().open(senzo::testing::placeOnScreen(countdown));
    ASSERT_TRUE(pumpUntil([&] { return onScreen(*own); }, 10s));
    settle();
    EXPECT_TRUE(senzo::testing::uncovered(*own)) << "under the countdown";
    for (int second = 1; second <= 3; ++second) {
        SCOPED_TRACE(second);
        clock.advanceSeconds(1);
        settle();
        EXPECT_TRUE(senzo::testing::uncovered(*own)) << "under the countdown";
    }
    // Closed again, with the program brought forward: the countdown is back on top by its next
    // second.
    own->hide();
    program.activate();
    clock.advanceSeconds(1);
    settle();
    EXPECT_TRUE(senzo::testing::uncovered(countdown));
    EXPECT_TRUE(countdown.lockTimer()->isActive());
}

INSTANTIATE_TEST_SUITE_P(OwnWindows, CountdownUnderOwnWindow, ::testing::ValuesIn(kOwnWindows), testName);

TEST_F(CountdownOnDesktop, StaysUnderAScreenLockerThatKeepsItselfOnTopAndLocksNothingMore) {
    // A locker that only the X server shows (the session manager was not told), started while the
    // countdown runs, and one that was up already when the countdown fell due.
    for (const bool countdownFirst : {true, false}) {
        SCOPED_TRACE(countdownFirst ? "countdown first" : "locker first");
        lock.lockCount = 0;
        FakeClock clock;
        RestRemindWgt countdown(nullptr, clock);
        if (countdownFirst) {
            countdown.showRemind(60);
            ASSERT_TRUE(pumpUntil([&] { return onScreen(countdown); }, 10s));
            clock.advanceSeconds(kLockSeconds / 6);
        }
        auto locker = std::make_unique<OtherProgramWindow>(OtherProgramWindow::Kind::ScreenLocker);
        ASSERT_NE(locker->window(), 0u);
        settle();
        if (!countdownFirst) countdown.showRemind(60);
        for (int second = 1; second <= 14; ++second) {
            clock.advanceSeconds(1);
            settle(100ms);
        }
        settle();
        EXPECT_EQ(locker->timesCovered(), 0) << "raised over the locker";
        EXPECT_TRUE(senzo::testing::uncovered(locker->window()));
        clock.advanceSeconds(kLockSeconds);
        EXPECT_EQ(lock.lockCount, 0) << "locked a locked screen";

        // Unlocked: a countdown that fell due under the locker comes now, for its whole minute.
        locker.reset();
        clock.advanceSeconds(1);
        settle();
        if (countdownFirst) {
            EXPECT_FALSE(countdown.isVisible());
            continue;
        }
        ASSERT_TRUE(pumpUntil([&] { return onScreen(countdown); }, 10s));
        clock.advanceSeconds(kLockSeconds);
        EXPECT_EQ(lock.lockCount, 1);
    }
}

// A window of the program the user opens over the countdown a moment before its end, over a part of
// it (in the countdown's coordinates), and the locks that follow at zero.
struct CoverAtZero {
    const char* name;
    std::function<QRect(const RestRemindWgt&)> part;
    int locks;
};

const CoverAtZero kCoversAtZero[] = {
    {"over the number", [](const RestRemindWgt& w) { return w.sightParts().value(0); }, 0},
    {"over Take a break", [](const RestRemindWgt& w) { return w.sightParts().value(1); }, 0},
    {"over one corner of the number",
     [](const RestRemindWgt& w) { return QRect(w.sightParts().value(0).bottomRight() - QPoint(3, 3), QSize(40, 40)); },
     0},
    {"over the clock picture alone",
     [](const RestRemindWgt& w) {
         const QWidget* clock = w.findChild<QWidget*>(QStringLiteral("label_2"));
         return QRect(clock->mapTo(&w, QPoint()), clock->size());
     },
     1},
};

void PrintTo(const CoverAtZero& cover, std::ostream* os) { *os << cover.name; }

class CountdownCoveredAtZero : public OnDesktop<::testing::TestWithParam<CoverAtZero>> {};

TEST_P(CountdownCoveredAtZero, LocksOnlyWhenItsNumberAndTakeABreakAreUncovered) {
    settings().activeSettings.restLockEnabled = true;
    FakeClock clock;
    RestRemindWgt countdown(nullptr, clock);
    countdown.showRemind(60);
    ASSERT_TRUE(pumpUntil([&] { return onScreen(countdown); }, 10s));
    clock.advanceSeconds(kLockSeconds - 2);
    settle();
    ASSERT_TRUE(senzo::testing::uncovered(countdown));

    const QRect part = GetParam().part(countdown);
    ASSERT_FALSE(part.isEmpty());
    const QRect over(senzo::testing::placeOnScreen(countdown).topLeft() + part.topLeft(), part.size());
    QWidget cover(nullptr, Qt::FramelessWindowHint | Qt::Dialog);
    cover.setGeometry(over);
    cover.show();
    cover.activateWindow();
    ASSERT_TRUE(pumpUntil([&] { return onScreen(cover); }, 10s));
    settle();
    ASSERT_EQ(senzo::testing::placeOnScreen(cover), over);
    EXPECT_TRUE(senzo::testing::uncovered(cover)) << "under the countdown";
    clock.advanceSeconds(1);
    EXPECT_EQ(lock.lockCount, 0);
    clock.advanceSeconds(1);
    EXPECT_EQ(lock.lockCount, GetParam().locks);
    EXPECT_FALSE(countdown.isVisible());
    EXPECT_FALSE(countdown.lockTimer()->isActive());
}

INSTANTIATE_TEST_SUITE_P(Covers, CountdownCoveredAtZero, ::testing::ValuesIn(kCoversAtZero), testName);

INSTANTIATE_TEST_SUITE_P(Kinds, PopupsOnDesktop, ::testing::ValuesIn(kKinds), testName);

}  // namespace
