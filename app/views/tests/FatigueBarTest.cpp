// The timeline chart on the hover records of one paint, a few pixels of a grab and its tool tip.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>

#include "enginetesting/EngineFakes.h"
#include "views/FatigueBar.h"

namespace {

// Builds a HalfHourSlot from its fields in declaration order: the seconds first, then the counts
// from the worst grade (slack) to the best (excellent). The share arrays checked below run the
// other way, best first.
HalfHourSlot slot(int seconds, int slack, int slight, int good, int excellent) {
    return HalfHourSlot{seconds, slack, slight, good, excellent};
}

// Legend words run from best to worst. The three-word list fills share indexes 0, 1 and 3 and
// leaves 2, the slight count, unused; the four-word list fills all four indexes, and kFourColours
// pairs with it index by index.
const QStringList kThreeWords{"Excellent", "Good", "Poor"};
const QStringList kFourWords{"Good", "Fair", "Poor", "Exhausted"};
const QList<QColor> kFourColours{QColor(93, 213, 237), QColor(182, 202, 206), QColor(247, 216, 0),
                                 QColor(255, 130, 50)};

// A chart of the detail pages' size (737 x 151: baseline 101, plot height 71).
class FatigueBarTest : public ::testing::Test {
protected:
    // The x-axis baseline of a 151-pixel-high chart. With a plot height of 71, the plot's top is y
    // 30, which is where a full column's top lands.
    static constexpr int kBaseline = 101;

    // The size is set before show because every area coordinate below comes from it: a 20-pixel
    // left margin and columns 174 wide, so four columns end at x 716.
    void SetUp() override {
        bar.resize(737, 151);
        bar.show();
    }
    // One paint; its image.
    QImage paint() {
        // Only painting fills the areas, so each areas() check has to follow a call to this. The
        // image is kept for pixel reads.
        image = bar.grab().toImage();
        return image;
    }
    void moveTo(QPoint pos) {
        // sendEvent delivers the move synchronously, so the tip and pointer labels are already
        // updated when it returns.
        QMouseEvent move(QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&bar, &move);
    }
    // Indexes not listed keep the values from emptyHalfHourSeries, and the span tests show those
    // values count as no data.
    static HalfHourSeries seriesWith(std::map<int, HalfHourSlot> filled) {
        HalfHourSeries series = emptyHalfHourSeries();
        for (const auto& [index, value] : filled) series[index] = value;
        return series;
    }

