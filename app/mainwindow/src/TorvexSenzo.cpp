#include "mainwindow/TorvexSenzo.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QThread>
#include <QWindow>
#include <algorithm>
#include <cstdio>

#include "core/CameraFov.h"
#include "core/FeatureSettings.h"
#include "core/ProcessControl.h"
#include "core/Settings.h"
#include "core/StartSwitches.h"
#include "core/StartupValues.h"
#include "core/UiLanguage.h"
#include "core/Telemetry.h"
#include "engine/CameraManager.h"
#include "engine/HealthReportSchedule.h"
#include "engine/SensingCore.h"
#include "guides/AdultPostureGuide.h"
#include "guides/RecordsNotSaved.h"
#include "guides/StudentPostureGuideSenzo.h"
#include "mainwindow/HealthReport.h"
#include "mainwindow/PostureGuides.h"
#include "mainwindow/SystemNotifications.h"
#include "mainwindow/SystemSide.h"
#include "mainwindow/TindrellCommunicator.h"
#include "mainwindow/TrayWgt.h"
#include "mainwindow/WindowPlacement.h"
#include "platform/Displays.h"
#include "platform/SessionPower.h"
#include "popups/CameraOpenFailedWgt.h"
#include "popups/ReminderSinkAdapter.h"
#include "popups/RunningMessageBox.h"
#include "settings/FeedBackWgt.h"
#include "settings/SettingPage.h"
#include "settings/StartPageWgt.h"
#include "settings/UserSettingWgt.h"
#include "ui_TorvexSenzo.h"
#include "views/AttentionRealTimeMonitor.h"
#include "views/DataStatisticsWgt.h"
#include "views/FatigueRealTimeMonitor.h"
#include "views/RealTimeStatusWgt.h"
#include "widgets/MainWindowPresence.h"
#include "widgets/WidgetMoveEventProcessor.h"

namespace {

constexpr int kTraySplashMs = 1000;
// How long the tray splash may take to come on screen; a splash the window manager has not shown
// by then is left out.
constexpr int kTraySplashOnScreenWaitMs = 1000;
constexpr int kShowPauseMs = 200;

TorvexSenzo::Pause g_pause;
CriticalMessageBox g_criticalBox = showCriticalMessageBox;

const QString kAppIcon = QStringLiteral(":/TorvexSenzo/Resources/Img/appIcon.png");

// Runs the events, but not the user's input, until the window is on screen with its first paint
// made (the paint of its first expose) and sent to the X server, or the wait is given up; true
// when it is on screen. A window manager maps a window some time after show(): a window the GUI
// thread blocks on before then shows unpainted (black) for all that time.
bool waitUntilOnScreen(QWidget& window, const ProgramClock& clock, int limitMs) {
    const auto onScreen = [&] {
        return window.isVisible() && window.windowHandle() && window.windowHandle()->isExposed();
    };
    bool givenUp = false;
    const ScheduleHandle giveUp = clock.schedule(limitMs, [&] { givenUp = true; });
    while (!onScreen() && !givenUp)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
    if (!onScreen()) return false;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return true;
}

// A tab's width: the designed one at least, and as wide as its name needs in every state the form's
// style sheet draws it in (bold when chosen or hovered), in every language.
int tabWidth(QPushButton& tab, int designed) {
    tab.ensurePolished();
    QFont bold = tab.font();
    bold.setBold(true);
    QStyleOptionButton option;
    option.initFrom(&tab);
    option.state |= QStyle::State_On | QStyle::State_MouseOver;
    option.text = tab.text();
    const QSize text = QFontMetrics(bold).size(Qt::TextShowMnemonic, tab.text());
    return std::max(designed, tab.style()->sizeFromContents(QStyle::CT_PushButton, &option, text, &tab).width());
}

}  // namespace

// The window's side of the parts it holds: what only the window has of what the sensing core, the
// health report schedule, the system side and the posture guides ask for.
class TorvexSenzo::Links : public SensingWindows, public HealthReportHost, public SystemWindow, public GuideWindow {
public:
    explicit Links(TorvexSenzo& w) : w(w) {}

    // SensingWindows
    FrameStatusView& statusView() override { return *w.ui->pageRealTimeStatus; }

    // DayRecordPages
    void setWeekRecords(const QList<DayRecord>& lastWeek, const QList<DayRecord>& previousWeek) override {
        w.ui->pageDataStatistics->setWeekRecords(lastWeek, previousWeek);
    }
    void setMonthRecords(const QList<DayRecord>& lastMonth) override {
        w.ui->pageDataStatistics->setMonthRecords(lastMonth);
    }

