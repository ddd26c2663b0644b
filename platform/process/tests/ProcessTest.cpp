#include "platform/Process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

#include "testing/TestPaths.h"

using namespace std::chrono_literals;
using platform::Argv;

namespace {

std::string shellPath() { return "/bin/sh"; }

TEST(RunAndCollect, CollectsStdoutAndStderrOnOnePipe) {
    auto r = platform::runAndCollect({shellPath(), "-c", "echo out; echo err 1>&2; exit 3"}, 5000ms, 4096);
    ASSERT_TRUE(r.started);
    EXPECT_FALSE(r.timedOut);
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_NE(r.output.find("out\n"), std::string::npos);
    EXPECT_NE(r.output.find("err\n"), std::string::npos);
}

TEST(RunAndCollect, KeepsLimitAndDrainsTheRestSoTheChildFinishes) {
    // 1 MiB is far more than a pipe holds: without draining the child would block until killed.
    auto r = platform::runAndCollect({shellPath(), "-c", "head -c 1048576 /dev/zero; echo done 1>&2"}, 10000ms, 4096);
    ASSERT_TRUE(r.started);
    EXPECT_FALSE(r.timedOut);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.output.size(), 4096u);
    EXPECT_EQ(r.droppedBytes + r.output.size(), 1048576u + 5u);
}

TEST(RunAndCollect, KillsAtDeadlineAndReaps) {
    auto start = std::chrono::steady_clock::now();
    auto r = platform::runAndCollect({shellPath(), "-c", "echo begin; exec sleep 30"}, 300ms, 4096);
    auto took = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(r.started);
    EXPECT_TRUE(r.timedOut);
    EXPECT_EQ(r.termSignal, SIGKILL);
    EXPECT_EQ(r.output, "begin\n");
    EXPECT_LT(took, 5s);
}

// The test process adopts orphans, so it can tell whether a background process was killed.
struct AdoptOrphans {
    AdoptOrphans() { prctl(PR_SET_CHILD_SUBREAPER, 1); }
    ~AdoptOrphans() { prctl(PR_SET_CHILD_SUBREAPER, 0); }
    // The end of an adopted process within two seconds: its status, or nothing while it runs.
    static std::optional<int> ended(pid_t pid) {
        const auto deadline = std::chrono::steady_clock::now() + 2s;
        int status = 0;
        while (waitpid(pid, &status, WNOHANG) != pid) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(pid, SIGKILL);
                waitpid(pid, nullptr, 0);
                return std::nullopt;
            }
            std::this_thread::sleep_for(5ms);
        }
        return status;
    }
};

TEST(RunAndCollect, ABackgroundProcessLeftBehindNeitherDelaysNorOutlivesTheRun) {
    AdoptOrphans adopt;
    struct Case {
        const char* script;
        bool timedOut;
    } cases[] = {
        {"sleep 30 & echo $!", false},                // ends at once, leaves sleep on the pipe
        {"sleep 30 & echo $!; exec sleep 30", true},  // killed at the deadline with what it left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const auto start = std::chrono::steady_clock::now();
        auto r = platform::runAndCollect({shellPath(), "-c", c.script}, 1500ms, 4096);
        EXPECT_LT(std::chrono::steady_clock::now() - start, c.timedOut ? 3s : 1s);
        ASSERT_TRUE(r.started);
        EXPECT_EQ(r.timedOut, c.timedOut);
        if (!c.timedOut) {
            EXPECT_EQ(r.exitCode, 0);
        }
        const pid_t left = static_cast<pid_t>(std::atoi(r.output.c_str()));
        ASSERT_GT(left, 0) << r.output;
        const auto status = AdoptOrphans::ended(left);
        ASSERT_TRUE(status.has_value()) << "the background process outlived the run";
        EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGKILL);
    }
}

TEST(RunAndCollect, MissingProgramIsNotStartedAndPathIsNotSearched) {
    EXPECT_FALSE(platform::runAndCollect({"/nonexistent/program"}, 1000ms, 10).started);
    // A bare name is never looked up through PATH.
    EXPECT_FALSE(platform::runAndCollect({"sh", "-c", "true"}, 1000ms, 10).started);
    EXPECT_FALSE(platform::runAndCollect({}, 1000ms, 10).started);
}

TEST(RunAndCollect, ArgumentsAreNotInterpretedByAShellAndStdinIsEmpty) {
    auto r = platform::runAndCollect({"/bin/echo", "a; rm -rf /", "$(id)"}, 5000ms, 4096);
    EXPECT_EQ(r.output, "a; rm -rf / $(id)\n");
    auto in = platform::runAndCollect({"/bin/cat"}, 5000ms, 4096);
    EXPECT_FALSE(in.timedOut);
    EXPECT_EQ(in.output, "");
}

TEST(RunAndCollect, OnlyThePipeIsInherited) {
    int leaked = open("/dev/null", O_RDONLY);  // deliberately without O_CLOEXEC
    ASSERT_GE(leaked, 3);
    auto r = platform::runAndCollect({"/bin/ls", "/proc/self/fd"}, 5000ms, 4096);
    close(leaked);
    // ls itself opens one descriptor for the listing; nothing above that may come from us.
    std::string expected = "0\n1\n2\n3\n";
    EXPECT_EQ(r.output, expected);
}

TEST(ChildProcess, ReadsFirstLineWhileTheChildRunsOnAndTerminates) {
    auto child = platform::startProcess({shellPath(), "-c", "echo 0x1a2b; exec sleep 30"}, {true});
    ASSERT_TRUE(child);
    auto line = child->readFirstLine(5000ms);
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(*line, "0x1a2b");
    EXPECT_TRUE(child->running());
    child->terminate();
    EXPECT_FALSE(child->running());
    ASSERT_TRUE(child->status().has_value());
    EXPECT_TRUE(WIFSIGNALED(*child->status()));
}

