// The real program TorvexSenzo as a process: one instance per session, the end by signal with its
// records, the update check with the updater's test variant. Every wait has a deadline on
// something the test can observe.
#include <csignal>
#include <filesystem>
#include <thread>
#include <gtest/gtest.h>
#include <sys/prctl.h>

#include "ProgramTestSupport.h"
#include "platform/SingleInstance.h"
#include "platform/WindowMessages.h"
#include "testing/Children.h"
#include "testing/RecordingWindow.h"
#include "trak/TrakRecord.h"

namespace {

using namespace programtest;

// A start-up with the models and the camera service on a loaded machine.
constexpr auto kStartDeadline = 60s;
constexpr auto kExitDeadline = 30s;

class Program : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        ASSERT_TRUE(desktop.start(&why)) << why;
    }
    // A later launch: the first-run start page and guides are behind.
    static void seedLaterLaunch() {
        seedSettings({{"everLaunched", "true"}, {"cameraEnabled", "true"}, {"canAutoRunHintShow", "false"}});
    }
    // The children the program started as `name`, once there is one.
    static std::vector<pid_t> waitForChildren(const ProgramRun& run, const std::string& name) {
        std::vector<pid_t> found;
        within(kStartDeadline, [&] { return !(found = childrenNamed(run.pid(), name)).empty(); });
        return found;
    }
    std::unique_ptr<ProgramRun> startAndWaitForWindow(const std::vector<std::string>& arguments = {}) {
        auto run = ProgramRun::start(arguments);
        if (!run) return nullptr;
        if (!waitForMainWindow(run->pid(), kStartDeadline)) {
            ADD_FAILURE() << "no main window; output:\n" << run->output();
            return nullptr;
        }
        return run;
    }

    PrivateDesktop desktop;
};

TEST_F(Program, ASecondInstancePostsTheShowRequestAndEndsWithoutTouchingAnything) {
    ASSERT_EQ(platform::acquireInstanceLock("TorvexSenzo"), platform::InstanceLock::Acquired);
    const auto settingsBefore = std::filesystem::exists(settingsFile());
    {
        auto second = ProgramRun::start({"-s"});
        ASSERT_TRUE(second);
        EXPECT_EQ(second->waitExit(kExitDeadline), 0);
        EXPECT_NE(second->output().find("Do not find Torvex Senzo window"), std::string::npos) << second->output();
    }
    {
        winmsgtest::RecordingWindow window("SomeClass", "Torvex Senzo");
        auto second = ProgramRun::start();
        ASSERT_TRUE(second);
        EXPECT_EQ(second->waitExit(kExitDeadline), 0);
        EXPECT_NE(second->output().find("Find Torvex Senzo window "), std::string::npos) << second->output();
        const auto records = window.waitFor(1, 5s);
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].message.message, platform::winmsg::registerWindowMessage("ShowTorvexSenzoWindow"));
        EXPECT_EQ(records[0].message.wParam, 0u);
        EXPECT_EQ(records[0].message.lParam, 0);
    }
    EXPECT_EQ(std::filesystem::exists(settingsFile()), settingsBefore);
    EXPECT_FALSE(std::filesystem::exists(trak::recordFilePath())) << "no telemetry from a second instance";
    platform::releaseInstanceLock();
}

TEST_F(Program, EndSignalRunsTheExitPathOnceAndWritesEverything) {
    seedLaterLaunch();
    auto run = startAndWaitForWindow();
    ASSERT_TRUE(run);

    // A second start finds this one's window.
    auto second = ProgramRun::start({"/openhidewin"});
    ASSERT_TRUE(second);
    EXPECT_EQ(second->waitExit(kExitDeadline), 0);
    EXPECT_NE(second->output().find("Find Torvex Senzo window "), std::string::npos);
    EXPECT_TRUE(run->running());

    run->signal(SIGTERM);
    EXPECT_EQ(run->waitExit(kExitDeadline), 0) << run->output();
    EXPECT_EQ(run->output().find("Destroyed while thread"), std::string::npos) << run->output();
    EXPECT_TRUE(std::filesystem::exists(dataDir() / "record.json"));
    EXPECT_TRUE(std::filesystem::exists(dataDir() / "Todayrecord.json"));

    const auto calls = trak::readRecordedCalls();
    ASSERT_GE(calls.size(), 3u);
    const auto n = calls.size();
    EXPECT_EQ(calls[n - 3].event.action, "Changed");
    ASSERT_FALSE(calls[n - 3].event.pairs.empty());
    EXPECT_EQ(calls[n - 3].event.pairs[0].first, "UsingTime");
    EXPECT_EQ(calls[n - 2].event.category, "AppQuit");
    EXPECT_EQ(calls[n - 1].call, "finish");
    int closes = 0;
    for (const auto& call : calls) closes += call.call == "event" && call.event.category == "AppQuit";
    EXPECT_EQ(closes, 1);
}

