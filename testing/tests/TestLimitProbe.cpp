// Planted hung tests for testing_test_limit_tests (TestLimitTest.cpp): linked like any test of
// senzo_test, with its time limit, but run only by that test.
#include <gtest/gtest.h>

#include <cstdio>
#include <poll.h>
#include <spawn.h>
#include <unistd.h>

extern char** environ;

namespace {

// A wait without end, as a test waits on a peer that never answers.
void waitForAnswer() {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pollfd p{fds[0], POLLIN, 0};
    for (;;) poll(&p, 1, -1);
}

}  // namespace

TEST(Planted, WaitsForAnAnswerThatNeverComes) { waitForAnswer(); }

// Starts a program that outlives the wait, and says its process number.
TEST(Planted, WaitsWithAProgramStarted) {
    const char* argv[] = {"sleep", "1000", nullptr};
    pid_t pid = -1;
    ASSERT_EQ(posix_spawn(&pid, "/bin/sleep", nullptr, nullptr, const_cast<char* const*>(argv), environ), 0);
    std::printf("started %d\n", static_cast<int>(pid));
    std::fflush(stdout);
    waitForAnswer();
}

// Starts a peer that starts a program of its own, which holds the output as the peer does; the
// program's process number goes to the output.
TEST(Planted, WaitsWithAPeerThatStartedAProgram) {
    const char* argv[] = {"sh", "-c", "sleep 1000 & echo \"started $!\"; wait", nullptr};
    pid_t pid = -1;
    ASSERT_EQ(posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char* const*>(argv), environ), 0);
    waitForAnswer();
}

TEST(Planted, EndsInTime) { SUCCEED(); }