TEST(ChildProcess, FirstLineDeadlineAndEarlyExit) {
    auto silent = platform::startProcess({shellPath(), "-c", "exec sleep 30"}, {true});
    ASSERT_TRUE(silent);
    EXPECT_FALSE(silent->readFirstLine(200ms).has_value());
    EXPECT_TRUE(silent->running());

    auto quitter = platform::startProcess({shellPath(), "-c", "printf partial; exit 0"}, {true});
    ASSERT_TRUE(quitter);
    EXPECT_FALSE(quitter->readFirstLine(5000ms).has_value());
    EXPECT_TRUE(quitter->waitFor(5000ms));
    EXPECT_EQ(WEXITSTATUS(*quitter->status()), 0);
}

TEST(ChildProcess, StartsFromAnOpenDescriptorEvenAfterThePathIsReplaced) {
    auto dir = senzo::testing::makeTempDir();
    auto prog = dir / "prog";
    // Copy a real ELF program (scripts cannot run through a close-on-exec descriptor).
    ASSERT_TRUE(senzo::testing::writeFile(prog, senzo::testing::readFile("/bin/echo")));
    chmod(prog.c_str(), 0755);
    int fd = open(prog.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    // Swap the file under the path: what starts must be what was opened.
    ASSERT_TRUE(senzo::testing::writeFile(dir / "other", "#!/bin/sh\necho swapped\n"));
    std::filesystem::rename(dir / "other", prog);

    auto child = platform::startProcessFromFd(fd, {"prog", "from-fd"}, {true});
    close(fd);
    ASSERT_TRUE(child);
    auto line = child->readFirstLine(5000ms);
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(*line, "from-fd");
    EXPECT_TRUE(child->waitFor(5000ms));
}

TEST(ChildProcess, TheDescriptorItStartedFromIsNotLeftOpenInTheChild) {
    int pad = open("/dev/null", O_RDONLY | O_CLOEXEC);  // puts the program's descriptor above 3
    int fd = open("/bin/ls", O_RDONLY | O_CLOEXEC);
    ASSERT_GT(fd, 3);
    auto child = platform::startProcessFromFd(fd, {"ls", "-m", "/proc/self/fd"}, {true});
    close(fd);
    close(pad);
    ASSERT_TRUE(child);
    // ls opens one descriptor (3) for the listing itself.
    EXPECT_EQ(child->readFirstLine(5000ms).value_or("none"), "0, 1, 2, 3");
    EXPECT_TRUE(child->waitFor(5000ms));
}

// ps, top and system monitors show a program by its process name: the file name it was started
// as, whether from the file itself or from a sealed copy of it, never a descriptor's number.
TEST(ChildProcess, AProgramStartedFromADescriptorIsNamedAfterItsFile) {
    const int file = open("/bin/cat", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(file, 0);
    std::string why;
    const int copy = platform::sealedCopy(file, "cat", &why);
    ASSERT_GE(copy, 0) << why;
    const struct {
        int fd;
        std::string argv0, comm;
    } cases[] = {
        {file, "/opt/torvex/Camsvc", "Camsvc"},
        {copy, "/tmp/{GUID}/TorvexSenzo_v2.1.0_update.exe", "TorvexSenzo_v2."},  // 15 characters kept
        {file, "Patchrun", "Patchrun"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.argv0);
        auto child = platform::startProcessFromFd(c.fd, {c.argv0, "/proc/self/comm"}, {true});
        ASSERT_TRUE(child);
        EXPECT_EQ(child->readFirstLine(5000ms).value_or("none"), c.comm);
        EXPECT_TRUE(child->waitFor(5000ms));
    }
    close(file);
    close(copy);
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    ASSERT_NE(runtime, nullptr);
    EXPECT_TRUE(std::filesystem::is_empty(std::string(runtime) + "/torvex-senzo")) << "nothing of the starts is left";
}

TEST(SealedCopy, KeepsTheBytesItWasMadeOfWhateverHappensToTheFile) {
    const auto dir = senzo::testing::makeTempDir();
    const auto path = dir / "package";
    ASSERT_TRUE(senzo::testing::writeFile(path, "checked bytes"));
    const int file = open(path.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(file, 0);
    ASSERT_EQ(lseek(file, 4, SEEK_SET), 4);
    const int copy = platform::sealedCopy(file, "package");
    ASSERT_GE(copy, 0);
    EXPECT_EQ(lseek(file, 0, SEEK_CUR), 4) << "the file's position is its own";

    // Rewritten in place by its owner: the copy does not change, and cannot be changed itself.
    ASSERT_EQ(pwrite(file, "CHANGED", 7, 0), 7);
    close(file);
    EXPECT_EQ(senzo::testing::readFile("/proc/self/fd/" + std::to_string(copy)), "checked bytes");
    EXPECT_LT(pwrite(copy, "X", 1, 0), 0);
    EXPECT_NE(ftruncate(copy, 3), 0);
    EXPECT_LT(pwrite(copy, "X", 1, 100), 0);
    EXPECT_EQ(senzo::testing::readFile("/proc/self/fd/" + std::to_string(copy)), "checked bytes");
    close(copy);
}

TEST(Folders, ExecutableAndLoadedObjectFolders) {
    auto exe = platform::executableFolder();
    EXPECT_FALSE(exe.empty());
    EXPECT_EQ(platform::folderOfLoadedObject(reinterpret_cast<const void*>(&shellPath)), exe);
}

}  // namespace
