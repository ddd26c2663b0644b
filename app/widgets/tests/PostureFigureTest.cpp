/*
 * Checks figure::layout, which turns a face frame, a target space (its size and offset) and the
 * pictures' sizes into head, neck and shoulder rectangles plus a scale. The tests also cover when
 * a frame counts as having a face, how figure::dampedHeadTurn holds a turn until it changes by
 * more than 3 degrees, and the order in which figure::tiltSide reads the two tilt classes.
 */
#include <gtest/gtest.h>

#include "widgetstesting/FaceFrames.h"
#include "widgets/PostureFigure.h"

namespace {

// The pictures' sizes as drawn; the layout reads them from the pictures.
figure::Pictures sizedPictures() {
    // Only the sizes matter here. The head's height of 262 is the divisor of the scale checked
    // below.
    figure::Pictures p;
    p.head = QPixmap(244, 262);
    p.neck = QPixmap(44, 66);
    p.neckGood = QPixmap(46, 66);
    p.neckBad = QPixmap(46, 66);
    p.shoulderGood = QPixmap(376, 252);
    p.shoulderBad = QPixmap(376, 252);
    return p;
}

// Each example pairs a frame and a target space with the head, neck and shoulder rectangles that
// layout must produce in that space's coordinates.
struct WorkedExample {
    const char* name;
    FrameResult frame;
    figure::Space space;
    QRect head, neck, shoulders;
};

// The three users' spaces: the adult guide's round view (362, widget coordinates), the coin game's
// disc (390 at (226, 105)), the positioning guide's circle (362 at (76, 110)).
TEST(PostureFigure, WorkedExamplesOfTheThreeSpacesComeFromOneLayout) {
    // The round view and the positioning guide share the size 362, so their rectangles have equal
    // sizes and differ only in position. The coin game's 390 makes every rectangle larger: its
    // head is 150 × 162 against 139 × 150.
    const WorkedExample examples[] = {
        {"coin game", centredFace(), {390, {226, 105}}, {339, 202, 150, 162}, {401, 343, 28, 40}, {298, 373, 232, 155}},
        {"round view", centredFace(), {362, {0, 0}}, {105, 90, 139, 150}, {162, 221, 26, 37}, {67, 249, 215, 144}},
        {"positioning guide",
         faceFrame(300, 100, 200, 160),
         {362, {76, 110}},
         {136, 185, 139, 150},
         {193, 316, 26, 37},
         {98, 344, 215, 144}},
    };
    const figure::Pictures pictures = sizedPictures();
    for (const WorkedExample& e : examples) {
        SCOPED_TRACE(e.name);
        const std::optional<figure::Layout> layout = figure::layout(e.frame, e.space, pictures);
        ASSERT_TRUE(layout);
        EXPECT_EQ(layout->head, e.head);
        EXPECT_EQ(layout->neck, e.neck);
        EXPECT_EQ(layout->shoulders, e.shoulders);
        // The scale is the laid-out head height over the head picture's 262 pixels, for example
        // 150 / 262 in the round view.
        EXPECT_FLOAT_EQ(layout->scale, static_cast<float>(e.head.height()) / 262.0f);
    }
}

TEST(PostureFigure, NoFaceWithoutABoxOrWithoutAPicture) {
    const figure::Pictures pictures = sizedPictures();
    EXPECT_FALSE(figure::hasFace(FrameResult()));
    EXPECT_FALSE(figure::hasFace(faceWithoutPicture()));
    EXPECT_TRUE(figure::hasFace(centredFace()));
    EXPECT_FALSE(figure::layout(faceWithoutPicture(), {362, {0, 0}}, pictures));
    FrameResult noRows = centredFace();
    // An image with no rows gives no layout, even though the frame is otherwise the centred face
    // that passes hasFace.
    noRows.image = cv::Mat(0, 640, CV_8UC3);
    EXPECT_FALSE(figure::layout(noRows, {362, {0, 0}}, pictures));
}

// A portrait picture keeps its full width: nothing to crop.
TEST(PostureFigure, APortraitPictureIsNotCropped) {
    FrameResult r = faceFrame(100, 100, 100, 100);
    r.image = cv::Mat(640, 480, CV_8UC3);
    const std::optional<figure::Layout> layout = figure::layout(r, {362, {0, 0}}, sizedPictures());
    ASSERT_TRUE(layout);
    // With no crop, the whole 480-pixel width maps onto 362: (480 − 100 − 100) × 362 / 480 = 211
    // in x, and 100 × 362 / 640 = 56 in y.
    EXPECT_EQ(layout->head.x(), (480 - 100 - 100) * 362 / 480);
    EXPECT_EQ(layout->head.y(), 100 * 362 / 640);
}

TEST(PostureFigure, HeadTurnIsDampedByMoreThanThreeDegrees) {
    struct Step {
        float angle;
        int turn;
    };
    const Step steps[] = {{90, 0}, {92, 0}, {93, 0}, {94, 4}, {100, 10}, {102, 10}, {104, 14}, {110.9f, 20}, {87, -3}};
    // last carries the turn between calls, and each call writes its result back into it. A new
    // turn is the angle minus 90, cut to a whole number (110.9 gives 20). It is taken only when it
    // differs from last by more than 3, so 93 stays at 0, 94 gives 4 and 102 stays at 10.
    int last = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.angle);
        EXPECT_EQ(figure::dampedHeadTurn(s.angle, last), s.turn);
        EXPECT_EQ(last, s.turn);
    }
}

TEST(PostureFigure, ClassOneIsTestedBeforeClassTwo) {
    struct Row {
        int head, shoulder;
        figure::Tilt side;
    };
    // A class of 1 in either tilt wins over a 2 in the other: 2/1 gives One, 2/0 and −1/2 give
    // Two, and rows with no 1 or 2 give None.
    const Row rows[] = {{1, 2, figure::Tilt::One},  {2, 1, figure::Tilt::One},  {2, 0, figure::Tilt::Two},
                        {-1, 2, figure::Tilt::Two}, {0, 0, figure::Tilt::None}, {-1, -1, figure::Tilt::None}};
    for (const Row& row : rows) {
        FrameResult r = centredFace();
        r.headTiltClass = row.head;
        r.shoulderTiltClass = row.shoulder;
        EXPECT_EQ(figure::tiltSide(r), row.side) << row.head << "/" << row.shoulder;
    }
}

}  // namespace