    FatigueBar bar;
    QImage image;
};

TEST_F(FatigueBarTest, OneSlotDrawsFourColumnsAndFiveLabels) {
    bar.setLegend(threeGradeColours(), kThreeWords);
    // One slot, with first and last both 5, still gets four columns, and slot 5 sits in the
    // leftmost one.
    bar.setData(seriesWith({{5, slot(1800, 0, 0, 0, 1800)}}), 5, 5, false);
    EXPECT_EQ(bar.columns(), 4);
    EXPECT_TRUE(bar.areas().isEmpty());  // nothing before the paint
    paint();
    ASSERT_EQ(bar.areas().size(), 1);
    // 1800 excellent out of 1800 seconds fills the whole plot: 101 - 71 = 30.
    EXPECT_EQ(bar.areas()[0].topLeft, QPoint(20, kBaseline - 71));
    EXPECT_EQ(bar.areas()[0].bottomRight, QPoint(20 + 174, kBaseline));
    EXPECT_EQ(image.pixelColor(100, 60), QColor(0, 248, 174));             // the best grade's colour
    EXPECT_EQ(image.pixelColor(300, 60), bar.palette().window().color());  // an empty column
    EXPECT_EQ(image.pixelColor(5, kBaseline), QColor(0, 0, 0));            // baseline across the whole width

    // Four columns get five labels, one per column edge. Slot 5 starts at 5 x 30 minutes = 2:30,
    // and hours carry no leading zero.
    const QVector<QPair<int, QString>> labels{{0, "2:30"}, {1, "3:00"}, {2, "3:30"}, {3, "4:00"}, {4, "4:30"}};
    EXPECT_EQ(FatigueBar::axisLabels(5, 4, false), labels);
    // A setData between paints forgets the old areas.
    bar.setData(seriesWith({}), 0, 3, false);
    EXPECT_TRUE(bar.areas().isEmpty());
}

TEST_F(FatigueBarTest, AxisLabels) {
    const QVector<QPair<int, QString>> thirteenHours{{0, "8:00"},  {2, "10:00"},  {4, "12:00"}, {6, "14:00"},
                                                     {8, "16:00"}, {10, "18:00"}, {12, "20:00"}};
    // Thirteen hourly columns label only every other edge: 7 labels from 8:00, the first at index
    // 0.
    EXPECT_EQ(FatigueBar::axisLabels(8, 13, true), thirteenHours);
    const auto twelve = FatigueBar::axisLabels(36, 12, false);
    // Twelve half-hour columns label all 13 edges. Starting at slot 36 (18:00), the last edge is
    // slot 48, which prints as 24:00.
    EXPECT_EQ(twelve.size(), 13);
    EXPECT_EQ(twelve.first().second, "18:00");
    EXPECT_EQ(twelve.last().second, "24:00");  // past the end of the day
    // Slot 19 is 570 minutes after midnight, which prints as 9:30.
    EXPECT_EQ(FatigueBar::axisLabels(19, 4, false)[0].second, "9:30");
}

TEST_F(FatigueBarTest, ColumnsAndToolTipShares) {
    struct Row {
        const char* what;
        HalfHourSlot slot;
        bool fourGrades;
        int top;  // of the highest segment
        std::array<int, 4> share;
    };
    // Each segment's height is 71 pixels times its count over the seconds, truncated, and any
    // nonzero segment is raised to at least 5 pixels. For example, 450 of 1800 gives 17.75, so 17,
    // and four of those stack to 68. In the counts-above-the-seconds row the 4000 counts divide
    // instead: 35 + 17 + 17 = 69. In the never-above row, 70 + 5 + 5 = 80 is held at the plot's
    // top, y 30.
    const Row rows[] = {
        {"all of the worst", slot(1800, 1800, 0, 0, 0), false, kBaseline - 71, {0, 0, 0, 100}},
        {"9 of 1800: 1%, at least 5 px", slot(1800, 0, 0, 0, 9), false, kBaseline - 5, {100, 0, 0, 0}},
        {"counts above the seconds", slot(1800, 1000, 0, 1000, 2000), false, kBaseline - 69, {50, 25, 0, 25}},
        {"one of each: the best takes the rest", slot(1800, 1, 0, 1, 1), false, kBaseline - 15, {34, 33, 0, 33}},
        {"seconds without counts: a line", slot(1800, 0, 0, 0, 0), false, kBaseline, {0, 0, 0, 0}},
        {"four grades", slot(1800, 450, 450, 450, 450), true, kBaseline - 68, {25, 25, 25, 25}},
        // A slight count is no grade of a three-grade metric: neither drawn nor in the tip.
        {"three grades draw no slight", slot(1800, 450, 450, 450, 450), false, kBaseline - 51, {34, 33, 0, 33}},
        // The column draws Fair and Poor raised to 1 %; the tip rounds them, and gives the rest to
        // the largest grade seen, never to the best grade nobody was in.
        {"no best sample shows 0 %", slot(1800, 298, 1, 1, 0), true, kBaseline - 21, {0, 0, 0, 100}},
        {"no best sample, a point left over", slot(1800, 1, 1, 1, 0), true, kBaseline - 15, {0, 34, 33, 33}},
        {"50 / 33.3 / 16.7", slot(1800, 300, 0, 600, 900), false, kBaseline - 69, {50, 33, 0, 17}},
        // 99 % plus two raised to 1 %, each at least 5 px: the stack stops at the plot's top.
        {"never above the plot", slot(1800, 2, 0, 2, 1796), false, 30, {100, 0, 0, 0}},
        {"a count below 0 counts as none", slot(1800, -500, 0, 0, 900), false, kBaseline - 35, {100, 0, 0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        if (row.fourGrades)
            bar.setLegend(kFourColours, kFourWords);
        else
            bar.setLegend(threeGradeColours(), kThreeWords);
        // Slot 21 has counts but zero seconds, so it must yield no area; the size check below
        // confirms only slot 20 is drawn.
        bar.setData(seriesWith({{20, row.slot}, {21, slot(0, 5, 5, 5, 5)}}), 20, 21, false);
        paint();
        ASSERT_EQ(bar.areas().size(), 1);  // a slot without seconds is not drawn
        EXPECT_EQ(bar.areas()[0].topLeft.y(), row.top);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(bar.areas()[0].share[i], row.share[i]) << i;
    }
    // These asserts pin sharePercent as a truncated quotient (5999 / 100 gives 59, 199 / 100 gives
    // 1). A nonzero numerator below the divisor still gives 1, as 900 / 1800 shows, and zero gives
    // 0.
    EXPECT_EQ(FatigueBar::sharePercent(900, 1800), 1);
    EXPECT_EQ(FatigueBar::sharePercent(0, 1800), 0);
    EXPECT_EQ(FatigueBar::sharePercent(199, 100), 1);
    EXPECT_EQ(FatigueBar::sharePercent(5999, 100), 59);
}

TEST_F(FatigueBarTest, ColumnsEndAtTheDaysLastSlot) {
    struct Row {
        const char* what;
        int first, last;
        bool hourly;
        int drawnFirst;
        const char* firstLabel;
    };
    // Columns start at first, but they shift back when four columns would run past the day's last
    // slot, 47, or 23 in hourly mode. Slots 45 to 47 all give a first drawn column of 44 (22:00),
    // and hourly slot 22 gives 20.
    const Row rows[] = {
        {"data at 22:40", 45, 45, false, 44, "22:00"},
        {"data from 23:05", 46, 47, false, 44, "22:00"},
        {"nothing yet at 23:45", 47, 47, false, 44, "22:00"},
        {"four half hours up to midnight", 44, 47, false, 44, "22:00"},
        {"earlier in the day", 20, 20, false, 20, "10:00"},
        {"hours", 22, 23, true, 20, "20:00"},
    };
    bar.setLegend(threeGradeColours(), kThreeWords);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        HalfHourSeries series = emptyHalfHourSeries();
        // Hourly mode reads one entry per hour, so the series is cut to 24 entries.
        if (row.hourly) series.resize(24);
        series[row.last] = slot(1800, 0, 0, 0, 1800);
        bar.setData(series, row.first, row.last, row.hourly);
        EXPECT_EQ(bar.first(), row.drawnFirst);
        EXPECT_EQ(bar.columns(), 4);
        const auto labels = FatigueBar::axisLabels(bar.first(), bar.columns(), row.hourly);
        EXPECT_EQ(labels.first().second, row.firstLabel);
        // Only a window that was shifted back is forced to end at midnight: its last edge is 44 +
        // 4 = 48 half hours, or 20 + 4 hours.
        if (row.drawnFirst != row.first) {
            EXPECT_EQ(labels.last().second, "24:00");
        }
        // The slot with data is drawn in its own column.
        paint();
        ASSERT_EQ(bar.areas().size(), 1);
        // For slot 45 drawn from 44, x is 20 + 1 x 174 = 194.
        EXPECT_EQ(bar.areas()[0].topLeft.x(), 20 + (row.last - row.drawnFirst) * 174);
    }
}

TEST_F(FatigueBarTest, EmptyLegendOrSlotsDrawNothing) {
    // No legend has been set yet, so the data alone draws nothing.
    bar.setData(seriesWith({{3, slot(1800, 1, 1, 1, 1)}}), 3, 3, false);
    paint();
    EXPECT_TRUE(bar.areas().isEmpty());
    bar.setLegend(threeGradeColours(), kThreeWords);
    // With a legend set, a default-constructed series that has no entries also draws nothing.
    bar.setData(HalfHourSeries(), 0, 0, false);
    paint();
    EXPECT_TRUE(bar.areas().isEmpty());
}

TEST_F(FatigueBarTest, ToolTipFollowsTheMouseWithItsPointer) {
    bar.setLegend(threeGradeColours(), kThreeWords);
    // Slots 10 and 13 fill the first and last of the four columns, leaving slots 11 and 12 empty.
    bar.setData(seriesWith({{10, slot(1800, 10, 0, 20, 70)}, {13, slot(1800, 100, 0, 0, 0)}}), 10, 13, false);
    paint();
    ASSERT_EQ(bar.areas().size(), 2);
    QLabel* tip = bar.tipLabel();
    QLabel* pointer = bar.pointerLabel();
    EXPECT_FALSE(tip->isVisible());
    EXPECT_FALSE(pointer->isVisible());

    const FatigueBarArea first = bar.areas()[0];
    // This point is near the baseline inside the first column's stack. The counts 70, 20 and 10 of
    // 1800 are each raised to 5 pixels, so the top is 86 and y 98 hits. The tip lists grades best
    // first, with three spaces between them.
    moveTo(QPoint(first.topLeft.x() + 10, kBaseline - 3));
    ASSERT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->text(), "Excellent: 70%   Good: 20%   Poor: 10%");
    // The tip is centred over the column and held at x 0 or more. Its bottom sits 5 pixels above
    // the column top, held at y 0 or more.
    EXPECT_EQ(tip->x(), std::max(0, (first.topLeft.x() + first.bottomRight.x() - tip->width()) / 2));
    EXPECT_EQ(tip->y(), std::max(0, first.topLeft.y() - tip->height() - 5));
    // A border radius of half the label's height rounds both short ends fully.
    EXPECT_TRUE(tip->styleSheet().contains(QStringLiteral("border-radius:%1px;").arg(tip->height() / 2)));
    EXPECT_GE(tip->width(), tip->fontMetrics().horizontalAdvance(tip->text()) + 15);  // padding fits at once
    ASSERT_TRUE(pointer->isVisible());
    // A 16 x 17 pointer sits centred under the column, with its top touching the tip's bottom.
    EXPECT_EQ(pointer->geometry(),
              QRect((first.topLeft.x() + first.bottomRight.x() - 16) / 2, tip->y() + tip->height(), 16, 17));

    // The last column sits at the right edge: the tip is pushed inside the chart.
    const FatigueBarArea last = bar.areas()[1];
    // Slot 13 holds only the worst grade, so Poor reads 100% and the others 0%.
    moveTo(QPoint(last.bottomRight.x() - 2, kBaseline - 3));
    EXPECT_EQ(tip->text(), "Excellent: 0%   Good: 0%   Poor: 100%");
    EXPECT_LE(tip->x() + tip->width(), bar.width());

    // The right margin and an empty column keep the tip; above a column's top hides it.
    moveTo(QPoint(bar.width() - 5, kBaseline - 3));
    EXPECT_TRUE(tip->isVisible());
    moveTo(QPoint(bar.areas()[0].bottomRight.x() + 10, kBaseline - 3));
    EXPECT_TRUE(tip->isVisible());
    // One pixel above the first column's top, at y 85, is a miss, and it hides both labels.
    moveTo(QPoint(first.topLeft.x() + 10, first.topLeft.y() - 1));
    EXPECT_FALSE(tip->isVisible());
    EXPECT_FALSE(pointer->isVisible());

    moveTo(QPoint(first.topLeft.x() + 10, kBaseline - 3));
    EXPECT_TRUE(tip->isVisible());
    // A Leave event hides the tip and the pointer together.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&bar, &leave);
    EXPECT_FALSE(tip->isVisible());
    EXPECT_FALSE(pointer->isVisible());
}

TEST_F(FatigueBarTest, ToolTipWithFourGrades) {
    bar.setLegend(kFourColours, kFourWords);
    bar.setData(seriesWith({{0, slot(1800, 1, 1, 1, 1)}}), 0, 0, false);
    paint();
    // With four grades the tip puts two spaces after each colon. Four counts of 1 give 25% each
    // and stack to 20 pixels, so y 99 hits.
    moveTo(QPoint(30, kBaseline - 2));
    EXPECT_EQ(bar.tipLabel()->text(), "Good:  25%   Fair:  25%   Poor:  25%   Exhausted:  25%");
}

TEST(DaySlotSpan, FirstAndLastSlotWithData) {
    HalfHourSeries only20 = emptyHalfHourSeries();
    only20[20] = slot(1800, 0, 0, 1, 0);
    // A single good count is enough to make slot 20 non-empty.
    EXPECT_EQ(firstNonEmptySlot(only20), 20);
    EXPECT_EQ(lastNonEmptySlot(only20), 20);
    // With no data, the first-slot search returns the series' last index (47 here), or -1 for a
    // series with no entries. The last-slot search returns 0 in both cases, so first can exceed
    // last.
    EXPECT_EQ(firstNonEmptySlot(emptyHalfHourSeries()), 47);
    EXPECT_EQ(lastNonEmptySlot(emptyHalfHourSeries()), 0);
    EXPECT_EQ(firstNonEmptySlot(HalfHourSeries()), -1);
    EXPECT_EQ(lastNonEmptySlot(HalfHourSeries()), 0);
    HalfHourSeries slightOnly = emptyHalfHourSeries();
    slightOnly[9] = slot(1800, 0, 4, 0, 0);
    // A slight count alone does not make a slot non-empty.
    EXPECT_EQ(firstNonEmptySlot(slightOnly), 47);
}

TEST(DaySlotSpan, HalfHoursUpToTwelveThenHours) {
    const auto filled = [](int from, int to) {
        HalfHourSeries series = emptyHalfHourSeries();
        for (int i = from; i <= to; ++i) series[i] = slot(1800, 1, 0, 1, 1);
        return series;
    };
    struct Row {
        const char* what;
        HalfHourSeries series;
        int current;
        int first, last;
        bool hourly;
    };
    // With no data, the span collapses to the current slot. Up to 12 half hours stay half-hourly;
    // at 13 the timeline switches to hours and halves the indexes, so slots 10 to 22 become hours
    // 5 to 11.
    const Row rows[] = {
        {"nothing at 9:29", emptyHalfHourSeries(), 18, 18, 18, false},
        {"nothing at 9:30", emptyHalfHourSeries(), 19, 19, 19, false},
        {"12 half hours", filled(10, 21), 30, 10, 21, false},
        {"13 half hours", filled(10, 22), 30, 5, 11, true},
        {"the whole day", filled(0, 47), 30, 0, 23, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const DayTimeline timeline = dayTimeline(row.series, row.current);
        EXPECT_EQ(timeline.first, row.first);
        EXPECT_EQ(timeline.last, row.last);
        EXPECT_EQ(timeline.hourly, row.hourly);
        EXPECT_EQ(timeline.series.size(), row.hourly ? 24 : 48);
    }
    // Hour 5 merges slots 10 and 11 by adding their seconds and each count. Hour 11 holds slot 22
    // alone because slot 23 is empty.
    const DayTimeline hours = dayTimeline(filled(10, 22), 30);
    EXPECT_EQ(hours.series[5], slot(3600, 2, 0, 2, 2));
    EXPECT_EQ(hours.series[11], slot(1800, 1, 0, 1, 1));
}

}  // namespace
