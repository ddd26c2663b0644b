#pragma once
// The main window: a frameless 884 x 582 window with its own title bar and three page tabs (real-
// time status, report area, reminder settings). Closing it hides it to the tray; the tray icon
// brings it back or opens the tray panel. Its constructor assembles the program: the sensing core
// (watchers, statistics, work time, records, frame router, model start-up; engine/SensingCore.h),
// the pop-up pages, the tray and the first-run flows.
//
// The window itself mostly forwards: the sensing core decides, the health report schedule
// (engine/HealthReportSchedule.h) and the guide flows' parts (GuideFlowParts) are pieces of their
// own; the window shows what they hold.

#include <QMainWindow>
#include <QSystemTrayIcon>
#include <functional>
#include <memory>

#include "engine/Clocks.h"
#include "engine/ModelInitializeThread.h"
#include "mainwindow/GuideFlowParts.h"
#include "mainwindow/ModelInitDone.h"

class AdultPostureGuide;
class AttentionRealTimeMonitor;
class CameraOpenFailedWgt;
class ConvertibleModeHandler;
class FatigueRealTimeMonitor;
class FeedBackWgt;
class HealthReportSchedule;
class MainWindowMessages;
class PowerProcessor;
class QButtonGroup;
class NotificationParts;
class QScreen;
class QTimer;
class SessionSubscriptions;
class SystemNotifications;
class RegMonitorClass;
class ReminderSinkAdapter;
class RunningMessageBox;
class ScreenManager;
class SensingCore;
class StartPageWgt;
class StudentPostureGuideSenzo;
class SwivoxModeWgt;
class TindrellCommunicator;
class TrayWgt;
class UserSettingWgt;
class VersionManager;
class WidgetMoveEventProcessor;
namespace Ui {
class TorvexSenzo;
}

class TorvexSenzo : public QMainWindow {
    Q_OBJECT

public:
    TorvexSenzo(StartPageWgt* startPage, bool showWindow, QWidget* parent = nullptr,
                const ProgramClock& clock = systemProgramClock(), const LocalTimeSource& local = systemLocalTime());
    ~TorvexSenzo() override;

    // The GUI thread's pauses (the tray splash, the tab switch of a hidden window); tests record them.
    using Pause = std::function<void(int ms)>;
    static void setPauseForTesting(Pause pause);
    // The model-failure box; tests count it.
    static void setCriticalMessageBoxForTesting(CriticalMessageBox box);

    QSystemTrayIcon* trayIcon() const { return m_trayIcon.get(); }
    TrayWgt* trayPanel() const { return m_trayPanel.get(); }
    RunningMessageBox* runningNotice() const { return m_runningNotice.get(); }
    CameraOpenFailedWgt* cameraFailedWindow() const { return m_cameraFailed.get(); }
    UserSettingWgt* userSettingPage() const { return m_userSetting; }
    FeedBackWgt* feedbackPage() const { return m_feedback.get(); }
    ReminderSinkAdapter* reminderWindows() const { return m_sinks.get(); }
    SensingCore* sensing() const { return m_sensing.get(); }
    HealthReportSchedule* healthReports() const { return m_reports.get(); }
    AttentionRealTimeMonitor* attentionMonitor() const { return m_attentionMonitor.get(); }
    FatigueRealTimeMonitor* fatigueMonitor() const { return m_fatigueMonitor.get(); }
    AdultPostureGuide* adultGuide() const { return m_adultGuide.get(); }
    StudentPostureGuideSenzo* studentGuide() const { return m_studentGuide.get(); }
    TindrellCommunicator* companion() const { return m_companion.get(); }
    PowerProcessor* powerProcessor() const { return m_power.get(); }
    ScreenManager* screenManager() const { return m_screens.get(); }
    MainWindowMessages* messageWindow() const { return m_messages.get(); }
    SwivoxModeWgt* convertibleNotice() const { return m_swivox.get(); }
    RegMonitorClass* deviceModeMonitor() const { return m_regMonitor.get(); }
    bool traySplashPending() const { return m_traySplashPending; }
    bool postureGuideFinished() const { return m_postureGuideFinished.isSet(); }
    bool deferredStartNotice() const { return m_deferredStartNotice; }

