// Patchrun ends with the program that started it, also when that program dies while the updater
// is still starting.

#include "platform/Process.h"
#include "testing/Children.h"
#include "testing/TestPaths.h"
#include "testing/TimeScale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <sys/prctl.h>
#include <sys/stat.h>

using namespace std::chrono_literals;

namespace {

const std::string kShipped = SENZO_DIST_DIR "/Patchrun";

// When the updater could first act: its log folder is made first thing in its `main`. Before that
// the dynamic loader runs, which on a busy machine alone took seconds. Nothing when it is not made.
std::optional<std::chrono::system_clock::time_point> firstAct(const std::string& stateFolder) {
    struct stat folder {};
    if (::stat((stateFolder + "/Torvex").c_str(), &folder) != 0) return std::nullopt;
    return std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::seconds(folder.st_mtim.tv_sec) + std::chrono::nanoseconds(folder.st_mtim.tv_nsec)));
}

// The desktop program names itself after the five arguments. Killed at any moment of the
// updater's start (before its first line ran, while it loads, once its window is up), it leaves
// no updater behind: each one ends within 2 s of its program's death, or of its own first line
// when that came later. The 2 s stretch by the suite's time scale: a busy machine delays it too.
TEST(PatchrunParent, EndsWithinTwoSecondsOfItsProgramWheneverThatDies) {
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);  // an orphaned updater becomes this test's child
    const std::string cwd = senzo::testing::makeTempDir("cwd").string();
    const char* const pauses[] = {"0", "0", "0.005", "0.005", "0.02", "0.02", "0.1", "0.1", "0.5", "1"};
    for (const char* pause : pauses) {
        SCOPED_TRACE(std::string("killed after ") + pause + " s");
        const std::string state = senzo::testing::makeTempDir("state").string();
        ASSERT_EQ(setenv("XDG_STATE_HOME", state.c_str(), 1), 0);
        // The program: starts the updater, says its pid, and dies by SIGKILL after the pause.
        const std::string script = std::string("cd \"$1\" && \"$0\" 0 0 1.0.1 SKU /opt/senzo/ -parent $$ & echo $!; ") +
                                   "sleep " + pause + "; kill -9 $$";
        platform::StartOptions capture;
        capture.captureOutput = true;
        auto program = platform::startProcess({"/bin/sh", "-c", script, kShipped, cwd}, capture);
        ASSERT_NE(program, nullptr);
        const std::string line = program->readFirstLine(senzo::testing::scaled(10s)).value_or("");
        ASSERT_FALSE(line.empty());
        const pid_t updater = static_cast<pid_t>(std::stol(line));
        program->wait();
        const auto died = std::chrono::system_clock::now();
        const auto status = senzo::testing::reapChildWithin(updater, 5s);
        const auto ended = std::chrono::system_clock::now();
        EXPECT_TRUE(status.has_value()) << "still running 5 s (scaled) after its program died";
        const auto acted = firstAct(state);
        EXPECT_TRUE(acted.has_value()) << "its log folder was not made";
        EXPECT_LT(ended - std::max(died, acted.value_or(died)), senzo::testing::scaled(2s));
        if (!status) {
            kill(updater, SIGKILL);
            senzo::testing::reapChildWithin(updater, 5s);
        }
    }
}

}  // namespace
