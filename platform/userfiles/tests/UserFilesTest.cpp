#include "platform/UserFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "testing/SmallDisk.h"
#include "testing/TestPaths.h"

namespace {

namespace fs = std::filesystem;
namespace files = platform::files;

TEST(UserFiles, ConfigHomeFollowsTheEnvironment) {
    const std::string config = std::getenv("XDG_CONFIG_HOME");
    const std::string home = std::getenv("HOME");
    EXPECT_EQ(files::configHome(), config);
    setenv("XDG_CONFIG_HOME", "relative", 1);
    EXPECT_EQ(files::configHome(), home + "/.config");
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(files::configHome(), home + "/.config");
    setenv("HOME", "relative", 1);
    EXPECT_EQ(files::configHome(), "");
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
}

TEST(UserFiles, MakesMissingFoldersPrivate) {
    const fs::path base = senzo::testing::makeTempDir("folders");
    const fs::path deep = base / "a" / "b" / "c";
    ASSERT_TRUE(files::makeFolders(deep.string()));
    struct stat info {};
    ASSERT_EQ(stat(deep.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_TRUE(files::makeFolders(deep.string())) << "an existing folder is fine";
    ASSERT_TRUE(senzo::testing::writeFile(base / "file", "x"));
    EXPECT_FALSE(files::makeFolders((base / "file").string()));
    EXPECT_EQ(errno, ENOTDIR);
}

TEST(UserFiles, APrivateFolderIsMadeOrTightenedWhenItIsTheUsersOwn) {
    const mode_t umaskBefore = ::umask(002);
    const fs::path base = senzo::testing::makeTempDir("private");
    const auto modeOf = [](const fs::path& p) {
        struct stat info {};
        EXPECT_EQ(::lstat(p.c_str(), &info), 0) << p;
        return info.st_mode & 07777;
    };
    const fs::path fresh = base / "new" / "folder";
    EXPECT_TRUE(files::makePrivateFolder(fresh.string()));
    EXPECT_EQ(modeOf(base / "new"), 0700u);
    EXPECT_EQ(modeOf(fresh), 0700u);

    const fs::path loose = base / "loose";
    fs::create_directory(loose);
    ::chmod(loose.c_str(), 0775);
    EXPECT_TRUE(files::makePrivateFolder(loose.string()));
    EXPECT_EQ(modeOf(loose), 0700u);

    // A link is not ours to change, nor where it leads.
    const fs::path elsewhere = base / "elsewhere";
    fs::create_directory(elsewhere);
    ::chmod(elsewhere.c_str(), 0755);
    fs::create_directory_symlink(elsewhere, base / "link");
    EXPECT_TRUE(files::makePrivateFolder((base / "link").string()));
    EXPECT_EQ(modeOf(elsewhere), 0755u);

    if (::geteuid() == 0) {
        const fs::path theirs = base / "theirs";
        fs::create_directory(theirs);
        ::chmod(theirs.c_str(), 0755);
        ASSERT_EQ(::chown(theirs.c_str(), 65534, 65534), 0);
        EXPECT_TRUE(files::makePrivateFolder(theirs.string()));
        EXPECT_EQ(modeOf(theirs), 0755u) << "a folder of another user is left as it is";
    }
    ASSERT_TRUE(senzo::testing::writeFile(base / "file", "x"));
    EXPECT_FALSE(files::makePrivateFolder((base / "file").string()));
    ::umask(umaskBefore);
}

TEST(UserFiles, WritesEverything) {
    const fs::path file = senzo::testing::makeTempDir("write") / "out";
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    const std::string text(1 << 20, 'x');
    EXPECT_TRUE(files::writeAll(fd, text));
    ::close(fd);
    EXPECT_EQ(fs::file_size(file), text.size());
    EXPECT_FALSE(files::writeAll(-1, "x"));
}

// What refuses a write is named where the file system says it: a file where a folder goes (also for
// root), a folder without write permission (not for root), a file without it; a writable place,
// also with folders still to make, refuses nothing.
TEST(UserFiles, AWriteRefusalNamesWhereAndWhy) {
    const fs::path base = senzo::testing::makeTempDir("refusal");
    ASSERT_TRUE(senzo::testing::writeFile(base / "blocker", "x"));
    EXPECT_EQ(files::writeRefusal((base / "blocker/Torvex/TorvexSenzo.conf").string()),
              (base / "blocker").string() + ": Not a directory");
    EXPECT_EQ(files::writeRefusal((base / "new/folders/file.conf").string()), "");
    EXPECT_EQ(files::writeRefusal((base / "blocker").string()), "");
    if (::geteuid() != 0) {
        fs::create_directory(base / "closed");
        ::chmod((base / "closed").c_str(), 0500);
        EXPECT_EQ(files::writeRefusal((base / "closed/sub/file").string()),
                  (base / "closed").string() + ": Permission denied");
        ::chmod((base / "closed").c_str(), 0700);
        ::chmod((base / "blocker").c_str(), 0400);
        EXPECT_EQ(files::writeRefusal((base / "blocker").string()),
                  (base / "blocker").string() + ": Permission denied");
    }
}

// A write that failed where nothing refuses is named with what the system says: the error the write
// met when the caller has it, else what a trial write meets (a full disk), the trial file removed;
// where even that goes through, no reason is made up.
TEST(UserFiles, AFailedWriteNamesWhatTheSystemSays) {
    const fs::path base = senzo::testing::makeTempDir("why");
    const fs::path full = base / "full";
    senzo::testing::SmallDisk disk(full);
    if (!disk.mounted()) GTEST_SKIP() << "no file system can be mounted here";
    ASSERT_TRUE(senzo::testing::writeFile(full / "old.conf", std::string(10000, 'o')));
    disk.fill();
    struct Row {
        fs::path file;
        int error;
        std::string reason;
    };
    const Row rows[] = {
        {full / "new.conf", 0, "No space left on device"},     {full / "old.conf", 0, "No space left on device"},
        {full / "sub/new.conf", 0, "No space left on device"}, {full / "new.conf", EIO, "Input/output error"},
        {base / "room.conf", EDQUOT, "Disk quota exceeded"},   {base / "room.conf", 0, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.file.string() + " " + std::to_string(r.error));
        EXPECT_EQ(files::whyNotWritten(r.file.string(), r.error),
                  r.reason.empty() ? "the file could not be written" : r.file.string() + ": " + r.reason);
    }
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(full)) left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{".filler", "old.conf"})) << "no trial file is left";
    EXPECT_FALSE(fs::exists(base / "room.conf"));
}

