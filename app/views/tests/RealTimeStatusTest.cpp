// The real-time status page with the real statistics objects and monitors and the stepped clock;
// the test plays the main window's part.
#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTranslator>

#include "core/Settings.h"
#include "engine/CameraManager.h"
#include "testing/TestPaths.h"
#include "views/DistanceDetailWgt.h"
#include "views/PostureDetailWgt.h"
#include "widgets/MainWindowPresence.h"
#include "widgets/TimeBoard.h"
#include "ViewsTestSupport.h"

namespace {

// The banner sentences' untranslated source texts, looked up by index once when the file's statics
// are initialised; banner expectations compare against these instead of literals, so rewording a
// sentence touches no test here.
const QString kCare = bannerSentences()[kBannerCare].source;
const QString kDisabled = bannerSentences()[kBannerDisabled].source;
const QString kWell = bannerSentences()[kBannerWell].source;
const QString kDistanceHint = bannerSentences()[kBannerDistanceHint].source;
const QString kPostureHint = bannerSentences()[kBannerPostureHint].source;
const QString kRestHint = bannerSentences()[kBannerRestHint].source;
const QString kAttentionHint = bannerSentences()[kBannerAttentionHint].source;
const QString kFatigueHint = bannerSentences()[kBannerFatigueHint].source;
const QString kSeveral = bannerSentences()[kBannerSeveral].source;
// These are the only two styles a grade tile takes: black for ordinary grades and orange for
// grades that call for attention. Tests compare the whole sheet, so any change in property order
// or spacing breaks them.
const QString kNormal = "font-size:26px;color:rgba(0,0,0,1);";
const QString kAlert = "font-size:26px;color:rgba(255,99,0,1);";

// Each test gets a fresh MainWindowPart on the fixture's stepped clock, so statistics and timers
// start empty and time moves only when a test advances it.
class StatusPage : public ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        // Built after ViewsTest::SetUp and reset before ViewsTest::TearDown, so the window part
        // never outlives what the base fixture prepares.
        main = std::make_unique<MainWindowPart>(clock);
    }
    void TearDown() override {
        main.reset();
        ViewsTest::TearDown();
    }
    // Finds a descendant of the page by object name, a label unless told otherwise; a missing
    // child is reported as a failure that names the object.
    template <typename T = QLabel>
    T* child(const char* name) const {
        T* found = main->page.findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QString text(const char* name) const { return child(name)->text(); }
    // The tile's style; a grade too long for its row is drawn smaller than the style's 26 px, which
    // counts as the same style here (never larger).
    QString style(const char* name) const {
        // Only the first font-size in the sheet is looked at. Example:
        // "font-size:22px;color:rgba(0,0,0,1);" is rewritten to the 26 px form and then equals
        // kNormal, while 30 px is left alone and fails the comparison.
        static const QRegularExpression size("font-size:(\\d+)px;");
        QString sheet = child(name)->styleSheet();
        const QRegularExpressionMatch m = size.match(sheet);
        if (m.hasMatch() && m.captured(1).toInt() <= 26)
            sheet.replace(m.capturedStart(), m.capturedLength(), "font-size:26px;");
        return sheet;
    }
    QString banner() const { return text("labelSlogan"); }
    // Switches all four detection features in the active settings together; the rest reminder is a
    // separate setting and stays as it was.
    void setDetection(bool on) {
        settings().activeSettings.distanceCalculateEnabled = on;
        settings().activeSettings.postureCalculateEnabled = on;
        settings().activeSettings.attentionCalculateEnabled = on;
        settings().activeSettings.fatigueCalculateEnabled = on;
    }
    // The changing button is always left, while the held-buttons set comes from the caller, so a
    // test can press with left and right held together.
    void pressOn(QWidget* widget, Qt::MouseButtons buttons) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(30, 30), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(widget, &press);
    }

    // Declared before main, which takes it in its constructor, so the clock is still alive while
    // the window part is destroyed.
    FakeClock clock;
    std::unique_ptr<MainWindowPart> main;
};

