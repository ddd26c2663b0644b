// Who holds the keyboard when a window of the program comes up, on a desktop with a window manager
// (openbox on the test's X server, one 1920 x 1080 monitor) while the user types in another program
// (xev, a large normal window as an editor's): a window that comes without the user's action comes
// up above it, in sight, and stays so while the user clicks on in that program; the typing goes on
// there (a space closes nothing); a click on the window gives it the keyboard, and from then on it
// is an ordinary window. A window that answers the user's request a while after it takes the
// keyboard from a window of the program they wait in, never from another program they went on in.
#include <QAbstractButton>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QPointer>
#include <QSettings>
#include <QStandardPaths>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "core/SettingKeys.h"
#include "core/Settings.h"
#include "engine/CameraManager.h"
#include "guides/InfomationWgt.h"
#include "guides/RecordsNotSaved.h"
#include "guides/SettingsNotSaved.h"
#include "mainwindow/ModelInitDone.h"
#include "mainwindow/TorvexSenzo.h"
#include "popups/CameraOpenFailedWgt.h"
#include "popups/ConfirmUpdateWgt.h"
#include "popups/RequestAuthorityWgt.h"
#include "testing/HostPeer.h"
#include "testing/ModalDialogAnswerer.h"
#include "testing/PrivateWindowManager.h"
#include "testing/PumpUntil.h"
#include "platform/Displays.h"
#include "settings/SystemSwitches.h"
#include "testing/TestPaths.h"
#include "testing/XDesktop.h"
#include "update/PackageDownloadingWgt.h"
#include "update/StartUpdateExeThread.h"
#include "update/VersionManager.h"
#include "views/NoPeopleSenzo.h"
#include "views/NoPeopleWgt.h"
#include "updater/UpdateMessages.h"
#include "platform/Process.h"

namespace {

using senzo::testing::onScreen;
using senzo::testing::pumpUntil;
using senzo::testing::runX;
using senzo::testing::settle;
using senzo::testing::uncovered;
using namespace std::chrono_literals;

class KeyboardOnDesktop : public senzo::testing::UnderWindowManager<MainWindowFixture> {
public:
    // The parts a table's case brings its window with.
    std::unique_ptr<TorvexSenzo> w;  // in the tray
    std::unique_ptr<VersionManager> manager;
    QMetaObject::Connection notSavedTold;

    std::unique_ptr<NoPeopleSenzo> noPerson;

    void makeMainWindow() { w = makeWindow(false); }
    void makeNoPersonWatcher() { noPerson = std::make_unique<NoPeopleSenzo>(clock); }
    void passSeconds(int seconds) { clock.advanceSeconds(seconds); }
    using MainWindowFixture::topLevel;

protected:
    void SetUp() override {
        UnderWindowManager::SetUp();
        platform::setDisplaysForTesting(nullptr);  // the X server's monitor, where Qt places its boxes too
        // A package the updater downloaded, for the update question.
        ASSERT_TRUE(placeDownloadedUpdate());
    }
    void TearDown() override {
        QObject::disconnect(notSavedTold);
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->testAttribute(Qt::WA_DeleteOnClose)) window->close();
        noPerson.reset();
        manager.reset();
        w.reset();
        UnderWindowManager::TearDown();
    }

    // The other program's window made large, as a user's editor: a normal window over the middle of
    // the monitor and most of its bottom-right corner, where the program's windows come.
    static void makeLarge(const senzo::testing::TypingTarget& target) { target.spread(QRect(100, 60, 1700, 940)); }

    // The user clicks in the other program away from the program's windows (to put the caret
    // there, say): the window manager brings the window clicked forward.
    static void clickInTheOtherProgram() {
        runX("xdotool", {"mousemove", "200", "200", "click", "1"});
        settle();
    }

    // The program's other windows on screen (a notice shown before, as the running notice of a
    // start in the tray) are in sight too: the window that came lies over none of them.
    static void expectOthersUncovered(const QWidget& window) {
        for (QWidget* other : QApplication::topLevelWidgets())
            if (other != &window && onScreen(*other))
                EXPECT_TRUE(uncovered(*other)) << other->metaObject()->className();
    }

