#pragma once
// The main window's side towards the system: the companion channel, the power processor, the
// screen manager, the convertible's device-mode watch, the window on the message bus with the rows
// for the system's messages and the session subscriptions, and the update check. The main window
// makes it where its construction makes the companion channel and asks it for each further piece
// at the step that makes it; its shutdown ends the subscriptions, lets the screen manager restore
// the switches and the updater quit, then deletes it. The work time and the reminders it runs,
// resets and hides through the sensing core's SensingControl; what it needs of the window comes
// through SystemWindow, so it is tested without either. GUI thread only.

#include <QObject>
#include <memory>

#include "engine/Clocks.h"
#include "engine/SensingControl.h"
#include "engine/Snooze.h"
#include "mainwindow/ConvertibleMode.h"

class MainWindowMessages;
class PowerProcessor;
class RegMonitorClass;
class ScreenManager;
class SessionSubscriptions;
class SettingPage;
class SwivoxModeWgt;
class SystemNotifications;
class TindrellCommunicator;
class UserSettingWgt;
class VersionManager;

// What the system side asks of the main window.
class SystemWindow : public ConvertibleModeParts {
public:
    virtual void showMainAction() = 0;             // bring the window forward, when allowed
    virtual void exitAppAction() = 0;              // the exit path
    virtual void computerLocked(bool locked) = 0;  // the window's lock signal
};

class SystemSide : public QObject {
    Q_OBJECT

public:
    // Makes the companion channel, which carries its commands out through the settings page. The
    // screen poll and the notices' auto-close run on `clock`, which outlives the side.
    SystemSide(SystemWindow& window, SensingControl& sensing, SettingPage& settingPage,
               const ProgramClock& clock = systemProgramClock(), QObject* parent = nullptr);
    // The subscriptions if still there, then the update driver, the companion channel, the screen
    // manager, the power processor, and on a convertible the notice's handler, the notice and the
    // monitor, whose destructor joins its thread.
    ~SystemSide() override;

    TindrellCommunicator& companion() const { return *m_companion; }

    // Creates the power processor on first use, then asks for the AC line status; again at every
    // change of it (the rows' power-source message).
    void checkPower();
    // Creates the screen manager and counts the monitors once.
    void createScreenManager();
    // A later launch asks the updater whether a new version exists; the settings page's update
    // button and the new-version notice go through `page`.
    void checkUpdate(UserSettingWgt& page);
    // Hands the start-up commands to the companion channel.
    void initCompanionAtStartup(bool mayRunCommand);
    // The window on the message bus, the rows for the system's messages and the subscriptions to
    // the session layer; an end signal held since construction started is handed over last.
    void registerNotifications();
    // On a convertible: the notice, its handler and the registry monitor, then the mode read once.
    void watchDeviceMode();
    void SwivoChangMode();
    // The power notices that are shown.
    void hideNotices();

    // The shutdown's steps, each skipped where its object does not exist.
    void unregisterNotifications();
    void restoreSwitchesAtExit();
    void quitUpdateHelper();

    // The one snooze of the power processor's and the screen manager's causes.
    SnoozeController& snooze() { return m_snooze; }
    PowerProcessor* powerProcessor() const { return m_power.get(); }
    ScreenManager* screenManager() const { return m_screens.get(); }
    MainWindowMessages* messageWindow() const { return m_messages.get(); }
    VersionManager* versionManager() const { return m_versionManager.get(); }
    SwivoxModeWgt* convertibleNotice() const { return m_swivox.get(); }
    RegMonitorClass* deviceModeMonitor() const { return m_regMonitor.get(); }

private:
    class Rows;

    SystemWindow& m_window;
    SensingControl& m_sensing;
    SettingPage& m_settingPage;
    const ProgramClock& m_clock;

    // Outlives the power processor and the screen manager, which hold its causes.
    SnoozeController m_snooze;
    // In the order the destructor deletes them.
    std::unique_ptr<VersionManager> m_versionManager;
    std::unique_ptr<TindrellCommunicator> m_companion;
    std::unique_ptr<ScreenManager> m_screens;
    std::unique_ptr<PowerProcessor> m_power;
    std::unique_ptr<ConvertibleModeHandler> m_deviceMode;
    std::unique_ptr<SwivoxModeWgt> m_swivox;
    std::unique_ptr<RegMonitorClass> m_regMonitor;

    // Made by registerNotifications, ended by unregisterNotifications.
    std::unique_ptr<Rows> m_rows;
    std::unique_ptr<SystemNotifications> m_notifications;
    std::unique_ptr<MainWindowMessages> m_messages;
    std::unique_ptr<SessionSubscriptions> m_subscriptions;
};