// A freshly built page shows "-" in the normal style on every grade tile, has each tile's stack on
// page 1, hides the clock label and the good icons, shows the adult figure and starts with the
// praising banner.
TEST_F(StatusPage, AfterConstruction) {
    for (const char* grade : {"labelDistanceScore", "labelPostureScore", "labelFatigueScore", "labelAttentionScore"}) {
        EXPECT_EQ(text(grade), "-") << grade;
        EXPECT_EQ(style(grade), kNormal) << grade;
    }
    for (const char* icon : {"labelDistanceGood", "labelPostureGood", "labelFatigueGood", "labelAttentionGood"})
        EXPECT_TRUE(child(icon)->isHidden()) << icon;
    for (const char* stack : {"stackedWgtDistance", "stackedWgtPosture", "stackedWgtFatigue", "stackedWgtAttention"})
        EXPECT_EQ(child<QStackedWidget>(stack)->currentIndex(), 1) << stack;
    EXPECT_TRUE(child("labTime")->isHidden());
    EXPECT_EQ(banner(), QString::fromUtf8("您的状态   良好   请继续保持哦～"));
    EXPECT_FALSE(child("labelAdule")->isHidden());
    EXPECT_TRUE(child("labelStudent")->isHidden());
    EXPECT_EQ(main->page.objectName(), "RealTimeStatusWgt");

    // Even a frame with nobody updates the clock label, unpadded as hour:minute ("9:5" for 09:05),
    // and the label stays hidden.
    clock.local.setTime(QTime(9, 5, 0));
    main->updateFrameResult(nobody(), false);
    EXPECT_EQ(text("labTime"), "9:5");
    EXPECT_TRUE(child("labTime")->isHidden());
}

// Each row sets presence, camera state and measured distance, and says what the distance tile
// reads and whether the attention and fatigue monitors took the frame.
TEST_F(StatusPage, WhatEachFrameFeedsAndShows) {
    struct Row {
        const char* what;
        bool present, cameraRunning;
        float cm;
        QString distanceWord;
        bool alert;
        bool monitorsFed;
    };
    // Worked boundaries: 34.9 cm grades Poor in the alert style and 35.0 cm grades Good, so Good
    // starts at exactly 35. A distance of -1 means not measured and leaves "-". The monitors are
    // fed only when someone is present and the camera runs, yet a given distance is graded even
    // for nobody.
    const Row rows[] = {
        {"present, too close", true, true, 34.9f, "Poor", true, true},
        {"present, 35 cm", true, true, 35.0f, "Good", false, true},
        {"present, 45 cm", true, true, 45.0f, "Excellent", false, true},
        {"present, not measured", true, true, -1.0f, "-", false, true},
        {"present, camera not running yet", true, false, 40.0f, "Good", false, false},
        {"nobody", false, true, 45.0f, "Excellent", false, false},
        {"nobody, no image", false, false, -1.0f, "-", false, false},
    };
    int minute = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row gets its own minute on the clock, starting at 10:01, so no two frames share a
        // time.
        clock.local.setTime(QTime(10, ++minute, 0));
        gCameraManager.captureState().cameraRunning = row.cameraRunning;
        const int distanceSamples = main->distance.sampleCount();
        const int attentionWindow = main->attentionStats.windowSize();
        main->updateFrameResult(frameWith(row.cm, 0.0f, 60.0f, 10.0f), row.present);

        EXPECT_EQ(text("labelDistanceScore"), row.distanceWord);
        EXPECT_EQ(style("labelDistanceScore"), row.alert ? kAlert : kNormal);
        // A distance sample is counted only for a measured value (cm >= 0), whether or not anyone
        // is present.
        EXPECT_EQ(main->distance.sampleCount(), distanceSamples + (row.cm >= 0 ? 1 : 0));
        // Posture is graded on every path, including nobody and a stopped camera, because
        // frameWith gives a level head and shoulders in every row.
        EXPECT_EQ(text("labelPostureScore"), "Excellent");  // level head and shoulders, fed on every path
        EXPECT_EQ(main->attentionStats.windowSize(), attentionWindow + (row.monitorsFed ? 1 : 0));
        // The fatigue score is the larger of eyes and yawn: 60, Moderate.
        EXPECT_EQ(text("labelFatigueScore"), row.monitorsFed ? "Moderate" : "-");
        EXPECT_EQ(style("labelFatigueScore"), row.monitorsFed ? kAlert : kNormal);
        EXPECT_EQ(text("labelAttentionScore"), row.monitorsFed ? "Focus" : "-");
        // Grade 0 is what stays recorded when the monitors were not fed; grade 3 is the grade that
        // MonitorGradesOnTheTiles shows as "Moderate".
        EXPECT_EQ(main->page.lastFatigueGrade(), row.monitorsFed ? 3 : 0);
        EXPECT_TRUE(child("labelDistanceGood")->isHidden());
    }
    // With the camera running again, a present frame whose larger fatigue value is 20 gives level
    // 1, which the tile shows as "Sober".
    gCameraManager.captureState().cameraRunning = true;
    main->updateFrameResult(frameWith(40.0f, 0.0f, 10.0f, 20.0f), true);
    EXPECT_EQ(main->fatigueStats.currentLevel(), 1);  // yawn 20 over eyes 10
    EXPECT_EQ(text("labelFatigueScore"), "Sober");
}

