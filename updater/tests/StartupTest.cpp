/*
 * Tests for the updater's start-up path: parsing arguments into UpdaterState, choosing the
 * temporary folder from TMPDIR, naming and recording the download folder, reading the optional
 * test configuration, deleting queued folders, and the window-mode thread handshake. Each test
 * builds a fresh UpdaterState, passes it to one updater function and checks its fields afterwards.
 * Several tests change process-wide state: TMPDIR, the working directory and the user settings
 * file. The FakeWindow and ClosingWindow doubles stand in for HelperWindow, so updaterMain and
 * runWindowMode can run without a real window.
 */
#include "updater/SelfCopy.h"
#include "updater/Startup.h"
#include "updater/UpdateFolder.h"
#include "updater/UpdaterMain.h"
#include "updater/WindowMode.h"

#include "testing/TestPaths.h"
#include "testing/TimeScale.h"

#include <QSettings>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <limits>
#include <optional>
#include <regex>
#include <set>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using updater::UpdaterState;

namespace {

// Braced 8-4-4-4-12 hex form. The third group accepts only lowercase hex digits and the others
// only uppercase, so a name matches only with exactly that mix of letter cases.
const std::regex kGuidForm(R"(\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9a-f]{4}-[0-9A-F]{4}-[0-9A-F]{12}\})");

// The argv pointers point into `args` without copying, so they stay valid only while `args` lives,
// which covers the call below.
bool take(UpdaterState& state, std::vector<std::string> args) {
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    return updater::takeArguments(state, static_cast<int>(argv.size()), argv.data());
}

// The first element plays argv[0], so five elements leave only four real arguments, and that is
// refused. With seven elements the last is ignored. The quotes around the SKU are stripped, and
// the same value lands in both strPhyVersion and chkUpSKU.
TEST(UpdaterArguments, FivePositionalArgumentsAreNeededAndFurtherOnesIgnored) {
    UpdaterState four;
    EXPECT_FALSE(take(four, {"/p/Patchrun", "0", "0", "1.0.1", "SKU"}));
    UpdaterState six;
    ASSERT_TRUE(take(six, {"/p/Patchrun", "0", "17", "1.0.1", "\"SKU-9\"", "/opt/senzo/", "extra"}));
    EXPECT_EQ(six.strExecPath, "/p/Patchrun");
    EXPECT_EQ(six.nIsUpdate, 0);
    // The third element is stored in the block reached through shared(), not on the state itself.
    EXPECT_EQ(six.shared().hWndYour, 17u);
    EXPECT_EQ(six.strCurrentVersion, "1.0.1");
    EXPECT_EQ(six.strPhyVersion, "SKU-9");
    EXPECT_EQ(six.chkUpSKU, "SKU-9");
    EXPECT_EQ(six.strSetup, "/opt/senzo/");
}

// With a bare path, a trailing slash, a stray closing quote or surrounding quotes, the stored
// value is always the unquoted path plus one slash. For example, "/opt/senzo" in quotes becomes
// /opt/senzo/.
TEST(UpdaterArguments, TheSetupFolderEndsWithExactlyOneSlash) {
    for (const std::string setup :
         {"/opt/senzo", "/opt/senzo/", "/opt/senzo/\"", "\"/opt/senzo/\"", "\"/opt/senzo\""}) {
        SCOPED_TRACE(setup);
        UpdaterState state;
        ASSERT_TRUE(take(state, {"/p/Patchrun", "0", "0", "1.0.1", "SKU", setup}));
        EXPECT_EQ(state.strSetup, "/opt/senzo/");
    }
}

// Each text feeds both the signed 32-bit mode and the unsigned 32-bit handle. Leading spaces and a
// sign are accepted, and reading stops at the first non-digit (" 2x" gives 2, "0x1F" gives 0).
// Out-of-range input clamps the mode to the int32 limits, while -1 and every overflow give the
// handle 0xFFFFFFFF.
TEST(UpdaterArguments, NumbersAreReadAsDecimal) {
    const struct {
        std::string text;
        std::int32_t mode;
        std::uint32_t handle;
    } cases[] = {
        {"abc", 0, 0},
        {"1", 1, 1},
        {" 2x", 2, 2},
        {"0x1F", 0, 0},
        {"+7", 7, 7},
        {"-1", -1, 0xFFFFFFFFu},
        {"4294967295", std::numeric_limits<std::int32_t>::max(), 0xFFFFFFFFu},
        {"99999999999999999999999", std::numeric_limits<std::int32_t>::max(), 0xFFFFFFFFu},
        {"-99999999999", std::numeric_limits<std::int32_t>::min(), 0xFFFFFFFFu},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        UpdaterState state;
        ASSERT_TRUE(take(state, {"/p/Patchrun", c.text, c.text, "1.0.1", "SKU", "/s/"}));
        EXPECT_EQ(state.nIsUpdate, c.mode);
        EXPECT_EQ(state.shared().hWndYour, c.handle);
    }
}

// An existing folder whose path has exactly `length` characters, below `base`.
std::string folderOfLength(const fs::path& base, std::size_t length) {
    // `length` must exceed the prefix size, or the size_t subtraction below wraps around.
    const std::string prefix = base.string() + "/";
    const std::string path = prefix + std::string(length - prefix.size(), 'x');
    fs::create_directories(path);
    return path;
}

// The expected value comes from Qt's own temporary location for the same TMPDIR, so the updater
// must agree with the desktop program for unset, empty, unnormalised ('/./a//', '/a/../b') and
// missing folders. readTempDir succeeds exactly when that location is non-empty, and stores it
// with one trailing slash.
TEST(UpdaterTempDir, IsTheDesktopProgramsTemporaryLocationWithASlash) {
    const fs::path base = senzo::testing::makeTempDir("tmp");
    fs::create_directories(base / "a");
    fs::create_directories(base / "b");
    const std::vector<std::optional<std::string>> values = {std::nullopt, "", base.string() + "/./a//",
                                                            base.string() + "/a/../b", (base / "absent").string()};
    for (const auto& tmpdir : values) {
        SCOPED_TRACE(tmpdir.value_or("(unset)"));
        if (tmpdir) {
            setenv("TMPDIR", tmpdir->c_str(), 1);
        } else {
            unsetenv("TMPDIR");
        }
        const std::string desktop = QStandardPaths::writableLocation(QStandardPaths::TempLocation).toStdString();
        UpdaterState state;
        EXPECT_EQ(updater::readTempDir(state), !desktop.empty());
        EXPECT_EQ(state.tempDir, desktop.empty() ? "" : desktop + "/");
    }
}

// An accepted folder is stored with one slash appended. A refused one leaves tempDir empty rather
// than holding a partial value.
TEST(UpdaterTempDir, MustFitTheBufferAndHaveFourCharacters) {
    const fs::path base = senzo::testing::makeTempDir("tmp");
    const struct {
        std::string tmpdir;
        bool accepted;
    } cases[] = {
        {"/", false},                       // "/" is too short
        {"/a", false},                      // no such folder: no temporary location at all
        {folderOfLength(base, 128), true},  // 129 with the slash, 130 with the NUL
        {folderOfLength(base, 129), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tmpdir.size());
        setenv("TMPDIR", c.tmpdir.c_str(), 1);
        UpdaterState state;
        EXPECT_EQ(updater::readTempDir(state), c.accepted);
        EXPECT_EQ(state.tempDir, c.accepted ? c.tmpdir + "/" : "");
    }
}

// Both values of the flag must yield names in the braced form that isUpdateFolderName also
// accepts. The 200 calls must give 200 distinct names, so any repeated or constant value fails the
// size check.
TEST(UpdaterFolderName, IsAFreshGuidThatTheDesktopProgramAccepts) {
    for (bool forced : {false, true}) {
        SCOPED_TRACE(forced ? "no GUID" : "GUID");
        std::set<std::string> names;
        for (int i = 0; i < 200; ++i) {
            const std::string name = updater::newFolderName(forced);
            EXPECT_TRUE(std::regex_match(name, kGuidForm)) << name;
            EXPECT_TRUE(updater::isUpdateFolderName(QString::fromStdString(name))) << name;
            names.insert(name);
        }
        EXPECT_EQ(names.size(), 200u);
    }
}

// The first write goes to the real user settings location for that organisation and application
// and must read back unchanged. The settings file is then replaced by a directory of the same
// name, so the next write cannot be saved, and recordDelPath must report that failure.
TEST(UpdaterFolderName, IsRecordedAsDelPathUnlessTheSettingsCannotBeWritten) {
    ASSERT_TRUE(updater::recordDelPath("{1A2B3C4D-5E6F-4a8b-9C0D-1E2F3A4B5C6D}"));
    EXPECT_EQ(QSettings("Torvex", "TorvexSenzo").value("delPath").toString().toStdString(),
              "{1A2B3C4D-5E6F-4a8b-9C0D-1E2F3A4B5C6D}");

    const fs::path file = QSettings("Torvex", "TorvexSenzo").fileName().toStdString();
    fs::remove(file);
    fs::create_directories(file);  // a folder where the settings file should be
    EXPECT_FALSE(updater::recordDelPath("{00000000-0000-4000-8000-000000000000}"));
}

// One row: the file's bytes, the expected result and what the state holds afterwards.
struct ConfigCase {
    const char* name;
    std::string content;
    bool accepted;
    // Runs the row's expectations on the state after loading. Rows with nothing to check pass an
    // empty lambda.
    std::function<void(const UpdaterState&)> check;
};

// Every row starts from the same parsed arguments (SKU "SKU", setup "/s/"), so a check can tell a
// changed field from the default. Lines split at their first colon only. A blank line or a line
// without a colon makes the load return false. Values are stored as written, including quotes and
// a trailing carriage return. Unknown or differently cased keys are ignored. Keys read before a
// bad line keep their values, while later lines are not read.
TEST(UpdateTestConfig, LinesAndKeys) {
    const ConfigCase cases[] = {
        {"url with its own colons", "checkUpdateUrl:https://127.0.0.1:8443/list.xml\n", true,
         [](const UpdaterState& s) { EXPECT_EQ(s.checkUpdateUrl, "https://127.0.0.1:8443/list.xml"); }},
        {"blank line", "\n", false, [](const UpdaterState&) {}},
        {"comment without colon", "# settings for the lab\n", false, [](const UpdaterState&) {}},
        {"comment with colon", "# lab: on\nnIsUpdate:1\n", true,
         [](const UpdaterState& s) { EXPECT_EQ(s.nIsUpdate, 1); }},
        {"carriage returns stay", "strSetup:/srv/setup/\r\nnIsUpdate:2\r\n", true,
         [](const UpdaterState& s) {
             EXPECT_EQ(s.strSetup, "/srv/setup/\r");
             EXPECT_EQ(s.nIsUpdate, 2);
         }},
        {"last line without line feed", "nIsUpdate:2", true, [](const UpdaterState& s) { EXPECT_EQ(s.nIsUpdate, 2); }},
        {"no number", "nIsUpdate:abc\n", true, [](const UpdaterState& s) { EXPECT_EQ(s.nIsUpdate, 0); }},
        {"taken as written",
         "strSetup:\"/srv/a\"\ndownPackPath:/srv/down\nstrExecPath:/srv/p/Patchrun\n"
         "downloadUrl:https://h/TorvexSenzo_v%s_update.exe\n",
         true,
         [](const UpdaterState& s) {
             EXPECT_EQ(s.strSetup, "\"/srv/a\"");
             EXPECT_EQ(s.downPackPath, "/srv/down");
             EXPECT_EQ(s.strExecPath, "/srv/p/Patchrun");
             EXPECT_EQ(s.downloadUrl, "https://h/TorvexSenzo_v%s_update.exe");
         }},
        {"accepted without effect", "strCurrentVersion:9.9\nstrPhyVersion:OTHER\nunzipDir:/srv/u\n", true,
         [](const UpdaterState& s) { EXPECT_EQ(s.chkUpSKU, "SKU"); }},
        {"unknown and other case", "NISUPDATE:1\nnisupdate:1\nfoo:bar\n:1\n", true,
         [](const UpdaterState& s) { EXPECT_EQ(s.nIsUpdate, 0); }},
        {"values before a bad line stay", "nIsUpdate:1\nno colon here\nnIsUpdate:5\n", false,
         [](const UpdaterState& s) { EXPECT_EQ(s.nIsUpdate, 1); }},
    };
    const fs::path dir = senzo::testing::makeTempDir("cfg");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = dir / "update-test.cfg";
        ASSERT_TRUE(senzo::testing::writeFile(file, c.content));
        UpdaterState state;
        ASSERT_TRUE(take(state, {"/p/Patchrun", "0", "0", "1.0.1", "SKU", "/s/"}));
        EXPECT_EQ(updater::loadUpdateConfig(state, file.string()), c.accepted);
        c.check(state);
    }
    // A missing file is not an error: the load returns true and leaves checkUpdateUrl at its
    // default.
    UpdaterState untouched;
    EXPECT_TRUE(updater::loadUpdateConfig(untouched, (dir / "absent.cfg").string()));
    EXPECT_EQ(untouched.checkUpdateUrl, UpdaterState().checkUpdateUrl);
}

