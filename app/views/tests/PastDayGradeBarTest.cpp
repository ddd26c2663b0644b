#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <cmath>
#include <type_traits>
#include <vector>
#include <gtest/gtest.h>

#include "core/StartupValues.h"
#include "views/ChartFont.h"
#include "views/PastDayGradeBar.h"

namespace {

const QList<QColor> kColours = {QColor(0, 248, 174), QColor(93, 213, 237), QColor(255, 130, 50)};
const QStringList kLabels = {"Excellent", "Good", "Poor"};

class GradeBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        gLanguageIndex = 0;
        chart.resize(275, 289);  // the report pages' size
    }
    // One paint, as the pages' charts get before anyone points at them.
    void show(const QList<float>& shares, const QStringList& labels = kLabels) {
        QList<QColor> colours = kColours;
        while (colours.size() < labels.size()) colours.append(Qt::gray);
        chart.setData(shares, colours.mid(0, labels.size()), labels);
        chart.grab();
    }
    // Moves the pointer to (x, y) and returns the tool tip, empty when it is hidden.
    QString pointAt(int x, int y) {
        QMouseEvent move(QEvent::MouseMove, QPointF(x, y), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&chart, &move);
        return chart.tipLabel()->isHidden() ? QString() : chart.tipLabel()->text();
    }
    // The pointer 60 px from the hover centre in the direction of `degrees` (counter-clockwise
    // from three o'clock).
    QString pointAtAngle(double degrees) {
        const double radians = degrees * 3.14159265358979 / 180.0;
        return pointAt(chart.width() / 2 + static_cast<int>(std::lround(60 * std::cos(radians))),
                       100 - static_cast<int>(std::lround(60 * std::sin(radians))));
    }

    PastDayGradeBar chart;
};

TEST_F(GradeBarTest, PercentsAndAngles) {
    const struct {
        QList<float> shares;
        QList<int> percents;
        QList<int> angles;
        QList<int> drawn;
    } cases[] = {
        {{0.5f, 0.3f, 0.2f}, {50, 30, 20}, {90, 270, 378, 450}, {0, 1, 2}},
        {{0.75f, 0.25f}, {75, 25}, {90, 360, 450}, {0, 1}},
        // Nothing after the first: the first slice is the whole circle, the others are skipped.
        {{1.0f, 0.0f, 0.0f}, {100, 0, 0}, {90, 450, 450, 450}, {0}},
        // 0.53 × 100 is 52.99999 in single precision, still 53 %; its slice spans 191 degrees
        // (190.8), the boundaries at the running totals' nearest degree.
        {{0.0f, 0.53f, 0.2f}, {27, 53, 20}, {90, 187, 378, 450}, {0, 1, 2}},
        // Shares rounded up one by one add up to 101 %: the first slice is empty and the largest
        // gives back the excess, so the labels add up to 100.
        {{0.0f, 0.34f, 0.67f}, {0, 34, 66}, {90, 90, 212, 450}, {1, 2}},
        {{0.0f, 0.33f, 0.33f}, {34, 33, 33}, {90, 212, 331, 450}, {0, 1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(
            std::vector<std::decay_t<decltype(c.shares[0])>>(c.shares.begin(), c.shares.end())));
        show(c.shares, kLabels.mid(0, c.shares.size()));
        EXPECT_EQ(chart.percents(), c.percents);
        EXPECT_EQ(chart.angles(), c.angles);
        EXPECT_EQ(chart.drawnSlices(), c.drawn);
    }
}

TEST_F(GradeBarTest, EmptyFirstSliceLosesItsBoundaryToTheLastSlice) {
    show({0.0f, 0.34f, 0.67f});
    // The empty first slice is the twelve o'clock boundary, where the last slice ends and wins.
    EXPECT_EQ(pointAt(chart.width() / 2, 50), "Poor: 66%");
    EXPECT_EQ(pointAtAngle(150), "Good: 34%");
    EXPECT_EQ(pointAtAngle(300), "Poor: 66%");
    EXPECT_EQ(pointAtAngle(60), "Poor: 66%");
}

TEST_F(GradeBarTest, LegendIsCentredUnderThePie) {
    show({0.5f, 0.3f, 0.2f});
    const QList<PastDayGradeBar::LegendEntry> legend = chart.legend();
    ASSERT_EQ(legend.size(), 3);
    const QFontMetrics metrics(chartFont(13));
    for (int k = 0; k < legend.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(legend[k].swatch.size(), QSize(10, 10));
        EXPECT_EQ(legend[k].swatch.y(), 247);  // 36 px under the pie's 201 px square at y 10
        EXPECT_EQ(legend[k].text.x(), legend[k].swatch.x() + 16);
        EXPECT_EQ(legend[k].text.width(), metrics.horizontalAdvance(kLabels[k] + " "));
        EXPECT_EQ(legend[k].text.height(), metrics.height());
        EXPECT_EQ(legend[k].text.y(), 247 - (metrics.height() - 10) / 2 - 1);  // centred on the swatch
        if (k > 0) {
            EXPECT_EQ(legend[k].swatch.x(), legend[k - 1].text.x() + legend[k - 1].text.width() + 10);
        }
    }
    // The row is centred as entries of text width + 10 with 16 px between them.
    int row = 0;
    for (const auto& entry : legend) row += entry.text.width() + 10;
    row += (legend.size() - 1) * 16;
    EXPECT_EQ(legend.first().swatch.x(), (chart.width() - row) / 2);
}

TEST_F(GradeBarTest, PointerPicksTheSliceUnderIt) {
    show({0.5f, 0.3f, 0.2f});
    const int w = chart.width();
    const struct {
        int x, y;
        const char* tip;
    } cases[] = {
        {w / 2 - 50, 100, "Excellent: 50%"},  // nine o'clock
        {w / 2 + 30, 130, "Good: 30%"},       // lower right, 315°
        {w / 2 + 30, 70, "Poor: 20%"},        // upper right, 45°: the slice across three o'clock
        {w / 2, 50, "Poor: 20%"},             // twelve o'clock: slices 0 and 2 meet, the later wins
        {w / 2 + 10, 5, "Poor: 20%"},         // above the pie but within the hover disc
    };
    for (const auto& c : cases) EXPECT_EQ(pointAt(c.x, c.y), c.tip) << c.x << ", " << c.y;

    // Inside the drawn pie's bottom edge but 105 from the hover centre: hidden.
    EXPECT_EQ(pointAt(w / 2, 205), QString());
}

TEST_F(GradeBarTest, SliceStartingAtThreeOClockIsTestedFromZero) {
    show({0.75f, 0.25f}, {"Excellent", "Good"});
    EXPECT_EQ(pointAtAngle(45), "Good: 25%");
    EXPECT_EQ(pointAtAngle(200), "Excellent: 75%");
}

TEST_F(GradeBarTest, WholeCircleForTheFirstLevel) {
    show({1.0f, 0.0f, 0.0f});
    EXPECT_EQ(pointAtAngle(200), "Excellent: 100%");
    EXPECT_EQ(pointAtAngle(10), "Excellent: 100%");
    // On the twelve o'clock boundary the empty later slices match too, and the last one wins.
    EXPECT_EQ(pointAt(chart.width() / 2, 50), "Poor: 0%");
}

TEST_F(GradeBarTest, TipStaysInsideTheChart) {
    show({0.5f, 0.3f, 0.2f});
    ASSERT_FALSE(pointAt(chart.width() / 2 + 10, 5).isEmpty());
    const QRect tip = chart.tipLabel()->geometry();
    EXPECT_EQ(tip.y(), 0);
    EXPECT_GE(tip.x(), 0);
    EXPECT_LE(tip.right(), chart.width() - 1);
}

TEST_F(GradeBarTest, LeavingTheChartHidesTheTip) {
    show({0.5f, 0.3f, 0.2f});
    ASSERT_FALSE(pointAtAngle(180).isEmpty());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&chart, &leave);
    EXPECT_TRUE(chart.tipLabel()->isHidden());
}

