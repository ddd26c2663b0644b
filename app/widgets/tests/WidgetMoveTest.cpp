/*
 * Drives WidgetMoveEventProcessor with synthetic mouse events on a plain QWidget over faked
 * displays. A left-button press starts a drag, each move places the window at its start position
 * plus the mouse's offset from the press, and a release ends the drag. When the processor is built
 * with true, each move is also written to the shared mainWindowPresence place. Other presses are
 * consumed without a drag, and moving onto a lower-DPI screen enlarges the window once.
 */
#include "widgets/WidgetMoveEventProcessor.h"

#include <QMouseEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/Displays.h"
#include "widgets/MainWindowPresence.h"

namespace {

class WidgetMove : public ::testing::Test {
protected:
    void SetUp() override {
        // A 144-DPI screen on the left, a 96-DPI screen on the right.
        fake.screens = {{QRect(0, 0, 1920, 1080), 1.0, 144.0, {}}, {QRect(1920, 0, 1920, 1080), 1.0, 96.0, {}}};
        platform::setDisplaysForTesting(&fake);
        window.setGeometry(100, 100, 400, 300);
        // (−1, −1) marks the shared place as untouched, so a test can see whether a drag wrote to
        // it.
        mainWindowPresence().recordPlace(QPoint(-1, -1));
    }
    // The fake is installed in SetUp and cleared here, so later tests do not see this fixture's
    // displays.
    void TearDown() override { platform::setDisplaysForTesting(nullptr); }

    bool press(WidgetMoveEventProcessor& mover, QPoint global, Qt::MouseButton button, Qt::MouseButtons buttons) {
        // Only the global position matters to these tests, so the local one is left at (0, 0).
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(0, 0), global, button, buttons, Qt::NoModifier);
        return mover.processEvent(&window, &e);
    }
    bool move(WidgetMoveEventProcessor& mover, QPoint global) {
        QMouseEvent e(QEvent::MouseMove, QPointF(0, 0), global, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        return mover.processEvent(&window, &e);
    }
    bool release(WidgetMoveEventProcessor& mover, QPoint global) {
        QMouseEvent e(QEvent::MouseButtonRelease, QPointF(0, 0), global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        return mover.processEvent(&window, &e);
    }

    platform::FakeDisplays fake;
    QWidget window;
};

TEST_F(WidgetMove, LeftDragMovesTheWindowAndRemembersItsPosition) {
    WidgetMoveEventProcessor mover(&window, true);
    EXPECT_TRUE(press(mover, {200, 200}, Qt::LeftButton, Qt::LeftButton));
    EXPECT_TRUE(move(mover, {250, 260}));
    EXPECT_EQ(window.pos(), QPoint(150, 160));
    EXPECT_EQ(mainWindowPresence().place(), QPoint(150, 160));
    move(mover, {240, 250});
    // Offsets count from the press, not from the previous move: (240, 250) − (200, 200) puts the
    // window at (140, 150).
    EXPECT_EQ(window.pos(), QPoint(140, 150));
    release(mover, {240, 250});
    // After the release, a move is no longer consumed and the window stays put.
    EXPECT_FALSE(move(mover, {400, 400}));  // the drag ended
    EXPECT_EQ(window.pos(), QPoint(140, 150));
    EXPECT_EQ(window.size(), QSize(400, 300));
}

TEST_F(WidgetMove, OtherButtonsAreSwallowedWithoutADrag) {
    WidgetMoveEventProcessor mover(&window, true);
    const std::pair<Qt::MouseButton, Qt::MouseButtons> presses[] = {{Qt::RightButton, Qt::RightButton},
                                                                    {Qt::MiddleButton, Qt::MiddleButton},
                                                                    {Qt::LeftButton, Qt::LeftButton | Qt::RightButton}};
    for (const auto& [button, buttons] : presses) {
        EXPECT_TRUE(press(mover, {200, 200}, button, buttons));
        EXPECT_FALSE(move(mover, {300, 300}));
        EXPECT_EQ(window.pos(), QPoint(100, 100));
    }
    EXPECT_EQ(mainWindowPresence().place(), QPoint(-1, -1));
}

TEST_F(WidgetMove, WindowThatDoesNotRememberLeavesTheSharedPosition) {
    WidgetMoveEventProcessor mover(&window, false);
    press(mover, {200, 200}, Qt::LeftButton, Qt::LeftButton);
    move(mover, {210, 220});
    EXPECT_EQ(window.pos(), QPoint(110, 120));
    EXPECT_EQ(mainWindowPresence().place(), QPoint(-1, -1));
}

TEST_F(WidgetMove, LowerDpiScreenGrowsTheWindowOnceAndNeverShrinksIt) {
    WidgetMoveEventProcessor mover(&window, true);
    press(mover, {200, 200}, Qt::LeftButton, Qt::LeftButton);
    QPoint mouse(200, 200);
    auto dragBy = [&](int dx) {
        mouse += QPoint(dx, 0);
        move(mover, mouse);
    };
    dragBy(2000);  // lands on the 96-DPI screen
    dragBy(10);    // the next move notices the new screen
    // 400 × 300 × 1.5 = 600 × 450.
    EXPECT_EQ(window.size(), QSize(600, 450));
    dragBy(10);
    EXPECT_EQ(window.size(), QSize(600, 450));
    dragBy(-2000);  // back on the 144-DPI screen
    dragBy(-10);
    // Returning to the 144-DPI screen does not shrink the window, and the second trip does not
    // grow it again.
    EXPECT_EQ(window.size(), QSize(600, 450));
    dragBy(2000);  // second trip
    dragBy(10);
    EXPECT_EQ(window.size(), QSize(600, 450));
}

TEST_F(WidgetMove, SingleScreenOnlyMoves) {
    fake.screens.resize(1);
    fake.screens[0].logicalGeometry = QRect(0, 0, 5000, 1080);
    WidgetMoveEventProcessor mover(&window, true);
    // The DPI changes after the processor is built, yet with a single screen the window keeps its
    // size.
    fake.screens[0].logicalDpi = 96.0;
    press(mover, {200, 200}, Qt::LeftButton, Qt::LeftButton);
    move(mover, {2200, 200});
    move(mover, {2300, 200});
    // (2300 − 200) + 100 = 2200 in x, and y stays at 100.
    EXPECT_EQ(window.pos(), QPoint(2200, 100));
    EXPECT_EQ(window.size(), QSize(400, 300));
}

}  // namespace
