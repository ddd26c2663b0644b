/*
 * Checks HistogramWgt, a chart of minutes of use per day, and PastDaysWgt, the page that feeds it
 * a week or a month of records. setData takes day labels, minutes per day and an average. A grab
 * then fills painted() with the vertical range, the grid labels, the scale and which decorations
 * were drawn, and fills bars() with each day's rectangle and minutes. Hover checks go through
 * moveTo; the page tests use the ReportTest fixture and its helpers to store records and show a
 * week.
 */
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "ReportTestSupport.h"
#include "core/StartupValues.h"
#include "views/HistogramWgt.h"
#include "views/PastDaysWgt.h"

namespace {

// Gives labels 3/1, 3/2 and so on, one per day.
QStringList dayLabels(int days) {
    QStringList labels;
    for (int i = 0; i < days; ++i) labels << QString("3/%1").arg(i + 1);
    return labels;
}

class HistogramTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Index 0 selects the language whose tip texts the checks spell out.
        gLanguageIndex = 0;
        histogram.show();
    }
    // Grabbing paints the widget, so painted() and bars() describe this data by the time it
    // returns.
    const HistogramWgt::Painted& show(const QList<int>& minutes, int average = 0) {
        histogram.setData(dayLabels(minutes.size()), minutes, average);
        histogram.grab();
        return histogram.painted();
    }
    HistogramWgt histogram;  // 500 x 570 as built
};

TEST_F(HistogramTest, RangeIsRaisedToWholeThreeHourSteps) {
    struct Case {
        int largest;
        int yMax;
        QStringList grid;
    };
    // The range rounds the largest day up to a multiple of 180 minutes, three hours, and the four
    // grid labels step by a third of it, in hours. For example, 200 becomes 360, labelled 0 to 6,
    // while 541 becomes 720. An all-zero week falls back to 540.
    const Case cases[] = {{200, 360, {"0", "2", "4", "6"}},
                          {540, 540, {"0", "3", "6", "9"}},
                          {541, 720, {"0", "4", "8", "12"}},
                          {0, 540, {"0", "3", "6", "9"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.largest);
        // Every case passes an average of 100.
        const auto& painted = show({0, c.largest, 0, c.largest / 2, 0, 0, 0}, 100);
        EXPECT_EQ(painted.yMax, c.yMax);
        EXPECT_EQ(painted.gridLabels, c.grid);
        // Days all 0: the range is the default and no average line is drawn; the legend still is.
        EXPECT_EQ(painted.averageLine, c.largest != 0);
        EXPECT_TRUE(painted.legend);
    }
    // With all days at 0 and an average of 0, neither the average line nor the legend is drawn.
    const auto& none = show({0, 0, 0, 0, 0, 0, 0}, 0);
    EXPECT_FALSE(none.averageLine);
    EXPECT_FALSE(none.legend);
    // A negative average drops the legend even when there is data.
    EXPECT_FALSE(show({30, 60, 90, 0, 0, 0, 0}, -5).legend);
}

TEST_F(HistogramTest, WeekGeometry) {
    const auto& painted = show({450, 0, 90, 0, 0, 0, 300});
    // The scale is the largest day over the range: 450 / 540.
    EXPECT_FLOAT_EQ(painted.scale, 450.0f / 540.0f);
    ASSERT_EQ(histogram.bars().size(), 7);
    // Plot left 35, plot width 430, columns of 61, bars of 23, baseline 530.
    EXPECT_EQ(histogram.bars()[0].rect, QRect(54, 530 - 375, 23, 375));
    // Each bar is centred in its column: the column's left edge, plus 30 (half the column), minus
    // 11 (half the 23-pixel bar). For day 6 that is 35 + 366 + 30 - 11 = 420.
    EXPECT_EQ(histogram.bars()[6].rect.x(), 35 + 6 * 61 + 30 - 11);
    EXPECT_EQ(histogram.bars()[1].rect.height(), 0);
    EXPECT_EQ(painted.labelledDays, (QList<int>{0, 1, 2, 3, 4, 5, 6}));
}

TEST_F(HistogramTest, DayBelowZeroHasNoBar) {
    // A damaged day below 0 has no bar, none running down from the axis over the day labels.
    show({-30, 120, 0, 0, 0, 0, 0});
    // The bar is held at zero height on the baseline, and the stored minutes are held at 0 too.
    EXPECT_EQ(histogram.bars()[0].rect, QRect(54, 530, 23, 0));
    EXPECT_EQ(histogram.bars()[0].minutes, 0);
    const QImage image = histogram.grab().toImage();
    // Below the axis, from y 531 to 569, no pixel in the bar's column may have the checked colour.
    for (int y = 531; y < 570; ++y) EXPECT_NE(image.pixelColor(55, y), QColor(75, 209, 235)) << y;
}

TEST_F(HistogramTest, MonthLabelsEveryWeekFromTheSecondDay) {
    QList<int> minutes;
    for (int i = 0; i < 30; ++i) minutes << 100 + i;
    const auto& painted = show(minutes, 110);
    // Thirty days give bars 10 pixels wide, and labels fall on every seventh day starting from
    // index 1.
    EXPECT_EQ(histogram.bars()[0].rect.width(), 10);
    EXPECT_EQ(painted.labelledDays, (QList<int>{1, 8, 15, 22, 29}));
    EXPECT_TRUE(painted.averageLine);
}

TEST_F(HistogramTest, ToolTipNamesTheDayAndItsDuration) {
    show({59, 120, 75, 45, 0, 0, 0});
    // Durations under an hour print minutes only. From an hour up they print whole hours, then
    // minutes, keeping 0 minutes: 120 gives 2hr0min.
    const std::pair<int, const char*> cases[] = {{0, "59min"}, {1, "2hr0min"}, {2, "1hr15min"}, {3, "45min"}};
    for (const auto& [day, duration] : cases) {
        SCOPED_TRACE(duration);
        const QRect bar = histogram.bars()[day].rect;
        moveTo(&histogram, bar.center());
        ASSERT_TRUE(histogram.tipLabel()->isVisible());
        EXPECT_EQ(histogram.tipLabel()->text(),
                  QString("<p style='line-height:20px;'>3/%1 <br/>Duration: %2</p>").arg(day + 1).arg(duration));
    }
    // A day without use has no bar to hover; leaving keeps the tip until the next miss.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&histogram, &leave);
    EXPECT_TRUE(histogram.tipLabel()->isVisible());
    // y 529 is one pixel above the baseline in day 4's column, where the zero bar leaves nothing
    // to hit.
    moveTo(&histogram, QPoint(histogram.bars()[4].rect.center().x(), 529));
    EXPECT_FALSE(histogram.tipLabel()->isVisible());
}

TEST_F(HistogramTest, ToolTipKeptInsideHorizontallyOnly) {
    // The chart is narrowed to 200 pixels so that the tips over both end bars would overflow
    // without clamping.
    histogram.resize(200, 570);
    show({500, 10, 10, 10, 10, 10, 500});
    const QLabel* tip = histogram.tipLabel();
    const QRect first = histogram.bars()[0].rect;
    moveTo(&histogram, first.center());
    // Over the first bar, the tip is held at x 0.
    EXPECT_EQ(tip->x(), 0);
    EXPECT_EQ(tip->y(), first.y() - tip->height() - 5);  // not clamped

    const QRect last = histogram.bars()[6].rect;
    moveTo(&histogram, last.center());
    // Over the last bar, the tip's right edge is held at the widget's width of 200.
    EXPECT_EQ(tip->x(), 200 - tip->width());
}

class PastDaysTest : public ReportTest {
protected:
    // The histogram is found by object name, so the page must keep that name.
    HistogramWgt* histogram() const { return page.findChild<HistogramWgt*>("widgetHistogram"); }
    // A stored day that carries only its minutes of use under workTime.
    static QJsonObject use(int minutes) { return QJsonObject{{"workTime", minutes}}; }

    PastDaysWgt page;
};

TEST_F(PastDaysTest, AverageOverTheDaysWithUse) {
    struct Case {
        std::map<int, QJsonObject> days;
        int average;
        const char* text;
    };
    // Spelled as the tips spell a bar's time (the source texts join hours and minutes as written).
    const Case cases[] = {{{{1, use(95)}}, 95, "1hr35min"},
                          {{{1, use(59)}, {2, use(0)}}, 59, "59min"},
                          {{{1, use(60)}}, 60, "1hr0min"},
                          {{{1, use(100)}, {2, use(101)}, {3, use(100)}}, 100, "1hr40min"}};
    // The average divides only by days with use. For example, 59 and 0 give 59, and 100, 101 and
    // 100 give 301 / 3, truncated to 100. The week always holds 7 entries.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        showWeek(page, c.days);
        EXPECT_EQ(histogram()->average(), c.average);
        EXPECT_EQ(histogram()->averageText(), c.text);
        EXPECT_EQ(histogram()->minutes().size(), 7);
    }
    // The page keeps these three labels hidden.
    for (const char* hidden : {"labelAverageWorkTime", "labelTimeTag", "labelTimeIncreased"})
        EXPECT_FALSE(page.findChild<QLabel*>(hidden)->isVisibleTo(&page)) << hidden;
}