    // HealthReportHost
    std::unique_ptr<HealthReportNotice> makeNotice(HealthReportSchedule& schedule) override {
        auto notice = std::make_unique<HealthReport>(nullptr, w.m_local, w.m_clock);
        QObject::connect(notice.get(), &HealthReport::sigPassClicked, &schedule,
                         &HealthReportSchedule::onPassHealthReport);
        return notice;
    }
    void refreshStatusPage() override {
        if (w.ui->btnRealTimeStatus->isChecked()) {
            w.ui->pageRealTimeStatus->updateWorkTime();
            w.ui->pageRealTimeStatus->updateSlogan(true);
        }
    }
    bool loadYesterdayReport() override { return w.ui->pageDataStatistics->showYesterdayReport(); }
    void openReportArea() override { w.ui->btnStatistic->click(); }

    // SystemWindow
    bool isMasterOn() const override { return w.m_trayPanel->isMasterOn(); }
    void closeCamera() override { w.ui->pageRealTimeStatus->CloseCamera(); }
    void showMainAction() override { w.onShowMainAction(); }
    void exitAppAction() override { w.onExitAppAction(); }
    void computerLocked(bool locked) override { emit w.SigComputerLocked(locked); }

    // GuideWindow
    void hideForGuide() override {
        w.hide();
        w.ui->pageDataStatistics->reportDayReportTime();
    }
    void returnFromGuide(bool shown) override {
        if (shown) {
            w.show();
            w.ui->pageDataStatistics->startDayReportTime();
        }
        if (!w.ui->pageSettings->isAnyDetectionEnabled()) w.onSigCloseCamera();
    }
    void cameraOpened() override { w.onCameraOpened(); }

private:
    TorvexSenzo& w;
};

void TorvexSenzo::setPauseForTesting(Pause pause) { g_pause = std::move(pause); }

void TorvexSenzo::setCriticalMessageBoxForTesting(CriticalMessageBox box) {
    g_criticalBox = box ? box : showCriticalMessageBox;
}

void TorvexSenzo::pause(int ms) {
    if (g_pause)
        g_pause(ms);
    else
        QThread::msleep(static_cast<unsigned long>(ms));
}

TorvexSenzo::TorvexSenzo(StartPageWgt* startPage, bool showWindow, QWidget* parent, const ProgramClock& clock,
                         const LocalTimeSource& local)
    : QMainWindow(parent),
      ui(std::make_unique<Ui::TorvexSenzo>()),
      m_clock(clock),
      m_local(local),
      m_links(std::make_unique<Links>(*this)) {
    ui->setupUi(this);
    ui->pageSettings->setProgramClock(m_clock);
    const int designedTabWidth = gLanguageIndex == UiLanguage::Spanish ? 110 : 100;
    for (QPushButton* tab : {ui->btnRealTimeStatus, ui->btnStatistic, ui->btnRemindSetting})
        tab->setMinimumWidth(tabWidth(*tab, designedTabWidth));
    // The row grows to the right with its tabs where a language makes their names long.
    QWidget& tabRow = *ui->layoutWidget;
    tabRow.resize(std::max(tabRow.width(), tabRow.layout()->minimumSize().width()), tabRow.height());
    initMembers();
    initWindowStyle();
    connectScreens();
    createObjects();
    m_sensing->startModels();
    loadTodayRecord();
    setupPages();
    connectPrimaryScreen();
    const bool everLaunched = readSettings();
    ui->pageRealTimeStatus->slotChangMode();
    m_mayRunCommand = true;
    if (!everLaunched) m_mayRunCommand = settings().cameraEnabled;
    if (!everLaunched && showWindow) {
        if (startPage) startPage->hide();
        // These wait for the user; a log-out or an end signal meanwhile does not wait with them.
        const EndWhileWaiting endWatch(platform::sessionPower(), [this] { onComputerShutDown(); });
        runNewGuide();
        runFirstCameraConsent();
        runFirstPostureGuide();
    } else {
        // A hidden first launch too: the user has just chosen the mode on the start page, whose
        // camera features the settings page shows on. The page has done its part; the question
        // does not stand over it.
        if (startPage) startPage->hide();
        openCameraForShownFeatures();
    }
    ui->pageSettings->refreshFromSettings();
    // The master switch from what runs, before the device-mode handler asks it: a pause kept over
    // a restart is not undone by the screen's mode.
    m_trayPanel->refreshSwitches();
    checkPower();
    createScreenManager();
    m_sensing->readTodaySlots();
    checkEveningReport();
    onCheckUpdate();
    m_sensing->startWorkTime();
    m_system->initCompanionAtStartup(m_mayRunCommand);
    registerNotifications();
    settings().markLaunched();
    mainWindowPresence().letForward();
    if (!showWindow && settings().canAutoRunHintShow) {
        RunningMessageBox& notice = runningNoticeMadeOnce();
        if (ui->pageSettings->isAnyDetectionEnabled())
            m_deferredStartNotice = true;
        else
            notice.showMessage(false);
    }
    checkMorningReport();
    if (gConvertibleModel) m_system->watchDeviceMode();
}

