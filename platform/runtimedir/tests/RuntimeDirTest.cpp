#include "platform/RuntimeDir.h"

#include "testing/TestPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

mode_t modeOf(const fs::path& p) {
    struct stat st {};
    EXPECT_EQ(::lstat(p.c_str(), &st), 0);
    return st.st_mode & 07777;
}

TEST(RuntimeDir, LivesInTheSessionFolderAndIsPrivate) {
    const fs::path session = senzo::testing::makeTempDir("session");
    ::chmod(session.c_str(), 0700);
    ::setenv("XDG_RUNTIME_DIR", session.c_str(), 1);
    const auto dir = platform::privateRuntimeDir();
    ASSERT_TRUE(dir.ok()) << dir.error;
    EXPECT_EQ(dir.path, (session / "torvex-senzo").string());
    EXPECT_EQ(modeOf(dir.path), 0700u);
    // A second call accepts the folder it made.
    EXPECT_EQ(platform::privateRuntimeDir().path, dir.path);
}

TEST(RuntimeDir, WithoutSessionFolderUsesThePrivateFolderInTheUsersCache) {
    const fs::path home = senzo::testing::makeTempDir("home");
    const fs::path cache = senzo::testing::makeTempDir("cache");
    ::unsetenv("XDG_RUNTIME_DIR");
    const struct {
        const char* what;
        std::string cacheHome;  // empty: unset
        fs::path expected;
    } cases[] = {
        {"the cache folder named", cache.string() + "/", cache / "torvex-senzo"},
        {"the home's cache folder, made when missing", "", home / ".cache" / "torvex-senzo"},
        {"a relative cache folder counts as none", "relative/cache", home / ".cache" / "torvex-senzo"},
    };
    ::setenv("HOME", home.c_str(), 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.cacheHome.empty()) {
            ::unsetenv("XDG_CACHE_HOME");
        } else {
            ::setenv("XDG_CACHE_HOME", c.cacheHome.c_str(), 1);
        }
        const auto dir = platform::privateRuntimeDir();
        ASSERT_TRUE(dir.ok()) << dir.error;
        EXPECT_EQ(dir.path, c.expected.string());
        EXPECT_EQ(modeOf(dir.path), 0700u);
    }
    EXPECT_EQ(modeOf(home / ".cache"), 0700u);
}

// Another user who makes the folder the temporary folder once held, first, changes nothing.
TEST(RuntimeDir, AFolderPlantedAtTheOldTemporaryNameIsNotUsed) {
    const fs::path tmp = senzo::testing::makeTempDir("tmp");
    const fs::path cache = senzo::testing::makeTempDir("cache");
    ::unsetenv("XDG_RUNTIME_DIR");
    ::setenv("TMPDIR", tmp.c_str(), 1);
    ::setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    const fs::path planted = tmp / ("torvex-senzo-" + std::to_string(::geteuid()));
    fs::create_directory(planted);
    ::chmod(planted.c_str(), 0777);
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(planted.c_str(), 65534, 65534), 0);
    }
    const auto dir = platform::privateRuntimeDir();
    ASSERT_TRUE(dir.ok()) << dir.error;
    EXPECT_EQ(dir.path, (cache / "torvex-senzo").string());
}

TEST(RuntimeDir, RefusesFoldersThatAreNotPrivate) {
    const fs::path cache = senzo::testing::makeTempDir("cache");
    ::unsetenv("XDG_RUNTIME_DIR");
    ::setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    const fs::path ours = cache / "torvex-senzo";

    struct Case {
        const char* what;
        void (*make)(const fs::path&);
    };
    const Case cases[] = {
        {"open to others",
         [](const fs::path& p) {
             fs::create_directory(p);
             ::chmod(p.c_str(), 0755);
         }},
        {"a plain file", [](const fs::path& p) { std::ofstream(p) << "x"; }},
        {"a link to a private folder",
         [](const fs::path& p) {
             fs::create_directory(p.string() + ".real");
             ::chmod((p.string() + ".real").c_str(), 0700);
             fs::create_directory_symlink(p.string() + ".real", p);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(ours);
        c.make(ours);
        const auto dir = platform::privateRuntimeDir();
        EXPECT_FALSE(dir.ok());
        EXPECT_NE(dir.error.find(ours.string()), std::string::npos) << dir.error;
    }
    fs::remove_all(ours);
}

TEST(RuntimeDir, RefusesASessionFolderOpenToOthers) {
    const fs::path session = senzo::testing::makeTempDir("session");
    ::chmod(session.c_str(), 0777);
    ::setenv("XDG_RUNTIME_DIR", session.c_str(), 1);
    const auto dir = platform::privateRuntimeDir();
    EXPECT_FALSE(dir.ok());
    EXPECT_NE(dir.error.find("open to other users"), std::string::npos) << dir.error;
    EXPECT_FALSE(fs::exists(session / "torvex-senzo"));
}

TEST(RuntimeDir, AFolderOfAnotherUserIsRefused) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to make a folder of another user";
    const fs::path cache = senzo::testing::makeTempDir("cache");
    ::unsetenv("XDG_RUNTIME_DIR");
    ::setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    const fs::path ours = cache / "torvex-senzo";
    fs::create_directory(ours);
    ::chmod(ours.c_str(), 0700);
    ASSERT_EQ(::chown(ours.c_str(), 65534, 65534), 0);
    const auto dir = platform::privateRuntimeDir();
    EXPECT_FALSE(dir.ok());
    EXPECT_NE(dir.error.find("another user"), std::string::npos) << dir.error;
}

}  // namespace