// After deletion the queue is empty. Every non-directory entry is gone: the regular files, the
// FIFO and both symlinks. Real subfolders remain, and the file behind the directory link is
// untouched, so links are removed as entries and never descended into.
TEST(QueuedFolders, FilesGoFoldersStayAndLinksAreNeverFollowed) {
    const fs::path dir = senzo::testing::makeTempDir("queue");
    const fs::path queued = dir / "queued", outside = dir / "outside";
    fs::create_directories(queued / "sub" / "deeper");
    fs::create_directories(outside);
    ASSERT_TRUE(senzo::testing::writeFile(queued / "a.bin", "a"));
    ASSERT_TRUE(senzo::testing::writeFile(queued / "sub" / "deeper" / "b.bin", "b"));
    ASSERT_TRUE(senzo::testing::writeFile(outside / "keep.txt", "keep"));
    fs::create_directory_symlink(outside, queued / "sub" / "to-outside");
    fs::create_symlink(outside / "keep.txt", queued / "keep-link");
    ASSERT_EQ(mkfifo((queued / "pipe").c_str(), 0600), 0);

    UpdaterState state;
    // The empty entry must not stop the real folder from being processed.
    state.foldersToDelete = {"", queued.string() + "/"};
    updater::deleteQueuedFolders(state);

    EXPECT_TRUE(state.foldersToDelete.empty());
    std::vector<std::string> left;
    for (const auto& e : fs::recursive_directory_iterator(queued))
        left.push_back(e.path().lexically_relative(queued).string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"sub", "sub/deeper"}));
    EXPECT_EQ(senzo::testing::readFile(outside / "keep.txt"), "keep");
}

