/*
 * Checks the registry reader against real folders. Each test points the machine root at a fresh
 * temporary folder through SENZO_MACHINE_REGISTRY_ROOT, writes .ini files there and reads them
 * back by group or key name. The fixture does not redirect the user root, so the user-scope test
 * reads XDG_CONFIG_HOME from the environment of the run.
 */
#include "platform/ForeignRegistry.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "testing/TestPaths.h"

namespace {

using platform::RegistryScope;
namespace fs = std::filesystem;

class ForeignRegistry : public ::testing::Test {
protected:
    // Runs before each test, so every test starts with an empty machine root of its own; setenv
    // overwrites the root the previous test set.
    void SetUp() override {
        machine = senzo::testing::makeTempDir("machine");
        setenv("SENZO_MACHINE_REGISTRY_ROOT", machine.c_str(), 1);
    }
    fs::path machine;
};

TEST_F(ForeignRegistry, ChildGroupsAreIniFilesAndFolders) {
    senzo::testing::writeFile(machine / "brindle.ini", "[General]\nMode=2\n");
    senzo::testing::writeFile(machine / "notes.txt", "x");
    fs::create_directories(machine / "Qzk");
    // QDir::Name sorts case-sensitively, so the upper-case "Qzk" comes before "brindle". notes.txt
    // is left out because only folders and .ini files count.
    EXPECT_EQ(platform::registryChildGroups(RegistryScope::Machine), (QStringList{"Qzk", "brindle"}));
    EXPECT_EQ(platform::findRegistryChildGroup(RegistryScope::Machine, "Brindle"), "brindle");
    // Names must match whole, with only case ignored: a prefix finds nothing and gives an empty
    // string.
    EXPECT_EQ(platform::findRegistryChildGroup(RegistryScope::Machine, "Brindl"), "");
    // The key file is matched ignoring case, so "BRINDLE" reads brindle.ini.
    EXPECT_EQ(platform::readRegistryInt(RegistryScope::Machine, "BRINDLE", "Mode"), 2);
}

TEST_F(ForeignRegistry, AbsentRootKeyOrValueGivesFallback) {
    // Nothing has been written yet, so the empty root yields no groups, and with no Qzk.ini the
    // default fallback, 0, comes back.
    EXPECT_TRUE(platform::registryChildGroups(RegistryScope::Machine).isEmpty());
    EXPECT_EQ(platform::readRegistryInt(RegistryScope::Machine, "Qzk", "KidsMode"), 0);
    senzo::testing::writeFile(machine / "Qzk.ini", "[General]\nKidsMode=abc\nOther=1\n");
    // "abc" fails toInt, so the value counts as absent and the fallback 7 is returned.
    EXPECT_EQ(platform::readRegistryInt(RegistryScope::Machine, "Qzk", "KidsMode", 7), 7);
    EXPECT_EQ(platform::readRegistryInt(RegistryScope::Machine, "Qzk", "Missing", 3), 3);
    setenv("SENZO_MACHINE_REGISTRY_ROOT", "/nonexistent/root", 1);
    // The key file is now looked for under a root that does not exist, so it is no file and even a
    // present value falls back.
    EXPECT_EQ(platform::readRegistryInt(RegistryScope::Machine, "Qzk", "Other", 5), 5);
}

TEST_F(ForeignRegistry, UserRootFollowsXdgConfigHome) {
    const fs::path config = std::getenv("XDG_CONFIG_HOME");
    senzo::testing::writeFile(config / "Torvex" / "Qzk.ini", "[General]\nTaskBarHeight=80\n");
    // QStandardPaths' generic config location follows XDG_CONFIG_HOME. The file written there is
    // read for User scope but not for Machine, whose root is the empty temporary folder.
    EXPECT_EQ(platform::registryRoot(RegistryScope::User), QString::fromStdString((config / "Torvex").string()));
    EXPECT_EQ(platform::readRegistryInt(RegistryScope::User, "Qzk", "TaskBarHeight"), 80);
    EXPECT_EQ(platform::readRegistryInt(RegistryScope::Machine, "Qzk", "TaskBarHeight"), 0);
}

// The device software rewrites its key in place; a rewrite of the same size that keeps the time
// stamp (two writes within one tick of the file system's clock) is still read.
TEST_F(ForeignRegistry, ARewriteOfTheSameSizeAndTimeIsRead) {
    const fs::path file = machine / "brindle.ini";
    senzo::testing::writeFile(file, "[General]\nMode=2\n");
    EXPECT_EQ(platform::readRegistryInt(RegistryScope::Machine, "brindle", "Mode"), 2);
    struct stat before {};
    ASSERT_EQ(stat(file.c_str(), &before), 0);
    senzo::testing::writeFile(file, "[General]\nMode=1\n");
    // utimensat takes the access time, then the modification time. Both are put back to their
    // values from before the rewrite, so size and time stamp match the first version and only the
    // content differs.
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
    EXPECT_EQ(platform::readRegistryInt(RegistryScope::Machine, "brindle", "Mode"), 1);
}

// Values of the [General] section only, quoted or not, comments skipped.
TEST_F(ForeignRegistry, ValuesOfTheGeneralSection) {
    senzo::testing::writeFile(
        machine / "Qzk.ini",
        "; written by hand\nTaskBarHeight = \"72\"\n[Other]\nKidsMode=1\n[General]\nKidsModeUI=1\n");
    // Lines before any section count as [General]. Spaces around '=' are trimmed and the quotes
    // removed, giving 72.
    EXPECT_EQ(platform::readRegistryInt(RegistryScope::Machine, "Qzk", "TaskBarHeight"), 72);
    // KidsMode appears only under [Other]. KidsModeUI does not match it because the whole name
    // left of '=' is compared, so the fallback 5 comes back.
    EXPECT_EQ(platform::readRegistryInt(RegistryScope::Machine, "Qzk", "KidsMode", 5), 5);
    EXPECT_EQ(platform::readRegistryInt(RegistryScope::Machine, "Qzk", "KidsModeUI"), 1);
}

}  // namespace
