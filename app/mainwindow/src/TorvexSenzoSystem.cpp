// The main window's side towards the system: the screens whose DPI change restarts the program,
// the notifications of session, power and display, the update check, the exit path and the one
// shutdown sequence.
#include <QButtonGroup>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

#include "core/ProcessControl.h"
#include "core/SettingKeys.h"
#include "core/SettingsStore.h"
#include "core/Telemetry.h"
#include "engine/CameraFlags.h"
#include "engine/CameraManager.h"
#include "engine/HealthReportSchedule.h"
#include "engine/SensingCore.h"
#include "engine/WorkTimeManager.h"
#include "guides/AdultPostureGuide.h"
#include "guides/StudentPostureGuideSenzo.h"
#include "guides/SwivoxModeWgt.h"
#include "mainwindow/ConvertibleMode.h"
#include "mainwindow/MainWindowMessages.h"
#include "mainwindow/PowerProcessor.h"
#include "mainwindow/RegMonitorClass.h"
#include "popups/ReminderSinkAdapter.h"
#include "mainwindow/ScreenManager.h"
#include "mainwindow/SystemNotifications.h"
#include "mainwindow/TindrellCommunicator.h"
#include "mainwindow/TorvexSenzo.h"
#include "mainwindow/TrayWgt.h"
#include "platform/SessionPower.h"
#include "popups/CameraOpenFailedWgt.h"
#include "popups/RunningMessageBox.h"
#include "settings/FeedBackWgt.h"
#include "settings/SettingPage.h"
#include "settings/UserSettingWgt.h"
#include "ui_TorvexSenzo.h"
#include "update/VersionManager.h"
#include "views/AttentionRealTimeMonitor.h"
#include "views/FatigueRealTimeMonitor.h"
#include "widgets/WidgetMoveEventProcessor.h"

class TorvexSenzo::SystemParts : public NotificationParts {
public:
    explicit SystemParts(TorvexSenzo& w) : w(w) {}

    void showMainAction() override { w.onShowMainAction(); }
    void exitAppAction() override { w.onExitAppAction(); }
    void checkPower() override { w.checkPower(); }
    void setWorkTimeRunning(bool run) override { w.m_sensing->workTime().setRunning(run); }
    void closeCamera() override { gCameraManager.closeCamera(); }
    void startCapture() override { gCameraManager.startCapture(); }
    bool mayReopenCamera() override { return cameraEnabled && w.ui->pageSettings->isAnyDetectionEnabled(); }
    void resetReminders() override { w.resetReminders(); }
    void computerLocked(bool locked) override { emit w.SigComputerLocked(locked); }

private:
    TorvexSenzo& w;
};

// Screens

void TorvexSenzo::connectScreens()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (auto it = screens.rbegin(); it != screens.rend(); ++it)
        connect(*it, &QScreen::logicalDotsPerInchChanged, this, &TorvexSenzo::onLogicalDPIChanged);
    connect(qApp, &QGuiApplication::screenAdded, this, &TorvexSenzo::onScreenAdded);
}

void TorvexSenzo::onScreenAdded(QScreen* screen)
{
    connect(screen, &QScreen::logicalDotsPerInchChanged, this, &TorvexSenzo::onLogicalDPIChanged);
}

void TorvexSenzo::connectPrimaryScreen()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (!screens.isEmpty())
        connect(screens.first(), &QScreen::logicalDotsPerInchChanged, this, &TorvexSenzo::onLogicalDPIChanged);
}

// Notifications

void TorvexSenzo::registerNotifications()
{
    m_systemParts = std::make_unique<SystemParts>(*this);
    m_notifications = std::make_unique<SystemNotifications>(*m_systemParts, platform::sessionPower());
    // The window on the message bus, where the companion and a second start find it.
    m_messages = std::make_unique<MainWindowMessages>(
        m_companion.get(), [this](const platform::winmsg::Message& m) { return m_notifications->route(m); });
    m_subscriptions = std::make_unique<SessionSubscriptions>(*m_notifications, platform::sessionPower());
    m_subscriptions->subscribePower();
    m_subscriptions->subscribeDisplay();
    // Last: an end signal held since construction started is handed over here.
    m_subscriptions->subscribeSession();
}

