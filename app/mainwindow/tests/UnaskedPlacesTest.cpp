// Where the windows that come without the user's action come, on a desktop with a window manager
// (openbox on the test's X server divided into monitors) and, where the desktop has one, a tray host
// (trayer) holding the program's tray icon: where the user looks, over the main window while it is
// shown, else in the middle of the primary monitor, never by the tray icon; clear of the lock
// countdown and the reminders in the corner and of the tray panel the user has open. A reminder
// that comes while the tray panel is open leaves it uncovered too.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

#include "MainWindowFixture.h"
#include "core/SettingKeys.h"
#include "core/Settings.h"
#include "engine/CameraManager.h"
#include "guides/InfomationWgt.h"
#include "guides/RecordsNotSaved.h"
#include "guides/SettingsNotSaved.h"
#include "mainwindow/ModelInitDone.h"
#include "mainwindow/TorvexSenzo.h"
#include "mainwindow/TrayWgt.h"
#include "platform/Displays.h"
#include "platform/ScreenLock.h"
#include "popups/CameraOpenFailedWgt.h"
#include "popups/ConfirmUpdateWgt.h"
#include "popups/RequestAuthorityWgt.h"
#include "popups/RestRemindWgt.h"
#include "settings/SystemSwitches.h"
#include "testing/ModalDialogAnswerer.h"
#include "testing/PrivateWindowManager.h"
#include "testing/PumpUntil.h"
#include "testing/TestPaths.h"
#include "testing/XDesktop.h"
#include "update/VersionManager.h"
#include "updater/UpdateMessages.h"
#include "views/NoPeopleSenzo.h"
#include "views/NoPeopleWgt.h"
#include "widgets/MainWindowPresence.h"