// Grades 1 to 4 read Sober, Mild, Moderate and Severe on the fatigue tile, where 3 and 4 alert.
// The attention tile reads Focus, Well, "-" for 3 and Slack for 4, where only 4 alerts. Grade 0
// shows "-", and a disabled feature shows "-" even for grade 4 while its last grade is still
// recorded.
TEST_F(StatusPage, MonitorGradesOnTheTiles) {
    struct Row {
        int grade;
        bool on;
        QString fatigueWord, attentionWord;
        bool fatigueAlert, attentionAlert;
    };
    const Row rows[] = {{1, true, "Sober", "Focus", false, false}, {2, true, "Mild", "Well", false, false},
                        {3, true, "Moderate", "-", true, false},   {4, true, "Severe", "Slack", true, true},
                        {0, true, "-", "-", false, false},         {4, false, "-", "-", false, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.grade);
        settings().activeSettings.fatigueCalculateEnabled = row.on;
        settings().activeSettings.attentionCalculateEnabled = row.on;
        main->page.slotFatigueScoreNum(static_cast<RealTimeGrade>(row.grade));
        main->page.slotAttentionScoreNum(static_cast<RealTimeGrade>(row.grade));
        EXPECT_EQ(text("labelFatigueScore"), row.fatigueWord);
        EXPECT_EQ(text("labelAttentionScore"), row.attentionWord);
        EXPECT_EQ(style("labelFatigueScore"), row.fatigueAlert ? kAlert : kNormal);
        EXPECT_EQ(style("labelAttentionScore"), row.attentionAlert ? kAlert : kNormal);
        EXPECT_EQ(main->page.lastFatigueGrade(), row.grade);
        EXPECT_EQ(main->page.lastAttentionGrade(), row.grade);
    }
}

// A separate page with only the two monitors attached and no distance or posture statistics (the
// nullptr arguments), with all detection off: frames leave both tiles at "-" and add no attention
// sample, present or not.
TEST_F(StatusPage, WithoutStatisticsAndEveryDetectionOffTheTilesStayEmpty) {
    setDetection(false);
    // A page of its own instead of main->page, so nothing of MainWindowPart's wiring reaches it.
    RealTimeStatusWgt page(nullptr, clock);
    page.setAttentionMonitor(&main->attention);
    page.setFatigueMonitor(&main->fatigue);
    FrameStatistics frames(nullptr, nullptr, main->attentionStats, main->fatigueStats);
    for (bool present : {true, false}) {
        frames.updateFrameResult(frameWith(30.0f, 50.0f, 90.0f), present, page);
        EXPECT_EQ(page.findChild<QLabel*>("labelDistanceScore")->text(), "-");
        EXPECT_EQ(page.findChild<QLabel*>("labelPostureScore")->text(), "-");
    }
    EXPECT_EQ(main->attentionStats.windowSize(), 0);
}

// Detail pages opened before any frame follow each frame while they are visible, including the
// frame with nobody.
TEST_F(StatusPage, AnOpenDetailPageFollowsEveryFrame) {
    main->page.ShowDistanceDetailWgt();
    main->page.ShowPostureDetailWgt();
    DistanceDetailWgt* distance = main->page.distanceDetailPage();
    PostureDetailWgt* posture = main->page.postureDetailPage();
    ASSERT_TRUE(distance && posture);
    const auto word = [](QWidget* page) { return page->findChild<QLabel*>("labelScore")->text(); };
    const auto advice = [](QWidget* page) { return page->findChild<QLabel*>("labelInfo")->text(); };

    main->updateFrameResult(frameWith(30.0f), true);
    EXPECT_EQ(word(distance), "Poor");
    EXPECT_EQ(word(posture), "Excellent");
    main->updateFrameResult(nobody(), false);
    // The blank forms are exact strings: "- " with a trailing space for the grade, two spaces of
    // advice on the distance page and one on the posture page.
    EXPECT_EQ(word(distance), "- ");
    EXPECT_EQ(advice(distance), "  ");
    EXPECT_EQ(word(posture), "- ");
    EXPECT_EQ(advice(posture), " ");
    EXPECT_TRUE(distance->isVisible());
    main->updateFrameResult(frameWith(50.0f), true);
    EXPECT_EQ(word(distance), "Excellent");

    // A hidden page is not brought back by frames.
    distance->findChild<QPushButton*>("btnBack")->click();
    // The frame still arrives after the back button, yet the page stays hidden.
    main->updateFrameResult(frameWith(50.0f), true);
    EXPECT_TRUE(distance->isHidden());
}

