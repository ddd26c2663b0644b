/*
 * Tests how the platform layer starts child processes, waits on them, reads from them and lets
 * them go, checking each result through the kernel's view in /proc as well as through the handle.
 * Helpers parse /proc/<pid>/stat, count this process's open descriptors and poll until a pid's
 * /proc entry disappears. Leak checks compare descriptor counts taken before and after an action.
 * Deadlines pass through senzo::testing::scaled so that slow machines stretch them.
 */
#include "platform/Process.h"
#include "testing/TimeScale.h"

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

// The fields of /proc/<pid>/stat after the command name.
struct ProcStat {
    // Stays '?' and zeros for any field the stream could not parse.
    char state = '?';
    pid_t ppid = 0, pgrp = 0, session = 0;
};

std::optional<ProcStat> procStat(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The command name may itself hold ')' or spaces, so parsing starts after the last ')': "12
    // (a) b) S 1 12 12" leaves " S 1 12 12", giving state S and ppid 1.
    const auto close = text.rfind(')');
    // A vanished process gives an unreadable file and empty text, so no ')' is found.
    if (close == std::string::npos) return std::nullopt;
    ProcStat s;
    std::istringstream rest(text.substr(close + 1));
    rest >> s.state >> s.ppid >> s.pgrp >> s.session;
    return s;
}

std::size_t openDescriptors() {
    std::size_t n = 0;
    // The iterator's own open descriptor is counted too; it cancels out because callers only
    // compare two counts.
    for ([[maybe_unused]] const auto& e : fs::directory_iterator("/proc/self/fd")) ++n;
    return n;
}

