// What the running program leaves in the private runtime folder, and the names its children
// carry: a clean end empties the folder, whatever each process made there.
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/stat.h>

#include "ProgramTestSupport.h"
#include "testing/Children.h"
#include "testing/TestPaths.h"

namespace {

using namespace programtest;

constexpr auto kStartDeadline = 60s;
constexpr auto kExitDeadline = 30s;

std::string entriesOf(const std::filesystem::path& folder) {
    std::string names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        names += entry.path().lexically_relative(folder).string() + " ";
    return names;
}

std::string commOf(pid_t pid) { return senzo::testing::readFile("/proc/" + std::to_string(pid) + "/comm"); }

TEST(ProgramRuntimeFolder, AfterACleanRunNothingOfOursIsLeftAndChildrenCarryTheirNames) {
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);  // the updater outlives the program and becomes ours
    PrivateDesktop desktop;
    std::string why;
    ASSERT_TRUE(desktop.start(&why)) << why;
    seedSettings({{"everLaunched", "true"}, {"cameraEnabled", "true"}, {"canAutoRunHintShow", "false"}});
    auto run = ProgramRun::start();
    ASSERT_TRUE(run);
    const std::filesystem::path runtime = std::filesystem::path(std::getenv("XDG_RUNTIME_DIR")) / "torvex-senzo";

    // The frame service and the updater, started from their checked sealed copies, show their own
    // names.
    // (This process stays off the message layer, so that all it finds there is the program's.)
    std::vector<pid_t> service, updater;
    ASSERT_TRUE(within(kStartDeadline, [&] {
        service = childrenNamed(run->pid(), "Camsvc");
        updater = childrenNamed(run->pid(), "Patchrun");
        return !service.empty() && !updater.empty();
    })) << run->output();
    // Each takes its name first thing in main; started from a sealed copy, it is called after
    // the copy ("memfd:...") until then.
    const auto named = [](pid_t pid, const std::string& name) {
        return within(10s, [&] { return commOf(pid) == name + "\n"; });
    };
    EXPECT_TRUE(named(service[0], "Camsvc")) << commOf(service[0]);
    EXPECT_TRUE(named(updater[0], "Patchrun")) << commOf(updater[0]);
    EXPECT_NE(entriesOf(runtime), "");

    run->signal(SIGTERM);
    EXPECT_EQ(run->waitExit(kExitDeadline), 0) << run->output();
    EXPECT_TRUE(senzo::testing::reapChildWithin(updater[0], kExitDeadline) || ::kill(updater[0], 0) != 0);
    EXPECT_EQ(entriesOf(runtime), "");
}

// Without XDG_RUNTIME_DIR the runtime folder is never made where another user can reach it: in
// a shared folder the program does not start, and says so in one line naming the folder.
TEST(ProgramRuntimeFolder, ACacheFolderInASharedFolderIsRefusedInOneLine) {
    const std::filesystem::path shared = senzo::testing::makeTempDir("shared");
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    auto run = ProgramRun::start({"-u", "XDG_RUNTIME_DIR", "XDG_CACHE_HOME=" + shared.string(), programPath().string()},
                                 "/usr/bin/env");
    ASSERT_TRUE(run);
    EXPECT_EQ(run->waitExit(kExitDeadline), 127) << run->output();
    const std::string reason = shared.string() + " is open to other users (mode 1777)";
    const auto said = run->output().find(reason);
    EXPECT_NE(said, std::string::npos) << run->output();
    EXPECT_EQ(said, run->output().rfind(reason)) << run->output();
    EXPECT_FALSE(std::filesystem::exists(shared / "torvex-senzo"));
}

}  // namespace