// A queued folder whose name others know (the download folder's is in the settings file): a link
// or someone else's folder in its place keeps every file it leads to.
TEST(QueuedFolders, ALinkOrAFolderOfAnotherUserIsLeftAlone) {
    const fs::path dir = senzo::testing::makeTempDir("queue");
    const fs::path victim = dir / "victim", link = dir / "{GUID}", open = dir / "open";
    ASSERT_TRUE(senzo::testing::writeFile(victim / "precious.txt", "keep"));
    fs::create_directory_symlink(victim, link);
    ASSERT_TRUE(senzo::testing::writeFile(open / "file.txt", "keep"));
    // Mode 0777 lets any user write to the folder, and its file must still survive deletion.
    fs::permissions(open, fs::perms(0777), fs::perm_options::replace);
    // The link is queued both with and without a trailing slash, since a trailing slash makes path
    // lookups resolve through the link to its target.
    std::vector<std::string> queued = {link.string() + "/", link.string(), open.string() + "/"};
    if (geteuid() == 0) {  // only root can give a folder away
        const fs::path theirs = dir / "theirs";
        ASSERT_TRUE(senzo::testing::writeFile(theirs / "file.txt", "keep"));
        // Changing the owner to another user and group makes the folder belong to someone else.
        ASSERT_EQ(chown(theirs.c_str(), 65534, 65534), 0);
        queued.push_back(theirs.string() + "/");
    }
    UpdaterState state;
    state.foldersToDelete = queued;
    updater::deleteQueuedFolders(state);
    EXPECT_EQ(senzo::testing::readFile(victim / "precious.txt"), "keep");
    EXPECT_EQ(senzo::testing::readFile(open / "file.txt"), "keep");
    if (geteuid() == 0) {
        EXPECT_EQ(senzo::testing::readFile(dir / "theirs" / "file.txt"), "keep");
    }
}