TEST_F(PastDaysTest, WeekWithoutUseDrawsEmptyDays) {
    showWeek(page, {{2, use(0)}});
    EXPECT_EQ(histogram()->minutes(), (QList<int>{0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(histogram()->average(), 0);
    QStringList labels;
    // Labels run from seven days ago up to yesterday, in month/day form without leading zeros.
    for (int back = 7; back >= 1; --back) labels << clock.today().addDays(-back).toString("M/d");
    EXPECT_EQ(histogram()->labels(), labels);
}

TEST_F(PastDaysTest, ShowsOnlyAtAPeriodToggle) {
    showWeek(page, {{1, use(120)}});
    // New lists (a date change) show nothing until the period changes.
    writeRecords({{1, use(300)}});
    // While the week is already selected, new records do not repaint it, so the last day keeps
    // 120.
    page.setWeekRecords(lastWeek(), previousWeek());
    page.selectWeek();
    EXPECT_EQ(histogram()->minutes().last(), 120);
    page.setMonthRecords(lastMonth());
    // Clicking the 30-day button loads the month list, whose last day is 300.
    page.findChild<QPushButton*>("btnPast30Days")->click();
    EXPECT_EQ(histogram()->minutes().size(), 30);
    EXPECT_EQ(histogram()->minutes().last(), 300);

    // An empty list changes nothing.
    page.setWeekRecords({}, {});
    page.selectWeek();
    EXPECT_EQ(histogram()->minutes().size(), 30);
}

// Language index 5 widens both switch buttons to 90 pixels and moves them left; the default page
// keeps 75 pixels at x 533.
TEST_F(PastDaysTest, SpanishWidensTheSwitch) {
    gLanguageIndex = 5;
    PastDaysWgt spanish;
    EXPECT_EQ(spanish.findChild<QPushButton*>("btnPast7Days")->geometry(), QRect(505, 28, 90, 30));
    EXPECT_EQ(spanish.findChild<QPushButton*>("btnPast30Days")->geometry(), QRect(594, 28, 90, 30));
    EXPECT_EQ(page.findChild<QPushButton*>("btnPast7Days")->geometry(), QRect(533, 28, 75, 30));
}

}  // namespace
