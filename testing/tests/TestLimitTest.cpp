// A hung test ends itself at its own limit, saying which test it was and where it waited, before
// CTest's time-out; a peer that does not end on "quit" is killed instead of waited for without end.
#include "testing/Children.h"
#include "testing/HostPeer.h"
#include "testing/TimeScale.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace std::chrono_literals;

extern char** environ;

namespace {

// The probe's wait status as waitpid reports it, -1 when it had to be killed after not exiting in
// time, and everything it wrote to stdout and stderr.
struct PlantedRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the planted test with a limit of one second (times the build's part of the time scale).
PlantedRun runPlanted(const std::string& test) {
    PlantedRun run;
    int out[2], err[2];
    // Both pipes are close-on-exec, so no end of them passes through exec as it stands; the dup2
    // actions below give the probe descriptors 1 and 2 without that flag.
    EXPECT_EQ(pipe2(out, O_CLOEXEC), 0);
    EXPECT_EQ(pipe2(err, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        // Any limit or load scale this process was given is dropped, so the two set below are the
        // only ones the probe sees; rfind at position 0 is a prefix test.
        if (entry.rfind("SENZO_TEST_TIME_LIMIT=", 0) != 0 && entry.rfind("SENZO_TEST_LOAD_SCALE=", 0) != 0)
            env.push_back(entry);
    }
    env.push_back("SENZO_TEST_TIME_LIMIT=1");
    env.push_back("SENZO_TEST_LOAD_SCALE=1");
    std::vector<char*> envp;
    // envp points into env's strings, so env has to stay alive until the spawn.
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string filter = "--gtest_filter=" + test;
    char* argv[] = {const_cast<char*>(TEST_LIMIT_PROBE), filter.data(), nullptr};
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, TEST_LIMIT_PROBE, &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write ends are closed right after the spawn; otherwise the pipes would never
    // reach end of file and the loop would run to its deadline even after the probe and its
    // programs have gone.
    close(out[1]);
    close(err[1]);
    EXPECT_EQ(rc, 0);
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    int open = 2;
    // The loop ends once both pipes reach end of file, or at the scaled 30 s deadline; the 100 ms
    // poll timeout lets it look at the clock while nothing arrives.
    const auto end = std::chrono::steady_clock::now() + senzo::testing::scaled(30s);
    while (open > 0 && std::chrono::steady_clock::now() < end) {
        if (poll(fds, 2, 100) <= 0) continue;
        for (int i = 0; i < 2; ++i) {
            // A pipe whose writers are all gone may report only POLLHUP; its read then returns 0
            // and the descriptor is set to -1, which poll skips.
            if (!(fds[i].revents & (POLLIN | POLLHUP))) continue;
            char buffer[4096];
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                (i == 0 ? run.out : run.err).append(buffer, static_cast<std::size_t>(n));
            } else {
                fds[i].fd = -1;
                --open;
            }
        }
    }
    close(out[0]);
    close(err[0]);
    // The probe gets ten seconds to exit once reading stops; if it has not, it is killed and
    // reaped so it leaves no zombie, and its status stays -1.
    const auto status = senzo::testing::reapChildWithin(pid, 10s);
    if (!status) {
        ::kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    run.status = status.value_or(-1);
    return run;
}

// Ended: gone, or a zombie left for whoever takes over the orphans.
bool ended(int pid) {
    // The state letter follows the command name in parentheses in /proc/<pid>/stat; with no file
    // the process is gone, and state Z means it has exited but nobody has reaped it yet.
    std::FILE* stat = std::fopen(("/proc/" + std::to_string(pid) + "/stat").c_str(), "re");
    if (!stat) return true;
    char state = '?';
    const bool read = std::fscanf(stat, "%*d (%*[^)]) %c", &state) == 1;
    std::fclose(stat);
    return read && state == 'Z';
}

}  // namespace

TEST(TestLimit, AHungTestEndsItselfNamingItselfAndWhereItWaits) {
    const PlantedRun run = runPlanted("Planted.WaitsForAnAnswerThatNeverComes");
    // Exit code 1 with the limit's message on stderr means the probe ended itself rather than
    // being killed by runPlanted.
    EXPECT_EQ(senzo::testing::exitCodeOf(run.status), 1) << run.err;
    EXPECT_NE(run.err.find("test limit: Planted.WaitsForAnAnswerThatNeverComes did not end within"), std::string::npos)
        << run.err;
    // Both the waiting function's name and the probe's file with a line number must show in the
    // message.
    EXPECT_NE(run.err.find("waitForAnswer"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("TestLimitProbe.cpp:"), std::string::npos) << run.err;
}

// What the test started and what that started in turn: a program left running would hold the
// test's output open, and CTest would wait for it to its own time-out.
TEST(TestLimit, AHungTestKillsEveryProgramItStartedAndTheirs) {
    // Each planted test writes "started <pid>" for the program it leaves behind; in the second
    // that program is the shell's background sleep, a child of the probe's child.
    for (const char* planted : {"Planted.WaitsWithAProgramStarted", "Planted.WaitsWithAPeerThatStartedAProgram"}) {
        SCOPED_TRACE(planted);
        const auto start = std::chrono::steady_clock::now();
        const PlantedRun run = runPlanted(planted);
        EXPECT_EQ(senzo::testing::exitCodeOf(run.status), 1) << run.err;
        const auto said = run.out.find("started ");
        ASSERT_NE(said, std::string::npos) << run.out;
        int pid = 0;
        ASSERT_EQ(std::sscanf(run.out.c_str() + said, "started %d", &pid), 1) << run.out;
        // ended also counts a zombie, since an orphaned program is reaped by whoever adopts it,
        // not by this process.
        EXPECT_TRUE(senzo::testing::within(10s, [&] { return ended(pid); }));
        // Its output closed as the test ended, not at the reader's deadline.
        EXPECT_LT(std::chrono::steady_clock::now() - start, senzo::testing::scaled(20s));
    }
}

TEST(TestLimit, ATestWithinItsLimitIsLeftAlone) {
    const PlantedRun run = runPlanted("Planted.EndsInTime");
    EXPECT_EQ(senzo::testing::exitCodeOf(run.status), 0) << run.err;
    EXPECT_EQ(run.err.find("test limit:"), std::string::npos) << run.err;
}

TEST(HostPeerQuit, APeerThatDoesNotEndIsKilledAndSaysSo) {
    const struct {
        const char* what;
        const char* script;
        bool killed;
        int code;
    } cases[] = {
        {"ends on quit", "echo hello; read line; exit 3", false, 3},
        {"ignores quit", "trap '' TERM INT HUP; echo hello; while :; do sleep 1; done", true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto peer = senzo::testing::HostPeer::start({"/bin/sh", "-c", c.script});
        ASSERT_TRUE(peer);
        ::testing::internal::CaptureStderr();
        const auto start = std::chrono::steady_clock::now();
        // With 500 ms given, the shell that exits on its read returns code 3 and quit says
        // nothing, while the one that traps TERM, INT and HUP is killed with SIGKILL and quit says
        // it did not end.
        const int status = peer->quit(500ms);
        // Stderr captured from just before the clock started holds only what quit wrote.
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_LT(std::chrono::steady_clock::now() - start, senzo::testing::scaled(5s));
        if (c.killed) {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
            EXPECT_NE(said.find("did not end within"), std::string::npos) << said;
        } else {
            EXPECT_EQ(senzo::testing::exitCodeOf(status), c.code);
            EXPECT_EQ(said, "");
        }
    }
}
