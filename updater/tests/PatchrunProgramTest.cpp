// Patchrun and its test variant as programs: exit codes, standard output, the log file, the
// "delPath" record, the test configuration file, self-copy mode and window mode.

#include "platform/WindowMessages.h"
#include "testing/Children.h"
#include "testing/HostPeer.h"
#include "testing/HttpsRig.h"
#include "testing/RecordingWindow.h"
#include "testing/TestPaths.h"
#include "testing/TimeScale.h"
#include "updater/UpdateFolder.h"
#include "updater/UpdateMessages.h"

#include <QSettings>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <poll.h>
#include <regex>
#include <set>
#include <sstream>
#include <thread>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

using namespace std::chrono_literals;
namespace fs = std::filesystem;
namespace wm = platform::winmsg;
using senzo::testing::exitCodeOf;
using senzo::testing::readFile;
using senzo::testing::reapChildWithin;
using senzo::testing::writeFile;

namespace {

const std::string kShipped = SENZO_DIST_DIR "/Patchrun";
const std::string kTestVariant = PATCHRUN_TEST_VARIANT;
const std::regex kHandleLine(R"([0-9A-F]{16}\n)");

struct Outcome {
    int exitCode = -1;   // -1: did not end normally in time
    std::string output;  // standard output and error
};

enum class Output { Pipe, ClosedPipe };

// The updater's hidden window once the process `pid` has made it; 0 when it has not within the
// deadline (stretched by the suite's time scale).
wm::Handle updaterWindow(pid_t pid, std::chrono::milliseconds deadline) {
    const auto end = std::chrono::steady_clock::now() + senzo::testing::scaled(deadline);
    do {
        const wm::Handle h = wm::findWindow(std::string("Patchrun Class"), std::string());
        if (h != 0 && wm::windowProcessId(h) == pid) return h;
        std::this_thread::sleep_for(10ms);
    } while (std::chrono::steady_clock::now() < end);
    return 0;
}

struct Spawned {
    pid_t pid = -1;
    int out = -1;  // read end of standard output and error; -1 when closed or not started
};

// Starts argv[0] in `cwd` with standard output and error on one pipe (or on a pipe whose reader
// has already closed it), standard input /dev/null, SIGPIPE at its default.
Spawned spawnIn(const fs::path& cwd, const std::vector<std::string>& argv, Output output = Output::Pipe) {
    Spawned child;
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return child;
    if (output == Output::ClosedPipe) {
        close(fds[0]);
        fds[0] = -1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
    posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const int rc = posix_spawn(&child.pid, argv[0].c_str(), &actions, &attr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    close(fds[1]);
    if (rc != 0) {
        if (fds[0] >= 0) close(fds[0]);
        child.pid = -1;
        return child;
    }
    child.out = fds[0];
    return child;
}

// Runs the program to its end, as spawnIn starts it. An updater that reaches window mode is told
// to quit, as the desktop program does at its end.
Outcome runIn(const fs::path& cwd, const std::vector<std::string>& argv, Output output = Output::Pipe) {
    Outcome run;
    const Spawned child = spawnIn(cwd, argv, output);
    const pid_t pid = child.pid;
    if (pid < 0) return run;
    std::atomic<bool> ended{false};
    std::thread quitter([&] {
        while (!ended) {
            const wm::Handle h = updaterWindow(pid, 50ms);
            if (h != 0) {
                EXPECT_EQ(wm::sendMessage(h, updater::WMU_QUIT, 0, 0).delivery, wm::Delivery::Done);
                return;
            }
        }
    });
    const auto end = std::chrono::steady_clock::now() + senzo::testing::scaled(30s);
    if (child.out >= 0) {
        char buf[4096];
        for (;;) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            pollfd p{child.out, POLLIN, 0};
            if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
            const ssize_t n = read(child.out, buf, sizeof buf);
            if (n <= 0) break;
            run.output.append(buf, static_cast<std::size_t>(n));
        }
        close(child.out);
    }
    // Its output has ended: it has ended too, or it is past the deadline already.
    const auto status = reapChildWithin(pid, 5s);
    if (!status) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    run.exitCode = exitCodeOf(status);
    ended = true;
    quitter.join();
    return run;
}

std::string updateLog() { return readFile(fs::path(std::getenv("HOME")) / ".local/state/Torvex/Patchrun.log"); }

// The log's texts, without the "Line <n>\t" prefix.
std::vector<std::string> logTexts() {
    std::vector<std::string> texts;
    static const std::regex line(R"(Line [0-9]+\t(.*))");
    std::istringstream in(updateLog());
    std::string l;
    std::smatch m;
    while (std::getline(in, l)) {
        EXPECT_TRUE(std::regex_match(l, m, line)) << l;
        texts.push_back(m[1]);
    }
    return texts;
}

bool logHas(const std::string& text) {
    const auto texts = logTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

std::string delPath() { return QSettings("Torvex", "TorvexSenzo").value("delPath").toString().toStdString(); }

TEST(PatchrunProgram, BothVariantsTakeTheirArgumentsAndLogThem) {
    const fs::path cwd = senzo::testing::makeTempDir("cwd");
    for (const std::string& program : {kShipped, kTestVariant}) {
        SCOPED_TRACE(program);
        const Outcome run = runIn(cwd, {program, "0", "0", "1.0.1", "\"SKU-7\"", "/opt/senzo/\""});
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_TRUE(std::regex_match(run.output, kHandleLine)) << run.output;  // the handle line alone
        EXPECT_EQ(logTexts(),
                  (std::vector<std::string>{"main", "strExecPath=" + program, "nIsUpdate=0",
                                            "hWndYour=0000000000000000", "strCurrentVersion=1.0.1",
                                            "strPhyVersion=SKU-7", "chkUpSKU=SKU-7", "strSetup=/opt/senzo/", "Exit"}));

        const Outcome four = runIn(cwd, {program, "0", "0", "1.0.1", "SKU"});
        EXPECT_EQ(four.exitCode, 1);
        EXPECT_EQ(four.output, "");
        EXPECT_EQ(logTexts(), (std::vector<std::string>{"main", "ParamError"}));
    }
}

// The log names the program's folder, the SKU and the download folder: the user's alone, also
// where an older version left it and its folder open to others (0644 in 0775).
TEST(PatchrunProgram, TheLogAndItsFolderAreTheUsersAlone) {
    const fs::path cwd = senzo::testing::makeTempDir("cwd");
    const fs::path folder = fs::path(std::getenv("HOME")) / ".local/state/Torvex";
    for (const std::string& program : {kShipped, kTestVariant}) {
        SCOPED_TRACE(program);
        fs::create_directories(folder);
        fs::permissions(folder, fs::perms(0775), fs::perm_options::replace);
        ASSERT_TRUE(writeFile(folder / "Patchrun.log", "Line 1\tan older version's\n"));
        fs::permissions(folder / "Patchrun.log", fs::perms(0644), fs::perm_options::replace);
        EXPECT_EQ(runIn(cwd, {program, "0", "0", "1.0.1", "SKU"}).exitCode, 1);
        EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
        EXPECT_EQ(fs::status(folder / "Patchrun.log").permissions(), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(logTexts(), (std::vector<std::string>{"main", "ParamError"}));
    }
}

// The program's path and its arguments come from outside: a line break, a right-to-left override
// or a C1 control in them is shown as "?", so they never forge a line or turn one around.
TEST(PatchrunProgram, OutsideTextNeverForgesALine) {
    const fs::path dir = senzo::testing::makeTempDir("forged");
    const fs::path folder = dir / "exe.\xE2\x80\xAEtxt\nLine 9\tValidate exe succeed";
    fs::create_directories(folder);
    fs::copy_file(kTestVariant, folder / "Patchrun");
    const Outcome run = runIn(dir, {(folder / "Patchrun").string(), "0", "0", "1.0.1\xC2\x9B", "\"SKU\xC2\x85\"",
                                    "/opt/senzo/\nLine 9\tValidate exe succeed"});
    EXPECT_EQ(run.exitCode, 0);
    const auto texts = logTexts();
    EXPECT_EQ(
        std::count_if(texts.begin(), texts.end(), [](const std::string& t) { return t.rfind("Validate exe", 0) == 0; }),
        0);
    ASSERT_GE(texts.size(), 8u);
    EXPECT_EQ(texts[1], "strExecPath=" + dir.string() + "/exe.?txt?Line 9?Validate exe succeed/Patchrun");
    EXPECT_EQ(texts[4], "strCurrentVersion=1.0.1?");
    EXPECT_EQ(texts[5], "strPhyVersion=SKU?");
    EXPECT_EQ(texts[7], "strSetup=/opt/senzo/?Line 9?Validate exe succeed/");
}

TEST(PatchrunProgram, TemporaryFolderOutsideTheLimitsEndsTheStart) {
    const fs::path cwd = senzo::testing::makeTempDir("cwd");
    const fs::path base = senzo::testing::makeTempDir("tmp");
    auto folderOfLength = [&](std::size_t length) {
        const std::string prefix = base.string() + "/";
        const std::string path = prefix + std::string(length - prefix.size(), 'x');
        fs::create_directories(path);
        return path;
    };
    const struct {
        std::string tmpdir;
        int exitCode;
    } cases[] = {{"/a", 1}, {folderOfLength(129), 1}, {folderOfLength(128), 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tmpdir);
        setenv("TMPDIR", c.tmpdir.c_str(), 1);
        const Outcome run = runIn(cwd, {kShipped, "0", "0", "1.0.1", "SKU", "/opt/senzo/"});
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(logHas("TempPathError"), c.exitCode == 1);
    }
}

TEST(PatchrunProgram, RecordsTheDownloadFolderNameAsDelPath) {
    const fs::path cwd = senzo::testing::makeTempDir("cwd");
    const std::regex guid(R"(\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9a-f]{4}-[0-9A-F]{4}-[0-9A-F]{12}\})");
    std::set<std::string> names;
    for (const char* noGuid : {"0", "1"}) {
        SCOPED_TRACE(std::string("forced no GUID: ") + noGuid);
        setenv("SENZO_UPDATER_TEST_NO_GUID", noGuid, 1);
        ASSERT_EQ(runIn(cwd, {kTestVariant, "0", "0", "1.0.1", "SKU", "/opt/senzo/"}).exitCode, 0);
        const std::string name = delPath();
        EXPECT_TRUE(std::regex_match(name, guid)) << name;
        EXPECT_TRUE(updater::isUpdateFolderName(QString::fromStdString(name))) << name;
        names.insert(name);
        // Made, private, before its name was written where others could read it; and the
        // settings file is the owner's alone.
        struct stat st {};
        ASSERT_EQ(lstat((fs::path(std::getenv("TMPDIR")) / name).c_str(), &st), 0);
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        EXPECT_EQ(st.st_mode & 07777, 0700u);
        ASSERT_EQ(stat(QSettings("Torvex", "TorvexSenzo").fileName().toLocal8Bit().constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 077, 0u);
    }
    EXPECT_EQ(names.size(), 2u);

    // A settings file that cannot be written: nothing recorded, the start goes on.
    const fs::path settings = QSettings("Torvex", "TorvexSenzo").fileName().toStdString();
    fs::remove(settings);
    fs::create_directories(settings);
    const Outcome run = runIn(cwd, {kShipped, "0", "0", "1.0.1", "SKU", "/opt/senzo/"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(std::regex_match(run.output, kHandleLine)) << run.output;
}

TEST(PatchrunProgram, OnlyTheTestVariantReadsTheTestConfiguration) {
    const fs::path dir = senzo::testing::makeTempDir("cfg");
    const fs::path setup = dir / "setup", program = dir / "program";
    fs::create_directories(program);
    fs::copy_file(kTestVariant, program / "Patchrun");
    ASSERT_TRUE(writeFile(program / "payload.txt", "payload"));
    const struct {
        std::string config;
        int testExit;         // exit code of the test variant
        bool testWindowMode;  // the test variant printed a handle line
    } cases[] = {
        {"nIsUpdate:1\n", 0, false},  // self-copy only in the test variant
        {"nIsUpdate:2\n", 0, true},
        {"# lab settings\n", 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.config);
        ASSERT_TRUE(writeFile(dir / "update-test.cfg", c.config));
        fs::remove_all(setup);
        const Outcome shipped = runIn(dir, {kShipped, "0", "0", "1.0.1", "SKU", setup.string()});
        EXPECT_EQ(shipped.exitCode, 0);
        EXPECT_TRUE(std::regex_match(shipped.output, kHandleLine)) << shipped.output;  // window mode
        EXPECT_FALSE(fs::exists(setup));

        const Outcome test = runIn(dir, {(program / "Patchrun").string(), "0", "0", "1.0.1", "SKU", setup.string()});
        EXPECT_EQ(test.exitCode, c.testExit);
        EXPECT_EQ(std::regex_match(test.output, kHandleLine), c.testWindowMode) << test.output;
        if (!c.testWindowMode) {
            EXPECT_EQ(test.output, "");
        }
        EXPECT_EQ(logHas("load_config_file error"), c.testExit == 1);
        EXPECT_EQ(fs::exists(setup / "payload.txt"), c.config == "nIsUpdate:1\n");
    }
}

// A program folder holding a copy of the test variant, a setup folder and a download folder.
class SelfCopy : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = senzo::testing::makeTempDir("selfcopy");
        program_ = dir_ / "program";
        setup_ = dir_ / "setup";
        download_ = dir_ / "download";
        outside_ = dir_ / "outside";
        for (const auto& d : {program_ / "sub", program_ / "empty", setup_, download_ / "inner", outside_})
            fs::create_directories(d);
        fs::copy_file(kTestVariant, program_ / "Patchrun");
        ASSERT_TRUE(writeFile(program_ / "a.txt", "new a"));
        ASSERT_TRUE(writeFile(program_ / "sub" / "tool.bin", "tool"));
        fs::permissions(program_ / "sub" / "tool.bin", fs::perms(0750));
        fs::create_directory_symlink(outside_, program_ / "to-outside");
        ASSERT_TRUE(writeFile(outside_ / "keep.txt", "keep"));
        ASSERT_TRUE(writeFile(setup_ / "a.txt", "old a"));
        ASSERT_TRUE(writeFile(download_ / "TorvexSenzo_v2.1.0_update.exe", "package"));
        ASSERT_TRUE(writeFile(download_ / "inner" / "list.xml", "list"));
        ASSERT_TRUE(writeFile(dir_ / "update-test.cfg", "downPackPath:" + download_.string() + "/\n"));
    }

    Outcome selfCopy(Output output = Output::Pipe) {
        return runIn(dir_, {(program_ / "Patchrun").string(), "1", "0", "1.0.1", "SKU", setup_.string()}, output);
    }

    std::vector<std::string> entries(const fs::path& folder) {
        std::vector<std::string> names;
        for (const auto& e : fs::recursive_directory_iterator(folder))
            names.push_back(e.path().lexically_relative(folder).string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir_, program_, setup_, download_, outside_;
};

TEST_F(SelfCopy, CopiesTheProgramFolderThenDeletesTheQueuedFiles) {
    const Outcome run = selfCopy();
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, "");

    EXPECT_EQ(entries(setup_),
              (std::vector<std::string>{"Patchrun", "a.txt", "empty", "sub", "sub/tool.bin", "to-outside"}));
    EXPECT_EQ(readFile(setup_ / "a.txt"), "new a");
    EXPECT_EQ(fs::status(setup_ / "sub" / "tool.bin").permissions(), fs::perms(0750));
    EXPECT_EQ(fs::read_symlink(setup_ / "to-outside"), outside_);
    EXPECT_EQ(readFile(setup_ / "Patchrun"), readFile(kTestVariant));

    // The running program's own file stays; other files go, folders stay, the link goes alone.
    EXPECT_EQ(entries(program_), (std::vector<std::string>{"Patchrun", "empty", "sub"}));
    EXPECT_EQ(entries(outside_), (std::vector<std::string>{"keep.txt"}));
    // A download folder this updater did not make is nobody's to empty: anyone who read its
    // name could have put it there.
    EXPECT_EQ(entries(download_),
              (std::vector<std::string>{"TorvexSenzo_v2.1.0_update.exe", "inner", "inner/list.xml"}));
    const auto texts = logTexts();
    EXPECT_EQ(texts.back(), "RC Exec: " + program_.string() + "/");
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "RC Exec: " + download_.string() + "/"), 0);
}

TEST_F(SelfCopy, PostScriptExitCodeIsAddedToTheCopyResult) {
    const std::string script = "echo to-out; echo to-err >&2; printf '%s' \"$0\" > \"$(dirname \"$0\")/ran\"; exit 3\n";
    const struct {
        const char* name;
        bool withScript;
        bool copyFails;
        int exitCode;
    } cases[] = {
        {"copied, script exits 3", true, false, 3},
        {"copy failed, script exits 3", true, true, 4},
        {"copy failed, no script", false, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The program folder's files and the script copied from it are gone after each run.
        ASSERT_TRUE(writeFile(program_ / "a.txt", "new a"));
        fs::remove(setup_ / "post.bat");
        if (c.withScript) {
            ASSERT_TRUE(writeFile(program_ / "post.bat", script));
        }
        if (c.copyFails) {  // a folder where a file must go
            fs::remove_all(setup_ / "a.txt");
            fs::create_directories(setup_ / "a.txt");
        }
        // The updater's own standard output and error: a pipe nobody reads any more.
        const Outcome run = selfCopy(Output::ClosedPipe);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(readFile(setup_ / "ran"), c.withScript ? (setup_ / "post.bat").string() : "");
        fs::remove(setup_ / "ran");
    }
}

TEST(PatchrunProgram, AWindowThatCannotBeMadeIsLoggedWithItsCause) {
    const fs::path cwd = senzo::testing::makeTempDir("cwd");
    const fs::path open = senzo::testing::makeTempDir("open-runtime");
    chmod(open.c_str(), 0755);
    setenv("XDG_RUNTIME_DIR", open.c_str(), 1);
    const Outcome run = runIn(cwd, {kShipped, "0", "0", "1.0.1", "SKU", "/opt/senzo/"});
    EXPECT_EQ(run.exitCode, 0);
    // The handle line, after the message layer's one line on standard error saying why it has no window.
    EXPECT_EQ(run.output,
              "winmsg: cannot join the message layer, so no window of this process can be reached: the "
              "runtime folder " +
                  open.string() + " is open to other users (mode 0755, must be 0700); make it private (chmod 0700 " +
                  open.string() +
                  ") or set XDG_RUNTIME_DIR to a folder of your own with mode 0700\n0000000000000000\n");
    const auto texts = logTexts();
    const auto line = std::find_if(texts.begin(), texts.end(), [](const std::string& t) {
        return t.rfind("ThrdFunc CreateMessageOnlyWindow error: ", 0) == 0;
    });
    ASSERT_NE(line, texts.end());
    EXPECT_NE(line->find("is open to other users"), std::string::npos) << *line;
}

TEST(PatchrunProgram, SurvivesAnOutputPipeWhoseReaderHasGone) {
    const fs::path cwd = senzo::testing::makeTempDir("cwd");
    const Outcome run = runIn(cwd, {kShipped, "0", "0", "1.0.1", "SKU", "/opt/senzo/"}, Output::ClosedPipe);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(logHas("Exit"));
}

// --- Window mode -------------------------------------------------------------------------------

// The first line of a child's output (with its line end), within the deadline (stretched by the
// suite's time scale).
std::string firstLine(int fd, std::chrono::milliseconds deadline) {
    std::string line;
    const auto end = std::chrono::steady_clock::now() + senzo::testing::scaled(deadline);
    char c = 0;
    while (line.empty() || line.back() != '\n') {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        pollfd p{fd, POLLIN, 0};
        if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0 || read(fd, &c, 1) != 1) break;
        line += c;
    }
    return line;
}

// An updater in window mode, started by this test, which is its parent.
class WindowModeUpdater : public ::testing::Test {
protected:
    void SetUp() override {
        cwd_ = senzo::testing::makeTempDir("cwd");
        child_ = spawnIn(cwd_, {kShipped, "0", "0", "1.0.1", "SKU", "/opt/senzo/"});
        ASSERT_GT(child_.pid, 0);
        const std::string line = firstLine(child_.out, 10s);
        ASSERT_TRUE(std::regex_match(line, kHandleLine)) << line;
        window_ = wm::parseHandle(line);
    }
    void TearDown() override {
        if (child_.out >= 0) close(child_.out);
        if (!ended_) {
            kill(child_.pid, SIGKILL);
            waitpid(child_.pid, nullptr, 0);
        }
    }
    // Ends within the deadline with this code.
    int exitCode(std::chrono::milliseconds deadline) {
        const auto status = reapChildWithin(child_.pid, deadline);
        ended_ = status.has_value();
        return exitCodeOf(status);
    }

    fs::path cwd_;
    Spawned child_;
    wm::Handle window_ = 0;
    bool ended_ = false;
};

TEST_F(WindowModeUpdater, TheHandleLineNamesItsWindowWhichAnswersAndQuits) {
    EXPECT_EQ(wm::findWindow(std::string("Patchrun Class"), std::string()), window_);
    EXPECT_EQ(wm::windowProcessId(window_), child_.pid);

    winmsgtest::RecordingWindow replies("Replies", "");
    ASSERT_TRUE(wm::postMessage(window_, updater::WMU_STATUS, replies.handle(), 0));
    ASSERT_EQ(replies.waitFor(1, 5s).size(), 1u);  // answered before the send below, which goes first
    // Nothing known yet: no version, so no package either; wParam 0 keeps the reply window.
    const wm::SendResult prepare = wm::sendMessage(window_, updater::WMU_UPDATE_PREPARE, 0, 0);
    EXPECT_EQ(prepare.delivery, wm::Delivery::Done);
    EXPECT_EQ(prepare.result, updater::kPrepareNoVersion);
    ASSERT_TRUE(wm::postMessage(window_, updater::WMU_STATUS, 0, 0));
    ASSERT_TRUE(wm::postMessage(window_, updater::WMU_UPDATE_READLY, 0, updater::kReadyLParam));
    EXPECT_EQ(wm::sendMessage(window_, updater::WMU_UPDATE_ERROR, 5, 0).result, 0);

    // The two status replies, then the setup's refusal: no validated package.
    const auto records = replies.waitFor(3, 5s);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_FALSE(records[2].sent);
    EXPECT_EQ(records[2].message.message, updater::WMU_UPDATE_ERROR);
    EXPECT_EQ(records[2].message.wParam, static_cast<std::uint64_t>(updater::kReadyNotValidated));
    const std::uint64_t codes[] = {0, 3};
    for (std::size_t i = 0; i < 2; ++i) {
        const wm::Message& m = records[i].message;
        EXPECT_TRUE(records[i].sent);
        EXPECT_EQ(m.message, wm::WM_COPYDATA);
        EXPECT_EQ(m.wParam, updater::WMU_STATUS);
        ASSERT_TRUE(m.copyData);
        EXPECT_EQ(m.copyData->dwData, codes[i]);
        EXPECT_EQ(std::string(m.copyData->bytes.begin(), m.copyData->bytes.end()), "abcd");
        EXPECT_EQ(m.senderPid, child_.pid);
    }

    const wm::SendResult quit = wm::sendMessage(window_, updater::WMU_QUIT, 0, 0);
    EXPECT_EQ(quit.delivery, wm::Delivery::Done);
    EXPECT_EQ(exitCode(5s), 0);
    const auto texts = logTexts();
    for (const char* line : {"wm_recv_WMU_STATUS lastError=0", "wm_recv_WMU_UPDATE_PREPARE lastError=3",
                             "wm_recv_WMU_STATUS lastError=3", "wm_recv_WMU_UPDATE_READLY downPackOK=0"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), line), texts.end()) << line;
    EXPECT_EQ(texts.back(), "Exit");
}

TEST_F(WindowModeUpdater, AnswersNoOtherProcessThanItsParent) {
    auto intruder = senzo::testing::HostPeer::start(WINMSG_PEER);
    ASSERT_TRUE(intruder);
    const std::string h = std::to_string(window_);
    EXPECT_EQ(intruder->ask("send " + h + " 1036 0 0 2000"), "refused");
    EXPECT_EQ(intruder->ask("send " + h + " 1039 0 0 2000"), "refused");
    EXPECT_EQ(intruder->ask("post " + h + " 1035 0 0"), "0");
    EXPECT_EQ(intruder->ask("copydata " + h + " 1035 123 5 2.1.0"), "refused");

    // Still running and serving its parent.
    EXPECT_EQ(wm::sendMessage(window_, updater::WMU_UPDATE_PREPARE, 0, 0).result, updater::kPrepareNoVersion);
    EXPECT_FALSE(logHas("wm_recv_WMU_CHECK_UPDATE end"));
    EXPECT_EQ(wm::sendMessage(window_, updater::WMU_QUIT, 0, 0).delivery, wm::Delivery::Done);
    EXPECT_EQ(exitCode(5s), 0);
}

TEST(PatchrunWindowMode, EndsWithCodeZeroSoonAfterItsParentIsKilled) {
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);  // the orphaned updater becomes ours
    const fs::path cwd = senzo::testing::makeTempDir("cwd");
    const Spawned parent =
        spawnIn(cwd, {"/bin/sh", "-c", "\"$0\" \"$@\" & wait", kShipped, "0", "0", "1.0.1", "SKU", "/opt/senzo/"});
    ASSERT_GT(parent.pid, 0);
    wm::Handle window = 0;
    for (const auto end = std::chrono::steady_clock::now() + senzo::testing::scaled(10s);
         !window && std::chrono::steady_clock::now() < end;) {
        window = wm::findWindow(std::string("Patchrun Class"), std::string());
        std::this_thread::sleep_for(10ms);
    }
    ASSERT_NE(window, 0u);
    const pid_t updater = wm::windowProcessId(window);

    kill(parent.pid, SIGKILL);
    waitpid(parent.pid, nullptr, 0);
    const auto killed = std::chrono::steady_clock::now();
    const auto status = reapChildWithin(updater, 5s);
    // Its window is up: it can act at once, and only a busy machine delays that.
    EXPECT_LT(std::chrono::steady_clock::now() - killed, senzo::testing::scaled(1500ms));
    EXPECT_EQ(exitCodeOf(status), 0);
    EXPECT_EQ(logTexts().back(), "Exit");
    close(parent.out);
}

// Told to quit while its list check waits on a stalled server: the check is aborted and joined
// before the exit (libcurl and OpenSSL are torn down there), which is clean and quick, each time.
TEST(PatchrunWindowMode, QuitsCleanlyWhileAListCheckIsUnderWay) {
    const fs::path dir = senzo::testing::makeTempDir("stall");
    const auto certs = senzo::testing::TestCertificates::make(dir / "certs");
    ASSERT_TRUE(certs);
    const auto server = senzo::testing::HttpsTestServer::start(certs->localhost, dir / "files");
    ASSERT_TRUE(server);
    setenv("SENZO_UPDATER_TEST_CA", certs->caFile.c_str(), 1);
    ASSERT_TRUE(writeFile(dir / "update-test.cfg", "checkUpdateUrl:" + server->url("/stall/updatelist.xml") + "\n"));
    winmsgtest::RecordingWindow replies("Replies", "");
    for (std::size_t run = 1; run <= 3; ++run) {
        SCOPED_TRACE(run);
        const Spawned child = spawnIn(dir, {kTestVariant, "0", "0", "1.0.1", "SKU", "/opt/senzo/"});
        ASSERT_GT(child.pid, 0);
        const wm::Handle window = wm::parseHandle(firstLine(child.out, 10s));
        ASSERT_NE(window, 0u);
        ASSERT_TRUE(wm::postMessage(window, updater::WMU_CHECK_UPDATE, replies.handle(), 0));
        ASSERT_TRUE(server->waitForRequests(run, 20s));
        EXPECT_EQ(wm::sendMessage(window, updater::WMU_QUIT, 0, 0).delivery, wm::Delivery::Done);
        const auto status = reapChildWithin(child.pid, 20s);
        if (!status) {
            kill(child.pid, SIGKILL);
            waitpid(child.pid, nullptr, 0);
        }
        close(child.out);
        EXPECT_EQ(exitCodeOf(status), 0);
        const auto texts = logTexts();
        ASSERT_GE(texts.size(), 2u);
        EXPECT_EQ(texts[texts.size() - 2], "download stopped: the updater is ending");
        EXPECT_EQ(texts.back(), "Exit");
    }
}

}  // namespace