// With every detection off, the rest reminder alone picks between kCare and kDisabled, whatever
// the presence or camera. With detection on, the banner praises (kWell) only when someone is
// present and the camera runs; otherwise it shows kCare.
TEST_F(StatusPage, BannerDecision) {
    struct Row {
        const char* what;
        bool detection, rest, present, cameraRunning;
        QString banner;
    };
    const Row rows[] = {
        {"all detection off, rest on", false, true, true, true, kCare},
        {"all detection off, rest on, nobody", false, true, false, true, kCare},
        {"all detection off, rest off", false, false, true, true, kDisabled},
        {"all detection off, rest off, nobody", false, false, false, false, kDisabled},
        {"rest off, someone there", true, false, true, true, kWell},
        {"rest off, nobody, camera running", true, false, false, true, kCare},
        {"rest off, nobody, camera not running", true, false, false, false, kCare},
        {"rest on, nobody", true, true, false, true, kCare},
        {"rest on, someone there", true, true, true, true, kWell},
        {"rest on, someone there, camera not running", true, true, true, false, kCare},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        setDetection(row.detection);
        settings().activeSettings.restCalculateEnabled = row.rest;
        gCameraManager.captureState().cameraRunning = row.cameraRunning;
        main->updateFrameResult(frameWith(50.0f), row.present);
        EXPECT_EQ(banner(), row.banner);
    }
    // The refresh and CloseCamera() force the hint selection, which praises only someone seen.
    setDetection(true);
    settings().activeSettings.restCalculateEnabled = false;
    gCameraManager.captureState().cameraRunning = true;
    main->updateFrameResult(nobody(), false);
    EXPECT_EQ(banner(), kCare);
    main->page.CloseCamera();
    EXPECT_EQ(banner(), kCare);
    main->updateFrameResult(frameWith(50.0f), true);
    main->page.updateSlogan(true);
    EXPECT_EQ(banner(), kWell);
}

// Nobody in front of the camera, or no camera: the tiles show "-" and the banner says nothing of
// the user's distance, posture, attention or fatigue, neither praise nor a hint left from someone
// who has gone. The work time still counts.
TEST_F(StatusPage, TheBannerJudgesNobodyWhenNobodyIsInView) {
    // A 60-minute work duration, so the hour of ticks in the last row makes the rest hint due.
    settings().activeSettings.workTimeDuration = 60;
    // Someone present with a frame graded badly on several counts, which gives kSeveral while they
    // stay.
    const auto slackAndExhausted = [this] {
        gCameraManager.captureState().cameraRunning = true;
        main->updateFrameResult(frameWith(50.0f, 60.0f, 90.0f), true);
    };
    struct Row {
        const char* what;
        std::function<void()> then;
        QString banner;
    };
    const Row rows[] = {
        {"someone there", [] {}, kSeveral},
        {"gone", [this] { main->updateFrameResult(nobody(), false); }, kCare},
        {"gone, at the page's refresh",
         [this] {
             main->updateFrameResult(nobody(), false);
             main->page.updateSlogan(true);
         },
         kCare},
        {"the camera stopped",
         [&] {
             slackAndExhausted();
             gCameraManager.captureState().cameraRunning = false;
             main->page.updateSlogan(true);
         },
         kCare},
        {"no camera image", [this] { main->updateFrameResult(nobody(), false); }, kCare},
        {"gone after an hour's work",
         [this] {
             // 3600 timer ticks, taken here as one second each, make the full 60-minute duration.
             for (int s = 0; s < 60 * 60; ++s) main->workTime.onWorkTimerOut();
             main->updateFrameResult(nobody(), false);
         },
         kRestHint},
    };
    // Every row first rebuilds the several-hints state, so its expected banner depends only on
    // what the row then does.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Compared as std::string so a failing Qt string prints readably.
        slackAndExhausted();
        row.then();
        EXPECT_EQ(banner().toStdString(), row.banner.toStdString());
    }
    // The last row left nobody in view with the work time used up; a refresh keeps the rest hint,
    // and all four tiles show "-" because nobody is judged.
    main->page.updateSlogan(true);
    EXPECT_EQ(banner().toStdString(), kRestHint.toStdString());
    for (const char* grade : {"labelDistanceScore", "labelPostureScore", "labelFatigueScore", "labelAttentionScore"})
        EXPECT_EQ(text(grade), "-") << grade;
}