// Whether the process went within the deadline (stretched by the suite's time scale).
bool gone(pid_t pid, std::chrono::milliseconds deadline) {
    const auto end = std::chrono::steady_clock::now() + senzo::testing::scaled(deadline);
    // A zombie keeps its /proc entry, so this becomes true only once the process has been reaped.
    while (fs::exists("/proc/" + std::to_string(pid))) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

TEST(ChildStart, QuietStartGivesTheChildOnlyDevNullFromAPathOrADescriptor) {
    int inheritable[2];
    // Left inheritable so that the check below can show the start closed it anyway.
    ASSERT_EQ(pipe(inheritable), 0);  // deliberately without O_CLOEXEC
    const int programFd = open("/bin/sleep", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(programFd, 0);
    std::vector<std::unique_ptr<platform::ChildProcess>> children;
    children.push_back(platform::startProcess({"/bin/sleep", "30"}));
    children.push_back(platform::startProcessFromFd(programFd, {"sleep", "30"}));
    close(programFd);
    for (auto& child : children) {
        ASSERT_TRUE(child);
        // The program may hold a file of its own open for a moment while it starts (sleep reads
        // its locale), so only the standard streams and inherited pipes are judged.
        const std::string fdDir = "/proc/" + std::to_string(child->pid()) + "/fd/";
        // A start without output capture puts /dev/null on all three standard descriptors.
        for (int fd = 0; fd <= 2; ++fd)
            EXPECT_EQ(fs::read_symlink(fdDir + std::to_string(fd)).string(), "/dev/null") << fd;
        for (const auto& e : fs::directory_iterator(fdDir)) {
            // A descriptor closed between listing and reading gives an error and an empty target,
            // which passes instead of throwing.
            std::error_code closedMeanwhile;
            const std::string target = fs::read_symlink(e.path(), closedMeanwhile).string();
            EXPECT_EQ(target.rfind("pipe:", 0), std::string::npos) << e.path() << " -> " << target;
        }
    }
    close(inheritable[0]);
    close(inheritable[1]);
}

TEST(ChildStart, NewSessionMakesTheChildASessionLeader) {
    // The second option asks for a new session; the first, output capture, is off.
    auto leader = platform::startProcess({"/bin/sleep", "30"}, {false, true});
    auto member = platform::startProcess({"/bin/sleep", "30"});
    ASSERT_TRUE(leader && member);
    const auto l = procStat(leader->pid());
    const auto m = procStat(member->pid());
    ASSERT_TRUE(l && m);
    EXPECT_EQ(l->session, leader->pid());
    EXPECT_EQ(l->pgrp, leader->pid());
    // Without that option the child stays in this process's session and process group.
    EXPECT_EQ(m->session, getsid(0));
    EXPECT_EQ(m->pgrp, getpgrp());
}

// A program started with a standard descriptor closed opens the checked program there; with
// 1 or 2 closed the output pipe lands there too.
TEST(ChildStart, ADescriptorNumberedZeroToTwoStillStartsItsProgram) {
    for (int standard = 0; standard <= 2; ++standard) {
        const int saved = dup(standard);
        // With the standard number free, open() takes the lowest free descriptor, so the program's
        // descriptor lands on it.
        close(standard);
        const int fd = open("/bin/echo", O_RDONLY | O_CLOEXEC);
        auto child = platform::startProcessFromFd(fd, {"echo", "from " + std::to_string(fd)}, {true});
        close(fd);
        // Restored before any assertion, so the test's own output reaches the real stream.
        dup2(saved, standard);
        close(saved);
        SCOPED_TRACE(standard);
        EXPECT_EQ(fd, standard);
        ASSERT_TRUE(child);
        EXPECT_EQ(child->readFirstLine(senzo::testing::scaled(5000ms)).value_or("none"),
                  "from " + std::to_string(standard));
        EXPECT_TRUE(child->waitFor(senzo::testing::scaled(5000ms)));
    }
}

TEST(ChildProcess, WaitsWithoutADeadlineForTheExitCode) {
    auto child = platform::startProcess({"/bin/sh", "-c", "sleep 0.2; exit 7"});
    ASSERT_TRUE(child);
    const int status = child->wait();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 7);
    // A second wait gives the status already collected.
    EXPECT_EQ(child->wait(), status);
    EXPECT_FALSE(child->running());
}

TEST(ChildProcess, ReadsOnceAtMostTheGivenBytesWithinTheDeadline) {
    auto child = platform::startProcess({"/bin/sh", "-c", "printf ABCDEF; exec sleep 30"}, {true});
    ASSERT_TRUE(child);
    // Each read gives at most the asked bytes: 4 of "ABCDEF", then the remaining 2 although 100
    // are allowed.
    EXPECT_EQ(child->readOnce(4, senzo::testing::scaled(5000ms)), "ABCD");
    EXPECT_EQ(child->readOnce(100, senzo::testing::scaled(5000ms)), "EF");
    const auto start = std::chrono::steady_clock::now();
    // No further output arrives while sleep runs, so the read gives up at its deadline with
    // nothing.
    EXPECT_EQ(child->readOnce(100, 200ms), "");
    EXPECT_LT(std::chrono::steady_clock::now() - start, senzo::testing::scaled(3s));
    EXPECT_TRUE(child->running());
}

TEST(ChildProcess, ALetGoChildOutlivesItsHandleKeepsItsParentAndIsReaped) {
    const std::size_t before = openDescriptors();
    auto child = platform::startProcess({"/bin/sleep", "30"}, {true});
    ASSERT_TRUE(child);
    const pid_t pid = child->pid();
    platform::letGo(std::move(child));

    // Letting go closes the handle's output pipe, leaving the count as it was before the start.
    EXPECT_EQ(openDescriptors(), before);  // its output pipe is closed
    const auto alive = procStat(pid);
    ASSERT_TRUE(alive);
    EXPECT_NE(alive->state, 'Z');
    // The child is not reparented; this process stays its parent.
    EXPECT_EQ(alive->ppid, getpid());

    kill(pid, SIGTERM);
    // Only a reap after letting go removes the /proc entry; an unreaped child would linger as a
    // zombie.
    EXPECT_TRUE(gone(pid, 5000ms)) << "left as a zombie";
}

// A process let go that does not end by itself within its grace is killed, off the caller's
// thread; one that ends by itself keeps its own end. Its descriptor is closed either way.
TEST(ChildProcess, AProcessNotEndedWithinItsGraceIsKilled) {
    const struct {
        const char* script;
        std::chrono::milliseconds grace;
        int signal, exitCode;
    } cases[] = {{"exec sleep 60", 0ms, SIGKILL, 0}, {"exec sleep 60", 100ms, SIGKILL, 0}, {"exit 3", 60000ms, 0, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        auto child = platform::startProcess({"/bin/sh", "-c", c.script});
        ASSERT_TRUE(child);
        // Counted after the start, so only the descriptor from openProcessEnd is judged.
        const std::size_t before = openDescriptors();
        const int end = platform::openProcessEnd(child->pid());
        ASSERT_GE(end, 0);
        platform::killUnlessEndedWithin(end, c.grace);
        ASSERT_TRUE(child->waitFor(senzo::testing::scaled(10000ms)));
        const int status = child->status().value_or(-1);
        if (c.signal != 0) {
            ASSERT_TRUE(WIFSIGNALED(status)) << status;
            EXPECT_EQ(WTERMSIG(status), c.signal);
        } else {
            ASSERT_TRUE(WIFEXITED(status)) << status;
            EXPECT_EQ(WEXITSTATUS(status), c.exitCode);
        }
        // The kill and close happen off this thread, so the count may lag; poll for up to 5 s.
        for (const auto until = std::chrono::steady_clock::now() + senzo::testing::scaled(5000ms);
             openDescriptors() > before && std::chrono::steady_clock::now() < until;)
            std::this_thread::sleep_for(10ms);
        EXPECT_EQ(openDescriptors(), before);
    }
}

}  // namespace
