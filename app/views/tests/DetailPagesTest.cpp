// The attention and fatigue statistics as pages, and the distance and posture detail pages.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QWindow>

#include "core/StartupValues.h"
#include "core/Settings.h"
#include "engine/TodayRecordFile.h"
#include "testing/TestPaths.h"
#include "views/DistanceDetailWgt.h"
#include "views/FatigueBar.h"
#include "views/PostureDetailWgt.h"
#include "views/QtQuestionMark.h"
#include "ViewsTestSupport.h"
#include "widgets/MainWindowPresence.h"

namespace {

// Finds a label by object name anywhere below the page.
QString textOf(const QWidget& page, const char* name) { return page.findChild<QLabel*>(name)->text(); }

class DetailPages : public ViewsTest {
protected:
    // Every statistics object and page in a test shares this fake clock, so tests set the time of
    // day through clock.local.
    FakeClock clock;
};

TEST_F(DetailPages, AttentionGradesEverySampleAndReportsBeforeTheTextsChange) {
    AttentionStatistics statistics(clock);
    AttentionRealTimeMonitor monitor(statistics, clock);
    EXPECT_EQ(textOf(monitor, "labelScore"), "-");
    EXPECT_EQ(textOf(monitor, "labelInfo"), "");
    // Each pair holds the reported grade and the page's word at the moment of the signal, which
    // shows whether the signal comes before the page updates its texts.
    std::vector<std::pair<int, QString>> reports;  // grade, page word at the signal
    QObject::connect(&monitor, &AttentionRealTimeMonitor::sigScoreNum,
                     [&](RealTimeGrade grade) { reports.emplace_back(grade, textOf(monitor, "labelScore")); });
    statistics.addHeadYaw(45.0f);
    statistics.addHeadYaw(0.0f);
    statistics.addHeadYaw(0.0f);
    statistics.addHeadYaw(0.0f);
    // Each report sees the previous sample's word. One away sample of one gives 4 while the page
    // still shows "-". As the three straight samples follow, the grades run 4, 4, 2, 1 while the
    // word trails one sample behind.
    const std::vector<std::pair<int, QString>> expected{{4, "-"}, {4, "Poor"}, {2, "Poor"}, {1, "Good"}};
    EXPECT_EQ(reports, expected);
    EXPECT_EQ(statistics.currentGrade(), 1);
    // After the last sample, the word and advice catch up with grade 1.
    EXPECT_EQ(textOf(monitor, "labelScore"), "Excellent");
    EXPECT_EQ(textOf(monitor, "labelInfo"), "Very focused on your task! Keep it up.");
}

TEST_F(DetailPages, AttentionOffCountsNothingAndTheWindowSurvives) {
    AttentionStatistics statistics(clock);
    AttentionRealTimeMonitor monitor(statistics, clock);
    int reports = 0;
    QObject::connect(&monitor, &AttentionRealTimeMonitor::sigScoreNum, [&] { ++reports; });
    for (int i = 0; i < 5; ++i) statistics.addHeadYaw(45.0f);
    ASSERT_EQ(reports, 5);
    // With the switch off, a sample is neither reported nor added to the window.
    settings().activeSettings.attentionCalculateEnabled = false;
    statistics.addHeadYaw(0.0f);
    EXPECT_EQ(reports, 5);
    EXPECT_EQ(statistics.windowSize(), 5);
    EXPECT_EQ(textOf(monitor, "labelScore"), "Poor");  // as it was until the page is opened again
    // With attention off, any grade shows "-" and no advice; grade 4 reads Poor when the switch is
    // on.
    monitor.setGradeText(4);
    EXPECT_EQ(textOf(monitor, "labelScore"), "-");
    EXPECT_EQ(textOf(monitor, "labelInfo"), "");

    // Neither a new day nor the switch coming back empties the window: five away of six is Slack.
    statistics.resetDay();
    settings().activeSettings.attentionCalculateEnabled = true;
    statistics.addHeadYaw(0.0f);
    EXPECT_EQ(statistics.currentGrade(), 4);
}

TEST_F(DetailPages, GradeTextsOfBothStatisticsPages) {
    AttentionStatistics attentionStats(clock);
    AttentionRealTimeMonitor attention(attentionStats, clock);
    FatigueStatistics fatigueStats(clock);
    FatigueRealTimeMonitor fatigue(fatigueStats, clock);
    EXPECT_EQ(textOf(fatigue, "labelScore"), "-");
    EXPECT_EQ(textOf(fatigue, "labelInfo"), " ");
    // Grade 3 has no attention word, like 0; each row sets the texts and reads both labels.
    const std::vector<std::tuple<int, QString, QString>> attentionRows{
        {1, "Excellent", "Very focused on your task! Keep it up."},
        {2, "Good", "Keep your focus on your task. Keep it up."},
        {3, "-", ""},
        {4, "Poor", "Please concentrate on your task and stay focused."},
        {0, "-", ""}};
    for (const auto& [grade, word, advice] : attentionRows) {
        attention.setGradeText(grade);
        EXPECT_EQ(textOf(attention, "labelScore"), word) << grade;
        EXPECT_EQ(textOf(attention, "labelInfo"), advice) << grade;
    }
    // The out-of-range fatigue levels 0 and 5 read "-" with single-space advice, the same as the
    // page's starting texts.
    const std::vector<std::tuple<int, QString, QString>> fatigueRows{
        {1, "Good", "Energetic and alert! Keep it up."},
        {2, "Fair", "You look a little tired. Please get up and move around."},
        {3, "Poor", "You look weary. Please take a break."},
        {4, "Exhausted", "You look exhausted. Please take a break and rest."},
        {0, "-", " "},
        {5, "-", " "}};
    for (const auto& [level, word, advice] : fatigueRows) {
        fatigue.setLevelTexts(level);
        EXPECT_EQ(textOf(fatigue, "labelScore"), word) << level;
        EXPECT_EQ(textOf(fatigue, "labelInfo"), advice) << level;
    }
    // With fatigue off, even the valid level 2 reads "-".
    settings().activeSettings.fatigueCalculateEnabled = false;
    fatigue.setLevelTexts(2);
    EXPECT_EQ(textOf(fatigue, "labelScore"), "-");
    EXPECT_EQ(textOf(fatigue, "labelInfo"), " ");
}

// The four detail pages draw their grade word alike: one size, one weight (the attention page once
// drew its word bold beside the fatigue page's regular one).
TEST_F(DetailPages, GradeWordsLookAlikeOnEveryPage) {
    FourDetailPages p(clock);
    for (const QWidget* page :
         std::initializer_list<const QWidget*>{&p.attention, &p.fatigue, &p.distance, &p.posture}) {
        auto* word = page->findChild<QLabel*>("labelScore");
        // Style sheets take effect on polish, so this makes font() report the size and weight the
        // page sets.
        word->ensurePolished();
        EXPECT_EQ(word->font().pixelSize(), 40) << page->objectName().toStdString();
        EXPECT_EQ(word->font().weight(), QFont::Normal) << page->objectName().toStdString();
    }
}

TEST_F(DetailPages, ChartsShowTodayAndFollowSamplesOnlyWhileVisible) {
    // 9:29 falls in half hour 18, counted from midnight as 9 × 2.
    clock.local.setTime(QTime(9, 29, 0));
    AttentionStatistics attentionStats(clock);
    AttentionRealTimeMonitor attention(attentionStats, clock);
    FatigueStatistics fatigueStats(clock);
    FatigueRealTimeMonitor fatigue(fatigueStats, clock);
    auto* attentionBar = attention.findChild<FatigueBar*>("widgetAttentionBar");
    auto* fatigueBar = fatigue.findChild<FatigueBar*>("widgetFatigueBar");
    attention.showPage();
    fatigue.showDetail();
    EXPECT_EQ(attentionBar->first(), 18);  // nothing yet: the current half hour
    EXPECT_EQ(fatigueBar->first(), 18);

    HalfHourSeries series = emptyHalfHourSeries();
    // Slot 8 is 4:00-4:30; fatigue's chart starts there, while attention's stays at the current
    // half hour.
    series[8] = HalfHourSlot{1800, 0, 4, 0, 0};  // fatigue sees slight counts, attention does not
    attentionStats.setHalfHourSlots(series);
    fatigueStats.setHalfHourSlots(series);
    EXPECT_EQ(attentionBar->first(), 18);
    EXPECT_EQ(fatigueBar->first(), 8);
    // A 47-entry series is expected to be ignored: the stored slots stay as set just before.
    fatigueStats.setHalfHourSlots(HalfHourSeries(47));
    EXPECT_EQ(fatigueStats.halfHourSlots(), series);

    attention.hide();
    // 9:31 is half hour 19.
    clock.local.setTime(QTime(9, 31, 0));
    attentionStats.addHeadYaw(0.0f);
    EXPECT_EQ(attentionBar->first(), 18);  // hidden: not redrawn
    attention.showPage();
    // Showing the page again redraws the chart from the current half hour and today's slots.
    EXPECT_EQ(attentionBar->first(), 19);
    EXPECT_EQ(attentionBar->slotData(), attentionStats.halfHourSlots());
}

// Today's slot file with a half hour of 2,147,483,647 samples, restored as at start-up: that half
// hour is no column; the sound one beside it is drawn with its own shares.
TEST_F(DetailPages, AHalfHourDamagedInTheSlotFileIsNoColumn) {
    // 11:40 is half hour 23, past both half hours stored below.
    clock.local.setTime(QTime(11, 40, 0));
    const QString folder = QString::fromStdString(senzo::testing::makeTempDir("slots").string());
    TodayRecordFile file(folder);
    QFile out(file.path());
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // Writes today's day key with a Fatigue object of two half hours. Hour10 lands in half hour 20
    // and Hour10_30 in 21, as the checks below show.
    out.write(TodayRecordFile::dayKey(clock.today()).prepend("{\"").toUtf8() +
              R"(": {"Fatigue": {"Hour10": {"ExcellentCount": 2147483647},
                     "Hour10_30": {"ExcellentCount": 300, "GoodCount": 200, "SlackCount": 100}}}})");
    out.close();
    FatigueStatistics fatigueStats(clock);
    DistanceGradeStats distance(clock);
    PostureGradeStats posture(clock, clock);
    AttentionStatistics attention(clock);
    // Read into the four statistics as at start-up; the read is expected to succeed despite the
    // damaged half hour.
    ASSERT_TRUE(file.read(clock.today(), distance, posture, fatigueStats, attention));