    // The monitor the program's windows come on.
    senzo::testing::ScreenMonitors monitor{{{"*A", "1920/508x1080/286+0+0", "screen"}}};

    // The user types a space in the program that holds the keyboard.
    static void typeSpace() { runX("xdotool", {"key", "space"}); }
};

// A window that comes up without the user's action, brought by its event; its label that a click
// lands on.
struct Unasked {
    const char* name;
    std::function<QWidget*(KeyboardOnDesktop&)> bring;
    const char* label;
    bool staysOnTop = false;  // by its kind, also once the user took it up
};

void PrintTo(const Unasked& c, std::ostream* os) { *os << c.name; }

class UnaskedWindow : public KeyboardOnDesktop, public ::testing::WithParamInterface<Unasked> {};

const Unasked kUnasked[] = {
    {"CameraFailureWindow",
     [](KeyboardOnDesktop& t) -> QWidget* {
         t.makeMainWindow();
         t.w->onCameraOpenFailed();
         return KeyboardOnDesktop::topLevel<CameraOpenFailedWgt>();
     },
     "labelInfo"},
    {"UpdateQuestionOfTheAutomaticCheck",
     [](KeyboardOnDesktop& t) -> QWidget* {
         t.manager = std::make_unique<VersionManager>();
         t.manager->nativeEvent(fromUpdater(updater::WMU_UPDATE_PREPARE));
         return t.manager->confirmWindow();
     },
     "labelInfo"},
    {"UpdateFailureOnTheAutomaticQuestion",
     [](KeyboardOnDesktop& t) -> QWidget* {
         t.manager = std::make_unique<VersionManager>();
         t.manager->nativeEvent(fromUpdater(updater::WMU_UPDATE_PREPARE));
         if (!t.manager->confirmWindow() || !t.manager->confirmWindow()->isVisible()) return nullptr;
         t.manager->nativeEvent(fromUpdater(updater::WMU_UPDATE_ERROR, 6));
         return t.manager->failureNotice();
     },
     "labelInfo"},
    {"SettingsCannotBeSaved",
     [](KeyboardOnDesktop& t) -> QWidget* {
         t.notSavedTold = settingsnotsaved::tellTheUser();
         emit settings().settingsNotSaved(QStringLiteral("/home/user/.config/Torvex/TorvexSenzo.conf"),
                                          QStringLiteral("read-only"));
         return KeyboardOnDesktop::topLevel<InfomationWgt>();
     },
     "labelInfo", true},
    {"TodaysStatisticsCannotBeSaved",
     [](KeyboardOnDesktop&) -> QWidget* {
         const QString file = QStringLiteral("/home/user/.config/TorvexSenzo/Todayrecord.json");
         recordsnotsaved::tell(file, file + QStringLiteral(": No space left on device"));
         return KeyboardOnDesktop::topLevel<InfomationWgt>();
     },
     "labelInfo", true},
    {"LogOnEntryCannotBeSaved",
     [](KeyboardOnDesktop&) -> QWidget* {
         // The start applies the stored choice; a file where the autostart folder goes refuses it.
         const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
         if (!senzo::testing::writeFile((config + "/autostart").toStdString(), "not a folder")) return nullptr;
         systemsettings::setAutoStart(true);
         return KeyboardOnDesktop::topLevel<InfomationWgt>();
     },
     "labelInfo", true},
    {"NoPersonNotice",
     [](KeyboardOnDesktop& t) -> QWidget* {
         t.makeNoPersonWatcher();
         gCameraManager.captureState().cameraRunning = true;
         t.noPerson->update(false, FrameResult{});
         t.passSeconds(NoPeopleSenzo::kFirstWaitSeconds);
         return KeyboardOnDesktop::topLevel<NoPeopleWgt>();
     },
     "labelText"},
    {"ModelStartUpFailure",
     [](KeyboardOnDesktop&) -> QWidget* {
         onSigModelInitDone(false, nullptr, showCriticalMessageBox);
         return KeyboardOnDesktop::topLevel<QMessageBox>();
     },
     "qt_msgbox_label"},
};

