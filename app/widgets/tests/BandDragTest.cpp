/*
 * Tests BandDrag on a window at 100, 100 sized 412 × 288, whose drag band is the top 100 rows. The
 * tests check which presses start a drag, that moves shift the window by the pointer's offset from
 * the press point until release, and that the shared place in mainWindowPresence changes only when
 * positions are remembered. SetUp resets that place to -1, -1 so each test can see whether it
 * changed.
 */
#include "widgets/BandDrag.h"

#include <QMouseEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include "widgets/MainWindowPresence.h"

namespace {

// Window coordinates of the events are what the drag reads; the window starts at 100, 100.
class BandDragTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.setGeometry(100, 100, 412, 288);
        mainWindowPresence().recordPlace(QPoint(-1, -1));
    }
    static QMouseEvent mouse(QEvent::Type type, QPoint pos, Qt::MouseButton button = Qt::LeftButton) {
        // Release events hold no buttons; presses and moves hold the event's button.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        return QMouseEvent(type, pos, button, held, Qt::NoModifier);
    }
    bool press(BandDrag& drag, QPoint pos, Qt::MouseButton button = Qt::LeftButton) {
        const QMouseEvent e = mouse(QEvent::MouseButtonPress, pos, button);
        return drag.press(&e);
    }
    bool move(BandDrag& drag, QPoint pos) {
        const QMouseEvent e = mouse(QEvent::MouseMove, pos, Qt::NoButton);
        return drag.move(&e);
    }
    QWidget window;
};

TEST_F(BandDragTest, PressesThatStartADrag) {
    struct Row {
        QPoint pos;
        Qt::MouseButton button;
        bool starts;
    };
    // Left presses inside the band start a drag, 411, 99 being its last pixel; y 100 and x 412
    // fall outside; right and middle buttons never start one.
    const Row rows[] = {
        {{0, 0}, Qt::LeftButton, true},      {{411, 99}, Qt::LeftButton, true},    {{200, 50}, Qt::LeftButton, true},
        {{200, 100}, Qt::LeftButton, false}, {{412, 10}, Qt::LeftButton, false},   {{200, 150}, Qt::LeftButton, false},
        {{200, 50}, Qt::RightButton, false}, {{200, 50}, Qt::MiddleButton, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.pos.x() << "," << r.pos.y() << " button " << r.button);
        BandDrag drag(&window, QRect(0, 0, 412, 100), BandDrag::RememberPosition::Yes);
        EXPECT_EQ(press(drag, r.pos, r.button), r.starts);
        EXPECT_EQ(drag.dragging(), r.starts);
        EXPECT_EQ(move(drag, r.pos + QPoint(30, 40)), r.starts);
        // A 30, 40 move from 100, 100 lands at 130, 140.
        EXPECT_EQ(window.pos(), r.starts ? QPoint(130, 140) : QPoint(100, 100));
        // Puts the window back so each row starts from the same place.
        window.move(100, 100);
    }
}

TEST_F(BandDragTest, MovesFollowThePointerUntilTheRelease) {
    BandDrag drag(&window, QRect(0, 0, 412, 100), BandDrag::RememberPosition::Yes);
    ASSERT_TRUE(press(drag, {50, 20}));
    EXPECT_EQ(drag.pressPoint(), QPoint(50, 20));
    EXPECT_TRUE(move(drag, {60, 35}));  // window coordinates: the pointer went 10 right, 15 down
    EXPECT_EQ(window.pos(), QPoint(110, 115));
    EXPECT_EQ(mainWindowPresence().place(), QPoint(110, 115));
    // 45, 20 less the 50, 20 press point is 5 left, taking 110, 115 to 105, 115.
    EXPECT_TRUE(move(drag, {45, 20}));
    EXPECT_EQ(window.pos(), QPoint(105, 115));
    drag.release();
    // After release, moves are refused and leave the window and the recorded place as they were.
    EXPECT_FALSE(move(drag, {300, 300}));
    EXPECT_EQ(window.pos(), QPoint(105, 115));
    EXPECT_EQ(mainWindowPresence().place(), QPoint(105, 115));
}

TEST_F(BandDragTest, WithoutMemoryTheSharedPositionStays) {
    BandDrag drag(&window, QRect(0, 0, 412, 100), BandDrag::RememberPosition::No);
    ASSERT_TRUE(press(drag, {50, 20}));
    move(drag, {70, 20});
    // 70, 20 less 50, 20 moves 20 right to 120, 100, while the shared place stays at -1, -1.
    EXPECT_EQ(window.pos(), QPoint(120, 100));
    EXPECT_EQ(mainWindowPresence().place(), QPoint(-1, -1));
}

}  // namespace