// Hints are driven through the statistics objects directly, with CloseCamera() forcing the banner
// to be chosen again after each step. One problem gives its own hint and two give kSeveral.
TEST_F(StatusPage, HintsOneByOneAndSeveral) {
    // Five samples 200 ms apart with the values 1, 1 and a true flag are enough to grade posture
    // poor.
    const auto poorPosture = [this] {
        for (int i = 0; i < 5; ++i) {
            clock.advanceMs(200);
            main->posture.addSample(1, 1, true);
        }
    };
    const auto workMinutes = [this](int minutes) {
        for (int s = 0; s < minutes * 60; ++s) main->workTime.onWorkTimerOut();
    };
    // The present frame comes first because the banner judges only someone seen.
    main->updateFrameResult(frameWith(50.0f), true);  // someone in view: judged from here on
    main->page.CloseCamera();
    EXPECT_EQ(banner(), kWell);

    // A single 30 cm sample gives the distance hint; the 50 cm sample after it clears it before
    // the posture step.
    main->distance.addSample(30.0f);
    main->page.CloseCamera();
    EXPECT_EQ(banner(), kDistanceHint);
    main->distance.addSample(50.0f);

    poorPosture();
    main->page.CloseCamera();
    EXPECT_EQ(banner(), kPostureHint);
    // A fatigue score of 80 on top of the poor posture makes two problems, hence kSeveral.
    main->fatigueStats.addScore(80.0f);
    main->page.CloseCamera();
    EXPECT_EQ(banner(), kSeveral);
    // 61 good samples spread over 12 s (60 steps of 200 ms) clear the poor posture and leave only
    // fatigue.
    main->posture.addSample(0, 0, false);
    for (int i = 0; i < 60; ++i) {
        clock.advanceMs(200);
        main->posture.addSample(0, 0, false);
    }
    main->page.CloseCamera();
    EXPECT_EQ(banner(), kFatigueHint);
    // A score of 0 clears fatigue so that attention can be judged alone next.
    main->fatigueStats.addScore(0.0f);

    // One head yaw of 60 gives the attention hint; ten yaws of 0 clear it again.
    main->attentionStats.addHeadYaw(60.0f);
    main->page.CloseCamera();
    EXPECT_EQ(banner(), kAttentionHint);
    for (int i = 0; i < 10; ++i) main->attentionStats.addHeadYaw(0.0f);

    // Boundary of the 60-minute duration: at 59 minutes the banner still praises, and the 60th
    // minute brings the rest hint.
    settings().activeSettings.workTimeDuration = 60;
    workMinutes(59);
    main->page.CloseCamera();
    EXPECT_EQ(banner(), kWell);
    workMinutes(1);
    main->page.CloseCamera();
    EXPECT_EQ(banner(), kRestHint);
}

TEST_F(StatusPage, TheEnglishTranslationNamesTheProductInTheDisabledBanner) {
    // Loads the English translation shipped in the distribution's languages folder; it is removed
    // at the end so later tests see the source texts again.
    QTranslator english;
    ASSERT_TRUE(english.load(QString::fromStdString((senzo::testing::distDir() / "languages" / "en.qm").string())));
    QApplication::installTranslator(&english);
    // Everything off and rest off gives the disabled banner, whose translation puts the product
    // name in the bold part and "disabled" in the plain part.
    setDetection(false);
    settings().activeSettings.restCalculateEnabled = false;
    main->page.CloseCamera();
    // The translation joins the name's words with a no-break space, which keeps it on one line.
    EXPECT_EQ(banner(), bannerStrong("Torvex\u00A0Senzo ") + bannerPlain("disabled"));
    // With rest back on, the care banner is its source text with the same no-break space inserted.
    settings().activeSettings.restCalculateEnabled = true;
    main->page.CloseCamera();
    EXPECT_EQ(banner(), QString(kCare).replace("Torvex Senzo", "Torvex\u00A0Senzo"));
    QApplication::removeTranslator(&english);
}