TEST_F(Program, EndSignalWhileTheStartPageWaitsEndsAtOnce) {
    // A first launch: the start page waits for the mode choice; the version group is written
    // just before it opens.
    auto run = ProgramRun::start();
    ASSERT_TRUE(run);
    ASSERT_TRUE(within(kStartDeadline, [] { return std::filesystem::exists(settingsFile()); })) << run->output();
    run->signal(SIGTERM);
    EXPECT_EQ(run->waitExit(kExitDeadline), 0);
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "record.json")) << "no main window, no records";
}

TEST_F(Program, ALaterLaunchStartsTheUpdaterOnceAndTheShutdownEndsIt) {
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);  // the updater outlives the program and becomes ours
    seedLaterLaunch();
    auto run = startAndWaitForWindow();
    ASSERT_TRUE(run);
    const auto updaters = waitForChildren(*run, "Patchrun");
    ASSERT_EQ(updaters.size(), 1u);

    run->signal(SIGTERM);
    EXPECT_EQ(run->waitExit(kExitDeadline), 0) << run->output();
    // Ended after the quit message: reaped here with code 0, or already by the program when it
    // ended before the program did.
    const auto status = senzo::testing::reapChildWithin(updaters[0], kExitDeadline);
    if (status)
        EXPECT_EQ(senzo::testing::exitCodeOf(status), 0);
    else
        EXPECT_NE(::kill(updaters[0], 0), 0) << "the updater still runs";
}

TEST_F(Program, AChildThatOutlivesTheProgramDoesNotHoldTheInstanceLock) {
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    seedLaterLaunch();
    auto first = startAndWaitForWindow();
    ASSERT_TRUE(first);
    // The frame service the camera started ends with the program; stopped, it cannot, and holds
    // whatever it inherited while the next instance starts.
    const auto services = waitForChildren(*first, "Camsvc");
    ASSERT_EQ(services.size(), 1u);
    ASSERT_EQ(::kill(services[0], SIGSTOP), 0);
    first->signal(SIGKILL);  // no shutdown, nothing released by hand
    first->waitExit(kExitDeadline);
    ASSERT_EQ(::kill(services[0], 0), 0) << "the frame service still runs";

    auto second = startAndWaitForWindow();
    EXPECT_TRUE(second) << "the new instance passed the single-instance test";
    if (second) {
        second->signal(SIGTERM);
        EXPECT_EQ(second->waitExit(kExitDeadline), 0);
    }
    ::kill(services[0], SIGKILL);
    senzo::testing::reapChildWithin(services[0], kExitDeadline);
}

// Killed with its camera on, the program leaves no frame service behind beside the next
// instance's: the service is gone within two seconds, and the next instance starts its own.
TEST_F(Program, AKilledProgramsFrameServiceEndsWithinTwoSeconds) {
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);  // the orphaned service becomes ours to reap
    seedLaterLaunch();
    auto first = ProgramRun::start();
    ASSERT_TRUE(first);
    const auto services = waitForChildren(*first, "Camsvc");
    ASSERT_EQ(services.size(), 1u) << first->output();
    // The camera is on once the service runs six threads or more: with it off there are five (main,
    // signals, session, loader, parent watch), with it on the camera thread and its watchdog too.
    const auto threads = [](pid_t pid) {
        std::error_code error;
        const std::filesystem::directory_iterator tasks("/proc/" + std::to_string(pid) + "/task", error);
        return error ? 0 : std::distance(tasks, std::filesystem::directory_iterator());
    };
    ASSERT_TRUE(within(kStartDeadline, [&] { return threads(services[0]) >= 6; })) << first->output();

    first->signal(SIGKILL);
    const auto killed = std::chrono::steady_clock::now();
    first->waitExit(kExitDeadline);  // gone and reaped: its children are ours now
    const auto status = senzo::testing::reapChildWithin(services[0], 5s);
    const auto took = std::chrono::steady_clock::now() - killed;
    ASSERT_TRUE(status) << "the frame service still runs 5 s after the program was killed";
    EXPECT_LE(took, 2s);

    auto second = ProgramRun::start();
    ASSERT_TRUE(second);
    const auto next = waitForChildren(*second, "Camsvc");
    EXPECT_EQ(next.size(), 1u) << second->output();
    EXPECT_TRUE(!next.empty() && within(kStartDeadline, [&] { return threads(next[0]) >= 6; }))
        << "the next instance's camera is on";
    second->signal(SIGTERM);
    EXPECT_EQ(second->waitExit(kExitDeadline), 0) << second->output();
}

}  // namespace
