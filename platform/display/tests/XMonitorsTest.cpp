// The primary monitor of an X screen that spans several, from a fed monitor list and from a real
// X server (Xvfb shows a single monitor).
#include <cstdlib>
#include <gtest/gtest.h>

#include "platform/XMonitors.h"
#include "testing/PrivateXServer.h"

namespace {

using platform::MonitorGeometry;
using platform::XScreenLayout;

MonitorGeometry monitor(int x, int width, int height, bool primary = false) {
    return {x, 0, width, height, width * 254 / 960, height * 254 / 960, primary};
}

std::string text(const MonitorGeometry& m) {
    return std::to_string(m.width) + "x" + std::to_string(m.height) + "+" + std::to_string(m.x) + "+" +
           std::to_string(m.y);
}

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
        EXPECT_EQ(text(platform::primaryMonitor(c.layout)), text(c.expected));
        platform::setXScreenLayoutForTesting([&] { return std::optional<XScreenLayout>(c.layout); });
        const auto primary = platform::primaryXMonitor();
        ASSERT_TRUE(primary);
        EXPECT_EQ(text(*primary), text(c.expected));
        EXPECT_EQ(primary->widthMm, c.expected.widthMm);
    }
    platform::setXScreenLayoutForTesting([] { return std::optional<XScreenLayout>(); });
    EXPECT_FALSE(platform::primaryXMonitor()) << "no X display";
    platform::setXScreenLayoutForTesting(nullptr);
}

TEST(XMonitors, ARealServerListsItsMonitor) {
    senzo::testing::PrivateXServer x;
    std::string why;
    ASSERT_TRUE(x.start(2560, 1440, &why)) << why;
    setenv("DISPLAY", x.display().c_str(), 1);
    const auto layout = platform::readXScreenLayout();
    ASSERT_TRUE(layout);
    EXPECT_EQ(text(layout->root), "2560x1440+0+0");
    ASSERT_TRUE(layout->monitors) << "the server speaks RandR 1.5";
    ASSERT_EQ(layout->monitors->size(), 1u);
    EXPECT_EQ(text(layout->monitors->front()), "2560x1440+0+0");
    EXPECT_GT(layout->monitors->front().widthMm, 0);
    unsetenv("DISPLAY");
}

}  // namespace