TorvexSenzo::~TorvexSenzo() { shutdown(); }

// A camera feature the settings page shows on runs: the camera opens where the consent is stored,
// else the consent question comes (a file can hold the features without it), and a refusal
// switches them off, so the page shows what runs.
void TorvexSenzo::openCameraForShownFeatures() {
    if (!ui->pageSettings->isAnyDetectionEnabled()) return;
    if (settings().cameraEnabled) {
        gCameraManager.onSigOpenCamera();
        return;
    }
    // The gate switches the features off on a refusal.
    const EndWhileWaiting endWatch(platform::sessionPower(), [this] { onComputerShutDown(); });
    gCameraManager.requestCameraPermission();
}

void TorvexSenzo::initMembers() {
    lookupCameraFov();
    m_startDpi = platform::displays().logicalDpiOf(this);
}

void TorvexSenzo::initWindowStyle() {
    setWindowTitle(QStringLiteral("Torvex Senzo"));
    setWindowOpacity(1.0);
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(QStringLiteral("QWidget#widgetInner{border-image:url(:/TorvexSenzo/Resources/Img/backgroud.png);}"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::NoDropShadowWindowHint);
}

TrayWgt* TorvexSenzo::makeTrayPanel() {
    m_trayPanel = std::make_unique<TrayWgt>(nullptr);
    TrayWgt* panel = m_trayPanel.get();
    connect(panel, &TrayWgt::sigExit, this, &TorvexSenzo::onExitAppAction);
    connect(panel, &TrayWgt::sigOpenSetPage, this, &TorvexSenzo::slotOpenSetPage);
    connect(panel, &TrayWgt::sigSwitchRemindClicked, ui->pageSettings, &SettingPage::onBtnRemindClicked);
    connect(panel, &TrayWgt::sigSwitchMasterClicked, ui->pageSettings, &SettingPage::ChangeCamera);
    connect(panel, &TrayWgt::sigSwitchMasterClicked, ui->pageRealTimeStatus, &RealTimeStatusWgt::CloseCamera);
    return panel;
}

void TorvexSenzo::createObjects() {
    // The watchers reach their pop-ups and the voice player through the adapter, which therefore
    // exists before them and goes after them.
    m_sinks = std::make_unique<ReminderSinkAdapter>(m_clock);
    // The guides are made when a flow or the guide button first needs them; the core's router
    // feeds them, so they outlive the core.
    m_guides = std::make_unique<PostureGuides>(*m_links, *ui->pageRealTimeStatus, m_clock);
    m_sensing = std::make_unique<SensingCore>(*m_sinks, *m_sinks, *m_links, *m_guides, QString::fromStdString(gDataDir),
                                              m_clock, m_local);
    SensingCore& sensing = *m_sensing;

    // The two statistics pages show the engine's attention and fatigue statistics.
    RealTimeStatusWgt* statusPage = ui->pageRealTimeStatus;
    m_attentionMonitor = std::make_unique<AttentionRealTimeMonitor>(sensing.attentionStats(), m_local);
    connect(m_attentionMonitor.get(), &AttentionRealTimeMonitor::sigBackFromAttentionWgt, statusPage,
            &RealTimeStatusWgt::onBackFromDetailPage);
    // Closing the detail page goes to the tray like the other detail pages do.
    connect(m_attentionMonitor.get(), &AttentionRealTimeMonitor::sigAttentionWgtClosed, this,
            &TorvexSenzo::onBtnCloseClicked);
    m_fatigueMonitor = std::make_unique<FatigueRealTimeMonitor>(sensing.fatigueStats(), m_local);
    connect(m_fatigueMonitor.get(), &FatigueRealTimeMonitor::sigBackFromFatigueWgt, statusPage,
            &RealTimeStatusWgt::onBackFromDetailPage);
    connect(m_fatigueMonitor.get(), &FatigueRealTimeMonitor::sigFatigueWgtClosed, this,
            &TorvexSenzo::onBtnCloseClicked);

    CameraManager& camera = gCameraManager;
    connect(&camera, &CameraManager::sigCameraOpened2, this, &TorvexSenzo::onCameraOpened);
    // A frame result and an empty read go down to the core.
    connect(&camera, &CameraManager::sigImageCaptured2, &sensing, &SensingCore::frameSignal);
    connect(&camera, &CameraManager::sigComputerShutDown2, this, &TorvexSenzo::onExitAppAction);
    connect(&camera, &CameraManager::sigCameraOpenFailed2, this, &TorvexSenzo::onCameraOpenFailed);
    connect(&camera, &CameraManager::sigNoCamera2, &sensing, &SensingCore::clearUiData);

    // The system side begins with the companion channel.
    m_system = std::make_unique<SystemSide>(*m_links, sensing, *ui->pageSettings, m_clock);
    // The power notices are the one thing of a hide-all the core does not hold.
    connect(&sensing, &SensingCore::sigHideNotices, m_system.get(), &SystemSide::hideNotices);
    TindrellCommunicator& companion = m_system->companion();
    connect(&companion, &TindrellCommunicator::sigShowPageSettings, this, &TorvexSenzo::onBtnSettingsClicked);
    connect(&companion, &TindrellCommunicator::sigTindrellSetPosture, this,
            &TorvexSenzo::onPostureCalculateEnableChanged);
    connect(&companion, &TindrellCommunicator::sigTindrellSetDistance, this,
            &TorvexSenzo::onDistanceCalculateEnableChanged);

    connect(this, &TorvexSenzo::SigComputerLocked, &sensing, &SensingCore::computerLocked);
    connect(&sensing, &SensingCore::sigModelInit, this, &TorvexSenzo::onSigModelInitDone);
    // The day's statistics that cannot be saved are told on the desktop, not only on standard error.
    connect(&sensing, &SensingCore::sigRecordsNotSaved, this, &recordsnotsaved::tell);
    // After the day records the report checks follow.
    m_reports = std::make_unique<HealthReportSchedule>(*m_links, sensing, m_local);
    connect(&sensing, &SensingCore::sigDayStatsUpdated, m_reports.get(), &HealthReportSchedule::checkEveningReport);
    connect(&sensing, &SensingCore::sigNewDayStarted, m_reports.get(), &HealthReportSchedule::startNewDay);
    m_mover = std::make_unique<WidgetMoveEventProcessor>(this, true);

    m_userSetting = new UserSettingWgt(this);
    connect(m_userSetting, &UserSettingWgt::sigSnoozeUnpluggedStatusChanged, ui->pageSettings,
            &SettingPage::sigSnoozePluginChanged);
    connect(m_userSetting, &UserSettingWgt::sigSnoozeExMonitorStatusChanged, ui->pageSettings,
            &SettingPage::sigSnoozeExMonitorChanged);
    m_feedback = std::make_unique<FeedBackWgt>(nullptr, m_clock);
    connect(m_feedback.get(), &FeedBackWgt::sigBackFromSurvey, this, &TorvexSenzo::onSigShowMainWin);
    connect(m_feedback.get(), &FeedBackWgt::sigHideMainWindow, this, &QWidget::hide);
    makeTrayPanel();
}

void TorvexSenzo::setupPages() {
    m_trayIcon = std::make_unique<QSystemTrayIcon>(QIcon(kAppIcon));
    m_trayIcon->setToolTip(QObject::tr("TorvexSenzo"));
    m_trayIcon->show();
    ui->stackedWidgetMain->setCurrentIndex(0);
    ui->labelTitle->installEventFilter(this);
    m_pageGroup = std::make_unique<QButtonGroup>();
    m_pageGroup->addButton(ui->btnRealTimeStatus, 0);
    m_pageGroup->addButton(ui->btnStatistic, 1);
    m_pageGroup->addButton(ui->btnRemindSetting, 2);
    ui->btnRealTimeStatus->setChecked(true);
    ui->stackedWidget->setCurrentIndex(0);

    connect(m_pageGroup.get(), &QButtonGroup::idClicked, this, &TorvexSenzo::UpdateStackPage);
    connect(ui->btnPostureGuide, &QPushButton::clicked, this, &TorvexSenzo::onBtnPostureGuideClicked);
    connect(ui->btnSettings, &QPushButton::clicked, this, &TorvexSenzo::onBtnSettingsClicked);
    connect(ui->btnMini, &QPushButton::clicked, this, &TorvexSenzo::onShowMinimized);
    connect(ui->btnClose, &QPushButton::clicked, this, &TorvexSenzo::onBtnCloseClicked);
    connect(m_trayIcon.get(), &QSystemTrayIcon::activated, this, &TorvexSenzo::onActivatedSysTrayIcon);

    SettingPage* settings = ui->pageSettings;
    RealTimeStatusWgt* status = ui->pageRealTimeStatus;
    connect(settings, &SettingPage::sigOpenCamera, &gCameraManager, &CameraManager::onSigOpenCamera);
    connect(settings, &SettingPage::sigReOpenCamera, &gCameraManager, &CameraManager::onSigOpenCamera);
    connect(settings, &SettingPage::sigCloseCamera, this, &TorvexSenzo::onSigCloseCamera);
    connect(settings, &SettingPage::sigPostureCalculateEnableChanged, this,
            &TorvexSenzo::onPostureCalculateEnableChanged);
    connect(settings, &SettingPage::sigDistanceCalculateEnableChanged, this,
            &TorvexSenzo::onDistanceCalculateEnableChanged);
    connect(settings, &SettingPage::sigAttentionCalculateEnableChanged, this,
            &TorvexSenzo::onAttentionCalculateEnableChanged);
    connect(settings, &SettingPage::sigFatigueCalculateEnableChanged, this,
            &TorvexSenzo::onFatigueCalculateEnableChanged);
    connect(settings, &SettingPage::sigTimeCalculateEnableChanged, this, &TorvexSenzo::onTimeCalculateEnableChanged);
    connect(status, &RealTimeStatusWgt::sigCloseDetailPage, this, &TorvexSenzo::onBtnCloseClicked);
    connect(status, &RealTimeStatusWgt::sigShowMainWin, this, &TorvexSenzo::onSigShowMainWin);
    connect(status, &RealTimeStatusWgt::sigEnableDistance, settings, &SettingPage::onSigEnableDistance);
    connect(status, &RealTimeStatusWgt::sigEnablePosture, settings, &SettingPage::onSigEnablePosture);
    connect(status, &RealTimeStatusWgt::sigEnableFatigue, settings, &SettingPage::onSigEnableFatigue);
    connect(status, &RealTimeStatusWgt::sigEnableAttention, settings, &SettingPage::onSigEnableAttention);

    SensingCore& sensing = *m_sensing;
    status->setDistanceGradeStats(&sensing.distanceStats());
    status->setPostureGradeStats(&sensing.postureStats());
    status->setWorkTimeManager(&sensing.workTime());
    status->setAttentionMonitor(m_attentionMonitor.get());
    status->setFatigueMonitor(m_fatigueMonitor.get());
    ui->pageDataStatistics->setStatisticsSources(&sensing.distanceStats(), &sensing.postureStats(),
                                                 &sensing.fatigueStats(), &sensing.attentionStats(),
                                                 &sensing.workTime());
    connect(settings, &SettingPage::sigChangMode, status, &RealTimeStatusWgt::slotChangMode);
    connect(status, &RealTimeStatusWgt::onBtnSettingShow, this, &TorvexSenzo::onBtnSettingsClicked);
}

bool TorvexSenzo::readSettings() {
    settings().load(m_local.today());
    return settings().everLaunched();
}

void TorvexSenzo::WriteSettings() { settings().save(); }

void TorvexSenzo::onSigModelInitDone(bool ok) { ::onSigModelInitDone(ok, this, g_criticalBox); }

// The system side

void TorvexSenzo::checkPower() { m_system->checkPower(); }

void TorvexSenzo::createScreenManager() { m_system->createScreenManager(); }

void TorvexSenzo::SwivoChangMode() { m_system->SwivoChangMode(); }

void TorvexSenzo::onCheckUpdate() { m_system->checkUpdate(*m_userSetting); }

VersionManager* TorvexSenzo::versionManager() const { return m_system->versionManager(); }

void TorvexSenzo::registerNotifications() { m_system->registerNotifications(); }

// Pages and window behaviour

void TorvexSenzo::UpdateStackPage(int id) {
    ui->stackedWidget->setCurrentIndex(id);
    checkEveningReport();
    DataStatisticsWgt* reports = ui->pageDataStatistics;
    if (ui->btnStatistic->isChecked()) {
        onHideAllDlg(false);
        reports->setYesterdayMode(m_reports->showYesterday());
        reports->startSlideshow();
    } else {
        reports->reportDayReportTime();
        m_reports->clearShowYesterday();
    }
    ui->btnSurvey->setVisible(ui->stackedWidget->currentIndex() == 0);
    if (isHidden()) {
        pause(kShowPauseMs);
        show();
        raise();
        activateWindow();
    }
}

void TorvexSenzo::onBtnCloseClicked() {
    ui->pageDataStatistics->reportDayReportTime();
    hide();
    if (!m_trayIcon->isVisible()) m_trayIcon->show();
    if (settings().canCloseHintShow) runningNoticeMadeOnce().showMessage(true);
}

RunningMessageBox& TorvexSenzo::runningNoticeMadeOnce() {
    if (!m_runningNotice) {
        m_runningNotice = std::make_unique<RunningMessageBox>(nullptr, m_clock);
        connect(m_runningNotice.get(), &RunningMessageBox::sigHideDlg, this, &TorvexSenzo::onHideAllDlg);
    }
    return *m_runningNotice;
}

void TorvexSenzo::moveEvent(QMoveEvent* event) {
    // A hidden window is only moved by the program itself, to the remembered place.
    if (isVisible()) mainWindowPresence().recordPlace(pos(), size());
    QMainWindow::moveEvent(event);
}

void TorvexSenzo::setVisible(bool visible) {
    const bool comingBack = visible && isHidden();
    // Judged before it shows: shown, the window itself would count as the window in sight there.
    const QPoint place = comingBack ? mainWindowPresence().placeFor(size()) : QPoint();
    QMainWindow::setVisible(visible);
    // Moved once shown: moved while the window manager has it unmapped, a window mapped again may
    // be reported at a place where it is not.
    if (comingBack) move(place);
}

void TorvexSenzo::closeEvent(QCloseEvent* event) {
    // After the shutdown the tray icon and the pages' helpers are gone; the process is ending.
    if (!m_shutDown) onBtnCloseClicked();
    event->ignore();
}

void TorvexSenzo::onShowMainAction() {
    if (!mainWindowPresence().mayComeForward()) return;
    showNormal();
    raise();
    activateWindow();
}

void TorvexSenzo::onActivatedSysTrayIcon(QSystemTrayIcon::ActivationReason reason) {
    if (reason == QSystemTrayIcon::Context) {
        TrayWgt* panel = m_trayPanel ? m_trayPanel.get() : makeTrayPanel();
        panel->showAtTrayIcon(m_trayIcon->geometry());
    } else if (reason == QSystemTrayIcon::Trigger) {
        if (m_traySplashPending && m_guides && m_guides->postureGuideFinished()) {
            // Once only, also for an activation that comes while this one waits for the splash.
            m_traySplashPending = false;
            auto splash = std::make_unique<StartPageWgt>(nullptr);
            splash->setFirstRunMode(false);
            splash->setProgress(0);
            // Where the main window comes after it, not on the primary monitor.
            splash->move(mainWindowPresence().placeFor(splash->size()));
            splash->show();
            splash->raise();
            splash->activateWindow();
            // Its second counts from when it is on screen, painted; one not shown in time is left
            // out rather than shown unpainted.
            if (waitUntilOnScreen(*splash, m_clock, kTraySplashOnScreenWaitMs)) pause(kTraySplashMs);
            splash->hide();
        }
        onShowMainAction();
    }
}

void TorvexSenzo::onBtnSettingsClicked() {
    UserSettingWgt* page = m_userSetting;
    page->move(settingsPagePosition(geometry(), page->size(), platform::displays().logicalWorkAreaOf(this)));
    page->showWithSettings();
    page->activateWindow();
    QApplication::setActiveWindow(page);
}

void TorvexSenzo::on_btnSurvey_clicked() {
    FeedBackWgt* page = m_feedback.get();
    page->move(feedbackPagePosition(geometry(), page->size(), platform::displays().logicalWorkAreaOf(this)));
    page->show();
    page->activateWindow();
    QApplication::setActiveWindow(page);
}

void TorvexSenzo::onShowMinimized() {
    ui->pageDataStatistics->reportDayReportTime();
    showMinimized();
}

void TorvexSenzo::slotOpenSetPage() {
    ui->btnRemindSetting->click();
    showNormal();
    raise();
    activateWindow();
}

void TorvexSenzo::onSigShowMainWin(bool show) {
    setVisible(show);  // shown at the recorded place
}

void TorvexSenzo::onHideAllDlg(bool qualityNoticeOnly) {
    if (m_sensing) m_sensing->hideReminders(qualityNoticeOnly);
}

void TorvexSenzo::onPostureCalculateEnableChanged(bool enabled) {
    if (!enabled) m_sensing->clearPostureWindow();
    ui->pageRealTimeStatus->UpdatePostureEnableShow(enabled);
}

void TorvexSenzo::onDistanceCalculateEnableChanged(bool enabled) {
    ui->pageRealTimeStatus->UpdateDistanceEnableShow(enabled);
}

void TorvexSenzo::onAttentionCalculateEnableChanged(bool enabled) {
    ui->pageRealTimeStatus->UpdateAttentionEnableShow(enabled);
}

void TorvexSenzo::onFatigueCalculateEnableChanged(bool enabled) {
    ui->pageRealTimeStatus->UpdateFatigueEnableShow(enabled);
}

void TorvexSenzo::onTimeCalculateEnableChanged(bool enabled) { ui->pageRealTimeStatus->UpdateTimeEnableShow(enabled); }

bool TorvexSenzo::eventFilter(QObject* watched, QEvent* event) {
    // The mover drags the window and is the one place that rescales it on another screen.
    if (watched == ui->labelTitle) return m_mover->processEvent(watched, event);
    return QMainWindow::eventFilter(watched, event);
}

void TorvexSenzo::rescaleToStartDpi() {
    const double dpi = platform::displays().logicalDpiOf(this);
    if (dpi <= 0) return;
    const double ratio = m_startDpi / dpi;
    if (ratio > 1) resize(static_cast<int>(width() * ratio), static_cast<int>(height() * ratio));
}

void TorvexSenzo::onLogicalDotsPerInchChanged(double) {
    std::printf("onLogicalDotsPerInchChanged\n");
    std::fflush(stdout);
    rescaleToStartDpi();
}

void TorvexSenzo::onBackBtnClicked() {
    ui->btnSettings->show();
    ui->btnPostureGuide->show();
    ui->stackedWidgetMain->setCurrentIndex(0);
    checkEveningReport();
}

void TorvexSenzo::slotShowGuide(bool hideThem) {
    AdultPostureGuide* guide = m_guides ? m_guides->adultGuide() : nullptr;
    if (hideThem) {
        hide();
        if (guide && guide->isVisible()) guide->hide();
    } else if (isHidden()) {
        show();
    }
}

// Frame results and camera signals

void TorvexSenzo::onCameraDetectTimeout() { m_sensing->frameSignal(); }

void TorvexSenzo::ClearUiData() { m_sensing->clearUiData(); }

void TorvexSenzo::resetReminders() { m_sensing->resetReminders(); }

void TorvexSenzo::onCameraOpened() {
    ui->pageSettings->setDetectionSwitchesEnabled(true);
    if (m_trayPanel) m_trayPanel->refreshCameraState();
    if (m_cameraFailed && m_cameraFailed->isVisible()) m_cameraFailed->hide();
    // Every camera-opened signal of the run shows the notice again.
    if (m_deferredStartNotice) m_runningNotice->showMessage(false);
}

void TorvexSenzo::onCameraOpenFailed() {
    if (!m_cameraFailed) m_cameraFailed = std::make_unique<CameraOpenFailedWgt>(nullptr);
    m_cameraFailed->showCollapsed();
    ui->pageSettings->setDetectionSwitchesEnabled(false);
    if (m_trayPanel) m_trayPanel->refreshCameraState();
}

void TorvexSenzo::onSigCloseCamera() {
    if (m_trayPanel) m_trayPanel->refreshCameraState();
    gCameraManager.closeCamera();
    m_sensing->cameraClosed();
}

void TorvexSenzo::onComputerShutDown() {
    gCameraManager.requestCaptureStop();
    onExitAppAction();
}

// Day statistics and the health report

// The core feeds its records from the ticker and the report checks follow its signals; these are
// the window's names for the same work.

void TorvexSenzo::loadTodayRecord() { m_sensing->loadTodayRecord(); }

void TorvexSenzo::WriteRecordFile() { m_sensing->writeRecords(); }

void TorvexSenzo::updateDayStats() { m_sensing->updateDayStats(); }

void TorvexSenzo::onWorkTimerOut() { m_sensing->workMinutePassed(); }

void TorvexSenzo::onSigDateChanged() { m_sensing->startNewDay(); }

void TorvexSenzo::checkEveningReport() { m_reports->checkEveningReport(); }

void TorvexSenzo::checkMorningReport() { m_reports->checkMorningReport(); }

void TorvexSenzo::onPassHealthReport(bool evening) { m_reports->onPassHealthReport(evening); }

// Guide flows

void TorvexSenzo::runNewGuide() { m_guides->runNewGuide(); }

void TorvexSenzo::runFirstCameraConsent() { m_guides->runFirstCameraConsent(); }

void TorvexSenzo::runFirstPostureGuide() { m_guides->runFirstPostureGuide(); }

void TorvexSenzo::onBtnPostureGuideClicked() { m_guides->onBtnPostureGuideClicked(); }

void TorvexSenzo::onBackFromPostureGuide() { m_guides->onBackFromPostureGuide(); }

void TorvexSenzo::onPostureGuideClosed() { m_guides->onPostureGuideClosed(); }

void TorvexSenzo::onPostureGuidePageFinished() { m_guides->onPostureGuidePageFinished(); }

void TorvexSenzo::onNewGuidePageFinished() { m_guides->onNewGuidePageFinished(); }

// Screens, exit path, restart, shutdown

void TorvexSenzo::connectScreens() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (auto it = screens.rbegin(); it != screens.rend(); ++it)
        connect(*it, &QScreen::logicalDotsPerInchChanged, this, &TorvexSenzo::onLogicalDPIChanged);
    connect(qApp, &QGuiApplication::screenAdded, this, &TorvexSenzo::onScreenAdded);
}

