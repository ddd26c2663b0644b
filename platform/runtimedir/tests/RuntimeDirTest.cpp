/*
 * Drives privateRuntimeDir through real folder layouts built under fresh temporary folders: the
 * session folder from XDG_RUNTIME_DIR, the fallback into the user's cache folder, and layouts it
 * must refuse or accept. The function reads the environment at every call, so each test sets or
 * unsets XDG_RUNTIME_DIR, HOME and XDG_CACHE_HOME itself, and those settings persist for the rest
 * of the process. Refusals are judged by their text: the folder named, the reason, a single line
 * and the closing advice. Layouts that need a folder of another user are made with chown and are
 * skipped unless running as root.
 */
#include "platform/RuntimeDir.h"

#include "testing/TestPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A refusal ends with what the user can do.
bool endsWithWhatToDo(const std::string& error) {
    // Must equal the advice the library appends last to every refusal; a change to either wording
    // breaks every test that calls this.
    const std::string fix = "set XDG_RUNTIME_DIR to a folder of your own with mode 0700";
    // The error must be longer than the advice, so the advice alone, with no folder or reason
    // before it, does not pass.
    return error.size() > fix.size() && error.compare(error.size() - fix.size(), fix.size(), fix) == 0;
}

// Uses lstat, so a link reports its own mode, not its target's. The mask keeps the sticky,
// set-user and set-group bits as well, so 01777 and 0777 differ.
mode_t modeOf(const fs::path& p) {
    struct stat st {};
    EXPECT_EQ(::lstat(p.c_str(), &st), 0);
    return st.st_mode & 07777;
}

TEST(RuntimeDir, LivesInTheSessionFolderAndIsPrivate) {
    // The session folder must have no group or other bits before the library will make its folder
    // in it, hence the chmod to 0700.
    const fs::path session = senzo::testing::makeTempDir("session");
    ::chmod(session.c_str(), 0700);
    ::setenv("XDG_RUNTIME_DIR", session.c_str(), 1);
    const auto dir = platform::privateRuntimeDir();
    ASSERT_TRUE(dir.ok()) << dir.error;
    EXPECT_EQ(dir.path, (session / "torvex-senzo").string());
    // The folder is made with mkdir mode 0700, which a umask cannot widen.
    EXPECT_EQ(modeOf(dir.path), 0700u);
    // A second call accepts the folder it made.
    EXPECT_EQ(platform::privateRuntimeDir().path, dir.path);
}

TEST(RuntimeDir, WithoutSessionFolderUsesThePrivateFolderInTheUsersCache) {
    const fs::path home = senzo::testing::makeTempDir("home");
    const fs::path cache = senzo::testing::makeTempDir("cache");
    ::unsetenv("XDG_RUNTIME_DIR");
    // Each case sets or unsets XDG_CACHE_HOME and names the path it should give, while HOME stays
    // one temporary folder for all. In the first case the trailing slash is dropped, so the result
    // has no "//".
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
        // Walks from "/" each time. In the second case .cache is missing and is made on the way;
        // in the third the relative value is ignored because only a value starting with '/'
        // counts.
        const auto dir = platform::privateRuntimeDir();
        ASSERT_TRUE(dir.ok()) << dir.error;
        EXPECT_EQ(dir.path, c.expected.string());
        EXPECT_EQ(modeOf(dir.path), 0700u);
    }
    // .cache was made by the walk itself, with mode 0700 like the runtime folder.
    EXPECT_EQ(modeOf(home / ".cache"), 0700u);
}

