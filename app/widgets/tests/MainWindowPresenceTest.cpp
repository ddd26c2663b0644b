// The main window's presence: the place a drag records is where the pages that take the window's
// place open, kept inside the free area of the monitor under them; the test reset puts it back.
#include "widgets/MainWindowPresence.h"

#include <QMouseEvent>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

#include "core/ProcessValues.h"
#include "platform/Displays.h"
#include "widgets/BandDrag.h"
#include "widgets/WidgetMoveEventProcessor.h"

namespace {

class Presence : public ::testing::Test {
protected:
    void SetUp() override {
        resetProcessValuesForTesting();
        fake.screens = {{QRect(0, 0, 1920, 1080), 1.0, 96.0, QRect(0, 0, 1920, 1040)},
                        {QRect(1920, 0, 2560, 1440), 1.0, 96.0, QRect(1920, 0, 2560, 1400)}};
        platform::setDisplaysForTesting(&fake);
    }
    void TearDown() override {
        platform::setDisplaysForTesting(nullptr);
        resetProcessValuesForTesting();
    }

    platform::FakeDisplays fake;
};

// A window that remembers its place, dragged by `by` with one of the two drag helpers.
void bandDrag(QWidget& window, QPoint by) {
    BandDrag drag(&window, QRect(0, 0, window.width(), 40), BandDrag::RememberPosition::Yes);
    const QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    const QMouseEvent move(QEvent::MouseMove, QPointF(QPoint(10, 10) + by), Qt::NoButton, Qt::LeftButton,
                           Qt::NoModifier);
    ASSERT_TRUE(drag.press(&press));
    ASSERT_TRUE(drag.move(&move));
}

void titleDrag(QWidget& window, QPoint by) {
    WidgetMoveEventProcessor mover(&window, true);
    const QPoint from(500, 300);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(0, 0), from, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent move(QEvent::MouseMove, QPointF(0, 0), from + by, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    mover.processEvent(&window, &press);
    ASSERT_TRUE(mover.processEvent(&window, &move));
}

TEST_F(Presence, ADraggedPlaceIsWhereThePagesBesideTheWindowOpen) {
    const struct {
        const char* helper;
        std::function<void(QWidget&, QPoint)> drag;
    } helpers[] = {{"band drag", bandDrag}, {"title drag", titleDrag}};
    const QSize page(884, 582);
    const struct {
        const char* what;
        QSize window;  // the window dragged
        QPoint by;     // from (100, 100)
        QPoint page;   // where an 884 x 582 page opens then
    } rows[] = {
        {"inside the primary's free area", page, {300, 200}, {400, 300}},
        {"mostly on the second monitor, hanging off its left", page, {1500, 100}, {1920, 200}},
        {"hanging off the primary's bottom", page, {0, 500}, {100, 458}},
        // Judged by the window dragged, wholly on the primary: the page goes into that corner.
        {"a small box dragged to the primary's bottom-right corner", {412, 288}, {1400, 650}, {1036, 458}},
    };
    for (const auto& helper : helpers) {
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(helper.helper) + ", " + row.what);
            QWidget window;
            window.setGeometry(QRect(QPoint(100, 100), row.window));
            helper.drag(window, row.by);
            EXPECT_EQ(mainWindowPresence().place(), QPoint(100, 100) + row.by);
            EXPECT_EQ(mainWindowPresence().placeFor(page), row.page);
            EXPECT_EQ(mainWindowPresence().place(), QPoint(100, 100) + row.by) << "opening beside it keeps the place";
        }
    }
}

TEST_F(Presence, TheTestResetLetsTheWindowForwardAtItsStartPlace) {
    mainWindowPresence().holdBack();
    mainWindowPresence().recordPlace(QPoint(640, 300));
    ASSERT_FALSE(mainWindowPresence().mayComeForward());
    resetProcessValuesForTesting();
    EXPECT_TRUE(mainWindowPresence().mayComeForward());
    EXPECT_EQ(mainWindowPresence().place(), QPoint(0, 0));
}

}  // namespace