TEST_P(UnaskedWindow, ComesUpInSightLeavingTheKeyboardUntilClicked) {
    senzo::testing::ModalDialogAnswerer answerer;  // a modal one would hold the program up
    senzo::testing::TypingTarget target;
    ASSERT_NE(target.window(), 0u);
    makeLarge(target);
    ASSERT_TRUE(target.hasFocus());

    QPointer<QWidget> window = GetParam().bring(*this);
    ASSERT_TRUE(answerer.unexpected().isEmpty()) << "modal, which takes the keyboard";
    ASSERT_TRUE(window);
    ASSERT_TRUE(pumpUntil([&] { return window && onScreen(*window); }, 10s));
    settle();
    EXPECT_TRUE(uncovered(*window)) << "under the program the user types in";
    expectOthersUncovered(*window);
    EXPECT_TRUE(target.hasFocus()) << "taken on show";
    EXPECT_TRUE(target.receivesTyped('b'));
    typeSpace();
    settle();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible()) << "closed by a space typed in the other program";
    EXPECT_EQ(QGuiApplication::focusWindow(), nullptr);
    // The user clicks on in their program: the window stays in sight until they take it up.
    clickInTheOtherProgram();
    ASSERT_TRUE(window);
    ASSERT_TRUE(uncovered(*window)) << "under the program the user clicked in";
    EXPECT_TRUE(target.hasFocus());

    // The user clicks it: now it holds the keyboard.
    const QWidget* label = window->findChild<QWidget*>(GetParam().label);
    ASSERT_NE(label, nullptr);
    senzo::testing::clickOn(*label);
    EXPECT_TRUE(pumpUntil([&] { return window->isActiveWindow(); }, 5s)) << "not given the keyboard by a click";
    EXPECT_FALSE(target.hasFocus());
    // Taken up, it is the window of its kind again: the program clicked comes over an ordinary one.
    clickInTheOtherProgram();
    EXPECT_TRUE(target.hasFocus());
    ASSERT_TRUE(window);
    EXPECT_EQ(uncovered(*window), GetParam().staysOnTop) << "kept on top after the user took it up";
}

INSTANTIATE_TEST_SUITE_P(Windows, UnaskedWindow, ::testing::ValuesIn(kUnasked),
                         [](const ::testing::TestParamInfo<Unasked>& info) { return std::string(info.param.name); });

// Once the user took it up (a click on it), a window that came unasked answers the keys every
// message box of the program answers: Escape closes or postpones it as its dismiss button does,
// Enter presses its default button. The windows that are not dialogs, which get them from the
// program (the dialogs and the message box have them by their kind); each is brought, then brought
// again after the Escape.
struct Answers {
    const char* name;
    std::function<QWidget*(KeyboardOnDesktop&)> bring;
    std::function<void(KeyboardOnDesktop&)> again;
    const char* label;
    const char* dismiss;    // pressed by Escape
    const char* byDefault;  // pressed by Enter
};

void PrintTo(const Answers& c, std::ostream* os) { *os << c.name; }

class UnaskedWindowKeys : public KeyboardOnDesktop, public ::testing::WithParamInterface<Answers> {};

// How the row of that name brings its window (the table grows as windows come).
const std::function<QWidget*(KeyboardOnDesktop&)>& bringing(std::string_view name) {
    for (const Unasked& u : kUnasked)
        if (name == u.name) return u.bring;
    throw std::invalid_argument(std::string(name));
}

const Answers kAnswers[] = {
    {"CameraFailureWindow", bringing("CameraFailureWindow"), [](KeyboardOnDesktop& t) { t.w->onCameraOpenFailed(); },
     "labelInfo", "btnClose", "btnOK"},
    {"UpdateQuestionOfTheAutomaticCheck", bringing("UpdateQuestionOfTheAutomaticCheck"),
     [](KeyboardOnDesktop& t) { t.manager->nativeEvent(fromUpdater(updater::WMU_UPDATE_PREPARE)); }, "labelInfo",
     "btnCancel", "btnOK"},
    {"NoPersonNotice", bringing("NoPersonNotice"),
     [](KeyboardOnDesktop& t) {
         t.noPerson->update(false, FrameResult{});
         t.passSeconds(3600);  // the wait after "Got it" is longer
     },
     "labelText", "btnOut", "btnOut"},
};

