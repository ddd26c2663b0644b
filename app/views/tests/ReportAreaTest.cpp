/*
 * Exercises the report area's six stacked pages, which are chosen by buttons, arrows and a
 * slideshow timer, along with the telemetry each choice sends and the switch-status report. The
 * fixture starts telemetry and writes 30 identical past days of records. It then connects today's
 * sources and the week and month records to the area and sets today's grades and minutes.
 * takeEvents() returns the telemetry lines sent since the last call and clears them, so each check
 * sees only its own step.
 */
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

#include "ReportTestSupport.h"
#include "core/FeatureSettings.h"
#include "core/Settings.h"
#include "views/DataStatisticsWgt.h"
#include "views/DayReport.h"
#include "views/HistogramWgt.h"
#include "views/SwitchStatus.h"

namespace {

using Events = std::vector<std::string>;

// The index of each button here equals the page id it selects, as
// PageButtonsSelectTheirPagesInRowOrder traces; EveryPeriodPageGetsTheLists relies on this.
const char* const kButtons[] = {"btnTodayReport",        "btnTimeReport",         "btnPastDayAttentionData",
                                "btnPastDayFatigueData", "btnPastDayPostureData", "btnPastDayDistanceData"};

class ReportAreaTest : public ReportTest {
protected:
    // Grades 1, 2, 4, 4 with 190 minutes show Excellent, Good, Exhausted and Poor on the day
    // report and 3 hours 10 minutes of work time, as EachSourceReachesItsOwnDayReportLabel checks.
    void SetUp() override {
        ReportTest::SetUp();
        startTelemetry();
        std::map<int, QJsonObject> days;
        for (int back = 1; back <= 30; ++back)
            days[back] = merged(merged(attentionDay(80, 10, 10), fatigueDay(60, 30, 10, 0, 29)),
                                merged(distanceDay(70, 20, 10, 42), postureDay(50, 30, 20, 10, 20, 30)));
        writeRecords(days);
        area.setStatisticsSources(&today.distance, &today.posture, &today.fatigue, &today.attention, &today.workTime);
        area.setWeekRecords(lastWeek(), previousWeek());
        area.setMonthRecords(lastMonth());
        today.setGrades(1, 2, 4, 4);
        today.setUseMinutes(190);
    }

    QPushButton* button(const char* name) const { return area.findChild<QPushButton*>(name); }
    QStackedWidget* stack() const { return area.findChild<QStackedWidget*>("stackedWidgetReport"); }
    QString shown() const { return stack()->currentWidget()->objectName(); }
    QString dayReportText(const char* name) const { return area.dayReport()->findChild<QLabel*>(name)->text(); }
    bool weekChecked(QWidget* page) const { return page->findChild<QPushButton*>("btnPast7Days")->isChecked(); }
    void send(QEvent::Type type) {
        QEvent event(type);
        QApplication::sendEvent(&area, &event);
    }