    void resetReminders();
    void loadTodayRecord();
    void updateDayStats();
    void checkEveningReport();
    void checkMorningReport();
    bool readSettings();
    // The one shutdown sequence (the exit path, the restart, the destructor); runs once.
    void shutdown();
    SystemNotifications* notifications() const { return m_notifications.get(); }
    VersionManager* versionManager() const { return m_versionManager.get(); }
    // Stops the timer when it runs, then deletes it; a null timer is left alone.
    static void stopAndDeleteTimer(QTimer* timer);
    // Creates the power processor on first use, then asks for the AC line status; again at every
    // change of it.
    void checkPower();
    void createScreenManager();

signals:
    void SigComputerLocked(bool locked);
    void sigShowSubWindow();

public slots:
    void UpdateStackPage(int id);
    void onShowMainAction();
    void onActivatedSysTrayIcon(QSystemTrayIcon::ActivationReason reason);
    void onBtnSettingsClicked();
    void on_btnSurvey_clicked();
    void onShowMinimized();
    void onBtnCloseClicked();
    void slotOpenSetPage();
    void onSigShowMainWin(bool show);
    void onHideAllDlg(bool qualityNoticeOnly);
    void onPostureCalculateEnableChanged(bool enabled);
    void onDistanceCalculateEnableChanged(bool enabled);
    void onAttentionCalculateEnableChanged(bool enabled);
    void onFatigueCalculateEnableChanged(bool enabled);
    void onTimeCalculateEnableChanged(bool enabled);
    void onLogicalDotsPerInchChanged(double dpi);
    void onBackBtnClicked();
    // true: hides the window and a shown adult guide; false: shows a hidden window at its place.
    void slotShowGuide(bool hideThem);

    void onCameraDetectTimeout();
    void onCameraOpened();
    void onCameraOpenFailed();
    void ClearUiData();
    void onSigCloseCamera();
    void onComputerShutDown();

    void onSigModelInitDone(bool ok);
    void SwivoChangMode();
    void onPassHealthReport(bool evening);
    void WriteSettings();

    void WriteRecordFile();
    void onWorkTimerOut();
    void onSigDateChanged();

    void onBtnPostureGuideClicked();
    void onBackFromPostureGuide();
    void onPostureGuidePageFinished();
    void onNewGuidePageFinished();
    // The guide's own close (or the coin game's in restart mode): Back's work without showing the
    // window or starting the day-report clock.
    void onPostureGuideClosed();

    // The exit path: hides the window and the tray icon, runs the shutdown, ends the process
    // with code 0.
    void onExitAppAction();
    // Any screen's logical DPI changed: the shutdown, then the program starts anew.
    void onLogicalDPIChanged(double dpi);
    void onScreenAdded(QScreen* screen);
    // A later launch asks the updater whether a new version exists.
    void onCheckUpdate();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Links;

    void initMembers();
    void initWindowStyle();
    void createObjects();
    void setupPages();
    TrayWgt* makeTrayPanel();
    void runNewGuide();
    void runFirstCameraConsent();
    void runFirstPostureGuide();
    void connectAdultGuide();
    void connectStudentGuide();
    AdultPostureGuide& adultGuideMadeOnce(bool firstRun);
    StudentPostureGuideSenzo& studentGuideMadeOnce();
    void pause(int ms);
    void rescaleToStartDpi();
    void watchDeviceMode();

    std::unique_ptr<Ui::TorvexSenzo> ui;
    const ProgramClock& m_clock;
    const LocalTimeSource& m_local;
    std::unique_ptr<Links> m_links;

    std::unique_ptr<ReminderSinkAdapter> m_sinks;
    std::unique_ptr<TindrellCommunicator> m_companion;
    std::unique_ptr<PowerProcessor> m_power;
    std::unique_ptr<ScreenManager> m_screens;
    std::unique_ptr<MainWindowMessages> m_messages;
    std::unique_ptr<SwivoxModeWgt> m_swivox;
    std::unique_ptr<ConvertibleModeHandler> m_deviceMode;
    std::unique_ptr<RegMonitorClass> m_regMonitor;
    std::unique_ptr<SensingCore> m_sensing;
    std::unique_ptr<AttentionRealTimeMonitor> m_attentionMonitor;
    std::unique_ptr<FatigueRealTimeMonitor> m_fatigueMonitor;
    std::unique_ptr<HealthReportSchedule> m_reports;
    std::unique_ptr<WidgetMoveEventProcessor> m_mover;
    UserSettingWgt* m_userSetting = nullptr;  // a child of the window
    std::unique_ptr<FeedBackWgt> m_feedback;
    std::unique_ptr<TrayWgt> m_trayPanel;
    std::unique_ptr<QSystemTrayIcon> m_trayIcon;
    std::unique_ptr<QButtonGroup> m_pageGroup;
    std::unique_ptr<RunningMessageBox> m_runningNotice;
    std::unique_ptr<CameraOpenFailedWgt> m_cameraFailed;
    std::unique_ptr<AdultPostureGuide> m_adultGuide;
    std::unique_ptr<StudentPostureGuideSenzo> m_studentGuide;

    FlagWait m_tourFinished;
    FlagWait m_postureGuideFinished;
    bool m_traySplashPending = true;
    bool m_deferredStartNotice = false;
    bool m_mayRunCommand = true;  // handed to the companion channel at start-up
    double m_startDpi = 0.0;

    // The system's side: the rows for its messages, the session subscriptions, the update check.
    class SystemParts;
    void connectScreens();
    void connectPrimaryScreen();
    void registerNotifications();
    std::unique_ptr<NotificationParts> m_systemParts;
    std::unique_ptr<SystemNotifications> m_notifications;
    std::unique_ptr<SessionSubscriptions> m_subscriptions;
    std::unique_ptr<VersionManager> m_versionManager;
    bool m_shutDown = false;
};
