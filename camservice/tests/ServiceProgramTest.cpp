// The program half: command line, install and remove, console and service-manager runs.
#include "Fakes.h"

#include "camservice/ServiceProgram.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <unistd.h>

using camservice::FrameService;
using camservice::ServiceProgram;
using platform::service::RecordingServiceManager;
using platform::service::State;

namespace {

// Printed when no switch matches: the usage lines, then the text of the dispatcher attempt that
// follows.
const std::string kUsage =
    "TxFsSenzo -install          to install the service\n"
    "TxFsSenzo -remove           to remove the service\n"
    "TxFsSenzo -debug <params>   to run as a console app for debugging\n"
    "\nStartServiceCtrlDispatcher being called.\n"
    "This may take several seconds.  Please wait.\n";

// The program is declared last because it is built from every member before it; its seams read
// `parent` and count `endedAtOnce`.
struct ProgramRig {
    fakes::SteppedClock clock;
    fakes::RecordingConsole console;
    fakes::LocalChannel channel;
    FrameService service;
    RecordingServiceManager manager;
    ServiceProgram program;

    // Matches the "-parent 4242" the parent tests pass, so a run starts with the parent it was
    // told about.
    std::atomic<pid_t> parent{4242};  // what getppid() answers
    std::atomic<int> endedAtOnce{0};  // quick_exit calls

    // watchParent: the parent seams filled as the program fills them (ending at once stops here).
    explicit ProgramRig(const char* tag, bool watchParent = false,
                        std::function<std::unique_ptr<camservice::SessionEndWatch>()> sessionWatch = nullptr,
                        std::function<int(pid_t)> openProcess = nullptr)
        : channel(tag,
                  {[this] { return static_cast<std::uint32_t>(clock.mono.load()); }, [] { return std::int64_t{0}; }}),
          service((fakes::captureLog().reset(), channel), fakes::recordingCapture(), clock, console),
          program({manager, console, clock, channel, service, std::move(sessionWatch),
                   [] { return std::string("/opt/Torvex Senzo/Camsvc"); },
                   watchParent ? std::function<pid_t()>([this] { return parent.load(); }) : nullptr,
                   [this] {
                       // The end-at-once fake only counts and then stops the program normally, so
                       // the test thread running `run` can still be joined.
                       ++endedAtOnce;
                       program.serviceStop();
                   },
                   std::move(openProcess)}) {}