TEST_P(UnaskedWindowKeys, EscapeAndEnterAnswerAsInAMessageBoxOnceTakenUp) {
    const Answers& c = GetParam();
    QPointer<QWidget> window = c.bring(*this);
    ASSERT_TRUE(window);
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "Enter");
        if (!escape) {
            // It comes again a while later: the program has seen its keyboard go with it (shown again
            // at once, Qt takes the window system's focus for the window it still holds active).
            pumpUntil([] { return QGuiApplication::focusWindow() == nullptr; }, 5s);
            c.again(*this);
        }
        ASSERT_TRUE(pumpUntil([&] { return window && onScreen(*window); }, 10s));
        settle();
        const char* name = escape ? c.dismiss : c.byDefault;
        auto* button = window->findChild<QAbstractButton*>(QLatin1String(name));
        ASSERT_NE(button, nullptr) << name;
        int pressed = 0;
        const QMetaObject::Connection counted =
            QObject::connect(button, &QAbstractButton::clicked, [&pressed] { ++pressed; });
        senzo::testing::clickOn(*window->findChild<QWidget*>(c.label));
        ASSERT_TRUE(pumpUntil([&] { return window && window->isActiveWindow(); }, 5s)) << "not taken up by a click";
        runX("xdotool", {"key", escape ? "Escape" : "Return"});
        EXPECT_TRUE(pumpUntil([&] { return !window || !window->isVisible(); }, 5s)) << "not answered";
        EXPECT_EQ(pressed, 1) << name << " not pressed";
        QObject::disconnect(counted);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, UnaskedWindowKeys, ::testing::ValuesIn(kAnswers),
                         [](const ::testing::TestParamInfo<Answers>& info) { return std::string(info.param.name); });

// The camera question at a start in the tray (the start at log-on, with camera features on and no
// consent stored) comes like every window that comes unasked: in the middle of the primary
// monitor, in sight above the program the user types in, which keeps the keyboard (a space typed
// there answers nothing); the program waits for the answer, which the user gives with a click.
TEST_F(KeyboardOnDesktop, TheCameraQuestionAtAStartInTheTrayComesInSightLeavingTheKeyboard) {
    senzo::testing::TypingTarget target;
    ASSERT_NE(target.window(), 0u);
    makeLarge(target);
    ASSERT_TRUE(target.hasFocus());
    QSettings file(SettingKeys::kOrganisation, SettingKeys::kApplication);
    file.remove(SettingKeys::cameraEnabled);
    for (const char* feature : {"distance", "posture", "attention", "fatigue"})
        file.setValue(QString::fromLatin1(feature) + "CalculateEnabled_Adult", true);
    file.sync();
    RequestAuthorityPrompt prompt;
    gCameraManager.setConsentPrompt(&prompt);
    senzo::testing::ModalDialogAnswerer answerer;
    bool asked = false;
    answerer.answerNext("RequestAuthorityWgt", [&](QDialog& question) {
        asked = true;
        const QPointer<QDialog> alive(&question);
        ASSERT_TRUE(pumpUntil([&] { return onScreen(question); }, 10s));
        settle();
        const QRect placed = senzo::testing::placeOnScreen(question);
        const QPoint off = placed.center() - QRect(0, 0, 1920, 1080).center();
        EXPECT_LE(std::abs(off.x()) + std::abs(off.y()), 2) << "not in the middle of the monitor";
        EXPECT_TRUE(uncovered(question)) << "under the program the user types in";
        EXPECT_TRUE(target.hasFocus()) << "taken on show";
        EXPECT_TRUE(target.receivesTyped('b'));
        typeSpace();
        settle();
        ASSERT_TRUE(alive);
        EXPECT_TRUE(question.isVisible()) << "answered by a space typed in the other program";
        clickInTheOtherProgram();
        EXPECT_TRUE(uncovered(question)) << "under the program the user clicked in";
        senzo::testing::clickOn(*question.findChild<QWidget*>(QStringLiteral("btnOK")));
        EXPECT_TRUE(pumpUntil([&] { return !alive || !question.isVisible(); }, 5s)) << "a click answers it";
        if (alive && question.isVisible()) question.reject();
    });
    makeMainWindow();
    gCameraManager.setConsentPrompt(nullptr);
    EXPECT_TRUE(asked) << "the question did not come";
    EXPECT_TRUE(settings().cameraEnabled) << "the click on the agree button not taken";
}