TEST_F(StatusPage, WorkTimeAndItsGauge) {
    // Only the Chinese translation gives different words for the long and the short minute unit,
    // so it is loaded to tell them apart.
    QTranslator chinese;  // tells the long "min" from the short one
    ASSERT_TRUE(chinese.load(QString::fromStdString((senzo::testing::distDir() / "languages" / "zh_CN.qm").string())));
    QApplication::installTranslator(&chinese);
    // Builds the digits' font tag; the size argument carries its own "px;" so anySize can match
    // it.
    const auto number = [](const char* size, int value) {
        return QStringLiteral("<font style = 'font-size:%1font-family:\"Gotham Medium\";'>%2</font>")
            .arg(size)
            .arg(value);
    };
    const auto unit = [](const QString& word) {
        return "<font style = 'font-size:14px;font-weight:bold;font-family:FZLanTingHeiS-R-GB;'>" + word + "</font>";
    };
    const QString hr = QString::fromUtf8("小时 "), shortMin = QString::fromUtf8("分"),
                  longMin = QString::fromUtf8("分钟");
    struct Row {
        int minutes;
        QString text;
        int percent;
    };
    // Under an hour the label shows minutes with the long unit; from 60 minutes it shows hours and
    // minutes with the short unit. Gauge values: 59 and 60 minutes both give 8 %, 599 gives 70,
    // 609 and 610 both give 71, and 1440 gives 100.
    const Row rows[] = {
        {0, number("46px;", 0) + unit(longMin), 0},
        {59, number("46px;", 59) + unit(longMin), 8},
        {60, number("46px;", 1) + unit(hr) + number("46px;", 0) + unit(shortMin), 8},
        {599, number("46px;", 9) + unit(hr) + number("46px;", 59) + unit(shortMin), 70},
        {609, number("46px;", 10) + unit(hr) + number("46px;", 9) + unit(shortMin), 71},
        {610, number("46px;", 10) + unit(hr) + number("46px;", 10) + unit(shortMin), 71},
        {1440, number("46px;", 24) + unit(hr) + number("46px;", 0) + unit(shortMin), 100},
    };
    // The digits shrink from 46 px as far as the gauge's disc needs (a test of the review pictures
    // checks the fit); hours and minutes share one size.
    const auto anySize = [](QString html) {
        return html.replace(QRegularExpression("font-size:\\d+px;font-family"), "font-size:*;font-family");
    };
    auto* gauge = child<TimeBoard>("labelTimeProgress");
    int worked = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.minutes);
        // Work time accumulates, so each row adds only its difference from the last: 0, 59, 1,
        // 539, 10, 1 and 830 minutes.
        main->workTime.addRestoredTime(row.minutes - worked, 0, 0);
        worked = row.minutes;
        main->page.updateWorkTime();
        const QString shown = text("labelTotalWorkTime");
        EXPECT_EQ(anySize(shown), anySize(row.text));
        QStringList sizes;
        // Collects each digit size: one for minutes alone, two once hours appear, and the two must
        // be equal.
        for (auto it = QRegularExpression("font-size:(\\d+)px;font-family").globalMatch(shown); it.hasNext();)
            sizes << it.next().captured(1);
        EXPECT_EQ(sizes.size(), row.minutes >= 60 ? 2 : 1);
        EXPECT_EQ(sizes.front(), sizes.back());
        if (row.minutes < 60) {
            EXPECT_EQ(shown, row.text) << "short times keep the full size";
        }
        EXPECT_EQ(gauge->percent(), row.percent);
    }
    QApplication::removeTranslator(&chinese);

    // With rest off, the label shows a 48 px dash paragraph and the gauge reads 100.
    settings().activeSettings.restCalculateEnabled = false;
    main->page.updateWorkTime();
    EXPECT_EQ(text("labelTotalWorkTime"), "<p style = 'font-family:\"Gotham Medium\";font-size:48px;'>-</p>");
    EXPECT_EQ(gauge->percent(), 100);
    // Hiding the time shows a different dash, a 38 px font tag.
    main->page.UpdateTimeEnableShow(false);
    EXPECT_EQ(text("labelTotalWorkTime"), "<font style = 'font-size:38px;font-family:\"Gotham Medium\";'>-</font>");
    settings().activeSettings.restCalculateEnabled = true;
    main->page.UpdateTimeEnableShow(true);
    // The Chinese translator is gone by now, so the units come back as the source texts "hr " and
    // "min".
    const QString wholeDay = anySize(number("46px;", 24) + unit("hr ") + number("46px;", 0) + unit("min"));
    EXPECT_EQ(anySize(text("labelTotalWorkTime")), wholeDay);

    // A null manager keeps the earlier one.
    main->page.setWorkTimeManager(nullptr);
    main->page.updateWorkTime();
    EXPECT_EQ(anySize(text("labelTotalWorkTime")), wholeDay);
}