// Another user who makes the folder the temporary folder once held, first, changes nothing.
TEST(RuntimeDir, AFolderPlantedAtTheOldTemporaryNameIsNotUsed) {
    const fs::path tmp = senzo::testing::makeTempDir("tmp");
    const fs::path cache = senzo::testing::makeTempDir("cache");
    ::unsetenv("XDG_RUNTIME_DIR");
    ::setenv("TMPDIR", tmp.c_str(), 1);
    ::setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    // A world-writable folder at a name inside TMPDIR. The library never reads TMPDIR, so it is
    // not considered and the result lands in the cache folder.
    const fs::path planted = tmp / ("torvex-senzo-" + std::to_string(::geteuid()));
    fs::create_directory(planted);
    ::chmod(planted.c_str(), 0777);
    // As root, the planted folder is also handed to another uid, as if that user had made it.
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
    // Each case puts something other than a private folder at the runtime folder's own name. Mode
    // 0755 fails the privacy check after the walk, a file fails as "not a folder", and a link is
    // refused because the last name is never followed.
    const Case cases[] = {
        {"open to others",
         [](const fs::path& p) {
             fs::create_directory(p);
             ::chmod(p.c_str(), 0755);
         }},
        {"a plain file", [](const fs::path& p) { std::ofstream(p) << "x"; }},
        {"a link to a private folder",
         [](const fs::path& p) {
             // The link's target is private, so the only reason left to refuse it is that the
             // final name is a link.
             fs::create_directory(p.string() + ".real");
             ::chmod((p.string() + ".real").c_str(), 0700);
             fs::create_directory_symlink(p.string() + ".real", p);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // remove_all deletes a link, not its target. It clears the previous case's file, folder or
        // link so each case starts with nothing at that name.
        fs::remove_all(ours);
        c.make(ours);
        const auto dir = platform::privateRuntimeDir();
        EXPECT_FALSE(dir.ok());
        // Every refusal names the runtime folder itself.
        EXPECT_NE(dir.error.find(ours.string()), std::string::npos) << dir.error;
    }
    fs::remove_all(ours);
}

TEST(RuntimeDir, RefusesASessionFolderOpenToOthers) {
    const fs::path session = senzo::testing::makeTempDir("session");
    ::chmod(session.c_str(), 0777);
    ::setenv("XDG_RUNTIME_DIR", session.c_str(), 1);
    // checkPrivateDir refuses the session folder before ensurePrivateDir runs, so nothing is made
    // in it.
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
    // The folder is private by mode but belongs to another uid. The walk opens it as the last name
    // without an owner test, and privacyProblem then reports the owner.
    ASSERT_EQ(::chown(ours.c_str(), 65534, 65534), 0);
    const auto dir = platform::privateRuntimeDir();
    EXPECT_FALSE(dir.ok());
    EXPECT_NE(dir.error.find("another user"), std::string::npos) << dir.error;
}

// Without XDG_RUNTIME_DIR every folder on the way to ours is checked: none may be one that
// another user could swap, rename or fill first.
TEST(RuntimeDir, RefusesACacheFolderThatAnotherUserControls) {
    // kOther is the uid, and the gid, given to every folder or link of another user in these
    // cases.
    constexpr uid_t kOther = 65534;
    const bool root = ::geteuid() == 0;
    struct Case {
        const char* what;
        bool needsRoot;
        // Makes the layout below `base` and points HOME / XDG_CACHE_HOME into it.
        void (*make)(const fs::path& base);
        const char* folder;  // the folder named in the refusal, below base
        const char* reason;
    };
    // Each case stops the walk at a different check: an owner who is neither the user nor root, a
    // link of another user, a shared folder right above the runtime folder or above a missing
    // name, a shared folder without the sticky bit on the way, or more than 40 links.
    const Case cases[] = {
        {"~/.cache a link to another user's folder", true,
         [](const fs::path& b) {
             // Root runs this case, so the link is root's and is followed. Its target, of another
             // user, is refused by owner before its mode 0777 is looked at.
             fs::create_directories(b / "home");
             fs::create_directory(b / "theirs");
             ::chmod((b / "theirs").c_str(), 0777);
             EXPECT_EQ(::chown((b / "theirs").c_str(), kOther, kOther), 0);
             fs::create_directory_symlink(b / "theirs", b / "home" / ".cache");
             ::setenv("HOME", (b / "home").c_str(), 1);
             ::unsetenv("XDG_CACHE_HOME");
         },
         "theirs", "belongs to another user (uid 65534)"},
        {"~/.cache a link of another user to the user's private folder", true,
         [](const fs::path& b) {
             fs::create_directories(b / "home");
             fs::create_directory(b / "mine");
             ::chmod((b / "mine").c_str(), 0700);
             fs::create_directory_symlink(b / "mine", b / "home" / ".cache");
             // lchown changes the link, not the folder it points to. A link owned by anyone but
             // the user or root is never followed.
             EXPECT_EQ(::lchown((b / "home" / ".cache").c_str(), kOther, kOther), 0);
             ::setenv("HOME", (b / "home").c_str(), 1);
             ::unsetenv("XDG_CACHE_HOME");
         },
         "home/.cache", "is a link of another user (uid 65534)"},
        {"~/.cache a link to a folder open to everyone", false,
         [](const fs::path& b) {
             fs::create_directories(b / "home");
             // The folder belongs to the user, so only its mode stops the walk: torvex-senzo would
             // be the next and last name, and it is never made in a folder others can write in.
             fs::create_directory(b / "open");
             ::chmod((b / "open").c_str(), 0777);
             fs::create_directory_symlink(b / "open", b / "home" / ".cache");
             ::setenv("HOME", (b / "home").c_str(), 1);
             ::unsetenv("XDG_CACHE_HOME");
         },
         "open", "is open to other users (mode 0777)"},
        {"~/.cache a link that leads back to itself", false,
         [](const fs::path& b) {
             fs::create_directories(b / "home");
             // The relative target ".cache" resolves inside home to the same link again. Each
             // round adds one to the link count until it passes 40.
             fs::create_directory_symlink(".cache", b / "home" / ".cache");
             ::setenv("HOME", (b / "home").c_str(), 1);
             ::unsetenv("XDG_CACHE_HOME");
         },
         "home/.cache", "leads through too many links"},
        {"~/.cache writable by a group another user is in", true,
         [](const fs::path& b) {
             // Owned by root but writable by group kOther, which counts as having another member.
             // That makes .cache shared, and as the folder torvex-senzo would be made in, it is
             // refused.
             fs::create_directories(b / "home" / ".cache");
             ::chmod((b / "home" / ".cache").c_str(), 0775);
             // nobody's own group
             EXPECT_EQ(::chown((b / "home" / ".cache").c_str(), 0, kOther), 0);
             ::setenv("HOME", (b / "home").c_str(), 1);
             ::unsetenv("XDG_CACHE_HOME");
         },
         "home/.cache", "is open to other users (mode 0775)"},
        {"~/.cache open to everyone", false,
         [](const fs::path& b) {
             fs::create_directories(b / "home" / ".cache");
             ::chmod((b / "home" / ".cache").c_str(), 0777);
             ::setenv("HOME", (b / "home").c_str(), 1);
             ::unsetenv("XDG_CACHE_HOME");
         },
         "home/.cache", "is open to other users (mode 0777)"},
        {"a home open to a group another user is in", true,
         [](const fs::path& b) {
             // home is shared and not sticky, so the walk stops there before reaching .cache.
             fs::create_directories(b / "home");
             ::chmod((b / "home").c_str(), 0770);
             EXPECT_EQ(::chown((b / "home").c_str(), 0, kOther), 0);  // nobody's own group
             ::setenv("HOME", (b / "home").c_str(), 1);
             ::unsetenv("XDG_CACHE_HOME");
         },
         "home", "is open to other users (mode 0770)"},
        {"XDG_CACHE_HOME a shared sticky folder, as /tmp", false,
         [](const fs::path& b) {
             // Sticky is not enough for the folder the runtime folder goes in: another user could
             // take the name first.
             fs::create_directory(b / "shared");
             ::chmod((b / "shared").c_str(), 01777);
             ::setenv("XDG_CACHE_HOME", (b / "shared").c_str(), 1);
         },
         "shared", "is open to other users (mode 1777)"},
        {"XDG_CACHE_HOME missing in a shared folder", false,
         [](const fs::path& b) {
             // The sticky folder may be passed on the way, but cache is missing and is never made
             // in a shared folder, so the refusal names the shared folder.
             fs::create_directory(b / "shared");
             ::chmod((b / "shared").c_str(), 01777);
             ::setenv("XDG_CACHE_HOME", (b / "shared" / "cache").c_str(), 1);
         },
         "shared", "is open to other users (mode 1777)"},
        {"XDG_CACHE_HOME in a shared folder, made there by another user", true,
         [](const fs::path& b) {
             // cache already exists, made by another uid. The walk passes the sticky shared folder
             // and stops at cache's owner.
             fs::create_directories(b / "shared" / "cache");
             ::chmod((b / "shared").c_str(), 01777);
             ::chmod((b / "shared" / "cache").c_str(), 0777);
             EXPECT_EQ(::chown((b / "shared" / "cache").c_str(), kOther, kOther), 0);
             ::setenv("XDG_CACHE_HOME", (b / "shared" / "cache").c_str(), 1);
         },
         "shared/cache", "belongs to another user (uid 65534)"},
        {"a HOME in another user's folder", true,
         [](const fs::path& b) {
             // The way to the user's private home passes a folder of another user, who could
             // rename or replace home in it.
             fs::create_directories(b / "theirs" / "home");
             ::chmod((b / "theirs").c_str(), 0755);
             ::chmod((b / "theirs" / "home").c_str(), 0700);
             EXPECT_EQ(::chown((b / "theirs").c_str(), kOther, kOther), 0);
             ::setenv("HOME", (b / "theirs" / "home").c_str(), 1);
             ::unsetenv("XDG_CACHE_HOME");
         },
         "theirs", "belongs to another user (uid 65534)"},
    };
    ::unsetenv("XDG_RUNTIME_DIR");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsRoot && !root) {
            // GTEST_SKIP would end the whole test and leave the remaining cases unrun, so a
            // skipped case is only reported.
            std::cout << "[ SKIPPED  ] " << c.what << ": needs root to make a folder of another user\n";
            continue;
        }
        // A fresh base per case keeps the layouts apart. Cases that set only XDG_CACHE_HOME leave
        // an earlier HOME in place, which does not matter because XDG_CACHE_HOME is used first.
        const fs::path base = senzo::testing::makeTempDir("layout");
        c.make(base);
        const auto dir = platform::privateRuntimeDir();
        EXPECT_FALSE(dir.ok()) << dir.path;
        const std::string folder = (base / c.folder).string();
        // The failing folder must be followed directly by its reason, for example
        // "<base>/home/.cache is open to other users (mode 0777)".
        EXPECT_NE(dir.error.find(folder + " " + c.reason), std::string::npos) << dir.error;
        EXPECT_EQ(dir.error.find('\n'), std::string::npos) << "one line";
        EXPECT_TRUE(endsWithWhatToDo(dir.error)) << dir.error;
        // Whatever was refused, no runtime folder may have been made anywhere in the layout.
        for (const auto& entry : fs::recursive_directory_iterator(base))
            EXPECT_NE(entry.path().filename(), "torvex-senzo") << entry.path();
    }
}