namespace {

using senzo::testing::onScreen;
using senzo::testing::placeOnScreen;
using senzo::testing::pumpUntil;
using senzo::testing::runX;
using senzo::testing::ScreenMonitors;
using senzo::testing::settle;
using senzo::testing::uncovered;
using namespace std::chrono_literals;

QString text(const QRect& r) {
    return QStringLiteral("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

class UnaskedPlaces : public senzo::testing::UnderWindowManager<MainWindowFixture> {
public:
    std::unique_ptr<TorvexSenzo> w;
    std::unique_ptr<VersionManager> manager;
    std::unique_ptr<NoPeopleSenzo> noPerson;
    QMetaObject::Connection notSavedTold;
    RequestAuthorityPrompt consentPrompt;
    senzo::testing::ModalDialogAnswerer answerer;

    void passSeconds(int seconds) { clock.advanceSeconds(seconds); }
    void makeNoPersonWatcher() { noPerson = std::make_unique<NoPeopleSenzo>(clock); }

    // The shown window of that class, or null.
    template <typename T>
    static T* shown() {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (T* found = qobject_cast<T*>(window); found && found->isVisible()) return found;
        return nullptr;
    }

protected:
    void SetUp() override {
        UnderWindowManager::SetUp();
        platform::setDisplaysForTesting(nullptr);  // the X server's monitors and work area
        platform::setScreenLockForTesting(&lock);
        // A package the updater downloaded, for the update question.
        ASSERT_TRUE(placeDownloadedUpdate());
    }
    void TearDown() override {
        QObject::disconnect(notSavedTold);
        gCameraManager.setConsentPrompt(nullptr);
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->testAttribute(Qt::WA_DeleteOnClose)) window->close();
        noPerson.reset();
        manager.reset();
        w.reset();
        platform::setScreenLockForTesting(nullptr);
        UnderWindowManager::TearDown();
    }

    // Turns the screen lock on and lets a working time pass: the lock countdown, on screen, or null.
    RestRemindWgt* bringLockCountdown() {
        auto* lockBox = w->findChild<QAbstractButton*>(QStringLiteral("checkBox_restLock"));
        if (!lockBox) return nullptr;
        if (!lockBox->isChecked()) lockBox->click();
        clock.advanceSeconds(settings().activeSettings.workTimeDuration * 60);
        auto* countdown = topLevel<RestRemindWgt>();
        if (!countdown || !pumpUntil([&] { return onScreen(*countdown); }, 10s)) return nullptr;
        settle();
        return countdown;
    }

    // The tray panel, opened as the user opens it: a right click on the program's icon in the tray.
    TrayWgt* openTrayPanel() {
        // In the tray once the tray host embedded it (Qt makes its window anew as the tray comes),
        // on screen and off the screen's corner.
        const auto trayIcon = []() -> const QWidget* {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->objectName() == QLatin1String("QSystemTrayIconSys") && window->isVisible() &&
                    window->windowHandle() && window->windowHandle()->isExposed() &&
                    placeOnScreen(*window).topLeft() != QPoint(0, 0))
                    return window;
            return nullptr;
        };
        if (!pumpUntil([&] { return trayIcon() != nullptr; }, 10s)) return nullptr;
        settle();
        const QWidget* icon = trayIcon();
        if (!icon) return nullptr;
        const QPoint at = placeOnScreen(*icon).center();
        runX("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "3"});
        auto* panel = topLevel<TrayWgt>();
        if (!panel || !pumpUntil([&] { return onScreen(*panel) && panel->isActiveWindow(); }, 10s)) return nullptr;
        settle();
        return panel;
    }

    platform::FakeScreenLock lock;
};

// A window that comes unasked, brought by its event; `check` is run on it while it is up (inside
// the program's wait for the answer, for a question).
using Check = std::function<void(QWidget&)>;
struct Comes {
    const char* name;
    std::function<void(UnaskedPlaces&, const Check&)> bring;
    bool leavesTheKeyboard;  // also when the user is in the tray panel
    bool onEveryDesktop;     // else brought on the first desktop alone: they share the one rule
};

const Comes kComes[] = {
    {"the camera failure window",
     [](UnaskedPlaces& t, const Check& check) {
         t.w->onCameraOpenFailed();
         if (auto* window = UnaskedPlaces::shown<CameraOpenFailedWgt>()) check(*window);
     },
     true, true},
    {"the automatic check's update question",
     [](UnaskedPlaces& t, const Check& check) {
         t.manager = std::make_unique<VersionManager>();
         t.manager->nativeEvent(fromUpdater(updater::WMU_UPDATE_PREPARE));
         if (t.manager->confirmWindow() && t.manager->confirmWindow()->isVisible()) check(*t.manager->confirmWindow());
     },
     true, true},
    {"the update failure nobody waits for",
     [](UnaskedPlaces& t, const Check& check) {
         t.manager = std::make_unique<VersionManager>();
         t.manager->nativeEvent(fromUpdater(updater::WMU_UPDATE_PREPARE));
         t.manager->nativeEvent(fromUpdater(updater::WMU_UPDATE_ERROR, 6));
         if (t.manager->failureNotice() && t.manager->failureNotice()->isVisible()) check(*t.manager->failureNotice());
     },
     true, false},
    {"the notice that the settings cannot be saved",
     [](UnaskedPlaces& t, const Check& check) {
         t.notSavedTold = settingsnotsaved::tellTheUser();
         emit settings().settingsNotSaved(QStringLiteral("/home/user/.config/Torvex/TorvexSenzo.conf"),
                                          QStringLiteral("read-only"));
         QObject::disconnect(t.notSavedTold);
         if (auto* notice = UnaskedPlaces::shown<InfomationWgt>()) check(*notice);
     },
     true, false},
    {"the notice that today's statistics cannot be saved",
     [](UnaskedPlaces&, const Check& check) {
         const QString file = QStringLiteral("/home/user/.config/TorvexSenzo/Todayrecord.json");
         recordsnotsaved::tell(file, file + QStringLiteral(": No space left on device"));
         if (auto* notice = UnaskedPlaces::shown<InfomationWgt>()) check(*notice);
     },
     true, false},
    {"the no-person notice",
     [](UnaskedPlaces& t, const Check& check) {
         t.makeNoPersonWatcher();
         gCameraManager.captureState().cameraRunning = true;
         t.noPerson->update(false, FrameResult{});
         t.passSeconds(NoPeopleSenzo::kFirstWaitSeconds);
         gCameraManager.captureState().cameraRunning = false;
         if (auto* notice = UnaskedPlaces::shown<NoPeopleWgt>()) check(*notice);
     },
     true, false},
    {"the model start-up failure box",
     [](UnaskedPlaces&, const Check& check) {
         onSigModelInitDone(false, nullptr, showCriticalMessageBox);
         if (auto* box = UnaskedPlaces::shown<QMessageBox>()) check(*box);
     },
     true, false},
    // These two take the keyboard from a window of the program (the open tray panel among them).
    {"the notice that the log-on entry cannot be saved",
     [](UnaskedPlaces&, const Check& check) {
         // The start applies the stored choice; a file where the autostart folder goes refuses it.
         const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
         if (!senzo::testing::writeFile((config + "/autostart").toStdString(), "not a folder")) return;
         systemsettings::setAutoStart(true);
         if (auto* notice = UnaskedPlaces::shown<InfomationWgt>()) check(*notice);
     },
     false, false},
    {"the camera question",
     [](UnaskedPlaces& t, const Check& check) {
         gCameraManager.setConsentPrompt(&t.consentPrompt);
         t.answerer.answerNext("RequestAuthorityWgt", [&](QDialog& question) {
             check(question);
             question.reject();
         });
         gCameraManager.requestCameraPermission();
         gCameraManager.setConsentPrompt(nullptr);
     },
     false, true},
};

// A desktop: its monitors (bottom-aligned with the screen's bottom, where the tray host's strut
// cuts the work area), the tray host's monitor (its index in the list; none: no tray host), where
// the main window is shown (none: in the tray), the primary monitor's free area, and whether every
// window is brought there.
struct Desktop {
    const char* what;
    std::vector<ScreenMonitors::Monitor> monitors;
    std::optional<int> trayMonitor;
    std::optional<QPoint> mainWindow;
    QRect primaryFreeArea;
    bool everyWindow = false;
};

void PrintTo(const Desktop& desktop, std::ostream* os) { *os << desktop.what; }

class UnaskedWindowPlace : public UnaskedPlaces, public ::testing::WithParamInterface<Desktop> {};

TEST_P(UnaskedWindowPlace, WhereTheUserLooksClearOfTheCountdownTheRemindersAndTheTrayPanel) {
    const Desktop& desktop = GetParam();
    ScreenMonitors monitors(desktop.monitors);
    std::optional<senzo::testing::TrayHost> tray;
    if (desktop.trayMonitor) {
        tray.emplace(*desktop.trayMonitor);
        ASSERT_TRUE(tray->running()) << "no tray host";
    }
    ASSERT_EQ(text(platform::displays().logicalWorkAreaOf(nullptr)), text(desktop.primaryFreeArea));
    if (desktop.mainWindow) mainWindowPresence().recordPlace(*desktop.mainWindow);
    w = makeWindow(desktop.mainWindow.has_value());
    if (desktop.mainWindow) {
        ASSERT_TRUE(pumpUntil([&] { return onScreen(*w); }, 10s));
    }
    RestRemindWgt* countdown = bringLockCountdown();
    ASSERT_NE(countdown, nullptr);
    const QRect corner = placeOnScreen(*countdown);
    // Where the user looks: the main window, else the middle of the primary monitor.
    const QRect looks = desktop.mainWindow ? placeOnScreen(*w) : desktop.primaryFreeArea;

    for (const Comes& comes : kComes) {
        if (!comes.onEveryDesktop && !desktop.everyWindow) continue;
        SCOPED_TRACE(comes.name);
        TrayWgt* panel = tray && comes.leavesTheKeyboard ? openTrayPanel() : nullptr;
        if (tray && comes.leavesTheKeyboard) {
            ASSERT_NE(panel, nullptr) << "the tray panel did not open";
        }
        bool checked = false;
        comes.bring(*this, [&](QWidget& window) {
            checked = true;
            ASSERT_TRUE(pumpUntil([&] { return onScreen(window); }, 10s));
            settle();
            const QRect placed = placeOnScreen(window);
            // Over the middle of where the user looks, moved off it no further than clear of what
            // the user must see; over none of that, and in sight.
            QVector<QRect> mustSee{corner};
            if (panel) mustSee << placeOnScreen(*panel);
            EXPECT_TRUE(placed.contains(looks.center()))
                << text(placed).toStdString() << " not over the middle of " << text(looks).toStdString();
            for (const QRect& seen : mustSee)
                EXPECT_FALSE(placed.intersects(seen))
                    << text(placed).toStdString() << " over " << text(seen).toStdString();
            EXPECT_TRUE(uncovered(window));
            // The panel the user opens comes over the countdown where they overlap.
            if (!panel || !placeOnScreen(*panel).intersects(corner)) {
                EXPECT_TRUE(uncovered(*countdown)) << "the countdown covered";
            }
            if (panel) {
                EXPECT_TRUE(panel->isVisible()) << "the tray panel closed";
                EXPECT_TRUE(uncovered(*panel)) << "the tray panel covered";
            }
            window.close();
        });
        EXPECT_TRUE(checked) << "it did not come";
        if (panel) panel->hide();
        settle(100ms);
    }
}

const Desktop kDesktops[] = {
    {"OneMonitorAt1366x768InTheTray", {{"*A", "1366/361x768/203+0+672", "screen"}}, 0, {}, {0, 672, 1366, 736}, true},
    {"OneMonitorAt1920x1080InTheTray", {{"*A", "1920/508x1080/286+0+360", "screen"}}, 0, {}, {0, 360, 1920, 1048}},
    {"TheTrayOnTheSecondMonitor",
     {{"*A", "1920/508x1080/286+0+360", "screen"}, {"B", "1920/508x1080/286+1920+360", "none"}},
     1,
     {},
     {0, 360, 1920, 1048}},
    {"ThePrimaryRightTheTrayOnTheLeftMonitor",
     {{"A", "1920/508x1080/286+0+360", "screen"}, {"*B", "1920/508x1080/286+1920+360", "none"}},
     0,
     {},
     {1920, 360, 1920, 1048}},
    {"NoTrayHost", {{"*A", "1366/361x768/203+0+0", "screen"}}, {}, {}, {0, 0, 1366, 768}},
    {"TheMainWindowShownOnTheSecondMonitor",
     {{"*A", "1920/508x1080/286+0+360", "screen"}, {"B", "2560/677x1440/381+1920+0", "none"}},
     0,
     QPoint(2500, 300),
     {0, 360, 1920, 1048}},
};

INSTANTIATE_TEST_SUITE_P(Desktops, UnaskedWindowPlace, ::testing::ValuesIn(kDesktops),
                         [](const ::testing::TestParamInfo<Desktop>& info) { return std::string(info.param.what); });

// A reminder that comes while the user has the tray panel open goes clear of it: a click meant for
// the panel's "Reminders" opens the settings page and presses nothing of the reminder.
TEST_F(UnaskedPlaces, AReminderThatComesWhileTheTrayPanelIsOpenLeavesItUncovered) {
    ScreenMonitors monitors({{"*A", "1366/361x768/203+0+672", "screen"}});
    senzo::testing::TrayHost tray(0);
    ASSERT_TRUE(tray.running()) << "no tray host";
    w = makeWindow(false);
    TrayWgt* panel = openTrayPanel();
    ASSERT_NE(panel, nullptr);
    clock.advanceSeconds(settings().activeSettings.workTimeDuration * 60);  // the break reminder
    auto* reminder = topLevel<RestRemindWgt>();
    ASSERT_NE(reminder, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return onScreen(*reminder); }, 10s));
    settle();
    EXPECT_FALSE(placeOnScreen(*reminder).intersects(placeOnScreen(*panel)))
        << text(placeOnScreen(*reminder)).toStdString() << " over the panel at "
        << text(placeOnScreen(*panel)).toStdString();
    EXPECT_TRUE(uncovered(*reminder));
    ASSERT_TRUE(panel->isVisible()) << "the tray panel closed";
    EXPECT_TRUE(uncovered(*panel));

    senzo::testing::clickOn(*panel->findChild<QPushButton*>(QStringLiteral("btnSet")));
    EXPECT_TRUE(pumpUntil([&] { return onScreen(*w); }, 10s)) << "the click missed Reminders";
    EXPECT_TRUE(settings().restPopAllowedToday) << "the reminder's \"No more reminders today\" was pressed";
}

}  // namespace