// A reason is taken apart into its place and the errno its text stands for, so a notice can say it in
// the user's language; a reason that ends in no such text is none of the system's.
TEST(UserFiles, AReasonIsReadBackIntoItsPlaceAndError) {
    const struct {
        std::string reason;
        std::string where;
        int error;
    } rows[] = {
        {"/home/u/.config/x.conf: No space left on device", "/home/u/.config/x.conf", ENOSPC},
        {"/home/u/.local/share: Disk quota exceeded", "/home/u/.local/share", EDQUOT},
        {"/media/a: b/x.conf: Read-only file system", "/media/a: b/x.conf", EROFS},
        {"/etc/x: Permission denied", "/etc/x", EACCES},
        {"Permission denied", "", EACCES},
        {"the file could not be written", "", 0},
        {"/tmp/x: its text is not in the settings format", "", 0},
        {"", "", 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.reason);
        const files::ReadReason read = files::readReason(r.reason);
        EXPECT_EQ(read.where, r.where);
        EXPECT_EQ(read.error, r.error);
    }
    // Whatever whyNotWritten says reads back as what it met.
    const std::string file = senzo::testing::makeTempDir("read").string() + "/x.conf";
    for (const int error : {ENOSPC, EDQUOT, EROFS, EIO})
        EXPECT_EQ(files::readReason(files::whyNotWritten(file, error)).error, error);
}

}  // namespace
