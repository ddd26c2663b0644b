// The restart after a change of the screens' logical DPI, as a real process on a private X server
// (xrandr --dpi makes the change): from the main window and from the first-run start page. The old
// process frees the single-instance lock before the new one starts, so the new one gets through,
// and tells it how it was started: a program in the tray stays there; and where the window was: it
// comes back there, kept on its monitor, while it was mostly on one with its title bar in reach.
#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <regex>
#include <sys/prctl.h>
#include <thread>
#include <unistd.h>

#include "ProgramTestSupport.h"
#include "platform/Process.h"
#include "platform/WindowMessages.h"
#include "testing/Children.h"
#include "testing/TimeScale.h"

namespace {

using namespace programtest;

constexpr auto kStartDeadline = 60s;
constexpr auto kExitDeadline = 30s;

// The program's arguments as the new process got them, argv[0] left out.
std::vector<std::string> argumentsOf(pid_t pid) {
    std::ifstream cmdline("/proc/" + std::to_string(pid) + "/cmdline");
    std::vector<std::string> parts;
    for (std::string part; std::getline(cmdline, part, '\0');) parts.push_back(part);
    if (!parts.empty()) parts.erase(parts.begin());
    return parts;
}

bool hasXWindow(pid_t pid) { return !shownXWindows(pid).empty(); }

// The place of the program's own argument that hands the window's place over.
std::string placeArgument(int x, int y) { return "-place=" + std::to_string(x) + ',' + std::to_string(y); }

// The shown main window of the process, when there is one.
std::optional<XWindow> mainWindowOf(pid_t pid) {
    for (const XWindow& window : shownXWindows(pid))
        if (window.title == "Torvex Senzo") return window;
    return std::nullopt;
}

// Where the X server has the window's top-left corner, as "x,y".
std::string placeOf(const XWindow& window) {
    const std::string info = runX({"/usr/bin/xwininfo", "-id", window.id});
    std::smatch x, y;
    static const std::regex left(R"(Absolute upper-left X:\s+(-?\d+))"), top(R"(Absolute upper-left Y:\s+(-?\d+))");
    if (!std::regex_search(info, x, left) || !std::regex_search(info, y, top)) return "unknown";
    return x[1].str() + ',' + y[1].str();
}

bool showsMainWindow(pid_t pid) { return mainWindowOf(pid).has_value(); }

// Once the program answers on the message layer, its event loop runs: the main window was shown
// before it, if it was to be.
bool answers(pid_t pid) {
    const auto window = platform::winmsg::findWindow(std::nullopt, std::string("Torvex Senzo"));
    return window && platform::winmsg::windowProcessId(window) == pid &&
           platform::winmsg::sendMessage(window, platform::winmsg::WM_USER, 0, 0, senzo::testing::scaled(kExitDeadline))
               .handled();
}

class Restart : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);  // the new instance becomes ours
        std::string why;
        ASSERT_TRUE(desktop.start(&why)) << why;
        ASSERT_TRUE(useXServer(x, &why, screenWidth)) << why;
    }
    void TearDown() override {
        for (pid_t pid : childrenNamed(::getpid(), "TorvexSenzo")) {
            ::kill(pid, SIGTERM);
            senzo::testing::reapChildWithin(pid, kExitDeadline);
        }
    }
    // The restarted program: a child of this test now, since the old one ended.
    pid_t newInstance(pid_t old) {
        pid_t found = 0;
        within(kStartDeadline, [&] {
            for (pid_t pid : childrenNamed(::getpid(), "TorvexSenzo"))
                if (pid != old) found = pid;
            return found != 0;
        });
        return found;
    }
    void changeDpi() { runX({"/usr/bin/xrandr", "--dpi", "144"}); }

    int screenWidth = 1920;
    PrivateDesktop desktop;
    senzo::testing::PrivateXServer x;
};

// Two 1920 x 1080 monitors side by side on one screen, the left one primary.
class RestartOnTwoMonitors : public Restart {
protected:
    RestartOnTwoMonitors() { screenWidth = 3840; }
    void SetUp() override {
        Restart::SetUp();
        runX({"/usr/bin/xrandr", "--setmonitor", "*A", "1920/508x1080/286+0+0", "screen"});
        runX({"/usr/bin/xrandr", "--setmonitor", "B", "1920/508x1080/286+1920+0", "none"});
    }

