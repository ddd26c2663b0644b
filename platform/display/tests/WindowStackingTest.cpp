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
const DesktopRect kCorner{1478, 722, 442, 318};
const StackedWindow kSelf{kCountdown, kCorner, true, true, false};

// Another program's fullscreen window (managed), and its menu in the corner (outside the stacking).
const StackedWindow kFullscreen{20, {0, 0, 1920, 1080}, true, false, false};
const StackedWindow kTheirMenu{21, {1400, 700, 300, 200}, true, true, false};
// A screen locker: another program's window outside the stacking over the whole screen.
const StackedWindow kLocker{22, {0, 0, 3840, 1080}, true, true, false};
// Another program's window outside the stacking, over the corner but not the whole monitor.
const StackedWindow kTheirPopup{23, {1000, 500, 920, 580}, true, true, false};
// The program's own tray panel in the same corner, a dialog elsewhere, a hidden panel.
const StackedWindow kPanel{30, {1612, 735, 308, 345}, true, false, true};
const StackedWindow kDialog{31, {100, 100, 600, 400}, true, false, true};
const StackedWindow kHiddenPanel{32, {1612, 735, 308, 345}, false, false, true};
const StackedWindow kOwnMenu{33, {1500, 800, 200, 150}, true, true, true};

const std::vector<DesktopRect> kTwoMonitors{{0, 0, 1920, 1080}, {1920, 0, 1920, 1080}};

TEST(WindowStacking, WhereTheProgramsWindowOutsideTheStackingGoes) {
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
        {"a locker over it", {kFullscreen, kSelf, kLocker}, Kind::Stay, 0, StackPlace::UnderLocker},
        {"a locker under it", {kFullscreen, kLocker, kSelf}, Kind::Under, kLocker.id, StackPlace::UnderLocker},
        {"a locker under it and the panel", {kLocker, kPanel, kSelf}, Kind::Under, kLocker.id,
         StackPlace::UnderLocker},
        {"not among the windows", {kFullscreen, kPanel}, Kind::Stay, 0, StackPlace::Unknown},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const StackMove move = platform::decideStackMove(c.bottomToTop, kCountdown, kTwoMonitors);
        EXPECT_EQ(move.kind, c.kind);
        EXPECT_EQ(move.sibling, c.sibling);
        EXPECT_EQ(move.place, c.place);
    }
}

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
        const StackedWindow locker{22, c.locker, true, true, false};
        const StackMove move = platform::decideStackMove({kSelf, locker}, kCountdown, kTwoMonitors);
        EXPECT_EQ(move.place == StackPlace::UnderLocker, c.locked);
        EXPECT_EQ(move.kind, c.kind);
    }
}

}  // namespace
