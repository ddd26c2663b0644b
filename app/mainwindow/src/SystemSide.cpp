#include "mainwindow/SystemSide.h"

#include <QThread>

#include "core/Settings.h"
#include "engine/CameraManager.h"
#include "guides/SwivoxModeWgt.h"
#include "mainwindow/MainWindowMessages.h"
#include "mainwindow/PowerProcessor.h"
#include "mainwindow/RegMonitorClass.h"
#include "mainwindow/ScreenManager.h"
#include "mainwindow/SystemNotifications.h"
#include "mainwindow/SystemWiring.h"
#include "mainwindow/TindrellCommunicator.h"
#include "platform/SessionPower.h"
#include "settings/SettingPage.h"
#include "settings/UserSettingWgt.h"
#include "update/VersionManager.h"

// What the rows for the system's messages act on: the camera is the camera manager's, the work
// time and the reminders the sensing core's, the power check this side's own, the rest the
// window's.
class SystemSide::Rows : public NotificationParts {
public:
    explicit Rows(SystemSide& side) : side(side) {}

    void showMainAction() override { side.m_window.showMainAction(); }
    void exitAppAction() override { side.m_window.exitAppAction(); }
    void checkPower() override { side.checkPower(); }
    void setWorkTimeRunning(bool run) override { side.m_sensing.setWorkTimeRunning(run); }
    void closeCamera() override { gCameraManager.closeCamera(); }
    void startCapture() override { gCameraManager.startCapture(); }
    bool mayReopenCamera() override { return settings().cameraEnabled && side.m_settingPage.isAnyDetectionEnabled(); }
    void resetReminders() override { side.m_sensing.resetReminders(); }
    void computerLocked(bool locked) override { side.m_window.computerLocked(locked); }

private:
    SystemSide& side;
};

SystemSide::SystemSide(SystemWindow& window, SensingControl& sensing, SettingPage& settingPage,
                       const ProgramClock& clock, QObject* parent)
    : QObject(parent),
      m_window(window),
      m_sensing(sensing),
      m_settingPage(settingPage),
      m_clock(clock),
      m_companion(std::make_unique<TindrellCommunicator>(&settingPage, nullptr, clock)) {}

SystemSide::~SystemSide() {
    unregisterNotifications();
    m_versionManager.reset();
    m_companion.reset();
    m_screens.reset();
    m_power.reset();
    m_deviceMode.reset();
    m_swivox.reset();
    m_regMonitor.reset();
}

// Power, screens and the convertible's device mode

void SystemSide::checkPower() {
    if (!m_power) {
        m_power = std::make_unique<PowerProcessor>(m_snooze, m_clock);
        connectPowerProcessor(*m_power, m_settingPage, *m_companion);
        connect(m_power.get(), &PowerProcessor::sigHideAllDlg, this,
                [this](bool qualityNoticeOnly) { m_sensing.hideReminders(qualityNoticeOnly); });
    }
    m_power->checkPowerStatus();
}

void SystemSide::createScreenManager() {
    m_screens = std::make_unique<ScreenManager>(m_snooze, ScreenManager::MonitorCount(), m_clock);
    connectScreenManager(*m_screens, m_settingPage, *m_companion);
    m_screens->onCheckScreen();
}

void SystemSide::hideNotices() {
    if (m_power) m_power->hideNotices();
}

void SystemSide::watchDeviceMode() {
    m_swivox = std::make_unique<SwivoxModeWgt>(nullptr, m_clock);
    m_deviceMode = std::make_unique<ConvertibleModeHandler>(m_settingPage, *m_swivox, m_window);
    m_regMonitor = std::make_unique<RegMonitorClass>();
    // The monitor's thread wakes the GUI thread, which reads the mode itself.
    connect(m_regMonitor.get(), &RegMonitorClass::RegistryChange, this, &SystemSide::SwivoChangMode,
            Qt::QueuedConnection);
    m_regMonitor->start(QThread::InheritPriority);
    SwivoChangMode();
}

void SystemSide::SwivoChangMode() {
    if (m_deviceMode) m_deviceMode->SwivoChangMode();
}

// The companion and the update check

void SystemSide::initCompanionAtStartup(bool mayRunCommand) { m_companion->initAtStartup(mayRunCommand); }

void SystemSide::checkUpdate(UserSettingWgt& page) {
    if (!settings().storedEverLaunched()) return;
    if (!m_versionManager) {
        m_versionManager = std::make_unique<VersionManager>(nullptr);
        connect(m_versionManager.get(), &VersionManager::sigNewVersionDownloded, &page,
                &UserSettingWgt::sigNewVersionDownloded);
        connect(m_versionManager.get(), &VersionManager::sigExit, this, [this] { m_window.exitAppAction(); });
        connect(&page, &UserSettingWgt::sigUpdateBtnClicked, m_versionManager.get(),
                &VersionManager::onUpdateBtnClicked);
    }
    m_versionManager->CheckExistNewVersion();
}

void SystemSide::quitUpdateHelper() {
    if (m_versionManager) m_versionManager->quitUpdateHelper();
}

void SystemSide::restoreSwitchesAtExit() {
    if (m_screens) m_screens->restoreSwitchesAtExit();
}

// Notifications

void SystemSide::registerNotifications() {
    m_rows = std::make_unique<Rows>(*this);
    m_notifications = std::make_unique<SystemNotifications>(*m_rows, platform::sessionPower());
    // The window on the message bus, where the companion and a second start find it.
    m_messages = std::make_unique<MainWindowMessages>(
        m_companion.get(), [this](const platform::winmsg::Message& m) { return m_notifications->route(m); });
    m_subscriptions = std::make_unique<SessionSubscriptions>(*m_notifications, platform::sessionPower());
    m_subscriptions->subscribePower();
    m_subscriptions->subscribeDisplay();
    // Last: an end signal held since construction started is handed over here.
    m_subscriptions->subscribeSession();
}

void SystemSide::unregisterNotifications() {
    // The session layer's subscriptions end and the window leaves the message bus before the
    // objects its rows act on go.
    m_subscriptions.reset();
    m_messages.reset();
    m_notifications.reset();
    m_rows.reset();
}