    // The instance that `ended` started as it went for a DPI change, handed the place (x, y), and
    // its main window once shown; 0 when none came.
    pid_t restartedAt(pid_t ended, int x, int y, std::optional<XWindow>& window) {
        const pid_t fresh = newInstance(ended);
        if (fresh == 0) return 0;
        EXPECT_EQ(argumentsOf(fresh), std::vector<std::string>{placeArgument(x, y)});
        window.reset();
        EXPECT_TRUE(within(kStartDeadline, [&] { return (window = mainWindowOf(fresh)).has_value(); }));
        return fresh;
    }
};

TEST_F(Restart, FromTheMainWindow) {
    seedSettings({{"everLaunched", "true"}});
    seedCameraTurnedDown();
    auto old = ProgramRun::start();
    ASSERT_TRUE(old);
    ASSERT_TRUE(waitForMainWindow(old->pid(), kStartDeadline)) << old->output();

    changeDpi();
    EXPECT_EQ(old->waitExit(kExitDeadline), 0) << old->output();
    const pid_t fresh = newInstance(old->pid());
    ASSERT_NE(fresh, 0);
    EXPECT_EQ(argumentsOf(fresh), std::vector<std::string>{placeArgument(518, 249)})
        << "no switch, so it shows; and the window's place, centred as it started";
    EXPECT_TRUE(waitForMainWindow(fresh, kStartDeadline)) << "the new instance passed the single-instance test";
    EXPECT_TRUE(within(kStartDeadline, [&] { return hasXWindow(fresh); })) << "its window is shown";
}

TEST_F(Restart, FromTheStartPage) {
    auto old = ProgramRun::start({"-s"});
    ASSERT_TRUE(old);
    std::vector<XWindow> shown;
    ASSERT_TRUE(within(kStartDeadline, [&] { return (shown = shownXWindows(old->pid())).size() == 1; }))
        << old->output();
    // The user moves the start page; the move reaches the program before the DPI change, in the
    // order the X server sends them.
    runX({"/usr/bin/xdotool", "windowmove", shown[0].id, "300", "200"});
    ASSERT_TRUE(within(kStartDeadline, [&] { return placeOf(shown[0]) == "300,200"; }));

    changeDpi();
    EXPECT_EQ(old->waitExit(kExitDeadline), 0) << old->output();
    const pid_t fresh = newInstance(old->pid());
    ASSERT_NE(fresh, 0);
    EXPECT_EQ(argumentsOf(fresh), (std::vector<std::string>{"-s", placeArgument(300, 200)}))
        << "its main window will be hidden, as told; its start page goes where the user left it";
    ASSERT_TRUE(within(kStartDeadline, [&] { return (shown = shownXWindows(fresh)).size() == 1; }))
        << "the new instance passed the single-instance test and shows its start page";
    EXPECT_EQ(placeOf(shown[0]), "300,200");
}

// As the autostart entry starts it.
TEST_F(Restart, AProgramStartedHiddenStaysInTheTray) {
    seedSettings({{"everLaunched", "true"}, {"canAutoRunHintShow", "false"}});
    seedCameraTurnedDown();
    auto old = ProgramRun::start({"-s"});
    ASSERT_TRUE(old);
    ASSERT_TRUE(waitForMainWindow(old->pid(), kStartDeadline)) << old->output();
    ASSERT_TRUE(answers(old->pid())) << old->output();
    ASSERT_FALSE(showsMainWindow(old->pid()));

    changeDpi();
    EXPECT_EQ(old->waitExit(kExitDeadline), 0) << old->output();
    const pid_t fresh = newInstance(old->pid());
    ASSERT_NE(fresh, 0);
    EXPECT_EQ(argumentsOf(fresh), (std::vector<std::string>{"-s", placeArgument(518, 249)}));
    ASSERT_TRUE(waitForMainWindow(fresh, kStartDeadline));
    ASSERT_TRUE(answers(fresh));
    EXPECT_FALSE(showsMainWindow(fresh)) << "the window stays in the tray";

    // It runs on there: a second start brings its window.
    auto second = ProgramRun::start();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->waitExit(kExitDeadline), 0) << second->output();
    EXPECT_TRUE(within(kStartDeadline, [&] { return showsMainWindow(fresh); }));
}