    FatigueRealTimeMonitor fatigue(fatigueStats, clock);
    auto* bar = fatigue.findChild<FatigueBar*>("widgetFatigueBar");
    fatigue.showDetail();
    // grab renders the bar once off screen before its areas are read.
    bar->grab();
    // Half hour 20 comes back empty rather than holding the huge count.
    EXPECT_EQ(fatigueStats.halfHourSlots()[20], HalfHourSlot{});
    EXPECT_EQ(bar->first(), 21);  // the chart starts at the sound half hour
    ASSERT_FALSE(bar->areas().isEmpty());
    const FatigueBarArea& column = bar->areas()[0];
    EXPECT_EQ(column.topLeft.x(), 20);
    // 300 + 200 + 100 = 600 samples: 300/600 is 50, 200/600 is 33 and 100/600 rounds to 17; the
    // third share has no count.
    EXPECT_EQ(std::vector<int>(column.share, column.share + 4), (std::vector<int>{50, 33, 0, 17}));
}

TEST_F(DetailPages, BackAndCloseHideThePageAndLetTheMainWindowBack) {
    AttentionStatistics attentionStats(clock);
    AttentionRealTimeMonitor attention(attentionStats, clock);
    FatigueStatistics fatigueStats(clock);
    FatigueRealTimeMonitor fatigue(fatigueStats, clock);
    // All four signals are connected anew on each turn and all dropped at its end, so the events
    // come only from the page clicked in this turn.
    for (DetailPage* page : std::vector<DetailPage*>{&attention, &fatigue}) {
        Events events;
        QObject::connect(&attention, &AttentionRealTimeMonitor::sigBackFromAttentionWgt, [&] {
            events.push_back(std::string("back, allowed ") + (mainWindowPresence().mayComeForward() ? "yes" : "no"));
        });
        QObject::connect(&fatigue, &FatigueRealTimeMonitor::sigBackFromFatigueWgt, [&] {
            events.push_back(std::string("back, allowed ") + (mainWindowPresence().mayComeForward() ? "yes" : "no"));
        });
        QObject::connect(&attention, &AttentionRealTimeMonitor::sigAttentionWgtClosed, [&] {
            events.push_back(std::string("closed, hidden ") + (attention.isHidden() ? "yes" : "no"));
        });
        QObject::connect(&fatigue, &FatigueRealTimeMonitor::sigFatigueWgtClosed, [&] {
            events.push_back(std::string("closed, hidden ") + (fatigue.isHidden() ? "yes" : "no"));
        });
        page->show();
        // holdBack keeps the main window back, so each click's effect on mayComeForward can be
        // seen.
        mainWindowPresence().holdBack();
        page->findChild<QPushButton*>("btnBack")->click();
        EXPECT_TRUE(page->isHidden());
        EXPECT_TRUE(mainWindowPresence().mayComeForward());
        page->show();
        mainWindowPresence().holdBack();
        page->findChild<QPushButton*>("btnClose")->click();
        EXPECT_TRUE(page->isHidden());
        EXPECT_TRUE(mainWindowPresence().mayComeForward());
        // Back is signalled while the main window is still held back; close is signalled once the
        // page is hidden.
        EXPECT_EQ(events, (Events{"back, allowed no", "closed, hidden yes"}));
        QObject::disconnect(&attention, nullptr, nullptr, nullptr);
        QObject::disconnect(&fatigue, nullptr, nullptr, nullptr);
    }
    // Checked on the attention page only: a frameless dialog with a minimize hint and a
    // translucent background.
    const Qt::WindowFlags flags = attention.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_TRUE(attention.testAttribute(Qt::WA_TranslucentBackground));
}

