// Ending the process at once and restarting it: real processes through a probe program, and the
// recorders that tests of windows use.
#include <QCoreApplication>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>
#include <sys/wait.h>

#include "core/ProcessControl.h"
#include "platform/Process.h"
#include "testing/TestPaths.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct ProbeRun {
    int exitCode = -1;
    std::string output;
    pid_t pid = 0;
};

ProbeRun runProbe(const platform::Argv& arguments) {
    platform::Argv argv{SENZO_PROCESS_CONTROL_PROBE};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    platform::StartOptions options;
    options.captureOutput = true;
    auto child = platform::startProcess(argv, options);
    ProbeRun run;
    if (!child) return run;
    run.pid = child->pid();
    const int status = child->wait();
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    for (std::string part; !(part = child->readOnce(4096, 1000ms)).empty();) run.output += part;
    return run;
}

TEST(ProcessControl, ExitEndsAtOnceWithTheCodeAfterFlushingStandardOutput) {
    const ProbeRun run = runProbe({"exit", "7"});
    EXPECT_EQ(run.exitCode, 7);
    EXPECT_EQ(run.output, "buffered by iostream, buffered by stdio");  // and no static destructor
}

TEST(ProcessControl, RestartStartsTheProgramAgainWithoutArgumentsAndEndsWithZero) {
    const fs::path marker = senzo::testing::makeTempDir("restart") / "restarted.txt";
    setenv("PROBE_MARKER", marker.c_str(), 1);
    const ProbeRun run = runProbe({"restart"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, "buffered by iostream, buffered by stdio");
    // The new instance runs on its own; give it time to start.
    for (int i = 0; i < 200 && !fs::exists(marker); ++i) std::this_thread::sleep_for(50ms);
    std::ifstream in(marker);
    int argc = 0;
    ASSERT_TRUE(in >> argc) << "the restarted instance left no mark";
    EXPECT_EQ(argc, 1);
}

TEST(ProcessControl, RecordersTakeThePlaceOfTheEndAndTheStart) {
    std::vector<std::string> calls;
    processcontrol::setExitForTesting([&](int code) { calls.push_back("exit " + std::to_string(code)); });
    processcontrol::setDetachedStartForTesting([&](const QString& program, const QStringList& arguments) {
        calls.push_back("start " + program.toStdString() + " [" + arguments.join(' ').toStdString() + "]");
    });
    processcontrol::exitProcess(3);
    processcontrol::restartProgram();
    processcontrol::setExitForTesting(nullptr);
    processcontrol::setDetachedStartForTesting(nullptr);
    EXPECT_EQ(calls, std::vector<std::string>({"exit 3",
                                               "start " + QCoreApplication::applicationFilePath().toStdString() + " []",
                                               "exit 0"}));
}

}  // namespace