// ProgramFolder is taken from /proc/self/exe whatever strExecPath holds. ArgumentZero takes the
// folder of strExecPath with a trailing slash, and a bare name without a slash gives an empty
// string.
TEST(QueuedFolders, SelfCopySourceIsTheProgramFolderOrArgumentZero) {
    UpdaterState state;
    state.strExecPath = "/opt/elsewhere/Patchrun";
    EXPECT_EQ(updater::selfCopySourceFolder(state, updater::SelfCopySource::ProgramFolder),
              fs::canonical("/proc/self/exe").parent_path().string() + "/");
    EXPECT_EQ(updater::selfCopySourceFolder(state, updater::SelfCopySource::ArgumentZero), "/opt/elsewhere/");
    state.strExecPath = "Patchrun";
    EXPECT_EQ(updater::selfCopySourceFolder(state, updater::SelfCopySource::ArgumentZero), "");
}

// A window thread that serves until the test lets its loop end.
class FakeWindow : public updater::HelperWindow {
public:
    // Blocks until endLoop or postQuitToThread sets endLoop_, then clears windowLoopRunning.
    std::uint32_t run(UpdaterState& state) override {
        std::unique_lock<std::mutex> lock(mutex_);
        cv_.wait(lock, [this] { return endLoop_; });
        state.windowLoopRunning = false;  // as the window procedure does on the quit message
        return 0;
    }
    void postQuitToThread() override {
        std::lock_guard<std::mutex> lock(mutex_);
        quitPosted_ = true;
        endLoop_ = true;  // the quit message ends the loop, as the real window's does
        cv_.notify_all();
    }
    // Ends run without recording a quit, so quitPosted still shows whether the code under test
    // sent one.
    void endLoop() {
        std::lock_guard<std::mutex> lock(mutex_);
        endLoop_ = true;
        cv_.notify_all();
    }
    bool quitPosted() {
        std::lock_guard<std::mutex> lock(mutex_);
        return quitPosted_;
    }

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    // Set by endLoop or postQuitToThread; run waits on cv_ for it under mutex_.
    bool endLoop_ = false;
    // Set only by postQuitToThread, so a test can tell whether runWindowMode posted quit.
    bool quitPosted_ = false;
};

