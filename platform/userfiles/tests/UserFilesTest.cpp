#include "platform/UserFiles.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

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

}  // namespace
