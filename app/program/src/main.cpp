// The desktop program's entry: the start-up sequence up to the event loop.
#include <QApplication>
#include <QThread>
#include <QTranslator>

#include "core/MachineModel.h"
#include "core/ProcessControl.h"
#include "core/ProgramFolder.h"
#include "core/Settings.h"
#include "core/StartSwitches.h"
#include "core/StartupValues.h"
#include "core/Telemetry.h"
#include "core/TerminationSignals.h"
#include "engine/CameraManager.h"
#include "engine/TxcamFrameChannel.h"
#include "guides/SettingsNotSaved.h"
#include "mainwindow/TorvexSenzo.h"
#include "platform/ProgramStart.h"
#include "popups/RequestAuthorityWgt.h"
#include "program/StartupSteps.h"
#include "settings/StartPageWgt.h"
#include "widgets/MainWindowPresence.h"
#include "widgets/PopupHelpers.h"
#include "widgets/ShadowMargins.h"

namespace {

// The first-run wait looks for the mode choice ten times a second.
constexpr unsigned long kFirstRunPollMs = 100;

}  // namespace

int main(int argc, char** argv) {
    platform::beginProgram(argc, argv);
    startup::registerShowWindowMessage();
    startup::chooseScaleFactor();
    // Nothing here draws with OpenGL: without this the X platform loads the GL driver (with a
    // software renderer, tens of megabytes) for every window.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION")) qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    // The program ends only through its exit paths: a dialog closed while the main window is hidden
    // (in the tray, or a hidden start) must not end the event loop.
    QApplication::setQuitOnLastWindowClosed(false);
    // Without a compositing manager the translucent windows' shadow margins would show black.
    shadowmargins::install();
    // Until the main window's construction starts, an end signal ends the program as closing the
    // start page does.
    terminationsignals::install([] { processcontrol::exitProcess(0); });

    startup::setupDataDir();
    QTranslator translator;
    startup::installTranslation(translator);
    startup::readRegion();
    startup::addApplicationFonts();
    app.setStyleSheet(startup::buildAppStyleSheet());

    if (startup::isAnotherInstanceRunning()) {
        startup::showRunningInstance();
        return 0;
    }
    // The settings are written from here on: their folder and file are made private first (a
    // second instance above touches neither). A write that cannot reach the file is told once.
    settingsnotsaved::tellTheUser();
    startup::keepSettingsPrivate();

    Telemetry::instance()->init();
    settings().loadExperienceImproveEnabled();
    if (settings().experienceImproveEnabled)
        Telemetry::instance()->trackSwitch(TelemetryKeys::AppOpen, true, u"AppLaunch", u"AppLaunch");
    probeMachineModel();
    bool showWindow = true;
    startup::parseCommandLine(showWindow, argc, argv);
    // The start page's restart after a DPI change starts the new instance as this one was started
    // (the main window's restart decides for itself).
    processcontrol::setRestartArguments(startswitches::forRestart(!showWindow));
    // A restart after a DPI change hands over where the main window (or the start page) stood.
    const std::optional<QPoint> handed = startup::handedPlace(argc, argv);
    startup::writeVersionGroup();
    // A folder made for trying the program is registered at log-on only when the user ticks the
    // box: off until a stored choice says otherwise, so a first run stores it off.
    if (programfolder::isDemoFolder()) settings().autoStartEnabled = false;
    const bool everLaunched = settings().storedEverLaunched();
    mainWindowPresence().holdBack();

    // The camera reaches the frame service through libFrameshm, and asks for consent through the
    // program's own dialog, before anything can open it.
    static RequestAuthorityPrompt consentPrompt;
    CaptureEnvironment environment;
    environment.channel = &txcamFrameChannel();
    gCameraManager.setCaptureEnvironment(environment);
    gCameraManager.setConsentPrompt(&consentPrompt);

    auto* startPage = new StartPageWgt();
    startPage->setFirstRunMode(true);
    if (!everLaunched) {
        startPage->move(restartedWindowPosition(startPage->size(), handed));
        startPage->showPage();
        startPage->raise();
        startPage->activateWindow();
        mainWindowPresence().recordPlace(startPage->pos(), startPage->size());
        for (;;) {
            QCoreApplication::processEvents();
            if (gStartModeChosen) break;
            QThread::msleep(kFirstRunPollMs);
        }
        Telemetry::instance()->trackSwitch(TelemetryKeys::FirstLaunchChooseAdultMode, settings().adultMode,
                                           u"FirstLauchMode", u"FirstLauchMode");
    }
    QCoreApplication::processEvents();

    terminationsignals::hold();
    TorvexSenzo window(startPage, showWindow, nullptr);
    // Placed before it is shown, so it is where it belongs also without a window manager: where
    // the start page was left on a first launch, else where a restart handed over, each kept on a
    // monitor, else centred on the primary monitor's free area. From then on the window's moves
    // keep its place in MainWindowPresence.
    window.move(everLaunched ? restartedWindowPosition(window.size(), handed)
                             : mainWindowPresence().placeFor(window.size()));
    mainWindowPresence().recordPlace(window.pos(), window.size());
    if (showWindow) window.show();
    delete startPage;
    return app.exec();
}
