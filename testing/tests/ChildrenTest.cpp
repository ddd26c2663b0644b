// Finding children by name in a process folder where processes come and go.
#include "testing/Children.h"
#include "testing/TestPaths.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <spawn.h>
#include <unistd.h>

namespace fs = std::filesystem;
using senzo::testing::childrenNamed;
using senzo::testing::childrenNamedIn;

namespace {

constexpr pid_t kParent = 77;

std::string statLine(const std::string& pid, const std::string& comm, char state, pid_t ppid) {
    return pid + " (" + comm + ") " + state + " " + std::to_string(ppid) + " 100 100 0 -1 4194560\n";
}

// One entry of a process folder, as a process that ends at some step of the read leaves it.
struct Entry {
    std::string pid;
    std::string stat;                // empty: no file
    std::string cmdline;             // empty: no file
    bool statUnreadable = false;     // opens but reading fails (as with ESRCH once the process ended)
    bool cmdlineUnreadable = false;  // the same for cmdline
};

TEST(ChildrenNamed, SkipsWhatEndedAtAnyStepOfTheRead) {
    const std::string camsvc("/opt/x/Camsvc\0-debug\0", 22);
    const Entry entries[] = {
        {"101", statLine("101", "Camsvc", 'S', kParent), camsvc},           // found
        {"102", "", ""},                                                    // ended before stat
        {"103", "", "", true},                                              // ended while stat is read
        {"104", statLine("104", "Camsvc", 'S', kParent), ""},               // ended before cmdline
        {"105", statLine("105", "Camsvc", 'S', kParent), "", false, true},  // ended while cmdline is read
        {"106", "", camsvc},                                                // stat gone, cmdline still there
        {"107", statLine("107", "Camsvc", 'Z', kParent), camsvc},           // ended, not yet reaped
        {"108", statLine("108", "Camsvc", 'S', kParent + 1), camsvc},       // someone else's
        {"109", statLine("109", "Cam) S 77 (svc", 'S', kParent), camsvc},   // odd comm, found
        {"110", "110 (Camsvc", camsvc},                                     // cut short
        {"111", statLine("111", "Patchrun", 'S', kParent), std::string("Patchrun\0", 9)},  // other name
        {"self", statLine("112", "Camsvc", 'S', kParent), camsvc},                         // no process number
    };
    const fs::path proc = senzo::testing::makeTempDir("proc");
    for (const Entry& e : entries) {
        const fs::path dir = proc / e.pid;
        fs::create_directories(dir);
        if (e.statUnreadable) fs::create_directories(dir / "stat");  // open works, read fails
        if (e.cmdlineUnreadable) fs::create_directories(dir / "cmdline");
        if (!e.stat.empty()) {
            ASSERT_TRUE(senzo::testing::writeFile(dir / "stat", e.stat));
        }
        if (!e.cmdline.empty()) {
            ASSERT_TRUE(senzo::testing::writeFile(dir / "cmdline", e.cmdline));
        }
    }
    fs::create_directories(proc / "sys" / "stat");

    std::vector<pid_t> found = childrenNamedIn(proc, kParent, "Camsvc");
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<pid_t>{101, 109}));
    EXPECT_TRUE(childrenNamedIn(proc / "gone", kParent, "Camsvc").empty());
}

TEST(ChildrenNamed, FindsARealChildByItsProgramName) {
    pid_t pid = 0;
    char sleep[] = "/bin/sleep";
    char seconds[] = "30";
    char* argv[] = {sleep, seconds, nullptr};
    ASSERT_EQ(posix_spawn(&pid, sleep, nullptr, nullptr, argv, environ), 0);
    // Until the child has run exec it still bears this program's name.
    std::vector<pid_t> found;
    senzo::testing::within(std::chrono::seconds(10),
                           [&] { return !(found = childrenNamed(::getpid(), "sleep")).empty(); });
    EXPECT_EQ(found, std::vector<pid_t>{pid});
    EXPECT_TRUE(childrenNamed(::getpid(), "Camsvc").empty());
    ::kill(pid, SIGKILL);
    EXPECT_TRUE(senzo::testing::reapChildWithin(pid, std::chrono::seconds(10)));
}

// A child the test is done with gets SIGTERM (a program of the build runs its leak check then), and
// SIGKILL only when it has not ended within the grace.
TEST(EndChild, TerminatesAndKillsOnlyAfterTheGrace) {
    const struct {
        const char* what;
        bool termBlocked;
        int signal;
    } cases[] = {{"ends on SIGTERM", false, SIGTERM}, {"SIGTERM blocked", true, SIGKILL}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t mask;
        sigemptyset(&mask);
        if (c.termBlocked) sigaddset(&mask, SIGTERM);
        posix_spawnattr_setsigmask(&attributes, &mask);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
        pid_t pid = 0;
        char sleep[] = "/bin/sleep";
        char seconds[] = "30";
        char* argv[] = {sleep, seconds, nullptr};
        ASSERT_EQ(posix_spawn(&pid, sleep, nullptr, &attributes, argv, environ), 0);
        posix_spawnattr_destroy(&attributes);
        const int status = senzo::testing::endChild(pid, std::chrono::milliseconds(300));
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << status;
        EXPECT_EQ(senzo::testing::endChild(pid), -1) << "reaped once";
    }
}

}  // namespace