// Moved onto the second monitor, the window comes back there; once that monitor is gone, the next
// restart centres it on the primary monitor, as a start does.
TEST_F(RestartOnTwoMonitors, TheWindowComesBackAtItsPlaceWhileThatLiesOnAMonitor) {
    seedSettings({{"everLaunched", "true"}});
    seedCameraTurnedDown();
    auto old = ProgramRun::start();
    ASSERT_TRUE(old);
    ASSERT_TRUE(waitForMainWindow(old->pid(), kStartDeadline)) << old->output();
    std::optional<XWindow> window;
    ASSERT_TRUE(within(kStartDeadline, [&] { return (window = mainWindowOf(old->pid())).has_value(); }));
    EXPECT_EQ(placeOf(*window), "518,249") << "centred on the primary monitor";
    runX({"/usr/bin/xdotool", "windowmove", window->id, "2300", "250"});
    ASSERT_TRUE(within(kStartDeadline, [&] { return placeOf(*window) == "2300,250"; }));
    ASSERT_TRUE(answers(old->pid())) << "it has read the move";

    changeDpi();
    EXPECT_EQ(old->waitExit(kExitDeadline), 0) << old->output();
    const pid_t fresh = restartedAt(old->pid(), 2300, 250, window);
    ASSERT_NE(fresh, 0);
    ASSERT_TRUE(window);
    EXPECT_EQ(placeOf(*window), "2300,250") << "back on the second monitor";
    ASSERT_TRUE(answers(fresh));

    runX({"/usr/bin/xrandr", "--delmonitor", "B"});
    runX({"/usr/bin/xrandr", "--dpi", "96"});
    EXPECT_EQ(senzo::testing::exitCodeOf(senzo::testing::reapChildWithin(fresh, kExitDeadline)), 0);
    const pid_t third = restartedAt(fresh, 2300, 250, window);
    ASSERT_NE(third, 0);
    ASSERT_TRUE(window);
    EXPECT_EQ(placeOf(*window), "518,249") << "that place lies on no monitor now: centred on the primary";
}

// A place where the window is mostly off every monitor, or its title bar out of reach, is handed
// over all the same; the new instance centres the window on the primary monitor instead.
TEST_F(RestartOnTwoMonitors, AWindowMostlyOffTheMonitorsOrItsTitleBarOutOfReachComesBackCentred) {
    seedSettings({{"everLaunched", "true"}});
    seedCameraTurnedDown();
    auto old = ProgramRun::start();
    ASSERT_TRUE(old);
    ASSERT_TRUE(waitForMainWindow(old->pid(), kStartDeadline)) << old->output();
    std::optional<XWindow> window;
    ASSERT_TRUE(within(kStartDeadline, [&] { return (window = mainWindowOf(old->pid())).has_value(); }));
    // The second monitor goes; the window manager leaves 88 of the window's 884 px on the primary.
    runX({"/usr/bin/xrandr", "--delmonitor", "B"});
    runX({"/usr/bin/xdotool", "windowmove", window->id, "1832", "250"});
    ASSERT_TRUE(within(kStartDeadline, [&] { return placeOf(*window) == "1832,250"; }));
    ASSERT_TRUE(answers(old->pid())) << "it has read the move";

    changeDpi();
    EXPECT_EQ(old->waitExit(kExitDeadline), 0) << old->output();
    const pid_t fresh = restartedAt(old->pid(), 1832, 250, window);
    ASSERT_NE(fresh, 0);
    ASSERT_TRUE(window);
    EXPECT_EQ(placeOf(*window), "518,249") << "a sliver on the primary: centred";
    ASSERT_TRUE(answers(fresh));

    // Its title bar 450 px above the screen.
    runX({"/usr/bin/xdotool", "windowmove", window->id, "300", "-450"});
    ASSERT_TRUE(within(kStartDeadline, [&] { return placeOf(*window) == "300,-450"; }));
    ASSERT_TRUE(answers(fresh)) << "it has read the move";
    runX({"/usr/bin/xrandr", "--dpi", "96"});
    EXPECT_EQ(senzo::testing::exitCodeOf(senzo::testing::reapChildWithin(fresh, kExitDeadline)), 0);
    const pid_t third = restartedAt(fresh, 300, -450, window);
    ASSERT_NE(third, 0);
    ASSERT_TRUE(window);
    EXPECT_EQ(placeOf(*window), "518,249") << "the title bar out of reach: centred";
}

}  // namespace
