/*
 * Checks two pure functions over fixed windows listed bottom to top: decideStackMove, which says
 * where the program's countdown window (id 10, outside the window manager's stacking) should move,
 * and partsInSight, which says whether its drawn parts are uncovered. Each StackedWindow is built
 * as id, rectangle, shown flag, a flag set on windows outside the stacking, and a flag set on the
 * program's own windows. Each case table gives one expected result per stacking order. Both tests
 * reuse the same constants, so changing a rectangle here changes which windows overlap the corner
 * in every case.
 */
#include "platform/WindowStacking.h"

#include <gtest/gtest.h>

namespace {

using platform::DesktopRect;
using platform::StackedWindow;
using platform::StackMove;
using platform::StackPlace;
using Kind = StackMove::Kind;

// The program's window outside the window manager's stacking, in the corner of a 1920 x 1080
// monitor: a lock countdown.
constexpr std::uint32_t kCountdown = 10;
// Right edge 1478 + 442 = 1920 meets the first monitor's edge, and the bottom is 722 + 318 = 1040,
// so the window lies wholly on the left monitor of kTwoMonitors.
const DesktopRect kCorner{1478, 722, 442, 318};
// The countdown is shown and outside the stacking, but its own-window flag is false, so it never
// counts as one of the program's windows that it may sit under.
const StackedWindow kSelf{kCountdown, kCorner, true, true, false};

// Another program's fullscreen window (managed), and its menu in the corner (outside the stacking).
const StackedWindow kFullscreen{20, {0, 0, 1920, 1080}, true, false, false};
// Spans x 1400..1700 and y 700..900, so it overlaps the corner although it is far smaller than the
// monitor.
const StackedWindow kTheirMenu{21, {1400, 700, 300, 200}, true, true, false};
// A screen locker: another program's window outside the stacking over the whole screen.
const StackedWindow kLocker{22, {0, 0, 3840, 1080}, true, true, false};
// Another program's window outside the stacking, over the corner but not the whole monitor.
const StackedWindow kTheirPopup{23, {1000, 500, 920, 580}, true, true, false};
// The program's own tray panel in the same corner, a dialog elsewhere, a hidden panel.
const StackedWindow kPanel{30, {1612, 735, 308, 345}, true, false, true};
// At 100..700 by 100..500 it misses the corner entirely, so it gives no reason to go under it.
const StackedWindow kDialog{31, {100, 100, 600, 400}, true, false, true};
// Same rectangle as kPanel but not shown, so it must be ignored like a window that is not there.
const StackedWindow kHiddenPanel{32, {1612, 735, 308, 345}, false, false, true};
// An own window outside the stacking that overlaps the corner; the "a menu over the panel" case
// shows it is not chosen as the window to go under.
const StackedWindow kOwnMenu{33, {1500, 800, 200, 150}, true, true, true};
// The program's main window over the corner: not among its windows that may come over it.
const StackedWindow kMainWindow{40, {1200, 600, 884, 582}, true, false, false};

// The corner lies on the first monitor; the second matters for lockers that cover only one
// monitor.
const std::vector<DesktopRect> kTwoMonitors{{0, 0, 1920, 1080}, {1920, 0, 1920, 1080}};

// The table encodes the rules: a foreign window overlapping the countdown sends it to the top, a
// shown own window overlapping the corner that nothing foreign covers makes it go directly under
// that window, a full-monitor locker makes it go directly under the locker, and sibling is 0
// whenever kind is not Under.
TEST(WindowStacking, WhereTheProgramsWindowOutsideTheStackingGoes) {
    // bottomToTop lists windows from the lowest to the highest, so the last entry is the one on
    // top.
    struct Case {
        const char* what;
        std::vector<StackedWindow> bottomToTop;
        Kind kind;
        std::uint32_t sibling;
        StackPlace place;
    };
    // clang-format off
    const Case cases[] = {
        {"a fullscreen program came over it", {kSelf, kFullscreen}, Kind::ToTop, 0, StackPlace::AboveOthers},
        {"above it already", {kFullscreen, kSelf}, Kind::Stay, 0, StackPlace::AboveOthers},
        {"another program's menu over it", {kSelf, kTheirMenu}, Kind::ToTop, 0, StackPlace::AboveOthers},
        {"another program's large popup over it", {kSelf, kTheirPopup}, Kind::ToTop, 0, StackPlace::AboveOthers},
        {"the tray panel opened under it", {kFullscreen, kPanel, kSelf}, Kind::Under, kPanel.id,
         StackPlace::UnderOwnWindow},
        {"under the tray panel already", {kFullscreen, kSelf, kPanel}, Kind::Stay, 0, StackPlace::UnderOwnWindow},
        {"under the panel but also under the program", {kSelf, kFullscreen, kPanel}, Kind::Under, kPanel.id,
         StackPlace::UnderOwnWindow},
        {"a menu over the panel", {kFullscreen, kPanel, kSelf, kOwnMenu}, Kind::Under, kPanel.id,
         StackPlace::UnderOwnWindow},
        {"the panel covered by the program", {kSelf, kPanel, kFullscreen}, Kind::ToTop, 0, StackPlace::AboveOthers},
        {"a dialog elsewhere", {kSelf, kFullscreen, kDialog}, Kind::ToTop, 0, StackPlace::AboveOthers},
        {"a hidden panel", {kSelf, kFullscreen, kHiddenPanel}, Kind::ToTop, 0, StackPlace::AboveOthers},
        {"the main window came over it", {kSelf, kMainWindow}, Kind::ToTop, 0, StackPlace::AboveOthers},
        {"the tray panel over the main window", {kSelf, kMainWindow, kPanel}, Kind::Under, kPanel.id,
         StackPlace::UnderOwnWindow},
        {"under the tray panel, over the main window", {kMainWindow, kSelf, kPanel}, Kind::Stay, 0,
         StackPlace::UnderOwnWindow},
        {"a locker over it", {kFullscreen, kSelf, kLocker}, Kind::Stay, 0, StackPlace::UnderLocker},
        {"a locker under it", {kFullscreen, kLocker, kSelf}, Kind::Under, kLocker.id, StackPlace::UnderLocker},
        {"a locker under it and the panel", {kLocker, kPanel, kSelf}, Kind::Under, kLocker.id,
         StackPlace::UnderLocker},
        {"not among the windows", {kFullscreen, kPanel}, Kind::Stay, 0, StackPlace::Unknown},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Names the case in any failure message, since every case runs inside one loop.
        SCOPED_TRACE(c.what);
        // Both the countdown's id and the monitor list are the same for every case; only the
        // stacking order varies.
        const StackMove move = platform::decideStackMove(c.bottomToTop, kCountdown, kTwoMonitors);
        EXPECT_EQ(move.kind, c.kind);
        EXPECT_EQ(move.sibling, c.sibling);
        EXPECT_EQ(move.place, c.place);
    }
}

// A window outside the stacking counts as a locker only when it covers the whole monitor holding
// the countdown, here the left one at 0..1920.
TEST(WindowStacking, ALockerCoversTheWholeMonitorThatHoldsTheWindow) {
    const struct {
        const char* what;
        DesktopRect locker;
        bool locked;
        Kind kind;
    } cases[] = {
        {"both monitors", {0, 0, 3840, 1080}, true, Kind::Stay},
        {"its monitor", {0, 0, 1920, 1080}, true, Kind::Stay},
        {"the other monitor", {1920, 0, 1920, 1080}, false, Kind::Stay},
        {"the corner alone", {1400, 600, 520, 480}, false, Kind::ToTop},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Rebuilt per case with the fields of kLocker except the rectangle, so only coverage
        // decides the outcome.
        const StackedWindow locker{22, c.locker, true, true, false};
        // The countdown is always below the locker, so a real locker yields Stay and a mere
        // overlap yields ToTop.
        const StackMove move = platform::decideStackMove({kSelf, locker}, kCountdown, kTwoMonitors);
        // "the other monitor" starts at x 1920 where the corner ends, so it neither locks nor
        // overlaps and the move stays Stay.
        EXPECT_EQ(move.place == StackPlace::UnderLocker, c.locked);
        EXPECT_EQ(move.kind, c.kind);
    }
}

// A part is out of sight as soon as any shown window stacked above the countdown overlaps it by
// even one pixel; windows below it, hidden windows and areas outside the parts do not matter.
TEST(WindowStacking, PartsInSightWhenNoShownWindowAboveLiesOverThem) {
    // The countdown's number and its "Take a break", from its top-left corner.
    const std::vector<DesktopRect> parts{{294, 48, 100, 72}, {160, 212, 120, 26}};
    // Parts are relative to the window; adding the corner's origin gives desktop positions, e.g.
    // the number at 1478 + 294 = 1772, 722 + 48 = 770.
    const DesktopRect number{kCorner.x + 294, kCorner.y + 48, 100, 72};
    const DesktopRect takeABreak{kCorner.x + 160, kCorner.y + 212, 120, 26};
    // The buttons span y 240..282 inside the window, just below "Take a break" (212..238), and are
    // not among the parts, so covering them alone leaves the parts in sight.
    const DesktopRect buttons{kCorner.x + 23, kCorner.y + 240, 371, 42};
    // Makes a window inside the stacking; own and shown default to a foreign, visible window.
    auto window = [](std::uint32_t id, DesktopRect place, bool own = false, bool shown = true) {
        return StackedWindow{id, place, shown, false, own};
    };
    // A copy with shown false: a countdown that is not shown is never in sight, even with nothing
    // above it.
    StackedWindow hiddenSelf = kSelf;
    hiddenSelf.shown = false;
    // "one pixel" places a window at offset 99, 71, the last pixel of the 100 x 72 number; "beside
    // the number" starts at number.x + width, so touching edges do not count as overlap.
    const struct {
        const char* what;
        std::vector<StackedWindow> bottomToTop;
        bool inSight;
    } cases[] = {
        {"nothing above", {kFullscreen, kMainWindow, kSelf}, true},
        {"the tray panel over the number", {kFullscreen, kSelf, kPanel}, false},
        {"one pixel of the number covered", {kSelf, window(50, {number.x + 99, number.y + 71, 5, 5}, true)}, false},
        {"a dialog over \"Take a break\"",
         {kSelf, window(51, {takeABreak.x - 50, takeABreak.y + 20, 400, 300}, true)},
         false},
        {"another program's window over the text", {kSelf, window(52, takeABreak)}, false},
        {"the main window over it", {kSelf, kMainWindow}, false},
        {"a locker over it", {kSelf, kLocker}, false},
        {"a panel over the buttons alone", {kSelf, window(53, buttons, true)}, true},
        {"a window beside the number", {kSelf, window(54, {number.x + number.width, number.y, 40, 72})}, true},
        {"a hidden window over it", {kSelf, window(55, kCorner, true, false)}, true},
        {"windows over it but under it", {kPanel, kMainWindow, kLocker, kSelf}, true},
        {"not shown itself", {hiddenSelf}, false},
        {"not among the windows", {kFullscreen}, false},
    };
    // Each case passes the same part list, so only the stacking and the windows' rectangles vary.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(platform::partsInSight(c.bottomToTop, kCountdown, parts), c.inSight);
    }
}

}  // namespace
