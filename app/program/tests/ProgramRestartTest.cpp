// The restart after a change of the screens' logical DPI, as a real process on a private X server
// (xrandr --dpi makes the change): from the main window and from the first-run start page. The old
// process frees the single-instance lock before the new one starts, so the new one gets through,
// and tells it how it was started: a program in the tray stays there.
#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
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

bool showsMainWindow(pid_t pid) {
    for (const XWindow& window : shownXWindows(pid))
        if (window.title == "Torvex Senzo") return true;
    return false;
}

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
        ASSERT_TRUE(useXServer(x, &why)) << why;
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

    PrivateDesktop desktop;
    senzo::testing::PrivateXServer x;
};

TEST_F(Restart, FromTheMainWindow) {
    seedSettings({{"everLaunched", "true"}, {"cameraEnabled", "false"}});
    auto old = ProgramRun::start();
    ASSERT_TRUE(old);
    ASSERT_TRUE(waitForMainWindow(old->pid(), kStartDeadline)) << old->output();

    changeDpi();
    EXPECT_EQ(old->waitExit(kExitDeadline), 0) << old->output();
    const pid_t fresh = newInstance(old->pid());
    ASSERT_NE(fresh, 0);
    EXPECT_TRUE(argumentsOf(fresh).empty());
    EXPECT_TRUE(waitForMainWindow(fresh, kStartDeadline)) << "the new instance passed the single-instance test";
    EXPECT_TRUE(within(kStartDeadline, [&] { return hasXWindow(fresh); })) << "its window is shown";
}

TEST_F(Restart, FromTheStartPage) {
    auto old = ProgramRun::start({"-s"});
    ASSERT_TRUE(old);
    ASSERT_TRUE(within(kStartDeadline, [&] { return hasXWindow(old->pid()); })) << old->output();

    changeDpi();
    EXPECT_EQ(old->waitExit(kExitDeadline), 0) << old->output();
    const pid_t fresh = newInstance(old->pid());
    ASSERT_NE(fresh, 0);
    EXPECT_EQ(argumentsOf(fresh), std::vector<std::string>{"-s"}) << "its main window will be hidden, as told";
    EXPECT_TRUE(within(kStartDeadline, [&] { return hasXWindow(fresh); }))
        << "the new instance passed the single-instance test and shows its start page";
}

// As the autostart entry starts it.
TEST_F(Restart, AProgramStartedHiddenStaysInTheTray) {
    seedSettings({{"everLaunched", "true"}, {"cameraEnabled", "false"}, {"canAutoRunHintShow", "false"}});
    auto old = ProgramRun::start({"-s"});
    ASSERT_TRUE(old);
    ASSERT_TRUE(waitForMainWindow(old->pid(), kStartDeadline)) << old->output();
    ASSERT_TRUE(answers(old->pid())) << old->output();
    ASSERT_FALSE(showsMainWindow(old->pid()));

    changeDpi();
    EXPECT_EQ(old->waitExit(kExitDeadline), 0) << old->output();
    const pid_t fresh = newInstance(old->pid());
    ASSERT_NE(fresh, 0);
    EXPECT_EQ(argumentsOf(fresh), std::vector<std::string>{"-s"});
    ASSERT_TRUE(waitForMainWindow(fresh, kStartDeadline));
    ASSERT_TRUE(answers(fresh));
    EXPECT_FALSE(showsMainWindow(fresh)) << "the window stays in the tray";

    // It runs on there: a second start brings its window.
    auto second = ProgramRun::start();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->waitExit(kExitDeadline), 0) << second->output();
    EXPECT_TRUE(within(kStartDeadline, [&] { return showsMainWindow(fresh); }));
}

}  // namespace
