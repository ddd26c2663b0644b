/*
 * Exercises segments, events and mutexes only through their public calls, each test with a name
 * unique to the process and call. The segment tests point XDG_RUNTIME_DIR at a fresh 0700
 * temporary folder and check the file's placement and mode, sharing between mappers, agreement on
 * size, clearing and removal by the last to leave, and refusal of files or folders others can
 * read. The event and mutex tests set no folder of their own and check that an event exists only
 * while held, that a held mutex times out, and that one whose holder was killed is recovered.
 */
#include "platform/NamedEvent.h"
#include "platform/NamedMutex.h"
#include "platform/SharedMemory.h"

#include <gtest/gtest.h>

#include "testing/TestPaths.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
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
    // The process id keeps separate test processes apart, and the counter keeps calls within one
    // process apart.
    return std::string("SenzoShmTest-") + what + "-" + std::to_string(getpid()) + "-" + std::to_string(++counter);
}

// A private session folder of the test's own, as the isolating launcher gives each test.
std::filesystem::path freshSession() {
    const auto session = senzo::testing::makeTempDir("session");
    chmod(session.c_str(), 0700);
    // The variable stays set for the rest of the process, so later tests that never call this
    // still use the last folder set here.
    setenv("XDG_RUNTIME_DIR", session.c_str(), 1);
    return session;
}

// Only the second int is written and the first is left to the zeroing, so a test can tell the two
// apart: index 0 reads 0 and index 1 reads 42.
void initialiseTo42(void* base) { static_cast<int*>(base)[1] = 42; }

TEST(SharedSegment, LivesInTheRuntimeFolderAndStartsAfreshOnceNobodyMapsIt) {
    const auto session = freshSession();
    const std::string name = uniqueName("seg");
    // The segment's file sits in a subfolder of the session folder, not directly in it.
    EXPECT_EQ(SharedSegment::pathOf(name), (session / "torvex-senzo" / name).string());

    auto a = SharedSegment::open(name, 4096, SharedSegment::Open::OrCreate, initialiseTo42);
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->initialisedHere());
    struct stat st {};
    ASSERT_EQ(stat(SharedSegment::pathOf(name).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    static_cast<int*>(a->data())[0] = 7;
    // a still holds its shared lock, so b does not start afresh and sees the 7 that a wrote.
    auto b = SharedSegment::open(name, 4096, SharedSegment::Open::OrCreate, initialiseTo42);
    ASSERT_TRUE(b);
    EXPECT_FALSE(b->initialisedHere());
    EXPECT_EQ(static_cast<int*>(b->data())[0], 7) << "one copy for every mapper";
    std::string why;
    // Refused because a and b hold the segment mapped at 4096 bytes.
    EXPECT_FALSE(SharedSegment::open(name, 8192, SharedSegment::Open::OrCreate, nullptr, &why))
        << "a mapped segment keeps its size";
    EXPECT_NE(why.find("another size"), std::string::npos) << why;

    a.reset();
    b.reset();
    // Once a and b are gone, the last of them has cleared the segment and removed its file, so c
    // makes a new one, zeroed and then set to 42 in its second int.
    auto c = SharedSegment::open(name, 4096, SharedSegment::Open::OrCreate, initialiseTo42);
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->initialisedHere());
    EXPECT_EQ(static_cast<int*>(c->data())[0], 0);
    EXPECT_EQ(static_cast<int*>(c->data())[1], 42);
    EXPECT_EQ(std::string(static_cast<const char*>(c->data()), 4), std::string(4, '\0'));
}