TEST_F(DetailPages, AWindowSystemCloseIsTheCloseButton) {
    FourDetailPages pages(clock);
    AttentionRealTimeMonitor& attention = pages.attention;
    FatigueRealTimeMonitor& fatigue = pages.fatigue;
    DistanceDetailWgt& distance = pages.distance;
    PostureDetailWgt& posture = pages.posture;
    struct Row {
        DetailPage* page;
        int closed = 0, back = 0;
    };
    // One row per page, counting its close and back signals.
    Row rows[] = {{&attention}, {&fatigue}, {&distance}, {&posture}};
    QObject::connect(&attention, &AttentionRealTimeMonitor::sigAttentionWgtClosed, [&] { ++rows[0].closed; });
    QObject::connect(&attention, &AttentionRealTimeMonitor::sigBackFromAttentionWgt, [&] { ++rows[0].back; });
    QObject::connect(&fatigue, &FatigueRealTimeMonitor::sigFatigueWgtClosed, [&] { ++rows[1].closed; });
    QObject::connect(&fatigue, &FatigueRealTimeMonitor::sigBackFromFatigueWgt, [&] { ++rows[1].back; });
    QObject::connect(&distance, &DistanceDetailWgt::sigDistanceWgtClosed, [&] { ++rows[2].closed; });
    QObject::connect(&distance, &DistanceDetailWgt::sigBackFromDistanceWgt, [&] { ++rows[2].back; });
    QObject::connect(&posture, &PostureDetailWgt::sigPostureWgtClosed, [&] { ++rows[3].closed; });
    QObject::connect(&posture, &PostureDetailWgt::sigBackFromPostureWgt, [&] { ++rows[3].back; });
    for (Row& row : rows) {
        SCOPED_TRACE(row.page->metaObject()->className());
        row.page->show();
        mainWindowPresence().holdBack();
        QCloseEvent close;  // Alt+F4: delivered to the native window, so spontaneous
        QApplication::sendEvent(row.page->windowHandle(), &close);
        // A system close hides the page, lets the main window forward and emits the close signal
        // once, never the back signal.
        EXPECT_TRUE(row.page->isHidden());
        EXPECT_TRUE(mainWindowPresence().mayComeForward());
        EXPECT_EQ(row.closed, 1);
        EXPECT_EQ(row.back, 0);

        // The program's own close passes without the close path.
        row.page->show();
        mainWindowPresence().holdBack();
        // close() from code hides the page but neither lets the main window forward nor emits the
        // close signal.
        row.page->close();
        EXPECT_TRUE(row.page->isHidden());
        EXPECT_FALSE(mainWindowPresence().mayComeForward());
        EXPECT_EQ(row.closed, 1);
    }
}