TEST_F(GradeBarTest, NothingToShowBeforeData) {
    chart.grab();
    EXPECT_TRUE(chart.drawnSlices().isEmpty());
    EXPECT_TRUE(chart.legend().isEmpty());
    EXPECT_EQ(pointAtAngle(90), QString());
}

TEST_F(GradeBarTest, PeriodWithoutDataIsAnEmptyGreyDisc) {
    show({0.5f, 0.3f, 0.2f});
    ASSERT_FALSE(pointAtAngle(180).isEmpty());

    show({0.0f, 0.0f, 0.0f});
    EXPECT_TRUE(chart.noData());
    EXPECT_TRUE(chart.tipLabel()->isHidden());
    EXPECT_EQ(chart.percents(), (QList<int>{0, 0, 0}));
    EXPECT_TRUE(chart.drawnSlices().isEmpty());
    EXPECT_EQ(chart.legend().size(), 3);  // the levels are still named
    const QImage image = chart.grab().toImage();
    const QPoint centre(chart.width() / 2, 10 + 100);
    for (const QPoint& at : {centre, centre + QPoint(-60, 0), centre + QPoint(40, 50)}) {
        const QColor colour = image.pixelColor(at);
        EXPECT_EQ(colour.red(), colour.green());
        EXPECT_EQ(colour.green(), colour.blue());
        EXPECT_LT(colour.red(), 250);  // grey, not the background
    }
    // No tool tip anywhere on the disc, and none left over from the period before.
    for (double degrees : {0.0, 90.0, 200.0, 300.0}) EXPECT_EQ(pointAtAngle(degrees), QString()) << degrees;
}

TEST_F(GradeBarTest, PostureBreakdownReplacesThePoorTip) {
    show({0.5f, 0.3f, 0.2f});
    chart.setPostureBreakdown({10, 5, 3});
    const QString breakdown = "Poor sitting posture:18%\nsit askew:10%\nBody tilted:5%\nslouch your shoulders:3%";
    EXPECT_EQ(pointAtAngle(45), breakdown);
    EXPECT_EQ(pointAtAngle(180), "Excellent: 50%");

    // Anything but three values changes nothing.
    chart.setPostureBreakdown({1, 2});
    chart.setPostureBreakdown({1, 2, 3, 4});
    EXPECT_EQ(chart.breakdown(), breakdown);

    // A later period without amounts clears it.
    chart.clearPostureBreakdown();
    EXPECT_EQ(pointAtAngle(45), "Poor: 20%");
}

}  // namespace
