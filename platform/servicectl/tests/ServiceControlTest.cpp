/*
 * Exercises the real systemd user manager with units under $XDG_CONFIG_HOME. It checks installing
 * with quoting, the refusal to overwrite a unit or to accept a multi-line command, removal, and
 * that the dispatcher refuses to run outside systemd.
 */
#include "platform/ServiceControl.h"

#include "testing/TestPaths.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;
using namespace platform::service;

namespace {

TEST(SystemdUserManager, InstallsOneQuotedUnitAndRemovesIt) {
    auto m = systemServiceManager();
    const fs::path unit = fs::path(std::getenv("XDG_CONFIG_HOME")) / "systemd/user/Svc.service";
    ASSERT_TRUE(m->openManager());
    // The path contains a space, %, $ and a backslash, so each escape rule is covered.
    ASSERT_TRUE(m->createService("Svc", "Svc", "\"/opt/my dir/50%$\\x/Camsvc\""));
    EXPECT_EQ(senzo::testing::readFile(unit),
              "[Unit]\nDescription=Svc\n\n[Service]\nType=notify\nNotifyAccess=main\n"
              "ExecStart=\"/opt/my dir/50%%$$\\\\x/Camsvc\"\n");
    EXPECT_FALSE(m->createService("Svc", "Svc", "\"/other\"")) << "an installed unit stays";
    EXPECT_EQ(m->lastError(), EEXIST);
    // The embedded newline is refused before any file is written.
    EXPECT_FALSE(m->createService("Evil", "Evil", "\"/a\nExecStartPre=/bin/sh\""));
    EXPECT_FALSE(fs::exists(unit.parent_path() / "Evil.service"));

    ASSERT_TRUE(m->openService("Svc"));
    // Fails with ESRCH both when there is no user bus and when the unit is inactive.
    EXPECT_FALSE(m->requestStop("Svc")) << "not running: nothing to stop";
    ASSERT_TRUE(m->deleteService("Svc"));
    EXPECT_FALSE(fs::exists(unit));
    EXPECT_FALSE(m->openService("Svc"));
    EXPECT_EQ(errorText(ENOENT), "No such file or directory (0x2)");
}

TEST(SystemdUserManager, TheDispatcherRunsOnlyUnderTheServiceManager) {
    auto m = systemServiceManager();
    unsetenv("INVOCATION_ID");
    bool ran = false;
    EXPECT_FALSE(m->runDispatcher("Svc", [&](const std::vector<std::string>&) { ran = true; }, {}));
    // The variable passes the first check, but the parent-process check still fails.
    setenv("INVOCATION_ID", "0123", 1);  // set, but our parent is not the service manager
    EXPECT_FALSE(m->runDispatcher("Svc", [&](const std::vector<std::string>&) { ran = true; }, {}));
    EXPECT_FALSE(ran);
    // Without a notify socket, sd_notify returns 0, so setStatus succeeds.
    EXPECT_TRUE(m->setStatus({State::Running, true})) << "no notify socket: nothing to tell";
}

}  // namespace
