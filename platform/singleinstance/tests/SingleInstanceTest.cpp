// The instance lock between real processes.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <sys/stat.h>
#include <sys/wait.h>

#include "platform/RuntimeDir.h"
#include "platform/SingleInstance.h"
#include "testing/HostPeer.h"
#include "testing/TestPaths.h"

namespace {

using senzo::testing::HostPeer;

// Starts a peer process; a failed start is reported here and returned as null for the caller's
// ASSERT.
std::unique_ptr<HostPeer> startPeer() {
    auto peer = HostPeer::start(INSTANCE_LOCK_PEER);
    EXPECT_TRUE(peer);
    return peer;
}

TEST(SingleInstance, OneHolderAtATimeUntilItReleasesOrEnds) {
    auto first = startPeer();
    auto second = startPeer();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->ask("try"), "acquired");
    // A second try by the holder returns Acquired because that process already keeps the
    // descriptor.
    EXPECT_EQ(first->ask("try"), "acquired");  // its own lock
    EXPECT_EQ(second->ask("try"), "held");
    // This test process also sees the lock held by another process.
    EXPECT_EQ(platform::acquireInstanceLock("TorvexSenzo"), platform::InstanceLock::HeldByOther);

    EXPECT_EQ(first->ask("release"), "released");
    EXPECT_EQ(second->ask("try"), "acquired");
    EXPECT_EQ(first->ask("try"), "held");

    // The kernel drops the flock when the killed process's descriptor closes, though its lock file
    // remains.
    second->kill();  // an end without any clean-up frees it too
    EXPECT_EQ(first->ask("try"), "acquired");

    // The file lies in the private runtime folder, closed to others, while it is held; a clean
    // end takes it away.
    const std::string path = platform::privateRuntimeDir().path + "/TorvexSenzo";
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // Neither group nor others get any permission bit.
    EXPECT_EQ(st.st_mode & 077, 0u);
    EXPECT_EQ(first->quit(), 0);
    EXPECT_NE(::stat(path.c_str(), &st), 0);
}

// The lock descriptor is opened close-on-exec, so the exec'd child does not keep the lock after
// the holder quits.
TEST(SingleInstance, AChildThatOutlivesTheHolderDoesNotKeepTheLock) {
    auto holder = startPeer();
    ASSERT_TRUE(holder);
    ASSERT_EQ(holder->ask("try"), "acquired");
    const pid_t child = std::atoi(holder->ask("child").c_str());
    ASSERT_GT(child, 0);
    EXPECT_EQ(holder->quit(), 0);
    ASSERT_EQ(::kill(child, 0), 0) << "the child should still run";

    EXPECT_EQ(platform::acquireInstanceLock("TorvexSenzo"), platform::InstanceLock::Acquired);
    ::kill(child, SIGKILL);
    // The lock is process-wide state here, so it is released before other tests run in this
    // process.
    platform::releaseInstanceLock();
}

// A runtime folder with mode 0755 is refused by privateRuntimeDir, and its reason reaches the
// caller.
TEST(SingleInstance, ARefusedRuntimeFolderFailsWithTheReason) {
    const auto open = senzo::testing::makeTempDir("open");
    ::chmod(open.c_str(), 0755);
    ::setenv("XDG_RUNTIME_DIR", open.c_str(), 1);
    std::string why;
    EXPECT_EQ(platform::acquireInstanceLock("TorvexSenzo", &why), platform::InstanceLock::Failed);
    EXPECT_NE(why.find("open to other users"), std::string::npos) << why;
}

}  // namespace