void TorvexSenzo::onScreenAdded(QScreen* screen) {
    connect(screen, &QScreen::logicalDotsPerInchChanged, this, &TorvexSenzo::onLogicalDPIChanged);
}

void TorvexSenzo::connectPrimaryScreen() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (!screens.isEmpty())
        connect(screens.first(), &QScreen::logicalDotsPerInchChanged, this, &TorvexSenzo::onLogicalDPIChanged);
}

// Both end the process; where a test's seam returns instead, a second request finds the sequence
// done and does nothing.
void TorvexSenzo::onExitAppAction() {
    if (m_shutDown) return;
    if (m_trayIcon) m_trayIcon->hide();
    hide();
    shutdown();
    processcontrol::exitProcess(0, processcontrol::ProcessEnd::AfterShutdown);
}

void TorvexSenzo::onLogicalDPIChanged(double) {
    // Every monitor tells its change: the first restarts the program, once.
    if (m_shutDown || m_restarting) return;
    m_restarting = true;
    // The new instance shows the window where the user left it: on screen (also minimized, or
    // with a page or guide in its place), or in the tray, however this one was started; and at its
    // place either way.
    const bool inTray = isHidden() && mainWindowPresence().mayComeForward();
    const QStringList arguments = startswitches::forRestart(inTray) << restartPlaceArgument();
    hide();
    if (m_trayIcon) m_trayIcon->hide();
    shutdown();
    processcontrol::restartProgram(processcontrol::ProcessEnd::AfterShutdown, arguments);
}

