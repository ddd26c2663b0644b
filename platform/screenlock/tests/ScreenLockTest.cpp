#include "platform/ScreenLock.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

TEST(ScreenLock, FakeReceivesTheRequestsAndTheRealLockFailsCleanlyWithoutABus) {
    platform::FakeScreenLock fake;
    platform::setScreenLockForTesting(&fake);
    EXPECT_TRUE(platform::lockWorkStation());
    fake.accept = false;
    EXPECT_FALSE(platform::lockWorkStation());
    EXPECT_EQ(fake.lockCount, 2);

    platform::setScreenLockForTesting(nullptr);
    // No system bus here: the request is refused, nothing hangs or crashes.
    setenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/senzo-bus", 1);
    EXPECT_FALSE(platform::lockWorkStation());
}

}  // namespace
