#pragma once
// The main window: a frameless 884 x 582 window with its own title bar and three page tabs (real-
// time status, report area, reminder settings). Closing it hides it to the tray; the tray icon
// brings it back or opens the tray panel.
//
// Its constructor assembles the program from parts that do not know the window: the sensing core
// (watchers, statistics, work time, records, frame router, model start-up; engine/SensingCore.h),
// the system side (power, screens, device mode, session subscriptions, the message-bus window, the
// companion, the update check; SystemSide.h), the health report schedule and the posture guides
// with their first-run flow and guide mode (tour, consent, the guides; PostureGuides.h). It
// connects them to each other: the camera's frame signals go to the core, whose router feeds the
// guides directly; the system side and the schedule get the core's SensingControl; the core's
// follow-up signals go to the system side's notices and the schedule. Each part reaches back only
// for what only the window has, through an interface the window answers. The window itself holds
// the form, the tabs, the tray, the pages beside it and the notices it shows, and runs the exit
// path and the one shutdown sequence. Its slots named for the parts' work (onCameraDetectTimeout,
// onWorkTimerOut, onHideAllDlg, ...) are one-line fronts to the parts.

#include <QMainWindow>
#include <QSystemTrayIcon>
#include <functional>
#include <memory>

#include "engine/Clocks.h"
#include "mainwindow/ModelInitDone.h"

class AttentionRealTimeMonitor;
class CameraOpenFailedWgt;
class FatigueRealTimeMonitor;
class FeedBackWgt;
class HealthReportSchedule;
class PostureGuides;
class QButtonGroup;
class QScreen;
class ReminderSinkAdapter;
class RunningMessageBox;
class SensingCore;
class StartPageWgt;
class SystemSide;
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

    // Each time it comes on screen (from the tray, back from a page or guide, at the start) the
    // window first goes to the recorded place, kept on a monitor (MainWindowPresence::placeFor),
    // before it is mapped, so that the window manager takes the place as asked.
    void setVisible(bool visible) override;

    // The GUI thread's pauses (the tray splash, the tab switch of a hidden window); tests record them.
    using Pause = std::function<void(int ms)>;
    static void setPauseForTesting(Pause pause);
    // The model-failure box; tests count it.
    static void setCriticalMessageBoxForTesting(CriticalMessageBox box);

    // Not a widget, so nothing else finds it.
    QSystemTrayIcon* trayIcon() const { return m_trayIcon.get(); }
    // The update check's driver, made by a later launch's check at start (null before): the one
    // the update button presses.
    VersionManager* versionManager() const;

    void resetReminders();
    void loadTodayRecord();
    void updateDayStats();
    void checkEveningReport();
    void checkMorningReport();
    bool readSettings();
    // The one shutdown sequence (the exit path, the restart, the destructor); runs once.
    void shutdown();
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
    // Any screen's logical DPI changed: the shutdown, then the program starts anew, hidden in the
    // tray if the window was there, with what it still needs of its start switches.
    void onLogicalDPIChanged(double dpi);
    void onScreenAdded(QScreen* screen);
    // A later launch asks the updater whether a new version exists.
    void onCheckUpdate();

protected:
    void closeEvent(QCloseEvent* event) override;
    // The window's real place, wherever the window manager put it or a drag left it, is the one
    // recorded (MainWindowPresence): side pages open there and Back brings the window back there.
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Links;

    void initMembers();
    void initWindowStyle();
    void connectScreens();
    void createObjects();
    void setupPages();
    void connectPrimaryScreen();
    void registerNotifications();
    TrayWgt* makeTrayPanel();
    RunningMessageBox& runningNoticeMadeOnce();
    void runNewGuide();
    void runFirstCameraConsent();
    void runFirstPostureGuide();
    void openCameraForShownFeatures();
    void pause(int ms);
    void rescaleToStartDpi();

    std::unique_ptr<Ui::TorvexSenzo> ui;
    const ProgramClock& m_clock;
    const LocalTimeSource& m_local;
    std::unique_ptr<Links> m_links;

    // What the window owns; the shutdown deletes them in this order. The sensing core goes first
    // (the ticker first within it); the reminder windows after it, whose watchers use them. The
    // system side and the report schedule outlive the core and call it no more
    // (engine/SensingControl.h).
    std::unique_ptr<SensingCore> m_sensing;
    std::unique_ptr<QButtonGroup> m_pageGroup;
    std::unique_ptr<SystemSide> m_system;
    std::unique_ptr<QSystemTrayIcon> m_trayIcon;
    std::unique_ptr<ReminderSinkAdapter> m_sinks;
    std::unique_ptr<WidgetMoveEventProcessor> m_mover;
    std::unique_ptr<TrayWgt> m_trayPanel;
    std::unique_ptr<PostureGuides> m_guides;
    std::unique_ptr<RunningMessageBox> m_runningNotice;
    std::unique_ptr<CameraOpenFailedWgt> m_cameraFailed;
    std::unique_ptr<FatigueRealTimeMonitor> m_fatigueMonitor;
    std::unique_ptr<AttentionRealTimeMonitor> m_attentionMonitor;
    UserSettingWgt* m_userSetting = nullptr;  // a child of the window
    std::unique_ptr<FeedBackWgt> m_feedback;
    std::unique_ptr<HealthReportSchedule> m_reports;

    bool m_traySplashPending = true;
    bool m_deferredStartNotice = false;
    bool m_mayRunCommand = true;  // handed to the companion channel at start-up
    double m_startDpi = 0.0;
    bool m_shutDown = false;
    bool m_restarting = false;
};