// Enabling a tile shows stack page 0; disabling it shows page 1 and hides its good icon. The
// switch does not regrade the tile.
TEST_F(StatusPage, TileSwitchPagesAndOpenButtons) {
    main->updateFrameResult(frameWith(40.0f), true);
    ASSERT_EQ(text("labelDistanceScore"), "Good");
    const std::vector<std::tuple<void (RealTimeStatusWgt::*)(bool), const char*, const char*>> tiles{
        {&RealTimeStatusWgt::UpdateDistanceEnableShow, "stackedWgtDistance", "labelDistanceGood"},
        {&RealTimeStatusWgt::UpdatePostureEnableShow, "stackedWgtPosture", "labelPostureGood"},
        {&RealTimeStatusWgt::UpdateFatigueEnableShow, "stackedWgtFatigue", "labelFatigueGood"},
        {&RealTimeStatusWgt::UpdateAttentionEnableShow, "stackedWgtAttention", "labelAttentionGood"}};
    for (const auto& [slot, stack, icon] : tiles) {
        SCOPED_TRACE(stack);
        (main->page.*slot)(true);
        EXPECT_EQ(child<QStackedWidget>(stack)->currentIndex(), 0);
        child(icon)->show();
        (main->page.*slot)(false);
        EXPECT_EQ(child<QStackedWidget>(stack)->currentIndex(), 1);
        EXPECT_TRUE(child(icon)->isHidden());
        (main->page.*slot)(true);
    }
    EXPECT_EQ(text("labelDistanceScore"), "Good");  // not refreshed by the switch

    // Each tile has two open buttons, and each click asks the main window to enable that feature,
    // so the events arrive in click order.
    for (const char* button : {"btnOpenDistance", "btnOpenDistance2", "btnOpenPosture", "btnOpenPosture2",
                               "btnOpenFatigue", "btnOpenFatigue2", "btnOpenAttention", "btnOpenAttention2"})
        child<QPushButton>(button)->click();
    EXPECT_EQ(main->take(),
              (Events{"enableDistance true", "enableDistance true", "enablePosture true", "enablePosture true",
                      "enableFatigue true", "enableFatigue true", "enableAttention true", "enableAttention true"}));
}

// Adult mode shows the adult figure whatever the stars. Child mode with 0 stars still shows the
// adult figure and no mode marks; 2 stars show the child figure and the first two marks; 3 stars
// show all three.
TEST_F(StatusPage, ModePictures) {
    struct Row {
        bool adult;
        int stars;
        bool adultFigure, childFigure, mode1, mode2, mode3;
    };
    const Row rows[] = {{true, 3, true, false, false, false, false},
                        {false, 0, true, false, false, false, false},
                        {false, 2, false, true, true, true, false},
                        {false, 3, false, true, true, true, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stars);
        settings().adultMode = row.adult;
        settings().studentModelNum = row.stars;
        main->page.slotChangMode();
        EXPECT_EQ(!child("labelAdule")->isHidden(), row.adultFigure);
        EXPECT_EQ(!child("labelStudent")->isHidden(), row.childFigure);
        EXPECT_EQ(!child("label_mode1")->isHidden(), row.mode1);
        EXPECT_EQ(!child("label_mode2")->isHidden(), row.mode2);
        EXPECT_EQ(!child("label_mode3")->isHidden(), row.mode3);
    }
}

// Deleting the page destroys the detail pages it created, but not the monitors it was only given,
// which belong to MainWindowPart.
TEST_F(StatusPage, DestructionDeletesItsOwnWindowsOnly) {
    auto* page = new RealTimeStatusWgt(nullptr, clock);
    page->setDistanceGradeStats(&main->distance);
    page->setPostureGradeStats(&main->posture);
    page->setAttentionMonitor(&main->attention);
    page->setFatigueMonitor(&main->fatigue);
    page->ShowDistanceDetailWgt();
    page->ShowPostureDetailWgt();
    QPointer<QWidget> distance = page->distanceDetailPage();
    QPointer<QWidget> posture = page->postureDetailPage();
    QPointer<QWidget> attention = &main->attention;
    delete page;
    EXPECT_TRUE(distance.isNull());
    EXPECT_TRUE(posture.isNull());
    EXPECT_FALSE(attention.isNull());
    // The statistics still emit after the page is gone, and the test expects nothing to reach the
    // deleted page.
    main->attentionStats.addHeadYaw(0.0f);  // still connected to nothing that is gone
}

