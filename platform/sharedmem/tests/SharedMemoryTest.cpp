#include "platform/NamedEvent.h"
#include "platform/NamedMutex.h"
#include "platform/SharedMemory.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using platform::NamedEvent;
using platform::NamedMutex;
using platform::SharedSegment;
using namespace std::chrono_literals;

namespace {

// Names of their own, so these tests never meet another test's objects.
std::string uniqueName(const char* what) {
    static int counter = 0;
    return platform::perUserName(std::string("SenzoShmTest-") + what + "-" +
                                 std::to_string(getpid()) + "-" + std::to_string(++counter));
}

void initialiseTo42(void* base) { static_cast<int*>(base)[1] = 42; }

TEST(SharedSegment, PrivateToTheUserAndFreshOnceNobodyMapsIt) {
    const std::string name = uniqueName("seg");
    EXPECT_EQ(name.rfind("/SenzoShmTest-", 0), 0u);
    EXPECT_EQ(name.substr(name.rfind('-') + 1), std::to_string(geteuid()));

    auto a = SharedSegment::open(name, 4096, SharedSegment::Open::OrCreate, initialiseTo42);
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->initialisedHere());
    struct stat st {};
    ASSERT_EQ(stat(("/dev/shm" + name).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    static_cast<int*>(a->data())[0] = 7;
    auto b = SharedSegment::open(name, 4096, SharedSegment::Open::OrCreate, initialiseTo42);
    ASSERT_TRUE(b);
    EXPECT_FALSE(b->initialisedHere());
    EXPECT_EQ(static_cast<int*>(b->data())[0], 7) << "one copy for every mapper";
    EXPECT_FALSE(SharedSegment::open(name, 8192, SharedSegment::Open::OrCreate, nullptr))
        << "a mapped segment keeps its size";

    a.reset();
    b.reset();
    // Left over from a run whose processes are all gone: starts afresh.
    auto c = SharedSegment::open(name, 4096, SharedSegment::Open::OrCreate, initialiseTo42);
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->initialisedHere());
    EXPECT_EQ(static_cast<int*>(c->data())[0], 0);
    EXPECT_EQ(static_cast<int*>(c->data())[1], 42);
    c.reset();
    SharedSegment::unlink(name);
}

TEST(SharedSegment, RefusesASegmentOthersCanRead) {
    const std::string name = uniqueName("open");
    auto a = SharedSegment::open(name, 4096, SharedSegment::Open::OrCreate, nullptr);
    ASSERT_TRUE(a);
    ASSERT_EQ(chmod(("/dev/shm" + name).c_str(), 0644), 0);
    EXPECT_FALSE(SharedSegment::open(name, 4096, SharedSegment::Open::OrCreate, nullptr));
    a.reset();
    SharedSegment::unlink(name);
}

TEST(NamedEvent, ExistsOnlyWhileSomeoneHoldsIt) {
    const std::string name = uniqueName("event");
    EXPECT_FALSE(NamedEvent::open(name));
    auto created = NamedEvent::create(name);
    ASSERT_TRUE(created);
    EXPECT_FALSE(created->isSet());
    auto opened = NamedEvent::open(name);
    ASSERT_TRUE(opened);
    opened->set();
    EXPECT_TRUE(created->isSet());
    created->reset();
    EXPECT_FALSE(opened->isSet());

    created.reset();
    opened.reset();
    EXPECT_FALSE(NamedEvent::open(name)) << "the name is left, the event is gone";
    SharedSegment::unlink(name);
}

TEST(NamedMutex, TimesOutWhileHeldAndIsAcquiredWhenItsHolderDies) {
    const std::string name = uniqueName("mutex");
    auto mine = NamedMutex::openOrCreate(name);
    ASSERT_TRUE(mine);

    std::atomic<bool> held{false}, release{false};
    std::thread holder([&] {
        auto other = NamedMutex::openOrCreate(name);
        ASSERT_EQ(other->lock(1000ms), NamedMutex::Lock::Acquired);
        held = true;
        while (!release) std::this_thread::sleep_for(1ms);
        other->unlock();
    });
    while (!held) std::this_thread::sleep_for(1ms);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(mine->lock(50ms), NamedMutex::Lock::TimedOut);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 45ms);
    release = true;
    holder.join();

    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
        auto m = NamedMutex::openOrCreate(name);
        if (!m || m->lock(1000ms) != NamedMutex::Lock::Acquired) _exit(2);
        char c = 'x';
        (void)!write(ready[1], &c, 1);
        pause();
        _exit(0);
    }
    char c;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    EXPECT_EQ(mine->lock(1000ms), NamedMutex::Lock::AcquiredAbandoned);
    mine->unlock();
    EXPECT_EQ(mine->lock(1000ms), NamedMutex::Lock::Acquired) << "made consistent";
    mine->unlock();
    close(ready[0]);
    close(ready[1]);
    mine.reset();
    SharedSegment::unlink(name);
}

}  // namespace
