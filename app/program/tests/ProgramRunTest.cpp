// The real program TorvexSenzo as a process: one instance per session, the end by signal with its
// records, the update check with the updater's test variant. Every wait has a deadline on
// something the test can observe.
#include <csignal>
#include <filesystem>
#include <thread>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ProgramTestSupport.h"
#include "platform/SingleInstance.h"
#include "platform/WindowMessages.h"
#include "testing/Children.h"
#include "testing/RecordingWindow.h"
#include "testing/TestPaths.h"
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

// Standard output and error a pipe whose reader has gone (a closed terminal pipe, a restarted
// journal): every print fails, and the program runs on; its end still writes the day and leaves
// nothing in the runtime folder.
TEST_F(Program, AnOutputWhoseReaderHasGoneNeverEndsTheProgram) {
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);  // the updater outlives the program and becomes ours
    seedLaterLaunch();
    const auto output = senzo::testing::makeTempDir("output") / "pipe";
    ASSERT_EQ(mkfifo(output.c_str(), 0600), 0);
    int reader = open(output.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    auto run =
        ProgramRun::start({"-c", "exec \"$0\" >\"$1\" 2>&1", programPath().string(), output.string()}, "/bin/sh");
    ASSERT_TRUE(run);
    const std::string standardOutput = "/proc/" + std::to_string(run->pid()) + "/fd/1";
    ASSERT_TRUE(within(kStartDeadline, [&] {
        std::error_code notYet;
        return std::filesystem::read_symlink(standardOutput, notYet) == output;
    }));
    close(reader);  // before the program's first print

    // Up with its camera and updater. (This process stays off the message layer, whose files in
    // the runtime folder would be its own.)
    std::vector<pid_t> services, updaters;
    ASSERT_TRUE(within(kStartDeadline, [&] {
        try {
            services = childrenNamed(run->pid(), "Camsvc");
            updaters = childrenNamed(run->pid(), "Patchrun");
        } catch (const std::exception&) {
            return false;  // a process ended while /proc was read: read again at the next step
        }
        return (!services.empty() && !updaters.empty()) || !run->running();
    }));
    ASSERT_TRUE(run->running()) << "ended with " << run->waitExit(0s);
    run->signal(SIGTERM);
    EXPECT_EQ(run->waitExit(kExitDeadline), 0);
    EXPECT_TRUE(std::filesystem::exists(dataDir() / "record.json"));
    EXPECT_TRUE(std::filesystem::exists(dataDir() / "Todayrecord.json"));
    for (const pid_t updater : updaters)
        EXPECT_TRUE(senzo::testing::reapChildWithin(updater, kExitDeadline) || ::kill(updater, 0) != 0);
    const auto runtime = std::filesystem::path(std::getenv("XDG_RUNTIME_DIR")) / "torvex-senzo";
    std::string left;
    std::error_code none;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(runtime, none))
        left += entry.path().string() + " ";
    EXPECT_EQ(left, "");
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
    EXPECT_LE(took, senzo::testing::scaled(2s));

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
