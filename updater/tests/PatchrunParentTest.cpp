// Patchrun ends with the program that started it, also when that program dies while the updater
// is still starting.

#include "platform/Process.h"
#include "testing/Children.h"
#include "testing/TestPaths.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <sys/prctl.h>

using namespace std::chrono_literals;

namespace {

const std::string kShipped = SENZO_DIST_DIR "/Patchrun";

// The desktop program names itself after the five arguments. Killed at any moment of the
// updater's start (before its first line ran, while it loads, once its window is up), it leaves
// no updater behind: each one ends within 2 s of its program's death.
TEST(PatchrunParent, EndsWithinTwoSecondsOfItsProgramWheneverThatDies) {
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);  // an orphaned updater becomes this test's child
    const std::string cwd = senzo::testing::makeTempDir("cwd").string();
    const char* const pauses[] = {"0", "0", "0.005", "0.005", "0.02", "0.02", "0.1", "0.1", "0.5", "1"};
    for (const char* pause : pauses) {
        SCOPED_TRACE(std::string("killed after ") + pause + " s");
        // The program: starts the updater, says its pid, and dies by SIGKILL after the pause.
        const std::string script = std::string("cd \"$1\" && \"$0\" 0 0 1.0.1 SKU /opt/senzo/ -parent $$ & echo $!; ") +
                                   "sleep " + pause + "; kill -9 $$";
        platform::StartOptions capture;
        capture.captureOutput = true;
        auto program = platform::startProcess({"/bin/sh", "-c", script, kShipped, cwd}, capture);
        ASSERT_NE(program, nullptr);
        const std::string line = program->readFirstLine(10s).value_or("");
        ASSERT_FALSE(line.empty());
        const pid_t updater = static_cast<pid_t>(std::stol(line));
        program->wait();
        const auto died = std::chrono::steady_clock::now();
        const auto status = senzo::testing::reapChildWithin(updater, 5s);
        const auto took = std::chrono::steady_clock::now() - died;
        EXPECT_TRUE(status.has_value()) << "still running 5 s after its program died";
        EXPECT_LT(took, 2s);
        if (!status) {
            kill(updater, SIGKILL);
            senzo::testing::reapChildWithin(updater, 5s);
        }
    }
}

}  // namespace