// A window whose loop ends at once.
class ClosingWindow : public updater::HelperWindow {
public:
    // Returns at once, so updaterMain never blocks in window mode.
    std::uint32_t run(UpdaterState& state) override {
        state.windowLoopRunning = false;
        return 0;
    }
    void postQuitToThread() override {}
};

// Each row leaves updaterMain by a different way: too few arguments, an unusable TMPDIR, a
// configuration file with a blank line read because readTestConfig is set, or normal window mode.
// In every case the queued file must be gone and the queue empty. The working directory is
// switched to `dir`, where update-test.cfg sits, and restored at the end.
TEST(QueuedFolders, EveryWayOutDeletesThem) {
    const fs::path dir = senzo::testing::makeTempDir("ways");
    ASSERT_TRUE(senzo::testing::writeFile(dir / "update-test.cfg", "checkUpdateUrl:https://h/l.xml\n\n"));
    // Relies on TMPDIR being set by the test environment. Its value serves the rows that need a
    // working temporary folder and is restored at the end.
    const std::string temp = std::getenv("TMPDIR");
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::string tmpdir;
        bool readConfig;
        int exitCode;
    } cases[] = {
        {"four arguments", {"/p/Patchrun", "0", "0", "1.0.1", "SKU"}, temp, false, 1},
        {"no temporary folder", {"/p/Patchrun", "0", "0", "1.0.1", "SKU", "/s/"}, "/a", false, 1},
        {"a blank configuration line", {"/p/Patchrun", "0", "0", "1.0.1", "SKU", "/s/"}, temp, true, 1},
        {"window mode", {"/p/Patchrun", "0", "0", "1.0.1", "SKU", "/s/"}, temp, false, 0},
    };
    const fs::path cwd = fs::current_path();
    fs::current_path(dir);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path queued = dir / "queued";
        // Recreated on every row because the previous row deleted it.
        ASSERT_TRUE(senzo::testing::writeFile(queued / "file.bin", "x"));
        setenv("TMPDIR", c.tmpdir.c_str(), 1);
        UpdaterState state;
        state.foldersToDelete = {queued.string() + "/"};
        updater::UpdaterHooks hooks;
        hooks.readTestConfig = c.readConfig;
        ClosingWindow window;
        std::vector<const char*> argv;
        for (const auto& a : c.args) argv.push_back(a.c_str());
        EXPECT_EQ(updater::updaterMain(static_cast<int>(argv.size()), argv.data(), hooks, state, window), c.exitCode);
        EXPECT_FALSE(fs::exists(queued / "file.bin"));
        EXPECT_TRUE(state.foldersToDelete.empty());
    }
    setenv("TMPDIR", temp.c_str(), 1);
    fs::current_path(cwd);
}

