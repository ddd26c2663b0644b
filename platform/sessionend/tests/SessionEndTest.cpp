/*
 * Tests SessionEndWatcher against a private bus on which the fixture owns logind's well-known name
 * and emits its signals directly. The environment's system bus address is pointed at that bus, or
 * at a missing path, to steer which bus connect() uses.
 */
#include "platform/SessionEnd.h"

#include "testing/PrivateDBus.h"
#include "testing/TimeScale.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <systemd/sd-bus.h>
#include <thread>

using platform::SessionEndWatcher;
using namespace std::chrono_literals;

namespace {

// The system bus address leads nowhere, so connect fails and returns null.
TEST(SessionEndWatcher, WithoutABusThereIsNothingToWatch) {
    setenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/bus", 1);
    EXPECT_FALSE(SessionEndWatcher::connect("c1"));
}

// A bus of its own, with this test owning logind's name on it.
class FakeLogind : public ::testing::Test {
protected:
    senzo::testing::PrivateDBus bus;
    sd_bus* logind = nullptr;

    // A separate client on the same bus must own logind's name before sending, since the watcher's
    // matches name that sender.
    void SetUp() override {
        std::string why;
        ASSERT_TRUE(bus.start(&why)) << why;
        const std::string& address = bus.address();
        setenv("DBUS_SYSTEM_BUS_ADDRESS", address.c_str(), 1);
        ASSERT_GE(sd_bus_new(&logind), 0);
        ASSERT_GE(sd_bus_set_address(logind, address.c_str()), 0);
        ASSERT_GE(sd_bus_set_bus_client(logind, 1), 0);
        ASSERT_GE(sd_bus_start(logind), 0);
        ASSERT_GE(sd_bus_request_name(logind, "org.freedesktop.login1", 0), 0);
    }
    void TearDown() override { sd_bus_flush_close_unref(logind); }

    // For "so" the id goes with a fixed session path; otherwise a bool that is true only when id
    // is non-null, so nullptr sends a called-off shutdown. Flushing makes the signal leave before
    // the test waits.
    void emit(const char* member, const char* types, const char* id) {
        const char* path = "/org/freedesktop/login1";
        if (std::string(types) == "so")
            sd_bus_emit_signal(logind, path, "org.freedesktop.login1.Manager", member, types, id,
                               "/org/freedesktop/login1/session/x");
        else
            sd_bus_emit_signal(logind, path, "org.freedesktop.login1.Manager", member, types, id != nullptr);
        sd_bus_flush(logind);
    }
};

// Any bus traffic may end one wait early, so waits are repeated up to a deadline (stretched by
// the suite's time scale).
bool endedWithin(SessionEndWatcher& w, std::chrono::milliseconds limit) {
    // A false from one short wait only means nothing ended during it; the loop goes on until the
    // scaled deadline.
    const auto deadline = std::chrono::steady_clock::now() + senzo::testing::scaled(limit);
    while (std::chrono::steady_clock::now() < deadline)
        if (w.waitForEnd(50ms)) return true;
    return false;
}

// Only the removal of c7 and a shutdown that goes ahead end it; c8's removal and a called-off
// shutdown must not, each checked over 300 ms.
TEST_F(FakeLogind, OnlyTheRemovalOfOurSessionOrAShutdownEndsIt) {
    auto watcher = SessionEndWatcher::connect("c7");
    ASSERT_TRUE(watcher);
    EXPECT_FALSE(endedWithin(*watcher, 100ms));
    emit("SessionRemoved", "so", "c8");
    EXPECT_FALSE(endedWithin(*watcher, 300ms)) << "another session";
    emit("PrepareForShutdown", "b", nullptr);
    EXPECT_FALSE(endedWithin(*watcher, 300ms)) << "the shutdown was called off";
    emit("SessionRemoved", "so", "c7");
    EXPECT_TRUE(endedWithin(*watcher, 2000ms));
    emit("PrepareForShutdown", "b", "yes");
    EXPECT_TRUE(endedWithin(*watcher, 2000ms));
}

TEST_F(FakeLogind, AGivenBusAddressIsUsedAndAnInterruptEndsEveryWait) {
    // The environment points at a missing bus, so a working watcher shows the given address was
    // used.
    setenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/bus", 1);
    auto watcher = SessionEndWatcher::connect("c7", bus.address());
    ASSERT_TRUE(watcher);
    emit("SessionRemoved", "so", "c7");
    EXPECT_TRUE(endedWithin(*watcher, 2000ms));

    // A waiter without a time limit is woken by another thread.
    std::thread stopper([&] {
        std::this_thread::sleep_for(50ms);
        watcher->interrupt();
    });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(watcher->waitForEnd(std::chrono::hours(1)));  // a wait without end, not a bound
    stopper.join();
    // Far under an hour: the interrupt ended the wait, not its timeout.
    EXPECT_LT(std::chrono::steady_clock::now() - start, senzo::testing::scaled(5s));
    emit("SessionRemoved", "so", "c7");
    EXPECT_FALSE(watcher->waitForEnd(std::chrono::hours(1))) << "stays interrupted";  // not a bound either
}

}  // namespace
