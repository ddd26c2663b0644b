/*
 * Checks GradeBar, a grade chart drawn on a 640 x 300 widget whose time labels follow an injected
 * FakeClock set to 14:25. Each test calls setData and then grab, which fills areas() and
 * timeLabels(); moveTo drives the hover tip. The last setData argument selects range mode, with
 * one column per listed slot, over the fixed six-column mode labelled across the clock's current
 * hour.
 */
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include "ReportTestSupport.h"
#include "core/StartupValues.h"
#include "views/GradeBar.h"

namespace {

// Keeps only the label texts and drops their positions.
QStringList labelTexts(const GradeBar& bar) {
    QStringList texts;
    for (const auto& label : bar.timeLabels()) texts << label.second;
    return texts;
}

class DayGradeBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Index 0 selects the language whose texts the label and tip checks expect.
        gLanguageIndex = 0;
        clock.local = QDateTime(QDate(2024, 3, 7), QTime(14, 25, 0));
        bar.resize(640, 300);  // plot 220 high from y 30 to the baseline at 250; columns of 100 for 6
        bar.show();
    }
    FakeClock clock;
    // clock is declared before bar, so it is constructed first, and bar is built holding it.
    GradeBar bar{nullptr, clock};
};

TEST_F(DayGradeBarTest, TenMinuteModeLabelsTheCurrentHour) {
    EXPECT_EQ(bar.columns(), 6);
    // In this mode the range arguments 3 and 9 are not used: the six columns run from 0 to 6 over
    // the clock's hour, 14:00 to 15:00.
    bar.setData(QVector<HalfHourSlot>(6, gradeSlot(600, 0, 0, 600)), 3, 9, false);
    EXPECT_EQ(bar.first(), 0);
    EXPECT_EQ(bar.last(), 6);
    EXPECT_EQ(bar.columns(), 6);
    bar.grab();
    EXPECT_EQ(labelTexts(bar), (QStringList{"14:00", "14:10", "14:20", "14:30", "14:40", "14:50", "15:00"}));
    EXPECT_EQ(bar.areas().size(), 6);
}

TEST_F(DayGradeBarTest, SegmentsStackFromTheBaseline) {
    // A full slot of excellent samples fills the plot; a sliver is drawn 5 pixels high.
    bar.setData({gradeSlot(1800, 0, 0), gradeSlot(1000, 780, 20), gradeSlot(0, 0, 0, 0)}, 0, 2, true);
    // Three slots give three columns of 200 pixels each. The mixed slot's 1000, 780 and 20 scale
    // to 220 x n / 1800, truncated, giving 122, 95 and 2; the percents truncate too, to 55, 43 and
    // 1.
    bar.grab();
    ASSERT_EQ(bar.areas().size(), 2);  // the empty slot draws nothing
    const GradeBarArea& full = bar.areas()[0];
    EXPECT_EQ(full.excellent.topLeft, QPoint(20, 30));
    EXPECT_EQ(full.excellent.bottomRight, QPoint(220, 250));
    EXPECT_EQ(full.excellent.percent, 100);
    EXPECT_EQ(full.good.percent, 0);
    EXPECT_EQ(full.poor.topLeft.y(), 30);

    const GradeBarArea& mixed = bar.areas()[1];
    EXPECT_EQ(mixed.excellent.topLeft.y(), 250 - 122);
    EXPECT_EQ(mixed.good.topLeft.y(), 250 - 122 - 95);
    EXPECT_EQ(mixed.poor.topLeft.y(), 250 - 122 - 95 - 5);  // 220 x 20 / 1800 = 2, raised to 5
    EXPECT_EQ(mixed.poor.percent, 1);

    moveTo(&bar, QPoint(100, 200));
    ASSERT_TRUE(bar.tipLabel()->isVisible());
    // The tip texts here put one space between grades.
    EXPECT_EQ(bar.tipLabel()->text(), "Excellent: 100% Good: 0% Poor: 0%");
    moveTo(&bar, QPoint(300, 200));
    EXPECT_EQ(bar.tipLabel()->text(), "Excellent: 55% Good: 43% Poor: 1%");
    // Above the stack in the same column: hidden.
    moveTo(&bar, QPoint(300, 20));
    EXPECT_FALSE(bar.tipLabel()->isVisible());
}

TEST_F(DayGradeBarTest, RangeModeThinsItsLabelsFromThirteenColumns) {
    const QVector<HalfHourSlot> day(48, gradeSlot(10, 10, 10));
    bar.setData(day, 8, 19, true);  // 12 columns: every label
    bar.grab();
    EXPECT_EQ(bar.timeLabels().size(), 13);
    EXPECT_EQ(labelTexts(bar).first(), "8:00");
    bar.setData(day, 8, 20, true);  // 13 columns: every other one
    bar.grab();
    EXPECT_EQ(labelTexts(bar), (QStringList{"8:00", "10:00", "12:00", "14:00", "16:00", "18:00", "20:00"}));
}

TEST_F(DayGradeBarTest, ColumnsBeyondTheListAreEmpty) {
    // Slots 40 to 52 make 13 columns, but the list stops at 47, so only eight columns have areas.
    bar.setData(QVector<HalfHourSlot>(48, gradeSlot(10, 0, 0)), 40, 52, true);
    bar.grab();
    EXPECT_EQ(bar.columns(), 13);
    EXPECT_EQ(bar.areas().size(), 8);  // slots 40 to 47

    // A 0 to 0 range in six-column mode still gives six columns, and both listed slots are drawn.
    bar.setData({gradeSlot(5, 5, 0, 600), gradeSlot(0, 5, 5, 600)}, 0, 0, false);
    bar.grab();
    EXPECT_EQ(bar.columns(), 6);
    EXPECT_EQ(bar.areas().size(), 2);
}

}  // namespace
