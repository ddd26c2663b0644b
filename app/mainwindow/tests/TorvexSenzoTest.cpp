/*
 * Tests the main window that the fixture's makeWindow builds: its form and tabs, placement across
 * screens, the tray and close-to-tray, reminders, camera signals, hidden starts, pages that take
 * the window's place, and record writing. Tests drive the window through its slots, through
 * buttons found by object name, and through signals on gCameraManager and the fake session power.
 * The fixture's fake clock advances timers and records the window's pauses. The helpers find named
 * parts, log Hide events in order, and push frame results; CountdownStopped repeats one
 * lock-countdown scenario over each way of stopping it.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTranslator>
#include <algorithm>
#include <functional>

#include "core/FeatureSettings.h"
#include "core/SettingKeys.h"
#include "core/Settings.h"
#include "core/StartupValues.h"
#include "engine/CameraManager.h"
#include "engine/DistanceSenzo.h"
#include "engine/FrameResult.h"
#include "engine/FrameRouter.h"
#include "guides/AdultPostureGuide.h"
#include "guides/InfomationWgt.h"
#include "guides/StudentPostureGuideSenzo.h"
#include "mainwindow/HealthReport.h"
#include "mainwindow/TorvexSenzo.h"
#include "mainwindow/TrayWgt.h"
#include "MainWindowFixture.h"
#include "platform/AudioMeter.h"
#include "platform/ScreenLock.h"
#include "popups/CameraOpenFailedWgt.h"
#include "popups/DistanceRemindWgt.h"
#include "popups/ExposeInfoWgt.h"
#include "popups/RestRemindWgt.h"
#include "popups/RunningMessageBox.h"
#include "settings/FeedBackWgt.h"
#include "settings/SatisfySurveyPage.h"
#include "settings/SettingPage.h"
#include "settings/StartPageWgt.h"
#include "settings/UserSettingWgt.h"
#include "testing/PumpUntil.h"
#include "testing/ReviewShots.h"
#include "testing/SmallDisk.h"
#include "testing/TestPaths.h"
#include "testing/TextFit.h"
#include "views/AttentionRealTimeMonitor.h"
#include "views/DataStatisticsWgt.h"
#include "views/DetailPage.h"
#include "views/DistanceDetailWgt.h"
#include "views/FatigueRealTimeMonitor.h"
#include "views/RealTimeStatusWgt.h"
#include "voice/VoicePlayer.h"
#include "widgets/MainWindowPresence.h"

namespace {

// A named part of the window's form.
template <typename T>
T* part(TorvexSenzo& w, const char* name) {
    // Searches all descendants by object name. A missing part fails the expectation but still
    // returns null, so callers get no guarantee of a part.
    T* found = w.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Hide events of the windows it watches, in the order they come.
class HideOrder : public QObject {
public:
    // The name is kept per window so that eventFilter can log it. This object must outlive the
    // windows' hide events, because it stays installed as their filter.
    void watch(QWidget* window, const std::string& name) {
        names[window] = name;
        window->installEventFilter(this);
    }
    Events events;

protected:
    // Returns false so the Hide event still reaches the window; only the order is recorded.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide) events.push_back(names[watched]);
        return false;
    }

private:
    std::map<QObject*, std::string> names;
};

class Window : public MainWindowFixture {
protected:
    // The distance switch on the settings page, whose enabled state the camera tests read.
    QPushButton* detectionSwitch(TorvexSenzo& w) {
        return part<SettingPage>(w, "pageSettings")->findChild<QPushButton*>("switchDistance");
    }
    // One result through the camera's frame signal.
    static void feed(const FrameResult& result) {
        // The result is queued before the signal is emitted, so whatever handles sigImageCaptured2
        // finds it waiting.
        gFrameResultQueue.push(result);
        emit gCameraManager.sigImageCaptured2();
    }
};

TEST_F(Window, ModelStartUpSetsTheReadyFlagAndShowsTheBoxOnlyOnFailure) {
    {
        // The first window lives in its own scope and is gone before the failing start. Only the
        // second start, with models not ready and set to fail, must show exactly one critical box.
        auto w = makeWindow();
        waitForModels();
        EXPECT_EQ(criticalBoxes, 0);
    }
    gCameraManager.captureState().modelsReady = false;
    modelsFail = true;
    auto w = makeWindow();
    waitForModels();
    EXPECT_EQ(criticalBoxes, 1);
}

TEST_F(Window, FormTitleTabsAndTrayIcon) {
    // Language 5 widens each tab button's minimum width from 100 to 110. The tray check also
    // passes where the platform offers no system tray.
    for (int language : {0, 5}) {
        SCOPED_TRACE(language);
        gLanguageIndex = language;
        auto w = makeWindow();
        EXPECT_EQ(w->windowTitle(), "Torvex Senzo");
        EXPECT_EQ(w->size(), QSize(884, 582));
        EXPECT_EQ(part<QStackedWidget>(*w, "stackedWidget")->currentIndex(), 0);
        EXPECT_TRUE(part<QPushButton>(*w, "btnRealTimeStatus")->isChecked());
        for (QPushButton* tab : {part<QPushButton>(*w, "btnRealTimeStatus"), part<QPushButton>(*w, "btnStatistic"),
                                 part<QPushButton>(*w, "btnRemindSetting")})
            EXPECT_EQ(tab->minimumWidth(), language == 5 ? 110 : 100);
        EXPECT_TRUE(w->trayIcon()->isVisible() || !QSystemTrayIcon::isSystemTrayAvailable());
        EXPECT_EQ(w->trayIcon()->toolTip(), "TorvexSenzo");
    }
}

// Tab names as long as a new language may make them (German "Aktueller Status" was cut when bold).
class LongTabNames : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        // Only the three tab captions, in the TorvexSenzo context, get long English names. Any
        // other text gets an empty string, which leaves it untranslated; isEmpty returns false so
        // the translator is consulted at all.
        static const QMap<QString, QString> names{{QString::fromUtf8("实时状态"), "Current status"},
                                                  {QString::fromUtf8("数据统计"), "Statistics of the day"},
                                                  {QString::fromUtf8("提醒偏好"), "Reminder preferences"}};
        return qstrcmp(context, "TorvexSenzo") == 0 ? names.value(QString::fromUtf8(source)) : QString();
    }
    bool isEmpty() const override { return false; }
};

TEST_F(Window, TabsHoldALongTranslationOfTheirNamesInEveryState) {
    LongTabNames names;
    // The translator is in place only while the window is made, so the captions are set at
    // construction. The fit check then keeps only "cut by" faults whose quoted text is one of the
    // long names.
    QCoreApplication::installTranslator(&names);
    auto w = makeWindow();
    QCoreApplication::removeTranslator(&names);
    ASSERT_EQ(part<QPushButton>(*w, "btnRemindSetting")->text(), "Reminder preferences");
    QStringList cut;
    for (const QString& fault : senzo::testing::textFitFaults(*w, senzo::testing::Language::English))
        if (fault.contains("cut by") && QStringList({"Current status", "Statistics of the day", "Reminder preferences"})
                                            .contains(fault.section('"', 1, 1)))
            cut << fault;
    EXPECT_TRUE(cut.isEmpty()) << cut.join("\n").toStdString();
}

TEST_F(Window, TheRememberedPlaceFollowsTheShownWindowWhereverItIsMoved) {
    auto w = makeWindow();
    // As a window manager places it, or a drag by its frame: no mover involved.
    w->move(640, 300);
    QApplication::processEvents();
    // The presence follows a shown window's move. The move of the hidden window below leaves the
    // recorded place at (640, 300).
    EXPECT_EQ(mainWindowPresence().place(), QPoint(640, 300));
    w->hide();
    w->move(10, 10);  // a hidden window is not where the user left it
    QApplication::processEvents();
    EXPECT_EQ(mainWindowPresence().place(), QPoint(640, 300));
}

TEST_F(Window, DraggingTheTitleToALowerDpiScreenGrowsTheWindowOnceAndNotBack) {
    // Two side-by-side screens of the same size, the left at 144 DPI and the right at 96 DPI.
    displays.screens = {{QRect(0, 0, 1920, 1080), 1.0, 144.0, QRect(0, 0, 1920, 1040)},
                        {QRect(1920, 0, 1920, 1080), 1.0, 96.0, QRect(1920, 0, 1920, 1040)}};
    auto w = makeWindow();
    QLabel* title = part<QLabel>(*w, "labelTitle");
    QPoint mouse(200, 120);
    auto send = [&](QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent e(type, QPointF(5, 5), mouse, button, buttons, Qt::NoModifier);
        QApplication::sendEvent(title, &e);
    };
    auto dragBy = [&](int dx) {
        mouse += QPoint(dx, 0);
        send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton);
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    dragBy(30);
    // A 30-pixel drag to the right puts the window at (130, 100), so it started at (100, 100); the
    // remembered place follows the drag.
    EXPECT_EQ(w->pos(), QPoint(130, 100));
    EXPECT_EQ(mainWindowPresence().place(), QPoint(130, 100));
    dragBy(2000);  // onto the 96-DPI screen
    dragBy(10);
    // Crossing onto the 96-DPI screen grows 884x582 by 144/96 = 1.5 to 1326x873. Dragging back
    // onto 144 DPI does not shrink it again.
    EXPECT_EQ(w->size(), QSize(1326, 873));
    dragBy(-2000);  // back onto the 144-DPI screen
    dragBy(-10);
    EXPECT_EQ(w->size(), QSize(1326, 873));
    send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
}

TEST_F(Window, TheSurveyButtonShowsOnTheStatusPageOnly) {
    auto w = makeWindow();
    // Each tab with the page index it must select and whether the survey button shows there; the
    // status tab comes last so the survey button ends up shown.
    const struct {
        QPushButton* tab;
        int page;
        bool survey;
    } rows[] = {{part<QPushButton>(*w, "btnStatistic"), 1, false},
                {part<QPushButton>(*w, "btnRemindSetting"), 2, false},
                {part<QPushButton>(*w, "btnRealTimeStatus"), 0, true}};
    for (const auto& row : rows) {
        row.tab->click();
        EXPECT_EQ(part<QStackedWidget>(*w, "stackedWidget")->currentIndex(), row.page);
        EXPECT_EQ(part<QPushButton>(*w, "btnSurvey")->isVisible(), row.survey);
    }
    // pauses records each pause the window asks for, and a visible window needs none before it
    // shows.
    EXPECT_TRUE(pauses.empty());  // the window was shown: no pause before showing it
}

TEST_F(Window, ClosingHidesToTheTrayWithTheNoticeWhileAllowed) {
    // Runs once with the close hint allowed and once without. A close event is ignored and hides
    // the window, the running notice appears only when allowed, and btnClose hides it again.
    for (bool hint : {true, false}) {
        SCOPED_TRACE(hint);
        settings().canCloseHintShow = hint;
        auto w = makeWindow();
        QCloseEvent close;
        QApplication::sendEvent(w.get(), &close);
        EXPECT_FALSE(close.isAccepted());
        EXPECT_FALSE(w->isVisible());
        RunningMessageBox* notice = topLevel<RunningMessageBox>();
        EXPECT_EQ(notice != nullptr && notice->isVisible(), hint);
        w->show();
        part<QPushButton>(*w, "btnClose")->click();
        EXPECT_FALSE(w->isVisible());
    }
}

TEST_F(Window, TheAttentionAndFatigueDetailPagesCloseToTheTrayAndGoBackToTheWindow) {
    settings().canCloseHintShow = true;
    auto w = makeWindow();
    // Close-to-tray on the window itself makes the running notice, whose sigHideDlg is then
    // counted for each page.
    w->onBtnCloseClicked();  // makes the notice, whose showing each close-to-tray counts
    ASSERT_NE(topLevel<RunningMessageBox>(), nullptr);
    // Each page's close must emit sigHideDlg once; Back must not emit it.
    QSignalSpy closes(topLevel<RunningMessageBox>(), &RunningMessageBox::sigHideDlg);
    for (DetailPage* page :
         std::initializer_list<DetailPage*>{topLevel<AttentionRealTimeMonitor>(), topLevel<FatigueRealTimeMonitor>()}) {
        SCOPED_TRACE(page->metaObject()->className());
        closes.clear();
        w->show();
        page->onBtnClose();
        EXPECT_EQ(closes.count(), 1);
        EXPECT_FALSE(w->isVisible());

        // Back shows the window at the recorded place, here (140, 90).
        mainWindowPresence().recordPlace(QPoint(140, 90));
        page->onBtnBackClicked();  // back: the status page asks for the window
        EXPECT_EQ(closes.count(), 1);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->pos(), QPoint(140, 90));
    }
}

TEST_F(Window, HideAllHidesTheNoticeAloneOrTheRemindersInOrder) {
    // With the camera enabled, the distance and exposure watchers get frames.
    storeValue(SettingKeys::cameraEnabled, true);  // the camera features stay on
    auto w = makeWindow();
    // The rest, distance and light watchers remind once, so that each has made its window: the
    // work time reaches the rest minute, then frames come too close, then a dark one.
    settings().activeSettings.restLockEnabled = false;
    // The work time reaches workTimeDuration minutes for the rest reminder. Then kTooCloseSeconds
    // + 1 frames at distance 20, one second apart, trigger the distance reminder, and one frame
    // with imageStatus -1 triggers the exposure notice.
    clock.advanceSeconds(settings().activeSettings.workTimeDuration * 60);
    for (int second = 0; second <= DistanceSenzo::kTooCloseSeconds; ++second) {
        feed(personAt(20));
        clock.advanceSeconds(1);
    }
    FrameResult dark;
    dark.imageStatus = -1;
    feed(dark);
    auto* rest = topLevel<RestRemindWgt>();
    auto* distance = topLevel<DistanceRemindWgt>();
    auto* exposure = topLevel<ExposeInfoWgt>();
    ASSERT_TRUE(rest && distance && exposure);
    HideOrder order;
    order.watch(rest, "rest");
    order.watch(distance, "distance");
    order.watch(exposure, "exposure");

    rest->showRemind(60);
    distance->showRemind();
    exposure->showInfo(true);
    // true hides only the exposure notice and leaves the rest countdown shown. false hides rest
    // then distance; the exposure notice is already hidden and adds no event.
    w->onHideAllDlg(true);
    EXPECT_EQ(order.events, (Events{"exposure"}));
    EXPECT_TRUE(rest->isVisible());

    order.events.clear();
    w->onHideAllDlg(false);
    EXPECT_EQ(order.events, (Events{"rest", "distance"}));
    EXPECT_FALSE(distance->isVisible());
}

// A prompt sound that records its file name when played.
class RecordingSound : public PromptSound {
public:
    // Holds a reference to the test's list, so the list must outlive every sound the factory
    // makes.
    RecordingSound(QString name, QStringList& played) : name(std::move(name)), played(played) {}
    void play() override { played << name; }
    bool isPlaying() const override { return false; }

private:
    QString name;
    QStringList& played;
};

TEST_F(Window, TheRealDistanceWatcherShowsItsPopupSpeaksAndHideAllHidesIt) {
    // The silent fake meter stands in for the output level; it is set back to null at the end of
    // the test.
    platform::FakeAudioMeter silence;
    platform::setAudioMeterForTesting(&silence);
    QStringList played;
    VoicePlayer::setSoundFactoryForTesting(
        [&](const QUrl& source) { return std::make_unique<RecordingSound>(source.fileName(), played); });
    settings().adultSettings = FeatureSettings::adultDefaults();
    settings().adultSettings.distanceVoiceEnabled = true;
    settings().save();
    auto w = makeWindow();
    // kTooCloseSeconds + 1 frames at distance 25, one per second, pass through the real distance
    // watcher.
    for (int second = 0; second <= DistanceSenzo::kTooCloseSeconds; ++second) {
        gFrameResultQueue.push(personAt(25));
        emit gCameraManager.sigImageCaptured2();
        clock.advanceSeconds(1);
    }
    QWidget* popup = topLevel<DistanceRemindWgt>();
    ASSERT_NE(popup, nullptr);
    EXPECT_STREQ(popup->metaObject()->className(), "DistanceRemindWgt");
    EXPECT_TRUE(popup->isVisible());
    // The prompt was queued and, the output being silent, played at the same frame's voice tick.
    EXPECT_EQ(played, QStringList{VoicePlayer::soundFileNames(gLanguageIndex, gRegionFlag).at(1)});
    w->onHideAllDlg(false);
    EXPECT_FALSE(popup->isVisible());
    platform::setAudioMeterForTesting(nullptr);
}

TEST_F(Window, CameraFailureOpeningAndClosing) {
    auto w = makeWindow();
    // A context click makes the tray panel, whose camera label is checked after the camera opens.
    w->onActivatedSysTrayIcon(QSystemTrayIcon::Context);  // the panel exists and shows the camera row
    QLabel* cameraText = topLevel<TrayWgt>()->findChild<QLabel*>("labelCameraStatus");

    emit gCameraManager.sigCameraOpenFailed2();
    CameraOpenFailedWgt* failure = topLevel<CameraOpenFailedWgt>();
    ASSERT_NE(failure, nullptr);
    failure->hide();
    // A second failure signal reuses the same failure window and shows it again, and the detection
    // switch stays disabled while the camera has failed.
    emit gCameraManager.sigCameraOpenFailed2();
    EXPECT_EQ(topLevel<CameraOpenFailedWgt>(), failure);
    EXPECT_TRUE(failure->isVisible());
    EXPECT_FALSE(detectionSwitch(*w)->isEnabled());

    // cameraRunning is set before the opened signal so the window sees a running camera. The
    // switch is enabled again, the failure window hides and the tray label changes.
    gCameraManager.captureState().cameraRunning = true;
    emit gCameraManager.sigCameraOpened2();
    EXPECT_TRUE(detectionSwitch(*w)->isEnabled());
    EXPECT_FALSE(failure->isVisible());
    EXPECT_EQ(cameraText->text(), "Camera already turned on...");
    // The window was shown at start, so opening the camera makes no running notice.
    EXPECT_EQ(topLevel<RunningMessageBox>(), nullptr);  // no hidden start: no notice

    // Closing: the panel, then the camera (the core then counts nobody present, a case of its own).
    w->onSigCloseCamera();
    // Closing the camera through the window leaves the manager not running.
    EXPECT_FALSE(gCameraManager.cameraRunning());
}

TEST_F(Window, AHiddenStartWithDetectionOnShowsTheNoticeWithEveryCameraOpened) {
    storeValue(SettingKeys::cameraEnabled, true);  // the camera features stay on
    settings().canAutoRunHintShow = true;
    // makeWindow(false) starts hidden. With the detection features on, the notice waits for the
    // camera and then shows at every opened signal, checked twice here.
    auto w = makeWindow(false);
    RunningMessageBox* notice = topLevel<RunningMessageBox>();
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->isVisible()) << "deferred to the camera";
    for (int opened = 0; opened < 2; ++opened) {
        emit gCameraManager.sigCameraOpened2();
        EXPECT_TRUE(notice->isVisible());
        notice->hide();
    }
}

TEST_F(Window, AHiddenStartWithoutDetectionShowsTheNoticeAtOnce) {
    settings().canAutoRunHintShow = true;
    // All four detection features are off, so a hidden start needs no camera and shows the notice
    // at once.
    settings().adultSettings.distanceCalculateEnabled = settings().adultSettings.postureCalculateEnabled = false;
    settings().adultSettings.attentionCalculateEnabled = settings().adultSettings.fatigueCalculateEnabled = false;
    settings().save();
    auto w = makeWindow(false);
    RunningMessageBox* notice = topLevel<RunningMessageBox>();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    notice->hide();
    emit gCameraManager.sigCameraOpened2();
    EXPECT_FALSE(notice->isVisible()) << "not deferred: a camera opened later does not bring it";
}

TEST_F(Window, ALeftClickOnTheTrayIconShowsTheSplashOnceAfterThePostureGuide) {
    auto w = makeWindow();
    w->hide();
    // With no guide finished, the click shows the window without a splash pause.
    w->onActivatedSysTrayIcon(QSystemTrayIcon::Trigger);  // no guide finished: no splash, still to come
    EXPECT_TRUE(pauses.empty());
    EXPECT_TRUE(w->isVisible());

    // holdBack keeps the tray click from showing the window until letForward is called.
    mainWindowPresence().holdBack();  // a guide or the tour on screen
    w->hide();
    w->onActivatedSysTrayIcon(QSystemTrayIcon::Trigger);
    EXPECT_FALSE(w->isVisible());
    mainWindowPresence().letForward();

    // Finishing the posture guide leaves the splash pending. The pause hook records 1000 ms and,
    // during that pause, looks for a visible StartPageWgt among the top-level windows.
    w->onPostureGuidePageFinished();
    bool splashShown = false;
    TorvexSenzo::setPauseForTesting([&](int ms) {
        pauses.push_back(ms);
        for (QWidget* top : QApplication::topLevelWidgets())
            splashShown = splashShown || (top->inherits("StartPageWgt") && top->isVisible());
    });
    w->hide();
    w->onActivatedSysTrayIcon(QSystemTrayIcon::Trigger);
    EXPECT_EQ(pauses, std::vector<int>{1000});
    EXPECT_TRUE(splashShown) << "the splash that was still to come";
    EXPECT_TRUE(w->isVisible());
    w->hide();
    // The splash is shown once: this click brings the window up with no second pause.
    w->onActivatedSysTrayIcon(QSystemTrayIcon::Trigger);  // the splash comes once: none pending now
    EXPECT_EQ(pauses.size(), 1u);
    EXPECT_TRUE(w->isVisible());
}

// A page that takes the window's place holds it back: the tray icon (and a second start, which ends
// in the same show path) does not bring the window up over it. The page's Back lets the window
// forward again, at the place the page was dragged to.
TEST_F(Window, APageInTheWindowsPlaceHoldsItBackUntilItsBack) {
    storeValue(SettingKeys::cameraEnabled, true);
    auto w = makeWindow();
    // Sends press, move and release to the page's title label, moving from (500, 300) by `by` in
    // global coordinates, as a title-bar drag would.
    auto dragTitle = [](QWidget& page, const char* title, QPoint by) {
        QLabel* handle = page.findChild<QLabel*>(QString::fromLatin1(title));
        ASSERT_NE(handle, nullptr) << title;
        const QPoint from(500, 300);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), from, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), from + by, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), from + by, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        for (QMouseEvent* e : {&press, &move, &release}) QApplication::sendEvent(handle, e);
    };
    // Each page's opener and its own Back. The opened page must take the window's position while
    // the window hides.
    const struct {
        const char* name;
        const char* title;  // the page's drag handle
        std::function<QWidget*()> open;
        std::function<void(QWidget*)> back;
    } pages[] = {
        {"distance detail page", "labelTitle",
         [&]() -> QWidget* {
             part<QPushButton>(*w, "btnDistanceDetail")->click();
             return topLevel<DistanceDetailWgt>();
         },
         [](QWidget* page) { static_cast<DistanceDetailWgt*>(page)->onBtnBackClicked(); }},
        {"survey", "label_title",
         [&]() -> QWidget* {
             // The survey is reached through the feedback window's own survey button and returned
             // as its survey page.
             part<QPushButton>(*w, "btnSurvey")->click();
             FeedBackWgt* feedback = topLevel<FeedBackWgt>();
             feedback->findChild<QPushButton*>(QStringLiteral("btnSurvey"))->click();
             return feedback->surveyPage();
         },
         [](QWidget* page) { static_cast<SatisfySurveyPage*>(page)->on_btnBack_clicked(); }},
        {"posture guide", "labelTitle",
         [&]() -> QWidget* {
             part<QPushButton>(*w, "btnPostureGuide")->click();
             return topLevel<AdultPostureGuide>();
         },
         [](QWidget* page) { static_cast<AdultPostureGuide*>(page)->onBtnBackClicked(); }},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.name);
        QWidget* opened = page.open();
        ASSERT_NE(opened, nullptr);
        EXPECT_TRUE(opened->isVisible());
        EXPECT_EQ(opened->pos(), w->pos()) << "in the window's place";
        EXPECT_FALSE(w->isVisible());
        w->onActivatedSysTrayIcon(QSystemTrayIcon::Trigger);
        EXPECT_FALSE(w->isVisible()) << "held back";

        // Expected position after the drag. Back then shows the window at this point, and a later
        // tray click shows it again because the page has let it forward.
        const QPoint dragged = opened->pos() + QPoint(40, 30);
        dragTitle(*opened, page.title, QPoint(40, 30));
        EXPECT_EQ(opened->pos(), dragged);
        page.back(opened);
        EXPECT_FALSE(opened->isVisible());
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->pos(), dragged) << "where the page was left";
        w->hide();
        w->onActivatedSysTrayIcon(QSystemTrayIcon::Trigger);
        EXPECT_TRUE(w->isVisible()) << "let forward";
    }
}

TEST_F(Window, SidePagesOpenBesideTheWindow) {
    auto w = makeWindow();
    // The window spans x 100 to 984 and y 100 to 682.
    w->setGeometry(100, 100, 884, 582);
    UserSettingWgt* settings = w->findChild<UserSettingWgt*>();
    FeedBackWgt* feedback = topLevel<FeedBackWgt>();
    ASSERT_TRUE(settings && feedback);
    const int right = 984;
    // Trace: with 1920 available, 984 + width fits, so x = 984. With one pixel less, the page goes
    // to the left side: 984 - width - 115. The top stays at 120, 20 below the window's top.
    for (int available : {1920, right + settings->width() - 1}) {
        SCOPED_TRACE(available);
        displays.screens[0].logicalWorkArea = QRect(0, 0, available, 1040);
        w->onBtnSettingsClicked();
        const int x = available >= right + settings->width() ? right : right - settings->width() - 115;
        EXPECT_EQ(settings->pos(), QPoint(x, 120));
        EXPECT_TRUE(settings->isVisible());
        settings->hide();
    }
    for (int available : {1920, right + feedback->width() - 1}) {
        SCOPED_TRACE(available);
        displays.screens[0].logicalWorkArea = QRect(0, 0, available, 1040);
        part<QPushButton>(*w, "btnSurvey")->click();
        const int x = available >= right + feedback->width() ? right : right - feedback->width() - 115;
        // The feedback window is placed by the same rule, with its bottom at 662, 20 above the
        // window's bottom edge of 682.
        EXPECT_EQ(feedback->pos(), QPoint(x, 662 - feedback->height()));
        EXPECT_TRUE(feedback->isVisible());
        feedback->hide();
    }
}

TEST_F(Window, TheMorningNoticeOpensYesterdaysReportAndATabClickTodays) {
    auto w = makeWindow();
    QPushButton* todayButton =
        part<DataStatisticsWgt>(*w, "pageDataStatistics")->findChild<QPushButton*>("btnTodayReport");
    ASSERT_NE(todayButton, nullptr);
    // false opens the statistics page (index 1) with today's button hidden. Leaving and clicking
    // the tab again shows that button.
    w->onPassHealthReport(false);
    EXPECT_EQ(part<QStackedWidget>(*w, "stackedWidget")->currentIndex(), 1);
    EXPECT_FALSE(todayButton->isVisibleTo(part<DataStatisticsWgt>(*w, "pageDataStatistics")));
    part<QPushButton>(*w, "btnRealTimeStatus")->click();
    part<QPushButton>(*w, "btnStatistic")->click();
    EXPECT_TRUE(todayButton->isVisibleTo(part<DataStatisticsWgt>(*w, "pageDataStatistics")));
}

// A tab click on the hidden window pauses 200 ms and then shows it.
TEST_F(Window, TheTabSwitchOfAHiddenWindowPausesThenShowsIt) {
    auto w = makeWindow();
    w->hide();
    part<QPushButton>(*w, "btnRemindSetting")->click();
    EXPECT_EQ(pauses, std::vector<int>{200});
    EXPECT_TRUE(w->isVisible());
}

TEST_F(Window, ALaterLaunchWithConsentOpensTheCameraOnlyForADetectionFeature) {
    storeValue(SettingKeys::cameraEnabled, true);
    // Each feature is switched off through its stored key, the feature name followed by
    // "CalculateEnabled_Adult".
    for (const char* feature : {"distance", "posture", "attention", "fatigue"})
        storeValue((QString::fromLatin1(feature) + "CalculateEnabled_Adult").toLatin1().constData(), false);
    {
        auto w = makeWindow();
        EXPECT_FALSE(cameraOpened()) << "all four off";
    }
    // One detection feature back on is enough for a launch with consent to open the camera.
    storeValue("fatigueCalculateEnabled_Adult", true);
    auto w = makeWindow();
    EXPECT_TRUE(cameraOpened());
}

TEST_F(Window, TheEveningNoticeNeedsTheNoticeMadeAtStartUp) {
    // The window is made at 19:00 so the evening notice exists from start-up. 30 minutes of work
    // do not raise it; one more minute's check does, and it clears today's allowance.
    clock.local = QDateTime(QDate(2024, 3, 7), QTime(19, 0));
    auto w = makeWindow();
    auto* notice = topLevel<HealthReport>();
    ASSERT_NE(notice, nullptr);
    clock.advanceSeconds(30 * 60);
    EXPECT_FALSE(notice->isVisible()) << "30 minutes of work are not enough";
    clock.advanceSeconds(60);
    EXPECT_TRUE(notice->isVisible()) << "the minute's check after the day totals";
    EXPECT_FALSE(settings().reportPopAllowedToday);
}

// What the user does to stop reminders, or the session locked, a quarter into a lock countdown.
struct StopDuringCountdown {
    const char* what;
    std::function<void(TorvexSenzo&, TrayWgt&, platform::FakeSessionPower&)> act;
};

// A null window gives null and a failed expectation instead of a lookup.
QAbstractButton* buttonOf(QWidget* window, const char* name) {
    auto* found = window ? window->findChild<QAbstractButton*>(QString::fromLatin1(name)) : nullptr;
    EXPECT_NE(found, nullptr) << name;
    return found;
}

const StopDuringCountdown kStopsDuringCountdown[] = {
    {"Pause in the tray",
     [](TorvexSenzo&, TrayWgt& tray, platform::FakeSessionPower&) { buttonOf(&tray, "btnMaster")->click(); }},
    {"do not disturb in the tray",
     [](TorvexSenzo&, TrayWgt& tray, platform::FakeSessionPower&) { buttonOf(&tray, "switchRemind")->click(); }},
    {"the rest reminder switched off",
     [](TorvexSenzo& w, TrayWgt&, platform::FakeSessionPower&) {
         buttonOf(part<SettingPage>(w, "pageSettings"), "switchRest")->click();
     }},
    {"the screen lock switched off",
     [](TorvexSenzo& w, TrayWgt&, platform::FakeSessionPower&) {
         buttonOf(part<SettingPage>(w, "pageSettings"), "checkBox_restLock")->click();
     }},
    {"the session locked",
     [](TorvexSenzo&, TrayWgt&, platform::FakeSessionPower& power) { emit power.sessionLocked(power.activeSession); }},
};

void PrintTo(const StopDuringCountdown& stop, std::ostream* os) { *os << stop.what; }

class CountdownStopped : public Window, public ::testing::WithParamInterface<StopDuringCountdown> {};

TEST_P(CountdownStopped, LocksNothing) {
    // The fake lock counts lock requests and is set back to null at the end.
    platform::FakeScreenLock lock;
    platform::setScreenLockForTesting(&lock);
    auto w = makeWindow();
    QAbstractButton* lockBox = buttonOf(part<SettingPage>(*w, "pageSettings"), "checkBox_restLock");
    // The lock box is clicked only if it is not already checked, so the countdown ends in a lock
    // unless something stops it.
    if (!lockBox->isChecked()) lockBox->click();
    ASSERT_TRUE(settings().activeSettings.restLockEnabled);
    clock.advanceSeconds(settings().activeSettings.workTimeDuration * 60);
    auto* countdown = topLevel<RestRemindWgt>();
    ASSERT_NE(countdown, nullptr);
    // Waits until the countdown's lock timer is really counting before the stop is applied.
    ASSERT_TRUE(senzo::testing::pumpUntil([&] { return countdown->lockTimer()->isCounting(); }));
    // A quarter of kLockSeconds passes before the stop, and the remainder after it. If the stop
    // did nothing, the lock would fall due in that time.
    const int early = RestRemindWgt::kLockSeconds / 4;
    clock.advanceSeconds(early);
    auto* tray = topLevel<TrayWgt>();
    ASSERT_NE(tray, nullptr);
    GetParam().act(*w, *tray, power);
    clock.advanceSeconds(RestRemindWgt::kLockSeconds - early);
    EXPECT_EQ(lock.lockCount, 0);
    EXPECT_FALSE(countdown->lockTimer()->isActive());
    platform::setScreenLockForTesting(nullptr);
}

// gtest names allow only letters, digits and underscores, so every other character becomes '_';
// "Pause in the tray" becomes "Pause_in_the_tray".
INSTANTIATE_TEST_SUITE_P(Stops, CountdownStopped, ::testing::ValuesIn(kStopsDuringCountdown), [](const auto& info) {
    std::string name = info.param.what;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

// The day's records that a full disk keeps from their files are told on the desktop, once in a run,
// in the user's language and with the system's reason (they were told on standard error alone, and
// the day's statistics were lost without a word); what was saved before stays as it was.
TEST_F(Window, TodaysStatisticsThatCannotBeSavedAreToldOnceWithTheReason) {
    // A small file system mounted at the data folder so that it can be filled. The test is skipped
    // where no mount is possible.
    senzo::testing::SmallDisk disk(dataFolder);
    if (!disk.mounted()) GTEST_SKIP() << "no file system can be mounted here";
    gLanguageIndex = 1;
    senzo::testing::ScopedTranslation translation("zh_CN");
    ASSERT_TRUE(translation.loaded());
    auto w = makeWindow(false);
    // The first write reaches its files: no notice shows, and record.json has content to compare
    // later.
    w->WriteRecordFile();
    const auto notices = [] {
        QList<InfomationWgt*> shown;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* info = qobject_cast<InfomationWgt*>(window); info && info->isVisible()) shown << info;
        return shown;
    };
    ASSERT_TRUE(notices().isEmpty()) << "a write that reached its files";
    const std::string before[] = {senzo::testing::readFile(dataFolder / "record.json"),
                                  senzo::testing::readFile(dataFolder / "Todayrecord.json")};
    ASSERT_FALSE(before[0].empty());

    // With the disk full, two writes give one notice, with the translated text, the shown path of
    // Todayrecord.json and the reason. Standard error is captured only to keep it out of the
    // output, and both files keep their earlier content.
    disk.fill();
    ::testing::internal::CaptureStderr();
    w->WriteRecordFile();
    w->WriteRecordFile();
    ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(notices().size(), 1);
    const QString file = shownFilePath(dataPath() + "/Todayrecord.json");
    EXPECT_EQ(notices().first()->findChild<QLabel*>("labelInfo")->text(),
              QString::fromUtf8("今日统计无法保存，退出后将丢失。\n记录文件：") + file +
                  QString::fromUtf8("\n原因：磁盘已满"));
    EXPECT_EQ(senzo::testing::readFile(dataFolder / "record.json"), before[0]);
    EXPECT_EQ(senzo::testing::readFile(dataFolder / "Todayrecord.json"), before[1]);

    // A run whose first failed write is the one at its end: no notice comes that nobody would read.
    for (InfomationWgt* notice : notices()) delete notice;
    w.reset();
    w = makeWindow(false);
    ::testing::internal::CaptureStderr();
    // The write at the window's end fails only on standard error; no notice is shown, because
    // nobody would read it.
    w.reset();
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("the day's records cannot be saved"), std::string::npos);
    EXPECT_TRUE(notices().isEmpty());
}

}  // namespace