// The camera window comes at each failure: again above the program the user types in, leaving the
// keyboard there, also after the user took it up and closed it the time before.
TEST_F(KeyboardOnDesktop, TheCameraWindowComesAgainInSightLeavingTheKeyboard) {
    senzo::testing::TypingTarget target;
    ASSERT_NE(target.window(), 0u);
    makeLarge(target);
    makeMainWindow();
    for (const char* time : {"first", "again"}) {
        SCOPED_TRACE(time);
        w->onCameraOpenFailed();
        QPointer<QWidget> window = topLevel<CameraOpenFailedWgt>();
        ASSERT_TRUE(window);
        ASSERT_TRUE(pumpUntil([&] { return window && onScreen(*window); }, 10s));
        settle();
        clickInTheOtherProgram();
        ASSERT_TRUE(uncovered(*window)) << "under the program the user types in";
        EXPECT_TRUE(target.hasFocus()) << "taken on show";
        // The user reads it and clicks OK, then types on in their program.
        senzo::testing::clickOn(*window->findChild<QWidget*>(QStringLiteral("btnOK")));
        ASSERT_TRUE(pumpUntil([&] { return !window->isVisible(); }, 5s)) << "not closed by OK";
        runX("xdotool", {"windowactivate", "--sync", QString::number(target.window())});
        ASSERT_TRUE(target.hasFocus());
    }
}

// A program the user has fullscreen (a film, a presentation, a call) stays over a window that comes
// without the user's action, as over every window kept on top, and keeps the keyboard; once the
// user goes on in another program, the window is in sight above it.
TEST_F(KeyboardOnDesktop, AnUnaskedWindowWaitsUnderAFullscreenProgramAndIsInSightOnceTheUserLeavesIt) {
    senzo::testing::TypingTarget editor;
    ASSERT_NE(editor.window(), 0u);
    makeLarge(editor);
    senzo::testing::OtherProgramWindow program(senzo::testing::OtherProgramWindow::Kind::Fullscreen);
    ASSERT_NE(program.window(), 0u);
    const QString focus = QString::number(program.window());
    ASSERT_EQ(runX("xdotool", {"getwindowfocus"}), focus);

    makeMainWindow();
    w->onCameraOpenFailed();
    QPointer<QWidget> window = topLevel<CameraOpenFailedWgt>();
    ASSERT_TRUE(window);
    ASSERT_TRUE(pumpUntil([&] { return window && onScreen(*window); }, 10s));
    settle();
    EXPECT_TRUE(uncovered(program.window())) << "over the fullscreen program";
    EXPECT_EQ(runX("xdotool", {"getwindowfocus"}), focus) << "taken on show";

    runX("xdotool", {"windowactivate", "--sync", QString::number(editor.window())});
    settle();
    ASSERT_TRUE(window);
    EXPECT_TRUE(uncovered(*window)) << "under the program the user went on in";
    expectOthersUncovered(*window);
    EXPECT_TRUE(editor.hasFocus());
}

