#include "platform/ForeignRegistry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "testing/TestPaths.h"

namespace {

using platform::RegistryScope;
namespace fs = std::filesystem;

class ForeignRegistry : public ::testing::Test {
protected:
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
    EXPECT_EQ(platform::registryChildGroups(RegistryScope::Machine), (QStringList{"Qzk", "brindle"}));
    EXPECT_EQ(platform::findRegistryChildGroup(RegistryScope::Machine, "Brindle"), "brindle");
    EXPECT_EQ(platform::findRegistryChildGroup(RegistryScope::Machine, "Brindl"), "");
    EXPECT_EQ(platform::readRegistryInt(RegistryScope::Machine, "BRINDLE", "Mode"), 2);
}

TEST_F(ForeignRegistry, AbsentRootKeyOrValueGivesFallback) {
    EXPECT_TRUE(platform::registryChildGroups(RegistryScope::Machine).isEmpty());
    EXPECT_EQ(platform::readRegistryInt(RegistryScope::Machine, "Qzk", "KidsMode"), 0);
    senzo::testing::writeFile(machine / "Qzk.ini", "[General]\nKidsMode=abc\nOther=1\n");
    EXPECT_EQ(platform::readRegistryInt(RegistryScope::Machine, "Qzk", "KidsMode", 7), 7);
    EXPECT_EQ(platform::readRegistryInt(RegistryScope::Machine, "Qzk", "Missing", 3), 3);
    setenv("SENZO_MACHINE_REGISTRY_ROOT", "/nonexistent/root", 1);
    EXPECT_EQ(platform::readRegistryInt(RegistryScope::Machine, "Qzk", "Other", 5), 5);
}

TEST_F(ForeignRegistry, UserRootFollowsXdgConfigHome) {
    const fs::path config = std::getenv("XDG_CONFIG_HOME");
    senzo::testing::writeFile(config / "Torvex" / "Qzk.ini", "[General]\nTaskBarHeight=80\n");
    EXPECT_EQ(platform::registryRoot(RegistryScope::User), QString::fromStdString((config / "Torvex").string()));
    EXPECT_EQ(platform::readRegistryInt(RegistryScope::User, "Qzk", "TaskBarHeight"), 80);
    EXPECT_EQ(platform::readRegistryInt(RegistryScope::Machine, "Qzk", "TaskBarHeight"), 0);
}

}  // namespace