    // Declared before area, so today's sources exist when the area is built and outlive it when it
    // is destroyed.
    TodaySources today{clock};
    DataStatisticsWgt area{nullptr, clock, clock};
};

// As built, the area shows the day report with its button checked. Sizes and geometry are checked
// to the pixel, the slideshow is not running, and nothing has been sent.
TEST_F(ReportAreaTest, BuiltOnTheDayReport) {
    EXPECT_EQ(stack()->currentIndex(), 0);
    EXPECT_TRUE(button("btnTodayReport")->isChecked());
    EXPECT_EQ(area.currentPageId(), 0);
    EXPECT_EQ(area.size(), QSize(884, 491));
    ASSERT_EQ(stack()->count(), 6);
    EXPECT_EQ(stack()->widget(0)->objectName(), "pageDayReport");
    EXPECT_EQ(stack()->widget(1)->objectName(), "pageWorkTimeReport");
    EXPECT_EQ(button("btnTodayReport")->size(), QSize(14, 15));
    EXPECT_EQ(button("btnTimeReport")->text(), "1");
    EXPECT_EQ(button("btnPastDayPostureData")->size(), QSize(20, 20));
    EXPECT_EQ(button("btnPastDayDistanceData")->size(), QSize(21, 21));
    EXPECT_EQ(button("btnLeftPage")->geometry(), QRect(51, 210, 11, 19));
    EXPECT_EQ(button("btnRightPage")->geometry(), QRect(821, 210, 11, 19));
    EXPECT_FALSE(area.slideshowTimer()->isActive());
    EXPECT_EQ(takeEvents(), Events{});
}

TEST_F(ReportAreaTest, PageButtonsSelectTheirPagesInRowOrder) {
    // The fifth button carries the posture name and shows the distance page, the sixth the reverse.
    const std::pair<const char*, const char*> rows[] = {
        {"btnTimeReport", "pageWorkTimeReport"},          {"btnPastDayAttentionData", "pagePastDayAttention"},
        {"btnPastDayFatigueData", "pagePastDayFatigue"},  {"btnPastDayPostureData", "pagePastDayDistance"},
        {"btnPastDayDistanceData", "pagePastDayPosture"}, {"btnTodayReport", "pageDayReport"}};
    // The id steps 1 to 6, where 6 % 6 wraps to 0 for the day report. After that click the counter
    // is 7, so the week check is skipped for the day report, which has no week button.
    int id = 1;
    for (const auto& [name, page] : rows) {
        SCOPED_TRACE(name);
        button(name)->click();
        EXPECT_EQ(shown(), page);
        EXPECT_EQ(area.currentPageId(), id++ % 6);
        if (id <= 6) {
            EXPECT_TRUE(weekChecked(stack()->currentWidget()));
        }
    }
}

// The first switch away from the day report sends its viewing time, here 42 s, before the page
// switch; later switches send only the page.
TEST_F(ReportAreaTest, PageSelectionReportsPagesAndTheDayReportViewingTime) {
    button("btnTimeReport")->click();
    EXPECT_EQ(takeEvents(), Events{"Switch Clicked PageWorkTimeReport=On"});

    button("btnTodayReport")->click();
    EXPECT_EQ(takeEvents(), Events{"Switch Clicked PageDayReport=On"});
    EXPECT_EQ(dayReportText("labReport"), "Today's Health Report");
    EXPECT_EQ(dayReportText("labelFatigueGrade"), "Exhausted");

    const std::pair<const char*, const char*> rows[] = {{"btnPastDayAttentionData", "PageAttentionReport"},
                                                        {"btnPastDayFatigueData", "PageFatigueReport"},
                                                        {"btnPastDayPostureData", "PageDistanceReport"},
                                                        {"btnPastDayDistanceData", "PagePostureReport"}};
    clock.advanceSeconds(42);
    bool first = true;
    for (const auto& [name, key] : rows) {
        SCOPED_TRACE(name);
        button(name)->click();
        Events expected;
        if (first) expected.push_back("ComboBox Changed OpenDayReportTime=42");
        expected.push_back(std::string("Switch Clicked ") + key + "=On");
        EXPECT_EQ(takeEvents(), expected);
        first = false;
    }

    // A button losing its check changes nothing.
    area.UpdateReportStackPage(2, false);
    EXPECT_EQ(stack()->currentIndex(), 5);
    EXPECT_EQ(area.currentPageId(), 5);

    // The shown page's own button: nothing changes, nothing is sent.
    QWidget* posture = stack()->currentWidget();
    posture->findChild<QPushButton*>("btnPast30Days")->click();
    button("btnPastDayDistanceData")->click();
    EXPECT_EQ(stack()->currentWidget(), posture);
    EXPECT_FALSE(weekChecked(posture));
    EXPECT_EQ(takeEvents(), Events{});
}

TEST_F(ReportAreaTest, ViewingTimeIsMeasuredOnTheProgramClock) {
    button("btnTimeReport")->click();
    // Viewing from 23:59:50 to 00:00:10 on the program clock counts 20 s across midnight; the
    // second report finds no measurement running and sends nothing.
    clock.local = QDateTime(clock.local.date(), QTime(23, 59, 50));
    button("btnTodayReport")->click();
    clock.advanceSeconds(20);  // past midnight
    area.reportDayReportTime();
    area.reportDayReportTime();  // no longer measuring
    EXPECT_EQ(takeEvents(), (Events{"Switch Clicked PageWorkTimeReport=On", "Switch Clicked PageDayReport=On",
                                    "ComboBox Changed OpenDayReportTime=20"}));

    // Back from the posture guide while the report is not shown: measured all the same.
    area.startDayReportTime();
    clock.advanceMs(999);
    area.reportDayReportTime();
    EXPECT_EQ(takeEvents(), (Events{"Switch Clicked PageDayReport=On", "ComboBox Changed OpenDayReportTime=0"}));
}

// Starting with the day report already checked selects page 0 once, and the timer repeats every
// kSlideshowMs.
TEST_F(ReportAreaTest, OpeningTheTabStartsTheSlideshowOnAFreshDayReport) {
    // With the day-report button checked (as built): page 0 once.
    area.startSlideshow();
    EXPECT_TRUE(area.slideshowTimer()->isActive());
    EXPECT_EQ(area.slideshowTimer()->interval(), DataStatisticsWgt::kSlideshowMs);
    EXPECT_FALSE(area.slideshowTimer()->isSingleShot());
    EXPECT_EQ(takeEvents(), Events{"Switch Clicked PageDayReport=On"});

    // The first step leaves the day report that the opening started to measure.
    clock.advanceMs(DataStatisticsWgt::kSlideshowMs - 1);
    EXPECT_EQ(shown(), "pageDayReport");
    clock.advanceMs(1);
    EXPECT_EQ(shown(), "pageWorkTimeReport");
    EXPECT_EQ(takeEvents(), Events{"ComboBox Changed OpenDayReportTime=5"});

    // Pages reached by the slideshow send nothing, page 0 included, round after round.
    for (int step = 0; step < 12; ++step) {
        clock.advanceMs(DataStatisticsWgt::kSlideshowMs);
        EXPECT_EQ(stack()->currentIndex(), (step + 2) % 6);
    }
    EXPECT_EQ(takeEvents(), Events{});

    // Opened again while the timer still runs: no viewing time starts.
    area.startSlideshow();
    clock.advanceMs(DataStatisticsWgt::kSlideshowMs);
    EXPECT_EQ(takeEvents(), Events{});
}

// With another page checked, opening the tab selects page 0 twice, and both selections are sent.
TEST_F(ReportAreaTest, OpeningTheTabWithAnotherPageCheckedSelectsPageZeroTwice) {
    button("btnPastDayFatigueData")->click();
    takeEvents();
    writeRecords({{1, QJsonObject{{"workTime", 100}}}});
    area.startSlideshow();
    EXPECT_EQ(shown(), "pageDayReport");
    EXPECT_EQ(takeEvents(), (Events{"Switch Clicked PageDayReport=On", "Switch Clicked PageDayReport=On"}));
}

// Leave starts the 5000 ms timer even when it was not running; Enter stops it.
TEST_F(ReportAreaTest, PointerInsideStopsTheSlideshowAndLeavingStartsIt) {
    send(QEvent::Leave);  // also when it was not running
    EXPECT_TRUE(area.slideshowTimer()->isActive());
    EXPECT_EQ(area.slideshowTimer()->interval(), 5000);
    send(QEvent::Enter);
    EXPECT_FALSE(area.slideshowTimer()->isActive());

    // Pages the user clicks while the pointer is inside are reported.
    button("btnPastDayAttentionData")->click();
    EXPECT_EQ(takeEvents(), Events{"Switch Clicked PageAttentionReport=On"});
}

// From page 5 the right arrow wraps to 0, and from 0 the left arrow wraps to 5.
TEST_F(ReportAreaTest, ArrowsWrapAround) {
    button("btnPastDayDistanceData")->click();
    button("btnRightPage")->click();
    EXPECT_EQ(area.currentPageId(), 0);
    EXPECT_EQ(shown(), "pageDayReport");
    button("btnLeftPage")->click();
    EXPECT_EQ(area.currentPageId(), 5);
    EXPECT_EQ(shown(), "pagePastDayPosture");
    button("btnLeftPage")->click();
    EXPECT_EQ(shown(), "pagePastDayDistance");
}

TEST_F(ReportAreaTest, YesterdayModeShowsYesterdaysReportAlone) {
    // Yesterday's stored grades 3, 1, 1, 1 with 300 minutes show distance Poor on the day report.
    writeRecords({{1, gradedDay(3, 1, 1, 1, 300)}});
    button("btnPastDayFatigueData")->click();
    area.setYesterdayMode(true);
    area.startSlideshow();
    EXPECT_EQ(shown(), "pageDayReport");
    EXPECT_EQ(dayReportText("labReport"), "Yesterday's health report");
    EXPECT_EQ(dayReportText("labelDistanceGrade"), "Poor");
    // In yesterday mode the page buttons are hidden while the arrows stay visible.
    for (const char* name : kButtons) EXPECT_FALSE(button(name)->isVisibleTo(&area)) << name;
    EXPECT_TRUE(button("btnLeftPage")->isVisibleTo(&area));

    // Arrows, slideshow and clicks move the page id, not the page.
    const int before = area.currentPageId();
    button("btnRightPage")->click();
    area.onSlideshowTimeOut();
    button("btnTimeReport")->click();
    // The id ends two steps past where it began, yet the day report of yesterday stays shown.
    EXPECT_EQ(area.currentPageId(), (before + 2) % 6);
    EXPECT_EQ(shown(), "pageDayReport");
    EXPECT_EQ(dayReportText("labReport"), "Yesterday's health report");

    // Leaving yesterday mode brings the buttons back, and a new start shows today's report.
    area.setYesterdayMode(false);
    for (const char* name : kButtons) EXPECT_TRUE(button(name)->isVisibleTo(&area)) << name;
    area.startSlideshow();
    EXPECT_EQ(dayReportText("labReport"), "Today's Health Report");
}

TEST_F(ReportAreaTest, YesterdayReportIsOnlyThereWithStoredGrades) {
    // A day with only a work time gives no yesterday report; a day with grades does, and posture 2
    // reads Good.
    writeRecords({{1, QJsonObject{{"workTime", 300}}}});
    EXPECT_FALSE(area.showYesterdayReport());
    writeRecords({{1, gradedDay(2, 2, 2, 2, 300)}});
    EXPECT_TRUE(area.showYesterdayReport());
    EXPECT_EQ(dayReportText("labelPostureGrade"), "Good");
}

TEST_F(ReportAreaTest, EachSourceReachesItsOwnDayReportLabel) {
    button("btnTimeReport")->click();
    button("btnTodayReport")->click();
    EXPECT_EQ(dayReportText("labelDistanceGrade"), "Excellent");
    EXPECT_EQ(dayReportText("labelPostureGrade"), "Good");
    EXPECT_EQ(dayReportText("labelFatigueGrade"), "Exhausted");
    EXPECT_EQ(dayReportText("labelAttentionGrade"), "Poor");
    // The markup for 190 minutes holds " 10" with a leading space for the minutes and "3" for the
    // hours.
    EXPECT_TRUE(dayReportText("labelTotalWorkTime").contains("'> 10</font>"));
    EXPECT_TRUE(dayReportText("labelTotalWorkTime").contains("'>3</font>"));
}

TEST_F(ReportAreaTest, EveryPeriodPageGetsTheLists) {
    // Ids 1 to 5 are the period pages, reached through kButtons in id order.
    for (int id = 1; id < 6; ++id) {
        SCOPED_TRACE(kButtons[id]);
        button(kButtons[id])->click();
        QWidget* page = stack()->currentWidget();
        if (id == 1) {
            auto* histogram = page->findChild<HistogramWgt*>("widgetHistogram");
            // grab() paints the histogram so its bars are computed; the week shows 7 bars and 30
            // days show 30.
            histogram->grab();
            EXPECT_EQ(histogram->bars().size(), 7);
            page->findChild<QPushButton*>("btnPast30Days")->click();
            histogram->grab();
            EXPECT_EQ(histogram->bars().size(), 30);
        } else {
            EXPECT_NE(page->findChild<QLabel*>("labState")->text(), "良好");
        }
    }
}

// One case: the mode, the five switches of that mode's stored profile, and the telemetry lines
// expected from them.
struct SwitchCase {
    bool adult;
    bool rest, distance, posture, attention, fatigue;
    Events expected;
};

class SwitchStatusTest : public ReportTest, public ::testing::WithParamInterface<SwitchCase> {};

// The report names the stored profile of the current mode, not the active set, which is switched
// all off. The other profile gets the opposite of the rest value for its first three switches, so
// a report that read the wrong profile would differ.
TEST_P(SwitchStatusTest, ReportsTheStoredProfileOfTheCurrentMode) {
    const SwitchCase& c = GetParam();
    startTelemetry();
    settings().adultSettings = FeatureSettings::adultDefaults();
    settings().childSettings = FeatureSettings::childDefaults();
    FeatureSettings& profile = c.adult ? settings().adultSettings : settings().childSettings;
    FeatureSettings& other = c.adult ? settings().childSettings : settings().adultSettings;
    profile.restCalculateEnabled = c.rest;
    profile.distanceCalculateEnabled = c.distance;
    profile.postureCalculateEnabled = c.posture;
    profile.attentionCalculateEnabled = c.attention;
    profile.fatigueCalculateEnabled = c.fatigue;
    other.restCalculateEnabled = other.distanceCalculateEnabled = other.postureCalculateEnabled = !c.rest;
    // A snooze switches the active set off; the report still names the profile's switches.
    settings().activeSettings = profile;
    settings().activeSettings.restCalculateEnabled = settings().activeSettings.distanceCalculateEnabled = false;
    settings().activeSettings.postureCalculateEnabled = settings().activeSettings.attentionCalculateEnabled = false;
    settings().activeSettings.fatigueCalculateEnabled = false;
    settings().adultMode = c.adult;

    reportSwitchStatus();
    EXPECT_EQ(takeEvents(), c.expected);

    // With experience improvement off, nothing is sent at all.
    settings().experienceImproveEnabled = false;
    reportSwitchStatus();
    EXPECT_EQ(takeEvents(), Events{});
}

// Two adult and two child cases, each pair a switch pattern and its mirror, named Adult0, Adult1,
// Child2 and Child3.
INSTANTIATE_TEST_SUITE_P(
    Modes, SwitchStatusTest,
    ::testing::Values(SwitchCase{true,
                                 true,
                                 false,
                                 true,
                                 false,
                                 true,
                                 {"Switch Status RestRemind_Adult=On", "Switch Status DistanceRemind_Adult=Off",
                                  "Switch Status PostureRemind_Adult=On", "Switch Status AttentionRemind_Adult=Off",
                                  "Switch Status FatigueRemind_Adult=On"}},
                      SwitchCase{true,
                                 false,
                                 true,
                                 false,
                                 true,
                                 false,
                                 {"Switch Status RestRemind_Adult=Off", "Switch Status DistanceRemind_Adult=On",
                                  "Switch Status PostureRemind_Adult=Off", "Switch Status AttentionRemind_Adult=On",
                                  "Switch Status FatigueRemind_Adult=Off"}},
                      SwitchCase{false,
                                 true,
                                 true,
                                 false,
                                 false,
                                 true,
                                 {"Switch Status RestRemind_Child=On", "Switch Status DistanceRemind_Child=On",
                                  "Switch Status PostureRemind_Child=Off", "Switch Status AttentionRemind_Child=Off",
                                  "Switch Status FatigueRemind_Child=On"}},
                      SwitchCase{false,
                                 false,
                                 false,
                                 true,
                                 true,
                                 false,
                                 {"Switch Status RestRemind_Child=Off", "Switch Status DistanceRemind_Child=Off",
                                  "Switch Status PostureRemind_Child=On", "Switch Status AttentionRemind_Child=On",
                                  "Switch Status FatigueRemind_Child=Off"}}),
    [](const auto& info) { return std::string(info.param.adult ? "Adult" : "Child") + std::to_string(info.index); });

}  // namespace