// The helper thread spins until runWindowMode marks the loop running, and only then ends the loop.
// runWindowMode must then return 0, and it must have posted quit to the window thread itself.
TEST(WindowMode, TheMainThreadWaitsForTheLoopThenPostsQuitAndJoins) {
    UpdaterState state;
    FakeWindow window;
    std::thread ender([&] {
        while (!state.windowLoopRunning) std::this_thread::yield();
        window.endLoop();
    });
    EXPECT_EQ(updater::runWindowMode(state, window), 0);
    ender.join();
    EXPECT_FALSE(state.windowLoopRunning);
    EXPECT_TRUE(window.quitPosted());
}

// The parent's end is waited for where the system tells it (here a pipe stands in for its pidfd),
// so a loaded machine does not stretch the wait: the updater ends though its parent process id
// has not changed yet.
TEST(WindowMode, TheParentsEndIsTakenFromTheSystem) {
    UpdaterState state;
    state.parentPid = getppid();
    FakeWindow window;
    int ends[2];
    ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
    std::mutex mutex;
    std::condition_variable changed;
    bool returned = false;
    bool endedOtherwise = false;
    // The single byte makes the read end readable, which stands for the parent ending.
    std::thread parentEnds([&] {
        while (!state.windowLoopRunning) std::this_thread::yield();
        EXPECT_EQ(write(ends[1], "x", 1), 1);
        // A runner that never takes the descriptor is ended here instead, and the test fails.
        std::unique_lock<std::mutex> lock(mutex);
        if (!changed.wait_for(lock, senzo::testing::scaled(std::chrono::seconds(20)), [&] { return returned; })) {
            endedOtherwise = true;
            window.endLoop();
        }
    });
    pid_t asked = 0;
    // The callback receives the pid to watch and returns a duplicate of the pipe's read end, so
    // the test's own two ends stay open for the closes below.
    EXPECT_EQ(updater::runWindowMode(state, window,
                                     [&](pid_t pid) {
                                         asked = pid;
                                         return dup(ends[0]);
                                     }),
              0);
    {
        // `returned` is set under the mutex before notifying, so the waiting thread cannot miss
        // the change.
        std::lock_guard<std::mutex> lock(mutex);
        returned = true;
    }
    changed.notify_all();
    parentEnds.join();
    EXPECT_FALSE(endedOtherwise);
    // runWindowMode must ask for a descriptor for the parentPid set above.
    EXPECT_EQ(asked, getppid());
    EXPECT_TRUE(window.quitPosted());
    close(ends[0]);
    close(ends[1]);
}

}  // namespace
