#include "platform/Process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <thread>

#include "testing/Children.h"
#include "testing/TestPaths.h"

using namespace std::chrono_literals;
using platform::Argv;

namespace {

std::string shellPath() { return "/bin/sh"; }

TEST(RunAndCollect, CollectsStdoutAndStderrOnOnePipe) {
    auto r = platform::runAndCollect({shellPath(), "-c", "echo out; echo err 1>&2; exit 3"},
                                     senzo::testing::scaled(5000ms), 4096);
    ASSERT_TRUE(r.started);
    EXPECT_FALSE(r.timedOut);
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_NE(r.output.find("out\n"), std::string::npos);
    EXPECT_NE(r.output.find("err\n"), std::string::npos);
}

TEST(RunAndCollect, KeepsLimitAndDrainsTheRestSoTheChildFinishes) {
    // 1 MiB is far more than a pipe holds: without draining the child would block until killed.
    auto r = platform::runAndCollect({shellPath(), "-c", "head -c 1048576 /dev/zero; echo done 1>&2"},
                                     senzo::testing::scaled(10000ms), 4096);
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
    EXPECT_LT(took, senzo::testing::scaled(5s));
}

// The test process adopts orphans, so it can tell whether a background process was killed.
struct AdoptOrphans {
    AdoptOrphans() { prctl(PR_SET_CHILD_SUBREAPER, 1); }
    ~AdoptOrphans() { prctl(PR_SET_CHILD_SUBREAPER, 0); }
    // The end of an adopted process within two seconds (stretched by the suite's time scale): its
    // status, or nothing while it runs.
    static std::optional<int> ended(pid_t pid) {
        const auto deadline = std::chrono::steady_clock::now() + senzo::testing::scaled(2s);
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
        auto r = platform::runAndCollect({shellPath(), "-c", c.script}, senzo::testing::scaled(1500ms), 4096);
        EXPECT_LT(std::chrono::steady_clock::now() - start, senzo::testing::scaled(c.timedOut ? 3s : 1s));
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
    EXPECT_FALSE(platform::runAndCollect({"/nonexistent/program"}, senzo::testing::scaled(1000ms), 10).started);
    // A bare name is never looked up through PATH.
    EXPECT_FALSE(platform::runAndCollect({"sh", "-c", "true"}, senzo::testing::scaled(1000ms), 10).started);
    EXPECT_FALSE(platform::runAndCollect({}, senzo::testing::scaled(1000ms), 10).started);
}

TEST(RunAndCollect, ArgumentsAreNotInterpretedByAShellAndStdinIsEmpty) {
    auto r = platform::runAndCollect({"/bin/echo", "a; rm -rf /", "$(id)"}, senzo::testing::scaled(5000ms), 4096);
    EXPECT_EQ(r.output, "a; rm -rf / $(id)\n");
    auto in = platform::runAndCollect({"/bin/cat"}, senzo::testing::scaled(5000ms), 4096);
    EXPECT_FALSE(in.timedOut);
    EXPECT_EQ(in.output, "");
}

TEST(RunAndCollect, OnlyThePipeIsInherited) {
    int leaked = open("/dev/null", O_RDONLY);  // deliberately without O_CLOEXEC
    ASSERT_GE(leaked, 3);
    auto r = platform::runAndCollect({"/bin/ls", "/proc/self/fd"}, senzo::testing::scaled(5000ms), 4096);
    close(leaked);
    // ls itself opens one descriptor for the listing; nothing above that may come from us.
    std::string expected = "0\n1\n2\n3\n";
    EXPECT_EQ(r.output, expected);
}

TEST(ChildProcess, ReadsFirstLineWhileTheChildRunsOnAndTerminates) {
    auto child = platform::startProcess({shellPath(), "-c", "echo 0x1a2b; exec sleep 30"}, {true});
    ASSERT_TRUE(child);
    auto line = child->readFirstLine(senzo::testing::scaled(5000ms));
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
    EXPECT_FALSE(quitter->readFirstLine(senzo::testing::scaled(5000ms)).has_value());
    EXPECT_TRUE(quitter->waitFor(senzo::testing::scaled(5000ms)));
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
    auto line = child->readFirstLine(senzo::testing::scaled(5000ms));
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(*line, "from-fd");
    EXPECT_TRUE(child->waitFor(senzo::testing::scaled(5000ms)));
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
    EXPECT_EQ(child->readFirstLine(senzo::testing::scaled(5000ms)).value_or("none"), "0, 1, 2, 3");
    EXPECT_TRUE(child->waitFor(senzo::testing::scaled(5000ms)));
}

// ps, top and system monitors show a program by its process name. A start from a descriptor
// gives the kernel's name for it (its number, or the memory file's name); our programs name
// themselves after the file in their argv[0] first thing.
TEST(ChildProcess, AProgramOfOursStartedFromADescriptorNamesItselfAfterItsFile) {
    const int file = open(NAMED_HOST, O_RDONLY | O_CLOEXEC);
    ASSERT_GE(file, 0);
    std::string why;
    const int copy = platform::sealedCopy(file, "copy", &why);
    ASSERT_GE(copy, 0) << why;
    const struct {
        int fd;
        std::string argv0, comm;
    } cases[] = {
        {file, "/opt/torvex/Camsvc", "Camsvc"},
        {copy, "/tmp/{GUID}/TorvexSenzo_v2.1.0_update.exe", "TorvexSenzo_v2."},  // 15 characters kept
        {copy, "Patchrun", "Patchrun"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.argv0);
        auto child = platform::startProcessFromFd(c.fd, {c.argv0}, {true});
        ASSERT_TRUE(child);
        EXPECT_EQ(child->readFirstLine(senzo::testing::scaled(5000ms)).value_or("none"), c.comm);
        EXPECT_TRUE(child->waitFor(senzo::testing::scaled(5000ms)));
    }
    close(file);
    close(copy);
}

// A program started from a sealed copy finds its libraries through its file's folder, put first in
// its library path as a descriptor of that folder (the loader splits a folder's name at ':' and
// ';'), knows that folder by its argv[0], and hands its own children neither: they get the
// library path as it was and no descriptor.
TEST(ChildProcess, AProgramStartedFromACopyKnowsItsFolderAndLeavesTheLibraryPathAsItWas) {
    const auto own = senzo::testing::makeTempDir("program");
    const int file = open(NAMED_HOST, O_RDONLY | O_CLOEXEC);
    ASSERT_GE(file, 0);
    const int copy = platform::sealedCopy(file, "named");
    close(file);
    ASSERT_GE(copy, 0);
    const struct {
        const char* libraryPath;  // this process's; null: unset
        std::string folderName, argv0, folder, childPath;
    } cases[] = {
        {nullptr, "plain", "named", "plain", "unset"},
        {"/opt/lib:/usr/local/lib", "x:y", "named", "x:y", "/opt/lib:/usr/local/lib"},
        {nullptr, "x;y", "named", "x;y", "unset"},
        {"/opt/lib", "trail:", "named", "trail:", "/opt/lib"},
        {nullptr, "plain", "", "", "unset"},       // argv[0] gives no folder
        {nullptr, "plain", "other", "", "unset"},  // nor one under another name
    };
    for (const auto& c : cases) {
        const auto folder = own / c.folderName;
        std::filesystem::create_directories(folder);
        const std::string argv0 = c.argv0.empty() ? "named" : (folder / c.argv0).string();
        SCOPED_TRACE(argv0 + " " + (c.libraryPath ? c.libraryPath : "unset"));
        if (c.libraryPath) {
            setenv("LD_LIBRARY_PATH", c.libraryPath, 1);
        } else {
            unsetenv("LD_LIBRARY_PATH");
        }
        platform::StartOptions options;
        options.captureOutput = true;
        options.libraryFolder = folder.string();
        auto child = platform::startProcessFromFd(copy, {argv0, "environment"}, options);
        ASSERT_TRUE(child);
        const std::string knownFolder = c.folder.empty() ? "" : (own / c.folder).string();
        EXPECT_EQ(child->readFirstLine(senzo::testing::scaled(5000ms)).value_or("none"),
                  knownFolder + "|" + c.childPath + "|0");
        EXPECT_TRUE(child->waitFor(senzo::testing::scaled(5000ms)));
    }
    unsetenv("LD_LIBRARY_PATH");
    // A folder that cannot be opened starts nothing.
    platform::StartOptions options;
    options.libraryFolder = (own / "missing").string();
    EXPECT_EQ(platform::startProcessFromFd(copy, {(own / "missing" / "named").string(), "environment"}, options),
              nullptr);
    EXPECT_EQ(errno, ENOENT);
    close(copy);
}

// A long-running child's standard error, read in the background from the start: all it wrote is
// kept up to a bound, over as many lines as it took (a folder's name in a loader's message may
// hold a line break), its standard output is not read, and however much it writes it never
// blocks.
TEST(ChildProcess, KeepsWhatItWroteOnStandardErrorAndNeverBlocksTheChild) {
    const struct {
        const char* script;
        std::optional<std::string> text;
    } cases[] = {
        {"echo out; echo first >&2; echo second >&2", "first\nsecond\n"},
        {"printf 'no line end' >&2", "no line end"},
        {"echo out only", std::nullopt},
        {"printf '/opt/x\\nforged/Camsvc: error while loading shared libraries\\n' >&2; exit 127",
         "/opt/x\nforged/Camsvc: error while loading shared libraries\n"},
        {"head -c 1048576 /dev/zero | tr '\\0' x >&2; echo >&2",
         std::string(platform::ChildProcess::kErrorTextLimit, 'x')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        platform::StartOptions options;
        options.keepErrorText = true;
        auto child = platform::startProcess({shellPath(), "-c", c.script}, options);
        ASSERT_TRUE(child);
        EXPECT_TRUE(child->waitFor(senzo::testing::scaled(10000ms))) << "blocked on its standard error";
        EXPECT_EQ(child->errorText(senzo::testing::scaled(5000ms)), c.text);
    }
}

// Its standard output and error a pipe whose reader has gone: without SIGPIPE ignored the first
// print ends the program.
TEST(BeginProgram, AProgramWritesOnWhenItsOutputHasNoReader) {
    const auto mark = senzo::testing::makeTempDir() / "mark";
    const std::optional<int> ended =
        senzo::testing::runWithOutputReaderGone(NAMED_HOST, {"named", "write-on", mark.string()});
    ASSERT_TRUE(ended.has_value());
    const int status = *ended;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << (WIFSIGNALED(status) ? "ended by signal " + std::to_string(WTERMSIG(status)) : "exit code");
    EXPECT_EQ(senzo::testing::readFile(mark), "survived\n");
}

// What a start from a descriptor sets up in the child: what starts from a path gets too.
TEST(ChildStart, FromADescriptorTheChildGetsSIGPIPEAtItsDefaultAnEmptyMaskAndItsSession) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction pipeBefore {};
    sigaction(SIGPIPE, &ignore, &pipeBefore);
    sigset_t usr1, maskBefore;
    sigemptyset(&usr1);
    sigaddset(&usr1, SIGUSR1);
    pthread_sigmask(SIG_BLOCK, &usr1, &maskBefore);
    const int fd = open("/bin/sleep", O_RDONLY | O_CLOEXEC);
    auto child = platform::startProcessFromFd(fd, {"sleep", "30"}, {false, true});
    close(fd);
    pthread_sigmask(SIG_SETMASK, &maskBefore, nullptr);
    sigaction(SIGPIPE, &pipeBefore, nullptr);
    ASSERT_TRUE(child);

    // "SigBlk:\t<hex>" and "SigIgn:\t<hex>" from the child's status.
    std::map<std::string, unsigned long long> masks;
    std::istringstream lines(senzo::testing::readFile("/proc/" + std::to_string(child->pid()) + "/status"));
    for (std::string line; std::getline(lines, line);)
        for (const char* key : {"SigBlk", "SigIgn"})
            if (line.rfind(std::string(key) + ":", 0) == 0) masks[key] = std::stoull(line.substr(7), nullptr, 16);
    const auto bit = [](int sig) { return 1ULL << (sig - 1); };
    ASSERT_EQ(masks.count("SigBlk") + masks.count("SigIgn"), 2u);
    EXPECT_EQ(masks["SigBlk"], 0u);
    EXPECT_EQ(masks["SigIgn"] & bit(SIGPIPE), 0u);
    EXPECT_EQ(getsid(child->pid()), child->pid());
    kill(child->pid(), SIGTERM);
    ASSERT_TRUE(child->waitFor(senzo::testing::scaled(5000ms)));
    EXPECT_TRUE(WIFSIGNALED(*child->status()) && WTERMSIG(*child->status()) == SIGTERM);
}

// A start that fails in the child reports why; a script is refused before anything starts (its
// interpreter would have to open the file again by name).
TEST(ChildStart, AFailedStartFromADescriptorSaysWhy) {
    const auto dir = senzo::testing::makeTempDir();
    ASSERT_TRUE(senzo::testing::writeFile(dir / "script", "#!/bin/sh\necho ran\n"));
    ASSERT_TRUE(senzo::testing::writeFile(dir / "data", senzo::testing::readFile("/bin/echo")));
    chmod((dir / "script").c_str(), 0700);
    chmod((dir / "data").c_str(), 0600);
    const struct {
        const char* name;
        int error;
    } cases[] = {{"script", ENOEXEC}, {"data", EACCES}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int fd = open((dir / c.name).c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        errno = 0;
        EXPECT_EQ(platform::startProcessFromFd(fd, {c.name}, {true}), nullptr);
        EXPECT_EQ(errno, c.error);
        close(fd);
    }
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

// Whatever bytes the folder's name has, and whether the program started from its file or from a
// sealed copy (its folder then from argv[0]).
TEST(Folders, TheFoldersAliasIsAsciiAndReachesTheFolderOfAnyName) {
    const auto own = senzo::testing::makeTempDir("program");
    for (const std::string name : {"plain", "Senzo \xe9t\xe9 \xff\xfe \xc0\xaf"}) {
        const auto folder = own / name;
        std::filesystem::create_directories(folder);
        std::filesystem::copy_file(NAMED_HOST, folder / "named");
        const int file = open((folder / "named").c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(file, 0);
        const int copy = platform::sealedCopy(file, "named");
        close(file);
        ASSERT_GE(copy, 0);
        for (bool fromCopy : {false, true}) {
            SCOPED_TRACE(name + (fromCopy ? ", from a sealed copy" : ", from its file"));
            platform::StartOptions options;
            options.captureOutput = true;
            const Argv argv{(folder / "named").string(), "alias"};
            auto child =
                fromCopy ? platform::startProcessFromFd(copy, argv, options) : platform::startProcess(argv, options);
            ASSERT_TRUE(child);
            const std::string said = child->readFirstLine(senzo::testing::scaled(5000ms)).value_or("none");
            EXPECT_TRUE(std::regex_match(said, std::regex("/proc/self/fd/([3-9]|[1-9][0-9]+)\\|1\\|1\\|1"))) << said;
            EXPECT_TRUE(child->waitFor(senzo::testing::scaled(5000ms)));
        }
        close(copy);
    }
}

TEST(Folders, ExecutableAndLoadedObjectFolders) {
    auto exe = platform::executableFolder();
    EXPECT_FALSE(exe.empty());
    EXPECT_EQ(platform::folderOfLoadedObject(reinterpret_cast<const void*>(&shellPath)), exe);
}

}  // namespace