TEST_F(DetailPages, DraggingTheTitleRemembersThePlace) {
    DistanceGradeStats statistics(clock);
    DistanceDetailWgt page(&statistics, nullptr, clock);
    page.showPage();
    // A page first shown is placed at 120,90.
    ASSERT_EQ(page.pos(), QPoint(120, 90));
    QLabel* title = page.findChild<QLabel*>("labelTitle");
    // Press at global 200,200 and move to 260,230: a drag of 60 by 30, so 120,90 becomes 180,120.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(200, 200), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(260, 230), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(260, 230), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(title, &press);
    QApplication::sendEvent(title, &move);
    QApplication::sendEvent(title, &release);
    EXPECT_EQ(page.pos(), QPoint(180, 120));
    // The new place is also kept by mainWindowPresence.
    EXPECT_EQ(mainWindowPresence().place(), QPoint(180, 120));
}

TEST_F(DetailPages, DistanceAndPosturePagesReadTheirStatistics) {
    DistanceGradeStats distance(clock);
    PostureGradeStats posture(clock, clock);
    DistanceDetailWgt distancePage(&distance, nullptr, clock);
    PostureDetailWgt posturePage(&posture, nullptr, clock);

    struct Row {
        float cm;
        QString word, advice;
    };
    // 30 cm reads Poor, 40 Good and 50 Excellent.
    const Row rows[] = {{30.0f, "Poor", "You are too close. Please move farther from the screen."},
                        {40.0f, "Good", "Adequate viewing distance. Keep it up."},
                        {50.0f, "Excellent", "Great viewing distance! Keep it up."}};
    int minute = 0;
    for (const Row& row : rows) {
        clock.local.setTime(QTime(10, ++minute, 0));  // each sample folds what came before
        distance.addSample(row.cm);
        distancePage.showPage();
        EXPECT_EQ(textOf(distancePage, "labelScore"), row.word);
        EXPECT_EQ(textOf(distancePage, "labelInfo"), row.advice);
    }
    EXPECT_TRUE(distancePage.isVisible());
    // resetTexts leaves "- " on the word and blank advice: two spaces for distance, one for
    // posture.
    distancePage.resetTexts();
    EXPECT_EQ(textOf(distancePage, "labelScore"), "- ");
    EXPECT_EQ(textOf(distancePage, "labelInfo"), "  ");

    posture.addSample(0, 0, false);
    posturePage.showPage();
    // This single posture sample is expected to read Excellent.
    EXPECT_EQ(textOf(posturePage, "labelScore"), "Excellent");
    EXPECT_EQ(textOf(posturePage, "labelInfo"), "Great sitting posture! Keep it up.");
    posturePage.resetTexts();
    EXPECT_EQ(textOf(posturePage, "labelScore"), "- ");
    EXPECT_EQ(textOf(posturePage, "labelInfo"), " ");

    // Switched off: no grade, but the chart still shows what was collected.
    settings().activeSettings.distanceCalculateEnabled = false;
    // 16:29 is half hour 32, but the chart starts at 20, the 10:00 half hour where the distance
    // samples were taken.
    clock.local.setTime(QTime(16, 29, 0));
    distancePage.showPage();
    EXPECT_EQ(textOf(distancePage, "labelScore"), "- ");
    EXPECT_EQ(textOf(distancePage, "labelInfo"), "");
    auto* bar = distancePage.findChild<FatigueBar*>("widgetBar");
    EXPECT_EQ(bar->first(), 20);
    EXPECT_EQ(bar->slotData(), distance.halfHourSlots());

    DistanceGradeStats empty(clock);
    DistanceDetailWgt emptyPage(&empty, nullptr, clock);
    emptyPage.showPage();
    // With no samples the chart starts at the current half hour: 32 at 16:29, then 33 from 16:30
    // once refreshChart runs.
    EXPECT_EQ(emptyPage.findChild<FatigueBar*>("widgetBar")->first(), 32);
    clock.local.setTime(QTime(16, 30, 0));
    emptyPage.refreshChart();
    EXPECT_EQ(emptyPage.findChild<FatigueBar*>("widgetBar")->first(), 33);
}

