// The primary monitor of an X screen that spans several and the free area of a monitor, from a fed
// monitor list and from a real X server (Xvfb shows a single monitor until xrandr --setmonitor
// divides it; xprop sets the work area a window manager would).
#include <cstdlib>
#include <gtest/gtest.h>

#include "platform/XMonitors.h"
#include "testing/PrivateXServer.h"

namespace {

using platform::MonitorGeometry;
using platform::XScreenLayout;

// Gives physical size at 96 dots per inch: width * 254 / 960 millimetres, e.g. 1920 -> 508 and
// 1080 -> 285 after integer division; y is always 0, so monitors sit side by side.
MonitorGeometry monitor(int x, int width, int height, bool primary = false) {
    return {x, 0, width, height, width * 254 / 960, height * 254 / 960, primary};
}

// Formats geometry as width x height + x + y, so one string comparison checks all four numbers and
// a failure shows readable geometry.
std::string text(const MonitorGeometry& m) {
    return std::to_string(m.width) + "x" + std::to_string(m.height) + "+" + std::to_string(m.x) + "+" +
           std::to_string(m.y);
}

// primaryMonitor takes the monitor marked primary, else the first listed, and falls back to the
// root window when RandR gives no list or an empty one; primaryXMonitor must agree once the layout
// reader is replaced.
TEST(XMonitors, ThePrimaryMonitorThenTheFirstThenTheRootWindow) {
    const MonitorGeometry wide = monitor(0, 3840, 1080);
    const MonitorGeometry left = monitor(0, 1920, 1080), right = monitor(1920, 1920, 1080);
    struct Case {
        const char* what;
        XScreenLayout layout;
        MonitorGeometry expected;
    } cases[] = {
        {"two side by side, none primary", {wide, std::vector{left, right}}, left},
        {"the right one primary", {wide, std::vector{left, monitor(1920, 1920, 1080, true)}}, right},
        {"one monitor", {monitor(0, 2560, 1440), std::vector{monitor(0, 2560, 1440)}}, monitor(0, 2560, 1440)},
        {"no RandR", {wide, std::nullopt}, wide},
        {"RandR lists nothing", {wide, std::vector<MonitorGeometry>{}}, wide},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Checks the pure function on the layout first, then the same layout through the injected
        // reader below.
        EXPECT_EQ(text(platform::primaryMonitor(c.layout)), text(c.expected));
        // The lambda captures the case by reference; it is only called within this iteration,
        // while the case is alive.
        platform::setXScreenLayoutForTesting([&] { return std::optional<XScreenLayout>(c.layout); });
        const auto primary = platform::primaryXMonitor();
        ASSERT_TRUE(primary);
        EXPECT_EQ(text(*primary), text(c.expected));
        // Compared apart because text() omits the physical size.
        EXPECT_EQ(primary->widthMm, c.expected.widthMm);
    }
    // A reader that returns no layout stands for a failed connection, so primaryXMonitor must be
    // empty rather than a default monitor.
    platform::setXScreenLayoutForTesting([] { return std::optional<XScreenLayout>(); });
    EXPECT_FALSE(platform::primaryXMonitor()) << "no X display";
    // Passing nullptr last leaves no test function installed for tests that run later.
    platform::setXScreenLayoutForTesting(nullptr);
}

// Same format as the monitor overload, so free areas and work areas compare as strings.
std::string text(const platform::DesktopRect& r) {
    return std::to_string(r.width) + "x" + std::to_string(r.height) + "+" + std::to_string(r.x) + "+" +
           std::to_string(r.y);
}

TEST(XMonitors, TheFreeAreaIsTheMonitorCutByTheWorkArea) {
    const MonitorGeometry left = monitor(0, 1920, 1080), right = monitor(1920, 1920, 1080, true);
    // The fields are, in order, the root window's geometry, the RandR monitor list and the work
    // area.
    const XScreenLayout noManager{monitor(0, 3840, 1080), std::vector{left, right}, std::nullopt};
    struct Case {
        const char* what;
        std::optional<platform::DesktopRect> workArea;
        MonitorGeometry of;
        const char* expected;
    } cases[] = {
        {"no window manager: the whole monitor", std::nullopt, right, "1920x1080+1920+0"},
        {"a bottom panel across both", platform::DesktopRect{0, 0, 3840, 1040}, right, "1920x1040+1920+0"},
        {"a left panel on the left monitor only", platform::DesktopRect{64, 0, 3776, 1080}, left, "1856x1080+64+0"},
        {"the same panel leaves the right one whole", platform::DesktopRect{64, 0, 3776, 1080}, right,
         "1920x1080+1920+0"},
        {"a work area that misses the monitor", platform::DesktopRect{0, 0, 1900, 1080}, right, "1920x1080+1920+0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy per case, so a work area set by one case cannot leak into the next.
        XScreenLayout layout = noManager;
        layout.workArea = c.workArea;
        EXPECT_EQ(text(platform::freeArea(c.of, layout)), c.expected);
    }
}

// The monitor with the largest overlap wins; with no overlap, the nearest one wins even over the
// primary. A zero-size rectangle acts as a point.
TEST(XMonitors, TheMonitorThatHoldsAWindowHasTheLargestPartOfItElseIsTheNearest) {
    const MonitorGeometry left = monitor(0, 1920, 1080), right = monitor(1920, 1920, 1080, true);
    const MonitorGeometry large = monitor(0, 2560, 1440, true), small = monitor(2560, 1920, 1080);
    const XScreenLayout primaryRight{monitor(0, 3840, 1080), std::vector{left, right}, std::nullopt};
    const XScreenLayout mixed{monitor(0, 4480, 1440), std::vector{large, small}, std::nullopt};
    const struct {
        const char* what;
        // A reference to the layouts above, which outlive the case array.
        const XScreenLayout& layout;
        platform::DesktopRect window;
        MonitorGeometry expected;
    } cases[] = {
        {"a point on the right one", primaryRight, {2000, 10, 0, 0}, right},
        {"a point on the left one", primaryRight, {10, 10, 0, 0}, left},
        {"a point past the right edge: the nearest", primaryRight, {5000, 10, 0, 0}, right},
        {"a point past the left edge: the nearest, not the primary", primaryRight, {-40, 10, 0, 0}, left},
        {"dragged partly off the left edge, centre on none", primaryRight, {-500, 300, 884, 582}, left},
        {"across both, mostly on the right one", primaryRight, {1500, 200, 884, 582}, right},
        {"across both, mostly on the left one", primaryRight, {1400, 200, 884, 582}, left},
        {"below the smaller one's bottom, centre on none", mixed, {3000, 600, 884, 1000}, small},
        {"in the corner under the smaller one: the nearest", mixed, {3000, 1200, 884, 582}, small},
        {"in that corner nearer the large one", mixed, {2600, 1300, 884, 582}, large},
        {"past the bottom of the large one", mixed, {100, 1500, 884, 582}, large},
    };
    // Across both: x 1500..2384 puts 420 px on the left and 464 on the right, so right; from 1400
    // it is 520 against 364, so left. In the mixed corner, 3000, 1200 is 120 px below the small
    // monitor and 440 right of the large one, while 2600, 1300 is 40 px from the large one and 220
    // below the small one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(text(platform::monitorHolding(c.layout, c.window)), text(c.expected));
    }
    // With no RandR list the root window holds every window, even one that lies off it.
    EXPECT_EQ(text(platform::monitorHolding({right, std::nullopt, std::nullopt}, {-500, 0, 10, 10})), text(right))
        << "no RandR: the root window";
    // With no monitors and no list at all there is no index to give, so the result is -1.
    EXPECT_EQ(platform::holdingMonitorIndex({}, {0, 0, 10, 10}), -1);
}

// A private server shows one RandR monitor of the root's size with a non-zero physical width, and
// no work area when no window manager runs.
TEST(XMonitors, ARealServerListsItsMonitor) {
    senzo::testing::PrivateXServer x;
    std::string why;
    // why receives the reason a start failed, so the failure message can show it.
    ASSERT_TRUE(x.start(2560, 1440, &why)) << why;
    // readXScreenLayout connects to the display named in DISPLAY, so it is pointed at the private
    // server and cleared afterwards.
    setenv("DISPLAY", x.display().c_str(), 1);
    const auto layout = platform::readXScreenLayout();
    ASSERT_TRUE(layout);
    EXPECT_EQ(text(layout->root), "2560x1440+0+0");
    ASSERT_TRUE(layout->monitors) << "the server speaks RandR 1.5";
    ASSERT_EQ(layout->monitors->size(), 1u);
    EXPECT_EQ(text(layout->monitors->front()), "2560x1440+0+0");
    EXPECT_GT(layout->monitors->front().widthMm, 0);
    EXPECT_FALSE(layout->workArea) << "no window manager set one";
    unsetenv("DISPLAY");
}

// Splits one 3840 x 1080 screen into two monitors, makes the right one primary and sets a
// per-desktop work area, then checks the primary monitor's free area.
TEST(XMonitors, ARealServerDividedIntoMonitorsWithAWorkArea) {
    senzo::testing::PrivateXServer x;
    std::string why;
    ASSERT_TRUE(x.start(3840, 1080, &why)) << why;
    const std::string to = " -display " + x.display();
    // Geometry is given as width/millimetres x height/millimetres + x + y; monitor A has no
    // primary mark.
    ASSERT_EQ(std::system(("xrandr" + to + " --setmonitor A 1920/508x1080/286+0+0 none").c_str()), 0);
    // The test expects B, the monitor marked with the asterisk, to be the primary at 1920+0.
    ASSERT_EQ(std::system(("xrandr" + to + " --setmonitor '*B' 1920/508x1080/286+1920+0 screen").c_str()), 0);
    // Two desktops, the second one current.
    ASSERT_EQ(std::system(
                  ("xprop" + to + " -root -f _NET_WORKAREA 32c -set _NET_WORKAREA '0, 0, 3840, 1080, 0, 0, 3840, 1040'")
                      .c_str()),
              0);
    // Makes the second of the two four-number groups of _NET_WORKAREA current, which is why the
    // expected work area is 3840x1040 rather than the full screen.
    ASSERT_EQ(std::system(("xprop" + to + " -root -f _NET_CURRENT_DESKTOP 32c -set _NET_CURRENT_DESKTOP 1").c_str()),
              0);
    setenv("DISPLAY", x.display().c_str(), 1);
    const auto layout = platform::readXScreenLayout();
    // DISPLAY is cleared before any assertion can end the test, so no later test sees this server.
    unsetenv("DISPLAY");
    ASSERT_TRUE(layout && layout->monitors);
    ASSERT_EQ(layout->monitors->size(), 2u);
    const MonitorGeometry primary = platform::primaryMonitor(*layout);
    EXPECT_EQ(text(primary), "1920x1080+1920+0");
    ASSERT_TRUE(layout->workArea);
    EXPECT_EQ(text(*layout->workArea), "3840x1040+0+0");
    // The primary spans 1920..3840 x 0..1080; cut by 0..3840 x 0..1040 it keeps 1920x1040+1920+0.
    EXPECT_EQ(text(platform::freeArea(primary, *layout)), "1920x1040+1920+0");
}

}  // namespace
