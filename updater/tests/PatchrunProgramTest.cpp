// Patchrun and its test variant as programs: exit codes, standard output, the log file, the
// "delPath" record, the test configuration file and self-copy mode.

#include "core/UpdateFolder.h"
#include "testing/TestPaths.h"

#include <QSettings>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <regex>
#include <set>
#include <sstream>
#include <thread>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using senzo::testing::readFile;
using senzo::testing::writeFile;

namespace {

const std::string kShipped = SENZO_DIST_DIR "/Patchrun";
const std::string kTestVariant = PATCHRUN_TEST_VARIANT;
const std::string kNoWindow = "0000000000000000\n";

struct Outcome {
    int exitCode = -1;   // -1: did not end normally in time
    std::string output;  // standard output and error
};

enum class Output { Pipe, ClosedPipe };

// Runs argv[0] in `cwd` with standard output and error on one pipe (or on a pipe whose reader
// has already closed it), standard input /dev/null, SIGPIPE at its default.
Outcome runIn(const fs::path& cwd, const std::vector<std::string>& argv, Output output = Output::Pipe) {
    Outcome run;
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return run;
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
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, argv[0].c_str(), &actions, &attr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    close(fds[1]);
    if (rc != 0) {
        if (fds[0] >= 0) close(fds[0]);
        return run;
    }
    const auto end = std::chrono::steady_clock::now() + 30s;
    if (fds[0] >= 0) {
        char buf[4096];
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            pollfd p{fds[0], POLLIN, 0};
            if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
            const ssize_t n = read(fds[0], buf, sizeof buf);
            if (n <= 0) break;
            run.output.append(buf, static_cast<std::size_t>(n));
        }
        close(fds[0]);
    }
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > end) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return run;
        }
        std::this_thread::sleep_for(5ms);
    }
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    return run;
}

std::string updateLog() {
    return readFile(fs::path(std::getenv("HOME")) / ".local/state/Torvex/Patchrun.log");
}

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

std::string delPath() {
    return QSettings("Torvex", "TorvexSenzo").value("delPath").toString().toStdString();
}

TEST(PatchrunProgram, BothVariantsTakeTheirArgumentsAndLogThem) {
    const fs::path cwd = senzo::testing::makeTempDir("cwd");
    for (const std::string& program : {kShipped, kTestVariant}) {
        SCOPED_TRACE(program);
        const Outcome run = runIn(cwd, {program, "0", "0", "1.0.1", "\"SKU-7\"", "/opt/senzo/\""});
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.output, kNoWindow);  // the handle line alone; no window layer in this build
        EXPECT_EQ(logTexts(), (std::vector<std::string>{
                                  "main", "strExecPath=" + program, "nIsUpdate=0",
                                  "hWndYour=0000000000000000", "strCurrentVersion=1.0.1",
                                  "strPhyVersion=SKU-7", "chkUpSKU=SKU-7", "strSetup=/opt/senzo/",
                                  "ThrdFunc CreateMessageOnlyWindow error", "Exit"}));

        const Outcome four = runIn(cwd, {program, "0", "0", "1.0.1", "SKU"});
        EXPECT_EQ(four.exitCode, 1);
        EXPECT_EQ(four.output, "");
        EXPECT_EQ(logTexts(), (std::vector<std::string>{"main", "ParamError"}));
    }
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
        EXPECT_TRUE(isUpdateFolderName(QString::fromStdString(name))) << name;
        names.insert(name);
    }
    EXPECT_EQ(names.size(), 2u);

    // A settings file that cannot be written: nothing recorded, the start goes on.
    const fs::path settings = QSettings("Torvex", "TorvexSenzo").fileName().toStdString();
    fs::remove(settings);
    fs::create_directories(settings);
    const Outcome run = runIn(cwd, {kShipped, "0", "0", "1.0.1", "SKU", "/opt/senzo/"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, kNoWindow);
}

TEST(PatchrunProgram, OnlyTheTestVariantReadsTheTestConfiguration) {
    const fs::path dir = senzo::testing::makeTempDir("cfg");
    const fs::path setup = dir / "setup", program = dir / "program";
    fs::create_directories(program);
    fs::copy_file(kTestVariant, program / "Patchrun");
    ASSERT_TRUE(writeFile(program / "payload.txt", "payload"));
    const struct {
        std::string config;
        std::string shipped;  // standard output of Patchrun
        int testExit;         // exit code of the test variant
        std::string testOutput;
    } cases[] = {
        {"nIsUpdate:1\n", kNoWindow, 0, ""},   // self-copy only in the test variant
        {"nIsUpdate:2\n", kNoWindow, 0, kNoWindow},
        {"# lab settings\n", kNoWindow, 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.config);
        ASSERT_TRUE(writeFile(dir / "update-test.cfg", c.config));
        fs::remove_all(setup);
        const Outcome shipped = runIn(dir, {kShipped, "0", "0", "1.0.1", "SKU", setup.string()});
        EXPECT_EQ(shipped.exitCode, 0);
        EXPECT_EQ(shipped.output, c.shipped);
        EXPECT_FALSE(fs::exists(setup));

        const Outcome test = runIn(dir, {(program / "Patchrun").string(), "0", "0", "1.0.1", "SKU", setup.string()});
        EXPECT_EQ(test.exitCode, c.testExit);
        EXPECT_EQ(test.output, c.testOutput);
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

    EXPECT_EQ(entries(setup_), (std::vector<std::string>{"Patchrun", "a.txt", "empty", "sub", "sub/tool.bin", "to-outside"}));
    EXPECT_EQ(readFile(setup_ / "a.txt"), "new a");
    EXPECT_EQ(fs::status(setup_ / "sub" / "tool.bin").permissions(), fs::perms(0750));
    EXPECT_EQ(fs::read_symlink(setup_ / "to-outside"), outside_);
    EXPECT_EQ(readFile(setup_ / "Patchrun"), readFile(kTestVariant));

    // The running program's own file stays; other files go, folders stay, the link goes alone.
    EXPECT_EQ(entries(program_), (std::vector<std::string>{"Patchrun", "empty", "sub"}));
    EXPECT_EQ(entries(download_), (std::vector<std::string>{"inner"}));
    EXPECT_EQ(entries(outside_), (std::vector<std::string>{"keep.txt"}));
    const auto texts = logTexts();
    const std::vector<std::string> tail(texts.end() - 2, texts.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"RC Exec: " + download_.string() + "/",
                                              "RC Exec: " + program_.string() + "/"}));
}

TEST_F(SelfCopy, PostScriptExitCodeIsAddedToTheCopyResult) {
    const std::string script =
        "echo to-out; echo to-err >&2; printf '%s' \"$0\" > \"$(dirname \"$0\")/ran\"; exit 3\n";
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

TEST(PatchrunProgram, SurvivesAnOutputPipeWhoseReaderHasGone) {
    const fs::path cwd = senzo::testing::makeTempDir("cwd");
    const Outcome run = runIn(cwd, {kShipped, "0", "0", "1.0.1", "SKU", "/opt/senzo/"}, Output::ClosedPipe);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(logHas("Exit"));
}

}  // namespace