    // Reduces the manager's recorded calls to their names for comparing with a case's list.
    std::vector<std::string> callNames() {
        std::vector<std::string> out;
        for (const auto& c : manager.calls()) out.push_back(c.what);
        return out;
    }
};

TEST(ServiceProgram, CommandLine) {
    struct Case {
        std::vector<std::string> args;
        bool installed, running;
        int pendingPolls;
        std::string printed;
        std::vector<std::string> calls;
    } cases[] = {
        {{"Camsvc", "-INSTALL"},
         false,
         false,
         0,
         "TxFrameServerSenzoService installed.\n",
         {"openManager", "createService"}},
        {{"Camsvc", "/install"},
         false,
         false,
         0,
         "TxFrameServerSenzoService installed.\n",
         {"openManager", "createService"}},
        {{"Camsvc", "/Install"},
         true,
         false,
         0,
         "CreateService failed - File exists (0x11)\n",
         {"openManager", "createService"}},
        {{"Camsvc", "install"}, false, false, 0, kUsage, {"runDispatcher", "reportError"}},
        {{"Camsvc"}, false, false, 0, kUsage, {"runDispatcher", "reportError"}},
        {{"Camsvc", "-remove"},
         true,
         false,
         0,
         "TxFrameServerSenzoService removed.\n",
         {"openManager", "openService", "requestStop", "deleteService"}},
        {{"Camsvc", "-remove"},
         true,
         true,
         2,
         "Stopping TxFrameServerSenzoService...\nTxFrameServerSenzoService stopped.\n"
         "TxFrameServerSenzoService removed.\n",
         {"openManager", "openService", "requestStop", "isStopPending", "isStopPending", "isStopPending", "isStopped",
          "deleteService"}},
        {{"Camsvc", "-remove"},
         false,
         false,
         0,
         "OpenService failed - No such file or directory (0x2)\n",
         {"openManager", "openService"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        ProgramRig rig("cmdline");
        rig.manager.serviceInstalled = c.installed;
        rig.manager.serviceRunning = c.running;
        rig.manager.stopPendingPolls = c.pendingPolls;
        // Every case, failing ones included, returns 0 from run.
        EXPECT_EQ(rig.program.run(c.args), 0);
        EXPECT_EQ(rig.console.text(), c.printed);
        EXPECT_EQ(rig.callNames(), c.calls);
    }

    ProgramRig rig("cmdline");
    rig.program.run({"Camsvc", "-install"});
    // The second recorded call is createService: the name twice, then the path from the seam
    // wrapped in double quotes.
    EXPECT_EQ(rig.manager.calls()[1].args,
              (std::vector<std::string>{"TxFrameServerSenzoService", "TxFrameServerSenzoService",
                                        "\"/opt/Torvex Senzo/Camsvc\""}));
    // The dispatcher failure is reported through reportError with the service name, its error text
    // and a fixed message.
    rig.program.run({"Camsvc"});
    EXPECT_EQ(rig.manager.calls().back().args,
              (std::vector<std::string>{"TxFrameServerSenzoService", "TxFrameServerSenzoService error: 95",
                                        "StartServiceCtrlDispatcher failed."}));
    rig.manager.managerAvailable = false;
    // A fresh rig whose manager cannot be opened: install stops at the first call and prints the
    // error.
    ProgramRig denied("cmdline");
    denied.manager.managerAvailable = false;
    denied.program.run({"Camsvc", "-install"});
    EXPECT_EQ(denied.console.text(), "OpenSCManager failed - Permission denied (0xd)\n");
}

TEST(ServiceProgram, ADebugRunEndsOnCtrlCAndReturnsAtOnceWhenTheSessionIsEnding) {
    ProgramRig rig("debug");
    rig.channel.desktop->getProcReady();
    std::atomic<bool> done{false};
    int code = -1;
    // Runs on its own thread because a debug run blocks until a stop signal arrives.
    std::thread run([&] {
        code = rig.program.run({"Camsvc", "-debug", "ignored"});
        done = true;
    });
    ASSERT_TRUE(fakes::eventually([&] { return rig.console.contains("Begin camera loop.\n"); }));
    // The session-window thread prints from its own thread, in no fixed order with the loop.
    EXPECT_TRUE(fakes::eventually([&] { return rig.console.contains("Start ThreadFunctionWinProc.\n"); }));
    // A hangup sets the channel's block-start status to 2 without ending the run; the stop signal
    // that follows ends it.
    rig.program.onHangup();  // SIGHUP: the session has ended
    EXPECT_EQ(rig.channel.desktop->getBlockStartStatus(), 2);
    rig.program.onStopSignal();
    run.join();
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(rig.console.contains("Stopping TxFrameServerSenzoService.\n"));
    EXPECT_TRUE(rig.console.contains("End camera loop.\n"));
    // A console run reports no states and writes no event log, so the manager records nothing.
    EXPECT_TRUE(rig.manager.calls().empty()) << "no status and no event log in a console run";

    ProgramRig again("debug2");
    // With block-start already at 2, a debug run returns at once, printing only its first line and
    // never starting the loop.
    again.channel.desktop->setBlockStartStatus(2);
    EXPECT_EQ(again.program.run({"Camsvc", "-debug"}), 0);
    EXPECT_EQ(again.console.text(), "Debugging TxFrameServerSenzoService.\n");
}

// The session watch is not polled for the service's end: the end interrupts it, so a watch that
// would sleep long (the bus quiet) still lets the service end at once.
TEST(ServiceProgram, TheEndInterruptsTheSessionWatch) {
    // Stands for a watch whose source stays silent. `watch` blocks until `interrupt` is called or
    // the test releases it, so only an interrupt can end it early.
    struct QuietBus : camservice::SessionEndWatch {
        std::mutex mutex;
        std::condition_variable wake;
        int interrupts = 0;
        bool watching = false;
        bool released = false;
        void watch(const std::atomic<bool>&, const std::function<void()>&) override {
            std::unique_lock<std::mutex> lock(mutex);
            watching = true;
            wake.wait(lock, [&] { return interrupts > 0 || released; });
        }
        bool entered() {
            std::lock_guard<std::mutex> lock(mutex);
            return watching;
        }
        void interrupt() override {
            {
                std::lock_guard<std::mutex> lock(mutex);
                ++interrupts;
            }
            wake.notify_all();
        }
    };
    auto bus = std::make_shared<QuietBus>();
    // The program is handed a unique_ptr that it may destroy. The handle forwards to a shared bus
    // the test keeps, so the counts can be read after the run.
    struct Handle : camservice::SessionEndWatch {
        std::shared_ptr<QuietBus> bus;
        void watch(const std::atomic<bool>& r, const std::function<void()>& e) override { bus->watch(r, e); }
        void interrupt() override { bus->interrupt(); }
    };
    ProgramRig rig("quiet", false, [bus]() -> std::unique_ptr<camservice::SessionEndWatch> {
        auto h = std::make_unique<Handle>();
        h->bus = bus;
        return h;
    });
    rig.channel.desktop->getProcReady();
    std::atomic<bool> done{false};
    std::thread run([&] {
        rig.program.run({"Camsvc", "-debug"});
        done = true;
    });
    EXPECT_TRUE(fakes::eventually([&] { return bus->entered(); }));
    // The run can only finish here if the stop interrupts the watch, since the watch never returns
    // by itself.
    rig.program.onStopSignal();
    EXPECT_TRUE(fakes::eventually([&] { return done.load(); }));
    {
        std::lock_guard<std::mutex> lock(bus->mutex);
        // Exactly one interrupt for one end.
        EXPECT_EQ(bus->interrupts, 1);
        bus->released = true;  // lets a run that missed the end finish
    }
    // Notified after the lock is released, so the woken watch can take the mutex at once.
    bus->wake.notify_all();
    run.join();
}

// Where the system tells a process's end (a pidfd), the parent is waited for, not looked at
// every so often: nothing happens until its descriptor tells, then the run ends at once.
TEST(ServiceProgram, TheParentsEndIsWaitedForWhereTheSystemTellsIt) {
    int ended[2];  // the read end becomes readable when the parent ends
    ASSERT_EQ(pipe(ended), 0);
    std::atomic<pid_t> opened{0};
    // Records the pid the watch opens and returns a duplicate of the read end, leaving the test's
    // own descriptors for it to write and close.
    ProgramRig rig("parentfd", true, nullptr, [&](pid_t pid) {
        opened = pid;
        return dup(ended[0]);
    });
    rig.channel.desktop->getProcReady();
    std::thread run([&] { rig.program.run({"Camsvc", "-debug", "-parent", "4242"}); });
    ASSERT_TRUE(fakes::eventually([&] { return rig.console.contains("Begin camera loop.\n"); }));
    // The descriptor is opened by the watch, which may start just after the loop's line.
    EXPECT_TRUE(fakes::eventually([&] { return opened.load() == 4242; })) << opened.load();
    // A parent of 1 would end the run if the program also looked at getppid. Three check intervals
    // without an end show it waits on the descriptor alone.
    rig.parent = 1;
    std::this_thread::sleep_for(3 * camservice::kParentCheckInterval);
    EXPECT_EQ(rig.endedAtOnce, 0) << "not looked at while the descriptor is quiet";
    // One byte makes the read end readable, which is what the parent's end looks like to the
    // watch.
    ASSERT_EQ(write(ended[1], "x", 1), 1);
    EXPECT_TRUE(fakes::eventually([&] { return rig.endedAtOnce == 1; }));
    run.join();
    EXPECT_TRUE(rig.console.contains("Parent process ended.\n"));
    close(ended[0]);
    close(ended[1]);
}

// Started by the desktop program ("-parent" with its pid), a console run ends at once when that
// process is not its parent any more: at its start, or at the next check once the process ended.
TEST(ServiceProgram, ADebugRunEndsAtOnceWhenTheProcessThatStartedItHasEnded) {
    struct Case {
        std::vector<std::string> args;
        pid_t parentAtStart;
        bool endsBeforeTheLoop;
    } cases[] = {
        {{"Camsvc", "-debug", "-parent", "4242"}, 4242, false},
        {{"Camsvc", "-debug"}, 4242, false},  // a console run from a shell: the parent it has at start
        {{"Camsvc", "-debug", "ignored", "-parent", "4242"}, 4242, false},
        {{"Camsvc", "-debug", "-parent", "4242"}, 1, true},  // killed before the service got going
        {{"Camsvc", "-debug", "-parent", "42x"}, 4242, true},
        {{"Camsvc", "-debug", "-parent", ""}, 4242, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back() + " " + std::to_string(c.parentAtStart));
        ProgramRig rig("parent", true);
        rig.parent = c.parentAtStart;
        rig.channel.desktop->getProcReady();
        std::atomic<bool> done{false};
        std::thread run([&] {
            EXPECT_EQ(rig.program.run(c.args), 0);
            done = true;
        });
        // For runs that reach the loop, the parent turns to 1 later, and the next check ends the
        // run.
        if (!c.endsBeforeTheLoop) {
            EXPECT_TRUE(fakes::eventually([&] { return rig.console.contains("Begin camera loop.\n"); }));
            EXPECT_EQ(rig.endedAtOnce, 0);
            rig.parent = 1;  // it ended; this process now belongs to init (or a subreaper)
        }
        EXPECT_TRUE(fakes::eventually([&] { return done.load(); }));
        run.join();
        // In every case the end-at-once seam is called exactly once.
        EXPECT_EQ(rig.endedAtOnce, 1);
        EXPECT_TRUE(rig.console.contains("Parent process ended.\n"));
        EXPECT_EQ(rig.console.contains("Begin camera loop.\n"), !c.endsBeforeTheLoop);
    }
}

TEST(ServiceProgram, UnderTheServiceManagerReportsEachStateAndStopsOnTheStopControl) {
    ProgramRig rig("managed");
    rig.manager.startedByManager = true;
    rig.channel.desktop->getProcReady();
    std::thread run([&] { rig.program.run({"Camsvc"}); });
    ASSERT_TRUE(fakes::eventually([&] { return rig.console.contains("Begin camera loop.\n"); }));
    rig.program.onStopSignal();  // SIGTERM from the service manager
    run.join();

    // Five start-pending reports carry checkpoints 1 to 5, stop-pending carries 6, and Running and
    // Stopped carry 0. Only the start-pending states refuse the stop control.
    const std::vector<State> expected = {State::StartPending, State::StartPending, State::StartPending,
                                         State::StartPending, State::StartPending, State::Running,
                                         State::StopPending,  State::Stopped};
    const auto statuses = rig.manager.statuses();
    ASSERT_EQ(statuses.size(), expected.size());
    const std::uint32_t checkpoints[] = {1, 2, 3, 4, 5, 0, 6, 0};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(statuses[i].state, expected[i]);
        EXPECT_EQ(statuses[i].checkpoint, checkpoints[i]);
        EXPECT_EQ(statuses[i].acceptsStop, expected[i] != State::StartPending);
    }
    // Only the first report is checked for its three-second wait hint, and only the last for its
    // exit code of 0.
    EXPECT_EQ(statuses[0].waitHintMs, 3000u);
    EXPECT_EQ(statuses.back().exitCode, 0u);
}

}  // namespace
