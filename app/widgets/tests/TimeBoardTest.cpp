/*
 * Checks TimeBoard's dial: how a value and a maximum become a whole percent, and the arc span and
 * indicator angle drawn for a percent. It also covers the piecewise minutes-to-gauge mapping, the
 * ring geometry for a size, that the widget stays square, and where rendering puts the value arc
 * and the track.
 */
#include "widgets/TimeBoard.h"

#include <QImage>
#include <gtest/gtest.h>

#include "testing/TestPaths.h"

namespace {

TEST(TimeBoard, ValueMapping) {
    struct Row {
        int value, maximum, percent;
    };
    // The percent is truncated: 719 / 1440 gives 49 and 1 / 3 gives 33. Each rejected pair after
    // that keeps the previous 33.
    const Row rows[] = {{1440, 1440, 100}, {719, 1440, 49}, {0, 100, 0},
                        {1, 3, 33},        {101, 100, 33},  // value above maximum: ignored
                        {-1, 100, 33},                      // negative: ignored
                        {0, 0, 33},                         // maximum 0: ignored
                        {50, 100, 50}};
    TimeBoard board;
    EXPECT_EQ(board.percent(), 0);
    for (const Row& r : rows) {
        board.setValue(r.value, r.maximum);
        EXPECT_EQ(board.percent(), r.percent) << r.value << "/" << r.maximum;
    }
    // −4352 = −272 × 16 and 316 − 44 = 272, so a full value sweeps 272 degrees, with the span
    // given in sixteenths of a degree. At 49 % the span is −2132.
    EXPECT_EQ(TimeBoard::valueSpan(100), -4352);
    EXPECT_EQ(TimeBoard::valueSpan(49), -2132);
    EXPECT_DOUBLE_EQ(TimeBoard::indicatorAngle(0), 44.0);
    EXPECT_DOUBLE_EQ(TimeBoard::indicatorAngle(100), 316.0);
}

TEST(TimeBoard, WorkTimeGaugeValue) {
    // Two thirds of the dial for the first 8 hours, the last third for hours 8 to 24.
    const std::pair<int, int> rows[] = {{0, 0}, {1, 2}, {480, 960}, {481, 960}, {482, 961}, {600, 1020}, {1440, 1440}};
    for (const auto& [minutes, value] : rows) EXPECT_EQ(workTimeGaugeValue(minutes), value) << minutes;
}

TEST(TimeBoard, GeometryOfA200PixelDial) {
    const TimeBoard::Geometry g = TimeBoard::geometryFor(200);
    EXPECT_EQ(g.ringWidth, 7);
    EXPECT_EQ(g.half, 93);
    EXPECT_EQ(g.innerRadius, 65);
    // The arc square is inset by 14 on each side, which gives the 86-pixel ring radius that the
    // render test relies on.
    EXPECT_EQ(g.arcSquare, QRect(14, 14, 172, 172));
}

TEST(TimeBoard, StaysSquareWithTheLargerSide) {
    TimeBoard board;
    board.show();
    board.resize(300, 200);
    EXPECT_EQ(board.size(), QSize(300, 300));
    board.resize(250, 400);
    EXPECT_EQ(board.size(), QSize(400, 400));
    board.resize(220, 220);
    EXPECT_EQ(board.size(), QSize(220, 220));
}

TEST(TimeBoard, RendersTrackAndValueArcs) {
    TimeBoard board;
    board.resize(200, 200);
    board.setValue(719, 1440);  // 49 %
    QImage image(200, 200, QImage::Format_ARGB32);
    image.fill(Qt::white);
    board.render(&image);
    // The picture is kept in the review folder for a person to look at.
    image.save(QString::fromStdString((senzo::testing::reviewDir() / "timeboard-49.png").string()));
    // Ring radius 86 around (100, 100): 200 degrees lies on the value arc, 340 degrees only on
    // the track.
    EXPECT_EQ(QColor(image.pixel(19, 129)), QColor(67, 215, 243));
    EXPECT_EQ(QColor(image.pixel(181, 129)), QColor(229, 229, 229));
}

}  // namespace
