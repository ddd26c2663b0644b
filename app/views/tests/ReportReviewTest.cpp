// Pictures of the report area, the day report, the fatigue and PC-use pages and the day grade bar
// in every language for a reviewer (build/review/views/), each chart with a tool tip showing, and
// checks that every text fits.
#include <QVariant>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextDocument>
#include <algorithm>

#include "ReportTestSupport.h"
#include "views/DataStatisticsWgt.h"
#include "views/ChartFont.h"
#include "views/DayReport.h"
#include "views/GradeBar.h"
#include "views/HistogramWgt.h"
#include "views/PastDayFatigueData.h"
#include "views/PastDayFatiguebar.h"
#include "views/PastDayPages.h"
#include "views/PastDayGradeBar.h"
#include "views/PastDaysWgt.h"

namespace {

// A month of varied days: some without any record, some long days, fatigue peaking mostly in the
// early afternoon.
std::map<int, QJsonObject> monthOfDays() {
    std::map<int, QJsonObject> days;
    const int pattern[][3] = {{70, 20, 10}, {40, 40, 20}, {60, 25, 15}, {20, 30, 50}, {55, 35, 10}, {80, 15, 5}};
    for (int back = 1; back <= 30; ++back) {
        if (back % 6 == 0) continue;
        const int* p = pattern[back % 6];
        QJsonObject day = gradedDay(1 + back % 3, 1 + back % 2, 1 + back % 4, back % 2 ? 1 : 4, 0);
        day = merged(day, postureDay(p[0] * 10, p[1] * 10, p[2] * 10 + back * 3, 300 + back * 7, 200 + back * 11,
                                     150 + back * 5));
        day = merged(day, attentionDay(p[1] * 9, p[0] * 9, p[2] * 9));
        day = merged(day, distanceDay(p[0] * 8, p[2] * 8, p[1] * 8, 38 + back % 9));
        day = merged(day, fatigueDay(p[0] * 6, p[1] * 6, p[2] * 4, back % 4 * 9, back % 3 == 0 ? 21 : 28 + back % 4));
        day.insert("workTime", 180 + back * 17 % 420);
        days[back] = day;
    }
    return days;
}

class ReportReview : public ReviewTest {
protected:
    void SetUp() override {
        ReviewTest::SetUp();
        clock.local = QDateTime(QDate(2024, 3, 7), QTime(15, 20, 0));
        writeRecords(monthOfDays());
    }
};

TEST_P(ReportReview, DayReport) {
    TodaySources today(clock);
    DayReport report(nullptr, clock);
    today.handTo(report);

    // Good points and problems: the posture wording from today's stored record.
    std::map<int, QJsonObject> days = monthOfDays();
    days[0] = postureDay(10, 10, 80, 10, 20, 30);
    writeRecords(days);
    today.setGrades(1, 3, 2, 4, 29);
    today.setUseMinutes(190);
    report.showToday();
    save(report, "DayReport_today");

    // Every area at its best.
    today.setGrades(1, 1, 1, 1);
    today.setUseMinutes(7 * 60 + 5);
    report.showToday();
    save(report, "DayReport_today_best");

    // A long day: every area poor, and more use than yesterday.
    today.setGrades(3, 3, 4, 4, 33);
    today.setUseMinutes(9 * 60 + 25);
    report.showToday();
    save(report, "DayReport_today_long");

    ASSERT_TRUE(report.showYesterday());
    save(report, "DayReport_yesterday");

    // The first minute of a day: a few samples graded, no minute of use yet.
    writeRecords({});
    DayReport empty(nullptr, clock);
    TodaySources none(clock);
    none.handTo(empty);
    none.setGrades(1, 1, 1, 1);
    none.setUseMinutes(0);
    empty.showToday();
    save(empty, "DayReport_nodata");
}

// The note of a tired day names the fatigue grade with the word its row shows ("Poor" above
// "...fatigue grade was poor...", never "Moderately tired"), with a peak hour and without one.
TEST_P(ReportReview, TheFatigueNoteNamesTheGradeItsRowShows) {
    TodaySources today(clock);
    DayReport report(nullptr, clock);
    today.handTo(report);
    const struct {
        int grade;
        const char* degree;
    } grades[] = {{3, "Moderate fatigue"}, {4, "Excessive fatigue"}};
    for (const auto& g : grades) {
        today.setGrades(1, 1, g.grade, 1, 33);
        today.setUseMinutes(120);
        report.showToday();
        const QString word = report.findChild<QLabel*>("labelFatigueGrade")->text();
        SCOPED_TRACE(word.toStdString());
        EXPECT_EQ(QCoreApplication::translate("DayReport", g.degree).toLower(), word.toLower());
        QTextDocument summary;
        summary.setHtml(report.findChild<QLabel*>("labelTodayState")->text());
        EXPECT_TRUE(summary.toPlainText().contains(word, Qt::CaseInsensitive)) << summary.toPlainText().toStdString();
    }
}

// Damaged stored values as a user would meet them: a use time of 1e12, a distance average of
// 2147483647, fatigue without a peak half hour. They show as missing, never as data.
// The text check finds a caption of the day report moved off the column of its grade word.
TEST_P(ReportReview, TheTextCheckFindsACaptionMovedOffItsColumn) {
    TodaySources today(clock);
    DayReport report(nullptr, clock);
    today.handTo(report);
    today.setGrades(1, 3, 2, 4, 29);
    today.setUseMinutes(190);
    report.showToday();
    report.show();
    auto* caption = report.findChild<QWidget*>("layoutFatigueCaption");
    ASSERT_NE(caption, nullptr);
    const auto faults = [&] {
        return senzo::testing::textFitFaults(report, senzo::testing::languageOf(language)).join("\n");
    };
    EXPECT_FALSE(faults().contains("column")) << faults().toStdString();
    caption->move(caption->pos() + QPoint(60, 0));
    EXPECT_TRUE(faults().contains("column \"fatigue\": the middles of QLabel labelFatigueGrade and QLabel label_7"))
        << faults().toStdString();
}

TEST_P(ReportReview, DamagedRecords) {
    std::map<int, QJsonObject> days;
    for (int back = 1; back <= 7; ++back) {
        QJsonObject day = merged(gradedDay(1, 2, 3, 2, 0), fatigueDay(40, 10, 30, 0, back % 2 ? -1 : 200));
        day = merged(day, distanceDay(600, 200, 100, back % 3 ? 2147483647 : 48));
        day.insert("workTime", 200 + back * 20);
        days[back] = day;
    }
    days[1].insert("workTime", 1e12);
    writeRecords(days);

    TodaySources today(clock);
    DayReport report(nullptr, clock);
    today.handTo(report);
    ASSERT_TRUE(report.showYesterday());
    save(report, "DayReport_yesterday_damaged");

    PastDayDistanceWgt distance;
    distance.setWeekRecords(lastWeek(), previousWeek());
    distance.selectWeek();
    save(distance, "PastDayDistanceWgt_damaged");

    PastDayFatigueData fatigue;
    fatigue.setWeekRecords(lastWeek(), previousWeek());
    fatigue.selectWeek();
    save(fatigue, "PastDayFatigueData_nopeak");

    PastDaysWgt use;
    use.setWeekRecords(lastWeek(), previousWeek());
    use.selectWeek();
    save(use, "PastDaysWgt_damaged");
}

TEST_P(ReportReview, ReportArea) {
    TodaySources today(clock);
    today.setGrades(1, 2, 2, 1, 28);
    today.setUseMinutes(275);
    DataStatisticsWgt area(nullptr, clock, clock);
    area.setStatisticsSources(&today.distance, &today.posture, &today.fatigue, &today.attention, &today.workTime);
    area.setWeekRecords(lastWeek(), previousWeek());
    area.setMonthRecords(lastMonth());
    area.startSlideshow();
    for (int page = 0; page < DataStatisticsWgt::kPageCount; ++page) {
        SCOPED_TRACE(page);
        QWidget* shown = area.findChild<QStackedWidget*>("stackedWidgetReport")->currentWidget();
        if (page > 0) {
            QPushButton* month = shown->findChild<QPushButton*>("btnPast30Days");
            ASSERT_NE(month, nullptr) << shown->objectName().toStdString();
            month->click();
        }
        save(area, "DataStatisticsWgt_page" + std::to_string(page));
        area.onSlideshowTimeOut();
    }
    area.setYesterdayMode(true);
    save(area, "DataStatisticsWgt_yesterday");
}

TEST_P(ReportReview, FatigueAndUsePages) {
    // The week, then the month, each with the tool tip of one bar.
    const auto review = [this](PastPeriodPage& page, auto* chart, int weekBar, int monthBar) {
        const std::string name = page.objectName().toStdString();
        page.setWeekRecords(lastWeek(), previousWeek());
        page.setMonthRecords(lastMonth());
        page.selectWeek();
        page.show();
        chart->grab();
        moveTo(chart, chart->bars()[weekBar].rect.center());
        save(page, name + "_week");
        page.findChild<QPushButton*>("btnPast30Days")->click();
        chart->grab();
        moveTo(chart, chart->bars()[monthBar].rect.center());
        save(page, name + "_month");
    };
    PastDayFatigueData fatigue;
    review(fatigue, fatigue.findChild<PastDayFatiguebar*>("widgetPieChart"), 1, 0);
    PastDaysWgt use;
    review(use, use.findChild<HistogramWgt*>("widgetHistogram"), 2, 28);
}

// The tip over a day's bar spells a duration as the average in the legend beside it does
// (Chinese once showed "5小时 51分钟" in the legend and "5小时51分钟" in the tip).
TEST_P(ReportReview, TheUsageTipSpellsADurationAsTheLegendDoes) {
    std::map<int, QJsonObject> days;
    for (int back = 1; back <= 7; ++back) days[back] = gradedDay(1, 1, 1, 1, 5 * 60 + 51);
    writeRecords(days);
    PastDaysWgt page;
    page.setWeekRecords(lastWeek(), previousWeek());
    page.selectWeek();
    page.show();
    auto* chart = page.findChild<HistogramWgt*>("widgetHistogram");
    chart->grab();
    moveTo(chart, chart->bars()[3].rect.center());
    QTextDocument tip;
    tip.setHtml(chart->tipLabel()->text());
    EXPECT_TRUE(tip.toPlainText().contains(chart->averageText().trimmed()))
        << tip.toPlainText().toStdString() << " | " << chart->averageText().toStdString();
}

// Every grade word shows whole under the fatigue bars of the 7- and 30-day page, even the longest
// single words the language names grades with, four side by side (an English "Exhausted" was once
// cut to ":xhauste" by the box it was drawn in).
TEST_P(ReportReview, TheLongestGradeWordsShowWholeUnderTheFatigueBars) {
    const std::pair<const char*, const char*> grades[] = {
        {"RealTimeStatusWgt", "Excellent"}, {"RealTimeStatusWgt", "Good"},      {"RealTimeStatusWgt", "Poor"},
        {"RealTimeStatusWgt", "Focus"},     {"RealTimeStatusWgt", "Well"},      {"RealTimeStatusWgt", "Slack"},
        {"RealTimeStatusWgt", "Sober"},     {"RealTimeStatusWgt", "Mild"},      {"RealTimeStatusWgt", "Moderate"},
        {"RealTimeStatusWgt", "Severe"},    {"PastDayFatigueData", "Good"},     {"PastDayFatigueData", "Fair"},
        {"PastDayFatigueData", "Poor"},     {"PastDayFatigueData", "Exhausted"}};
    QStringList words;
    for (const auto& [context, source] : grades) {
        const QString name = QCoreApplication::translate(context, source);
        if (!name.contains(QLatin1Char(' ')) && !words.contains(name)) words << name;
    }
    const QFontMetrics metrics(chartFont(12));
    std::stable_sort(words.begin(), words.end(), [&](const QString& a, const QString& b) {
        return metrics.horizontalAdvance(a) > metrics.horizontalAdvance(b);
    });
    words = words.mid(0, 4);
    ASSERT_EQ(words.size(), 4);
    PastDayFatigueData page;
    auto* chart = page.findChild<PastDayFatiguebar*>("widgetPieChart");
    chart->setData({0.4f, 0.3f, 0.2f, 0.1f}, {Qt::cyan, Qt::gray, Qt::yellow, Qt::red}, words, words);
    page.show();
    SCOPED_TRACE(words.join(" | ").toStdString());
    senzo::testing::expectTextsFit(*chart, language);
}

TEST_P(ReportReview, DayGradeBar) {
    GradeBar bar(nullptr, clock);
    bar.setProperty(senzo::testing::kPicturedPart, true);
    bar.resize(640, 300);
    // A working day of hourly records, 8:00 to 19:00.
    QVector<HalfHourSlot> day(24);
    for (int h = 8; h < 20; ++h) day[h] = gradeSlot(1500 + h * 30, 600 - h * 10, 300 - (h % 4) * 60, 3600);
    bar.setData(day, 8, 19, true);
    bar.show();
    bar.grab();
    moveTo(&bar, QPoint(bar.areas()[6].poor.topLeft.x() + 10, 200));
    save(bar, "GradeBar_range");

    QVector<HalfHourSlot> hour;
    for (int c = 0; c < 6; ++c) hour << gradeSlot(300 - c * 30, 200, 100 + c * 30, 600);
    bar.setData(hour, 0, 0, false);
    bar.grab();
    moveTo(&bar, QPoint(bar.areas()[2].poor.topLeft.x() + 30, 200));
    save(bar, "GradeBar_tenMinutes");
}

INSTANTIATE_TEST_SUITE_P(Languages, ReportReview, ::testing::ValuesIn(senzo::testing::kUiLanguages),
                         senzo::testing::UiLanguageName());

}  // namespace