// The question about the update the user asked for comes after its download: it takes the
// keyboard from the download dialog the user waits in, never from another program they went on in.
TEST_F(KeyboardOnDesktop, TheUpdateTheUserAskedForTakesTheKeyboardOnlyFromTheProgram) {
    senzo::testing::TypingTarget target;
    ASSERT_NE(target.window(), 0u);
    makeLarge(target);
    for (const bool waitsInTheProgram : {true, false}) {
        SCOPED_TRACE(waitsInTheProgram ? "waits in the download dialog" : "went on in another program");
        manager = std::make_unique<VersionManager>();
        PackageDownloadingWgt download;  // the user clicked Update
        download.show();
        download.activateWindow();
        ASSERT_TRUE(pumpUntil([&] { return download.isActiveWindow(); }, 10s));
        if (!waitsInTheProgram) {
            runX("xdotool", {"windowactivate", "--sync", QString::number(target.window())});
            ASSERT_TRUE(pumpUntil([&] { return QApplication::activeWindow() == nullptr; }, 10s));
        }
        manager->showConfirmUpdate(0);
        ConfirmUpdateWgt* question = manager->confirmWindow();
        ASSERT_TRUE(question && question->isVisible());
        download.hide();
        ASSERT_TRUE(pumpUntil([&] { return onScreen(*question); }, 10s));
        if (waitsInTheProgram) {
            EXPECT_TRUE(pumpUntil([&] { return question->isActiveWindow(); }, 5s)) << "left the keyboard";
            continue;
        }
        settle();
        EXPECT_TRUE(uncovered(*question)) << "under the program the user types in";
        EXPECT_TRUE(target.hasFocus()) << "taken from another program";
        EXPECT_TRUE(target.receivesTyped('k'));
        typeSpace();
        settle();
        EXPECT_TRUE(question->isVisible()) << "answered by a space typed in the other program";
    }
}

// A second press of the update button while the check the user asked for runs: the check's
// download dialog, which a click on the main window put behind it, comes to the front and takes
// the keyboard, and the check's updater goes on; no other starts. (The press left the dialog
// behind, let the updater go and started the check again with a new one.)
TEST_F(KeyboardOnDesktop, ASecondUpdatePressBringsTheRunningCheckToTheFront) {
    auto updater = senzo::testing::HostPeer::start(WINMSG_PEER);
    ASSERT_TRUE(updater);
    w = makeWindow(true);
    ASSERT_TRUE(pumpUntil([&] { return onScreen(*w); }, 10s));
    // The window's own driver, the one its button presses: a second one would share the updater's
    // handle with it, and the report of the window's check at start could clear the handle at any
    // time. That check finds no updater beside the test program; the user's press comes after it.
    VersionManager* manager = w->versionManager();
    ASSERT_TRUE(manager);
    ASSERT_TRUE(pumpUntil([&] { return !manager->launchPending(); }, 10s));
    manager->onUpdateBtnClicked();
    PackageDownloadingWgt* dialog = manager->downloadDialog();
    ASSERT_TRUE(dialog);
    // The launch finds no updater beside the test program: the stand-in is the one it would start.
    ASSERT_TRUE(manager->launchThread()->waitSeen(static_cast<unsigned long>(senzo::testing::scaled(10000ms).count())));
    const std::optional<UpdaterLaunch> found = manager->launchThread()->takeLaunch();
    ASSERT_TRUE(found);
    UpdaterLaunch launch;
    launch.number = found->number;
    launch.window = static_cast<platform::winmsg::Handle>(std::stoul(updater->ask("window Patchrun Class|")));
    launch.pid = updater->pid();
    launch.endWatch = platform::openProcessEnd(updater->pid());
    manager->takeUpdater(launch);
    ASSERT_EQ(updater->ask("messages 1 5000").substr(0, 2), "1 ") << "its check request";
    ASSERT_TRUE(pumpUntil([&] { return onScreen(*dialog); }, 10s));

    // The user goes back to the main window: the dialog goes behind it.
    runX("xdotool", {"windowactivate", "--sync", QString::number(w->winId())});
    ASSERT_TRUE(pumpUntil([&] { return w->isActiveWindow(); }, 10s));
    settle();
    ASSERT_FALSE(uncovered(*dialog)) << "not behind the main window to begin with";

    manager->onUpdateBtnClicked();
    EXPECT_TRUE(pumpUntil([&] { return dialog->isActiveWindow(); }, 5s)) << "not given the keyboard";
    settle();
    EXPECT_TRUE(uncovered(*dialog)) << "left behind the main window";
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(gUpdaterWindow, launch.window) << "the check's updater let go";
    EXPECT_EQ(updater->ask("messages 2 1000").substr(0, 2), "1 ") << "a second message: its quit";
    w.reset();
    gUpdaterWindow = 0;
    gUpdaterPid = 0;
}

}  // namespace