// A sticky shared folder (as /tmp) may lie above the user's own folder: no one else can rename
// the user's folder in it.
TEST(RuntimeDir, AcceptsAPrivateCacheFolderBelowASharedStickyFolder) {
    const fs::path base = senzo::testing::makeTempDir("layout");
    // shared is sticky and mine is private, so the walk passes shared (not the last name) and
    // makes .cache and torvex-senzo inside mine, both 0700.
    fs::create_directories(base / "shared" / "mine");
    ::chmod((base / "shared").c_str(), 01777);
    ::chmod((base / "shared" / "mine").c_str(), 0700);
    ::unsetenv("XDG_RUNTIME_DIR");
    ::unsetenv("XDG_CACHE_HOME");
    ::setenv("HOME", (base / "shared" / "mine").c_str(), 1);
    const auto dir = platform::privateRuntimeDir();
    ASSERT_TRUE(dir.ok()) << dir.error;
    EXPECT_EQ(dir.path, (base / "shared" / "mine" / ".cache" / "torvex-senzo").string());
    EXPECT_EQ(modeOf(base / "shared" / "mine" / ".cache"), 0700u);
    EXPECT_EQ(modeOf(dir.path), 0700u);
}

// Layouts nobody but the user (and root) can change are accepted: a link of the user's own to a
// private folder, a cache folder writable by the user's own group that has no other member (what
// umask 002 gives), a home reached through a link of root's in root's folders (/home -> var/home).
TEST(RuntimeDir, AcceptsLayoutsOnlyTheUserAndRootCanChange) {
    struct Case {
        const char* what;
        bool needsRoot;
        void (*make)(const fs::path& base);
        const char* expected;  // below base
        const char* cache;     // below base: made 0700, or left as the case made it when empty
    };
    // Each case gives the path expected and, when not empty, a cache folder that must end up with
    // mode 0700.
    const Case cases[] = {
        {"~/.cache the user's link to the user's private folder", false,
         [](const fs::path& b) {
             fs::create_directories(b / "home");
             fs::create_directory(b / "elsewhere");
             ::chmod((b / "elsewhere").c_str(), 0700);
             // The link belongs to the user, so it is followed and its target walked like any
             // other path.
             fs::create_directory_symlink(b / "elsewhere", b / "home" / ".cache");
             ::setenv("HOME", (b / "home").c_str(), 1);
         },
         "elsewhere/torvex-senzo", "elsewhere"},
        {"~/.cache at 0775 of the user's own group (root's, no other member)", true,
         [](const fs::path& b) {
             fs::create_directories(b / "home" / ".cache");
             ::chmod((b / "home" / ".cache").c_str(), 0775);
             // Group 0 is taken here to have no other member, so the group write bit does not make
             // .cache shared. .cache keeps 0775, which is why its mode is not checked.
             EXPECT_EQ(::chown((b / "home" / ".cache").c_str(), 0, 0), 0);
             ::setenv("HOME", (b / "home").c_str(), 1);
         },
         "home/.cache/torvex-senzo", ""},
        {"a home through a link of root's in root's folders", false,
         [](const fs::path& b) {
             fs::create_directories(b / "var" / "home" / "ana");
             ::chmod((b / "var" / "home" / "ana").c_str(), 0700);
             // A relative link: its names are walked on from b, so the walk continues through
             // var/home/ana and makes .cache there.
             fs::create_directory_symlink("var/home", b / "home");
             ::setenv("HOME", (b / "home" / "ana").c_str(), 1);
         },
         "var/home/ana/.cache/torvex-senzo", "var/home/ana/.cache"},
    };
    ::unsetenv("XDG_RUNTIME_DIR");
    ::unsetenv("XDG_CACHE_HOME");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsRoot && ::geteuid() != 0) {
            std::cout << "[ SKIPPED  ] " << c.what << ": needs root to give a folder root's group\n";
            continue;
        }
        const fs::path base = senzo::testing::makeTempDir("layout");
        c.make(base);
        const auto dir = platform::privateRuntimeDir();
        ASSERT_TRUE(dir.ok()) << dir.error;
        // privateRuntimeDir returns the path as spelled, through the links, so both sides are
        // resolved before comparing.
        EXPECT_EQ(fs::canonical(dir.path), fs::canonical(base / c.expected));
        EXPECT_EQ(modeOf(base / c.expected), 0700u);
        // An empty cache entry means the case left that folder's mode as it made it.
        if (*c.cache) {
            EXPECT_EQ(modeOf(base / c.cache), 0700u);
        }
    }
}

}  // namespace
