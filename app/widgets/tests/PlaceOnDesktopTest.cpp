// The main window's place under a window manager (openbox on the test's X server): a window that
// remembers it is followed wherever it stands, also when the window manager moved it, and the
// program's own placements record nothing.
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "testing/PrivateWindowManager.h"
#include "testing/PumpUntil.h"
#include "testing/XDesktop.h"
#include "widgets/BandDrag.h"
#include "widgets/MainWindowPresence.h"
#include "widgets/WidgetMoveEventProcessor.h"

namespace {

using namespace std::chrono_literals;
using senzo::testing::onScreen;
using senzo::testing::placeOnScreen;
using senzo::testing::pumpUntil;
using senzo::testing::settle;

class Placed : public senzo::testing::UnderWindowManager<::testing::Test> {
protected:
    void SetUp() override {
        window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        window.resize(400, 300);
    }
    QWidget window;
};

// A window with the drag helper of each kind, remembering or not.
struct Helper {
    const char* what;
    std::function<std::shared_ptr<void>(QWidget*)> attach;
    bool remembers;
};

void PrintTo(const Helper& helper, std::ostream* os) { *os << helper.what; }

class PlaceFollowing : public Placed, public ::testing::WithParamInterface<Helper> {};

TEST_P(PlaceFollowing, AWindowManagersMoveIsFollowedAndTheProgramsOwnMovesAreNot) {
    const Helper& helper = GetParam();
    const std::shared_ptr<void> drag = helper.attach(&window);
    const QPoint mainPlace(50, 60);
    mainWindowPresence().recordPlace(mainPlace);
    window.move(200, 150);
    window.show();
    ASSERT_TRUE(pumpUntil([&] { return onScreen(window); }, 10s));
    settle();
    EXPECT_EQ(mainWindowPresence().place(), mainPlace) << "placed by the program";

    const QPoint moved(2600, 400);  // onto the right half of the screen
    senzo::testing::moveByWindowManager(window, moved);
    ASSERT_TRUE(pumpUntil([&] { return window.pos() == moved; }, 10s)) << "not moved by the window manager";
    settle();
    EXPECT_EQ(placeOnScreen(window).topLeft(), moved);
    EXPECT_EQ(mainWindowPresence().place(), helper.remembers ? moved : mainPlace);

    // Two moves of the program's own while the window manager is busy: they record nothing.
    const QPoint placed(700, 300);
    windowManager().freeze();
    window.move(600, 200);
    window.move(placed);
    windowManager().thaw();
    ASSERT_TRUE(pumpUntil([&] { return placeOnScreen(window).topLeft() == placed; }, 10s));
    settle();
    EXPECT_EQ(placeOnScreen(window).topLeft(), placed);
    EXPECT_EQ(mainWindowPresence().place(), helper.remembers ? moved : mainPlace);
}

const Helper kHelpers[] = {
    {"MoverThatRemembers", [](QWidget* w) { return std::make_shared<WidgetMoveEventProcessor>(w, true); }, true},
    {"MoverThatDoesNotRemember", [](QWidget* w) { return std::make_shared<WidgetMoveEventProcessor>(w, false); },
     false},
    {"BandDragThatRemembers",
     [](QWidget* w) { return std::make_shared<BandDrag>(w, QRect(0, 0, 400, 60), BandDrag::RememberPosition::Yes); },
     true},
    {"BandDragThatDoesNotRemember",
     [](QWidget* w) { return std::make_shared<BandDrag>(w, QRect(0, 0, 400, 60), BandDrag::RememberPosition::No); },
     false},
};

INSTANTIATE_TEST_SUITE_P(Helpers, PlaceFollowing, ::testing::ValuesIn(kHelpers),
                         [](const ::testing::TestParamInfo<Helper>& info) { return std::string(info.param.what); });

// A window that keeps the main window's place, shown without a place of the program's, goes where
// the window manager puts it (openbox centres a dialog); that place is no place of the user's, and
// the main window's place stays.
TEST_F(Placed, AWindowShownWithoutAPlaceLeavesTheMainWindowsPlace) {
    const QPoint mainPlace(700, 333);
    window.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);  // as the suggestion box
    BandDrag drag(&window, QRect(0, 0, 400, 60), BandDrag::RememberPosition::Yes);
    mainWindowPresence().recordPlace(mainPlace);
    window.show();
    ASSERT_TRUE(pumpUntil([&] { return onScreen(window); }, 10s));
    settle();
    ASSERT_NE(placeOnScreen(window).topLeft(), mainPlace);
    EXPECT_EQ(mainWindowPresence().place(), mainPlace);
}

}  // namespace