// Each way in, a button click or a left press on a tile, hides the main window, blocks it from
// coming forward and shows the detail page at the main window's recorded place.
TEST_F(StatusPage, DetailPagesTakeTheMainWindowsPlace) {
    struct Opening {
        const char* what;
        std::function<void()> open;
        std::function<QWidget*()> page;
    };
    const Opening openings[] = {
        {"distance button", [&] { child<QPushButton>("btnDistanceDetail")->click(); },
         [&] { return main->page.distanceDetailPage(); }},
        {"posture tile", [&] { pressOn(child<QWidget>("widgetPosture"), Qt::LeftButton); },
         [&] { return main->page.postureDetailPage(); }},
        {"fatigue button", [&] { child<QPushButton>("btnFatigueDetail")->click(); }, [&] { return &main->fatigue; }},
        {"attention tile", [&] { pressOn(child<QWidget>("widgetAttention"), Qt::LeftButton); },
         [&] { return &main->attention; }},
    };
    for (const Opening& opening : openings) {
        SCOPED_TRACE(opening.what);
        // The place is recorded again on every opening, so each page is checked against the same
        // point.
        mainWindowPresence().recordPlace(QPoint(300, 200));
        opening.open();
        QWidget* page = opening.page();
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(mainWindowPresence().mayComeForward());
        EXPECT_EQ(main->take(), Events{"showMainWin false"});
        EXPECT_TRUE(page->isVisible());
        EXPECT_EQ(page->pos(), QPoint(300, 200));

        // The back button lets the main window come forward again and asks for it to be shown.
        page->findChild<QPushButton*>("btnBack")->click();
        EXPECT_TRUE(mainWindowPresence().mayComeForward());
        EXPECT_TRUE(page->isHidden());
        EXPECT_EQ(main->take(), Events{"showMainWin true"});

        opening.open();
        EXPECT_EQ(opening.page(), page);  // the same window again
        // Drains the events of the reopening, which this step does not check.
        main->take();
        // Closing hides the page too, but it sends the window to the tray instead of showing the
        // main window.
        page->findChild<QPushButton*>("btnClose")->click();
        EXPECT_TRUE(mainWindowPresence().mayComeForward());
        EXPECT_TRUE(page->isHidden());
        EXPECT_EQ(main->take(), Events{"closeToTray"});
    }
    // Left and right held together open nothing.
    pressOn(child<QWidget>("widgetDistance"), Qt::LeftButton | Qt::RightButton);
    EXPECT_TRUE(main->take().empty());
}

TEST_F(StatusPage, TheStatisticsPagesShowTheLastGradeAndOpenWhereTheyWereDragged) {
    // A present frame gives the last grades: attention Poor and fatigue Exhausted, as the opened
    // pages then show.
    main->updateFrameResult(frameWith(40.0f, 50.0f, 80.0f), true);
    settings().activeSettings.attentionCalculateEnabled = true;
    main->attention.setGradeText(1);  // stale text; opening shows the page's own last grade
    main->page.ShowAttentionDetailWgt();
    EXPECT_EQ(main->attention.findChild<QLabel*>("labelScore")->text(), "Poor");
    main->page.ShowFatigueDetailWgt();
    EXPECT_EQ(main->fatigue.findChild<QLabel*>("labelScore")->text(), "Exhausted");

    QLabel* title = main->fatigue.findChild<QLabel*>("labelTitle");
    // The press at global (500,500) and the move to (540,520) drag the title by (40,20); the page
    // moves and records its new place.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(500, 500), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(540, 520), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(title, &press);
    QApplication::sendEvent(title, &move);
    const QPoint dragged = mainWindowPresence().place();
    EXPECT_EQ(dragged, main->fatigue.pos());
    main->fatigue.findChild<QPushButton*>("btnBack")->click();
    // The distance page opens where the fatigue page was dragged, since the recorded place is
    // shared.
    main->page.ShowDistanceDetailWgt();
    EXPECT_EQ(main->page.distanceDetailPage()->pos(), dragged);
}

// Entering a tile swaps the tile and its detail button to hover images, and leaving restores both.
// Sheets are compared whole, including the object-name selectors.
TEST_F(StatusPage, TilesLightUpUnderTheMouse) {
    const std::pair<const char*, const char*> tiles[] = {{"widgetDistance", "btnDistanceDetail"},
                                                         {"widgetPosture", "btnPostureDetail"},
                                                         {"widgetFatigue", "btnFatigueDetail"},
                                                         {"widgetAttention", "btnAttentionDetail"}};
    for (const auto& [tileName, buttonName] : tiles) {
        QWidget* tile = child<QWidget>(tileName);
        QWidget* button = child<QWidget>(buttonName);
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(tile, &enter);
        EXPECT_EQ(tile->styleSheet(), QStringLiteral("QWidget#%1{border-image:url(:/TorvexSenzo/Resources/Img/"
                                                     "subModleBGHover.png);}")
                                          .arg(tileName));
        EXPECT_EQ(button->styleSheet(), QStringLiteral("QPushButton#%1{border-image:url(:/TorvexSenzo/Resources/Img/"
                                                       "detailBtnHover.png);}")
                                            .arg(buttonName));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(tile, &leave);
        EXPECT_EQ(
            tile->styleSheet(),
            QStringLiteral("QWidget#%1{border-image:url(:/TorvexSenzo/Resources/Img/subModleBG.png);}").arg(tileName));
        EXPECT_EQ(button->styleSheet(), QStringLiteral("QPushButton#%1{border-image:url(:/TorvexSenzo/Resources/Img/"
                                                       "detailBtn.png);}")
                                            .arg(buttonName));
    }
}

}  // namespace