// Update check

void TorvexSenzo::onCheckUpdate()
{
    if (!QSettings(SettingKeys::kOrganisation, SettingKeys::kApplication).value(SettingKeys::everLaunched, false).toBool())
        return;
    if (!m_versionManager) {
        m_versionManager = std::make_unique<VersionManager>(nullptr);
        connect(m_versionManager.get(), &VersionManager::sigNewVersionDownloded, m_userSetting,
                &UserSettingWgt::sigNewVersionDownloded);
        connect(m_versionManager.get(), &VersionManager::sigExit, this, &TorvexSenzo::onExitAppAction);
        connect(m_userSetting, &UserSettingWgt::sigUpdateBtnClicked, m_versionManager.get(),
                &VersionManager::onUpdateBtnClicked);
    }
    m_versionManager->CheckExistNewVersion();
}

// Exit path, restart, shutdown

// Both end the process; where a test's seam returns instead, a second request finds the sequence
// done and does nothing.
void TorvexSenzo::onExitAppAction()
{
    if (m_shutDown)
        return;
    if (m_trayIcon)
        m_trayIcon->hide();
    hide();
    shutdown();
    processcontrol::exitProcess(0, processcontrol::ProcessEnd::AfterShutdown);
}

void TorvexSenzo::onLogicalDPIChanged(double)
{
    if (m_shutDown)
        return;
    hide();
    if (m_trayIcon)
        m_trayIcon->hide();
    shutdown();
    processcontrol::restartProgram(processcontrol::ProcessEnd::AfterShutdown);
}

void TorvexSenzo::shutdown()
{
    if (m_shutDown)
        return;
    m_shutDown = true;

    Telemetry* telemetry = Telemetry::instance();
    telemetry->trackValue(TelemetryKeys::UsingTime, m_sensing ? m_sensing->workTime().totalMinutes() : 0, u"ComboBox",
                          u"Changed");
    telemetry->trackSwitch(TelemetryKeys::AppClose, true, u"AppQuit", u"AppQuit");
    telemetry->finish();

    if (m_sensing)
        onSigCloseCamera();

    // The session layer's subscriptions end and the window leaves the message bus before the
    // objects its rows act on go.
    m_subscriptions.reset();
    m_messages.reset();
    m_notifications.reset();
    m_systemParts.reset();

    gCaptureStopRequested = true;
    gCameraRunning = false;
    drainImageQueue();

    if (m_sensing)
        WriteRecordFile();
    if (m_screens)
        m_screens->restoreSwitchesAtExit();
    WriteSettings();
    if (m_versionManager)
        m_versionManager->quitUpdateHelper();

    // Signals already queued for the window (a frame result, the models' answer) must not reach
    // the objects released below.
    QObject::disconnect(&gCameraManager, nullptr, this, nullptr);
    if (m_sensing)
        QObject::disconnect(&m_sensing->modelInit(), nullptr, this, nullptr);

    // What the window owns, in this order. The sensing core goes first, the ticker first of all
    // within it (engine/SensingCore.h); the reminder windows go after the last watcher that uses
    // them.
    m_sensing.reset();
    m_pageGroup.reset();
    m_versionManager.reset();
    m_trayIcon.reset();
    m_sinks.reset();
    m_companion.reset();
    m_mover.reset();
    m_screens.reset();
    m_trayPanel.reset();
    m_adultGuide.reset();
    m_runningNotice.reset();
    m_power.reset();
    m_cameraFailed.reset();
    m_studentGuide.reset();
    m_fatigueMonitor.reset();
    m_attentionMonitor.reset();
    delete m_userSetting;
    m_userSetting = nullptr;
    m_feedback.reset();
    m_reports.reset();
    // Convertible models: the notice with its handler, then the monitor, whose destructor joins
    // its thread.
    m_deviceMode.reset();
    m_swivox.reset();
    m_regMonitor.reset();
}