void TorvexSenzo::shutdown() {
    if (m_shutDown) return;
    m_shutDown = true;

    Telemetry* telemetry = Telemetry::instance();
    telemetry->trackValue(TelemetryKeys::UsingTime, m_sensing ? m_sensing->workMinutesToday() : 0, u"ComboBox",
                          u"Changed");
    telemetry->trackSwitch(TelemetryKeys::AppClose, true, u"AppQuit", u"AppQuit");
    telemetry->finish();

    if (m_sensing) onSigCloseCamera();
    if (m_system) m_system->unregisterNotifications();

    gCameraManager.markCameraStopped();
    drainImageQueue();

    if (m_sensing) {
        // Nobody would read a notice that comes as the program ends; standard error still says it.
        QObject::disconnect(m_sensing.get(), &SensingCore::sigRecordsNotSaved, this, nullptr);
        WriteRecordFile();
    }
    if (m_system) m_system->restoreSwitchesAtExit();
    WriteSettings();
    if (m_system) m_system->quitUpdateHelper();

    // Signals already queued for the window or the core (a frame result, the models' answer) must
    // not reach the objects released below.
    QObject::disconnect(&gCameraManager, nullptr, this, nullptr);
    if (m_sensing) {
        QObject::disconnect(&gCameraManager, nullptr, m_sensing.get(), nullptr);
        QObject::disconnect(m_sensing.get(), nullptr, this, nullptr);
    }

    // What the window owns, in the order declared.
    m_sensing.reset();
    m_pageGroup.reset();
    m_system.reset();
    m_trayIcon.reset();
    m_sinks.reset();
    m_mover.reset();
    m_trayPanel.reset();
    m_guides.reset();
    m_runningNotice.reset();
    m_cameraFailed.reset();
    m_fatigueMonitor.reset();
    m_attentionMonitor.reset();
    delete m_userSetting;
    m_userSetting = nullptr;
    m_feedback.reset();
    m_reports.reset();
}
