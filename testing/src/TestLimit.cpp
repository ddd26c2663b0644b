// The time limit of a test process (linked into every test of senzo_test). CTest's time-out lies past
// the most the suite's time scale can stretch a test's waits to, so a hung test would otherwise end
// there as a bare time-out. Here the test ends itself at its own limit: SENZO_TEST_TIME_LIMIT
// seconds (what senzo_test gives it, for an idle machine and a plain build) times the time scale it
// reads as it starts, after naming the running test and where its main thread waits, and after
// killing the programs it started and theirs. A timer signal, not a thread: a thread would put every
// test under the thread checker.
#include "StackText.h"
#include "testing/TimeScale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <execinfo.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

constexpr int kMostFrames = 32;
constexpr std::size_t kTextSize = 16384;

// Set before the timer is armed, read by the signal handler.
char runningTest[512] = "(before its first test)";
long baseSeconds = 0;
long limitSeconds = 0;
int scale = 1;
timer_t timer;

void writeAll(const char* text, std::size_t size) {
    while (size > 0) {
        const ssize_t n = write(STDERR_FILENO, text, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        text += n;
        size -= static_cast<std::size_t>(n);
    }
}

// The children of `pid` (0: this process), as /proc lists them per thread, appended to `found`
// up to `most`; the new count.
int childrenOf(pid_t pid, pid_t* found, int count, int most) {
    char folder[64];
    if (pid == 0) {
        std::snprintf(folder, sizeof folder, "/proc/self/task");
    } else {
        std::snprintf(folder, sizeof folder, "/proc/%d/task", static_cast<int>(pid));
    }
    DIR* tasks = opendir(folder);
    if (!tasks) return count;
    while (dirent* task = readdir(tasks)) {
        if (task->d_name[0] == '.') continue;
        char path[sizeof folder + sizeof task->d_name + 16];
        std::snprintf(path, sizeof path, "%s/%s/children", folder, task->d_name);
        const int fd = open(path, O_RDONLY | O_CLOEXEC);
        if (fd < 0) continue;
        char list[4096];
        const ssize_t n = read(fd, list, sizeof list - 1);
        close(fd);
        if (n <= 0) continue;
        list[n] = '\0';
        char* rest = list;
        while (char* word = strtok_r(rest, " \n", &rest)) {
            const long child = std::strtol(word, nullptr, 10);
            if (child > 0 && count < most) found[count++] = static_cast<pid_t>(child);
        }
    }
    closedir(tasks);
    return count;
}

// Whether the process has stopped (or ended) since it was sent SIGSTOP, which the kernel delivers
// in its own time.
bool stopped(pid_t pid) {
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/stat", static_cast<int>(pid));
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return true;
    char text[512];
    const ssize_t n = read(fd, text, sizeof text - 1);
    close(fd);
    if (n <= 0) return true;
    text[n] = '\0';
    const char* close = std::strrchr(text, ')');
    return !close || std::strchr("TtZX", close[2] ? close[2] : 'X') != nullptr;
}

// Every program this process started and every one they started in turn: a program left running
// holds the test's output open, and CTest waits for it to its own time-out. Each is stopped before
// its children are read, top down, so that none starts another meanwhile; then all are killed.
void killDescendants() {
    constexpr int kMost = 1024;
    static pid_t tree[kMost];
    int count = childrenOf(0, tree, 0, kMost);
    for (int i = 0; i < count; ++i) {
        ::kill(tree[i], SIGSTOP);
        for (int look = 0; look < 100 && !stopped(tree[i]); ++look) {
            const timespec pause = {0, 1000 * 1000};
            nanosleep(&pause, nullptr);
        }
        count = childrenOf(tree[i], tree, count, kMost);
    }
    for (int i = 0; i < count; ++i) ::kill(tree[i], SIGKILL);
}

void onLimit(int) {
    // The process ends here: what follows only needs to get the words out.
    static char text[kTextSize];
    int length = std::snprintf(text, sizeof text,
                               "test limit: %s did not end within %ld s (its limit of %ld s on an idle machine in a "
                               "plain build, times the time scale %d); it is ended here. Its main thread waits in:\n",
                               runningTest, limitSeconds, baseSeconds, scale);
    if (length > 0) writeAll(text, std::min<std::size_t>(static_cast<std::size_t>(length), sizeof text - 1));
    void* frames[kMostFrames];
    const int count = backtrace(frames, kMostFrames);
    // Frame 0 is this handler, frame 1 the kernel's return from it.
    const std::size_t size = senzoStackText(frames, count, 2, text, sizeof text, nullptr, 0);
    writeAll(text, size);
    killDescendants();
    _exit(1);
}

void arm() {
    itimerspec at = {};
    at.it_value.tv_sec = limitSeconds;
    timer_settime(timer, 0, &at, nullptr);
}

class Limit : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo& test) override {
        std::snprintf(runningTest, sizeof runningTest, "%s.%s", test.test_suite_name(), test.name());
        // A process that runs one test (as CTest runs them) has the limit from its start; each
        // further test gets it anew.
        if (started++ > 0) arm();
    }
    void OnTestEnd(const ::testing::TestInfo& test) override {
        std::snprintf(runningTest, sizeof runningTest, "(after %s.%s)", test.test_suite_name(), test.name());
    }
    int started = 0;
};

[[maybe_unused]] const bool installed = [] {
    const char* setting = std::getenv("SENZO_TEST_TIME_LIMIT");
    baseSeconds = setting ? std::strtol(setting, nullptr, 10) : 0;
    if (baseSeconds <= 0) return false;
    scale = senzo::testing::timeScale();
    limitSeconds = baseSeconds * scale;
    // The stack text needs the unwinder loaded before the handler runs.
    void* warm[1];
    backtrace(warm, 1);
    struct sigaction action = {};
    action.sa_handler = onLimit;
    sigemptyset(&action.sa_mask);
    sigaction(SIGALRM, &action, nullptr);
    // To the main thread, which runs the tests: its stack is where the test waits.
    sigevent event = {};
    event.sigev_notify = SIGEV_THREAD_ID;
    event.sigev_signo = SIGALRM;
    event._sigev_un._tid = static_cast<pid_t>(syscall(SYS_gettid));
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0) return false;
    arm();
    ::testing::UnitTest::GetInstance()->listeners().Append(new Limit);
    return true;
}();

}  // namespace