TEST(SharedSegment, TheLastToLeaveClearsWhatPassedThrough) {
    freshSession();
    const std::string name = uniqueName("clear");
    const std::string secret(4000, 's');
    std::string cleared(4096, '\0');
    // The image every cleared segment must match: 4096 zero bytes with 42 in the second int.
    initialiseTo42(cleared.data());
    {
        auto a = SharedSegment::open(name, 4096, SharedSegment::Open::OrCreate, initialiseTo42);
        auto b = SharedSegment::open(name, 4096, SharedSegment::Open::OrCreate, initialiseTo42);
        ASSERT_TRUE(a && b);
        std::memcpy(static_cast<char*>(a->data()) + 8, secret.data(), secret.size());
        // b still holds its shared lock, so a cannot take the exclusive one and nothing is
        // cleared.
        a->clearIfLast();
        EXPECT_EQ(std::memcmp(static_cast<char*>(b->data()) + 8, secret.data(), secret.size()), 0)
            << "cleared while another still held it";
        // a's destructor tries to clear as well and is refused in the same way.
        a.reset();
        EXPECT_EQ(std::memcmp(static_cast<char*>(b->data()) + 8, secret.data(), secret.size()), 0);
        b->clearIfLast();  // on its way out, still mapped: the bytes go, the mapping stays
        EXPECT_EQ(std::string(static_cast<const char*>(b->data()), 4096), cleared);
        // Written into the file that was just removed, which c must not see.
        std::memcpy(static_cast<char*>(b->data()) + 8, secret.data(), secret.size());
        EXPECT_FALSE(std::filesystem::exists(SharedSegment::pathOf(name))) << "the file went with the last";
        // Whoever comes next, while the last one still has its mapping, starts afresh.
        auto c = SharedSegment::open(name, 4096, SharedSegment::Open::OrCreate, initialiseTo42);
        ASSERT_TRUE(c);
        EXPECT_TRUE(c->initialisedHere());
        // c gets a new file at the path, so the bytes b wrote after clearing do not show up here.
        EXPECT_EQ(std::string(static_cast<const char*>(c->data()), 4096), cleared);
    }
    // Locals are destroyed in reverse order: c, the only holder of the new file, clears and
    // removes it, and then b clears the file that was already removed.
    EXPECT_FALSE(std::filesystem::exists(SharedSegment::pathOf(name))) << "nothing of the last contents remains";
}

TEST(SharedSegment, RefusesASegmentOthersCanRead) {
    freshSession();
    const std::string name = uniqueName("open");
    auto a = SharedSegment::open(name, 4096, SharedSegment::Open::OrCreate, nullptr);
    ASSERT_TRUE(a);
    // The mode changes while a still holds the segment; the next open fails the owner-and-mode
    // check before it takes any lock.
    ASSERT_EQ(chmod(SharedSegment::pathOf(name).c_str(), 0644), 0);
    std::string why;
    EXPECT_FALSE(SharedSegment::open(name, 4096, SharedSegment::Open::OrCreate, nullptr, &why));
    EXPECT_NE(why.find("open to others"), std::string::npos) << why;
}

// The names once lived in /dev/shm, which every user may write: someone else could take a name
// first and keep both programs from starting.
TEST(SharedSegment, ANameTakenInTheSharedPlaceChangesNothing) {
    freshSession();
    const std::string name = uniqueName("taken");
    const std::string shared = "/dev/shm/" + name;
    // O_EXCL makes sure this test created the file rather than finding one already there.
    const int fd = ::open(shared.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
    ASSERT_GE(fd, 0);
    fchmod(fd, 0666);
    if (geteuid() == 0) {
        // Only root can hand the file to another owner; other runs keep it as a world-writable
        // file of their own.
        EXPECT_EQ(fchown(fd, 65534, 65534), 0);
    }  // someone else's
    close(fd);
    auto segment = SharedSegment::open(name, 4096, SharedSegment::Open::OrCreate, initialiseTo42);
    // The segment lives in the runtime folder, so the file made above plays no part.
    EXPECT_TRUE(segment);
    ::unlink(shared.c_str());
}

TEST(SharedSegment, ARuntimeFolderOthersCanEnterIsRefused) {
    const auto session = freshSession();
    const std::string name = uniqueName("refused");
    ASSERT_TRUE(SharedSegment::open(name, 4096, SharedSegment::Open::OrCreate, nullptr));
    // The subfolder and the session folder are each checked alone: each is set back to 0700 before
    // the next is opened up.
    for (const auto& folder : {session / "torvex-senzo", session}) {
        SCOPED_TRACE(folder.string());
        ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
        std::string why;
        EXPECT_FALSE(SharedSegment::open(name, 4096, SharedSegment::Open::OrCreate, nullptr, &why));
        EXPECT_NE(why.find("is open to other users (mode 0755, must be 0700)"), std::string::npos) << why;
        EXPECT_NE(why.find(folder.string()), std::string::npos) << why;
        ASSERT_EQ(chmod(folder.c_str(), 0700), 0);
    }
}

// Each test runs with a session folder of its own: two runs never meet, and neither meets a
// developer's running program.
TEST(SharedSegment, EachRuntimeRootHasSegmentsOfItsOwn) {
    const std::string name = uniqueName("root");
    freshSession();
    // The name is made once, before either session, so both folders use the same name.
    auto first = SharedSegment::open(name, 4096, SharedSegment::Open::OrCreate, initialiseTo42);
    ASSERT_TRUE(first);
    static_cast<int*>(first->data())[0] = 7;
    // first stays mapped, so only a separate file in the new folder can explain a fresh start with
    // 0 in the first int.
    freshSession();
    auto second = SharedSegment::open(name, 4096, SharedSegment::Open::OrCreate, initialiseTo42);
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->initialisedHere());
    EXPECT_EQ(static_cast<int*>(second->data())[0], 0);
}