TEST_F(DetailPages, TheJapaneseInterfaceMovesTheFirstBubble) {
    DistanceGradeStats distance(clock);
    PostureGradeStats posture(clock, clock);
    // Pages built under index 0 and under index 3 are compared side by side; each keeps the layout
    // of the index it was built with.
    gLanguageIndex = 0;
    DistanceDetailWgt distanceOther(&distance, nullptr, clock);
    PostureDetailWgt postureOther(&posture, nullptr, clock);
    gLanguageIndex = 3;
    DistanceDetailWgt distanceJapanese(&distance, nullptr, clock);
    PostureDetailWgt postureJapanese(&posture, nullptr, clock);

    const QLabel* before = distanceOther.findChild<QLabel*>("labelPicDistance");
    const QLabel* after = distanceJapanese.findChild<QLabel*>("labelPicDistance");
    EXPECT_EQ(after->size(), QSize(170, 50));
    // The distance bubble becomes 170 × 50 and sits 20 px higher; the posture label is 90 wide and
    // also 20 px higher.
    EXPECT_EQ(after->pos(), before->pos() - QPoint(0, 20));
    const QLabel* postureBefore = postureOther.findChild<QLabel*>("labelPosture");
    const QLabel* postureAfter = postureJapanese.findChild<QLabel*>("labelPosture");
    EXPECT_EQ(postureAfter->width(), 90);
    EXPECT_EQ(postureAfter->pos(), postureBefore->pos() - QPoint(0, 20));
}

TEST_F(DetailPages, QuestionMarkIsAWindowOfItsOwn) {
    QWidget parent;
    QtQuestionMark mark(&parent);
    // Though given a parent, the mark has no parent widget, so it is a window of its own.
    EXPECT_EQ(mark.parentWidget(), nullptr);
    EXPECT_TRUE(mark.hasScaledContents());
    // Scaled contents with a 42 × 42 pixmap.
    EXPECT_EQ(mark.pixmap(Qt::ReturnByValue).size(), QSize(42, 42));
}

}  // namespace