TEST(NamedEvent, ExistsOnlyWhileSomeoneHoldsIt) {
    const std::string name = uniqueName("event");
    // Nobody holds an event of this name yet, so Existing finds nothing.
    EXPECT_FALSE(NamedEvent::open(name));
    auto created = NamedEvent::create(name);
    ASSERT_TRUE(created);
    // A new event starts cleared because the segment's fresh start wrote 0 into its word.
    EXPECT_FALSE(created->isSet());
    auto opened = NamedEvent::open(name);
    ASSERT_TRUE(opened);
    opened->set();
    EXPECT_TRUE(created->isSet());
    created->reset();
    EXPECT_FALSE(opened->isSet());

    created.reset();
    opened.reset();
    // The last holder's destructor removed the file, and open does not create one.
    EXPECT_FALSE(NamedEvent::open(name)) << "the event is gone";
    EXPECT_FALSE(std::filesystem::exists(SharedSegment::pathOf(name))) << "and its file with it";
}

TEST(NamedMutex, TimesOutWhileHeldAndIsAcquiredWhenItsHolderDies) {
    const std::string name = uniqueName("mutex");
    auto mine = NamedMutex::openOrCreate(name);
    ASSERT_TRUE(mine);

    std::atomic<bool> held{false}, release{false};
    std::thread holder([&] {
        // The thread maps the same name through a handle of its own, so both handles lock one
        // pthread mutex.
        auto other = NamedMutex::openOrCreate(name);
        ASSERT_EQ(other->lock(1000ms), NamedMutex::Lock::Acquired);
        held = true;
        while (!release) std::this_thread::sleep_for(1ms);
        other->unlock();
    });
    while (!held) std::this_thread::sleep_for(1ms);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(mine->lock(50ms), NamedMutex::Lock::TimedOut);
    // The wait must last close to the full 50 ms rather than fail early.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 45ms);
    release = true;
    holder.join();

    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    // The child locks and then writes to the pipe, so the parent kills it only while it holds the
    // mutex.
    const pid_t child = fork();
    if (child == 0) {
        auto m = NamedMutex::openOrCreate(name);
        if (!m || m->lock(1000ms) != NamedMutex::Lock::Acquired) _exit(2);
        char c = 'x';
        (void)!write(ready[1], &c, 1);
        // Keeps the child holding the mutex until it is killed.
        pause();
        _exit(0);
    }
    char c;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    // SIGKILL ends the child without unlock or destructors, leaving the robust mutex owned by a
    // dead process.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    EXPECT_EQ(mine->lock(1000ms), NamedMutex::Lock::AcquiredAbandoned);
    mine->unlock();
    // lock marked the mutex consistent at the abandoned acquire, so a normal lock follows.
    EXPECT_EQ(mine->lock(1000ms), NamedMutex::Lock::Acquired) << "made consistent";
    mine->unlock();
    close(ready[0]);
    close(ready[1]);
}

}  // namespace
