// The ring logic in one process, under names of its own and with a stepped clock.
#include "framechannel/FrameChannel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <unistd.h>
#include <vector>

using framechannel::ChannelClock;
using framechannel::ChannelNames;
using framechannel::FrameChannel;
using namespace std::chrono_literals;

namespace {

struct FakeClock {
    std::atomic<std::uint32_t> mono{100};
    std::atomic<std::int64_t> calendar{1700000000};
    ChannelClock clock() {
        return {[this] { return mono.load(); }, [this] { return calendar.load(); }};
    }
};

ChannelNames uniqueNames(const char* what) {
    return ChannelNames::withTag(std::string(what) + "-" + std::to_string(getpid()));
}

struct Unlinker {
    ChannelNames names;
    ~Unlinker() {
        platform::SharedSegment::unlink(names.section);
        platform::SharedSegment::unlink(names.mutex);
        platform::SharedSegment::unlink(names.event);
    }
};

TEST(FrameChannel, StartsWithTheInitialValuesAndCountsKeepaliveOnTheMonotonicClock) {
    FakeClock fake;
    const ChannelNames names = uniqueNames("init");
    Unlinker cleanup{names};
    auto ch = FrameChannel::open(names, fake.clock());
    ASSERT_TRUE(ch);
    EXPECT_EQ(ch->area().fps, 5);
    EXPECT_EQ(ch->area().ringCapacity, 2u);
    EXPECT_EQ(ch->area().entries[1].slot, 1u);
    EXPECT_EQ(ch->getKeepaliveTs(), 0);
    EXPECT_TRUE(ch->hasMutex());
    EXPECT_FALSE(ch->hasEvent());

    fake.calendar = 5;  // a calendar step changes nothing here
    fake.mono = 4321;
    ch->setFps(3);
    EXPECT_EQ(ch->getKeepaliveTs(), 4321);
    std::vector<std::uint8_t> frame(12, 1);
    ASSERT_TRUE(ch->addImage(frame.data(), frame.size(), 2, 2, 0));
    std::uint64_t size = 100, ts = 0;
    int w = 0, h = 0;
    std::vector<std::uint8_t> out(100);
    ASSERT_TRUE(ch->getImage(out.data(), &size, &w, &h, &ts));
    EXPECT_EQ(ts, 5u) << "a zero time stamp becomes the calendar second of the hand-off";
}

TEST(FrameChannel, AReaderThatKeepsPaceFindsEveryFrameInTheFirstSlotAndABacklogStaysInOrder) {
    FakeClock fake;
    const ChannelNames names = uniqueNames("pace");
    Unlinker cleanup{names};
    auto ch = FrameChannel::open(names, fake.clock());
    ASSERT_TRUE(ch);
    std::vector<std::uint8_t> out(100);
    std::uint64_t size = 0, ts = 0;
    int w = 0, h = 0;
    for (std::uint8_t value = 1; value <= 3; ++value) {
        const std::vector<std::uint8_t> frame(12, value);
        ASSERT_TRUE(ch->addImage(frame.data(), frame.size(), 2, 2, value));
        EXPECT_EQ(ch->area().slots[0][0], value) << "frame " << int(value);
        size = out.size();
        ASSERT_TRUE(ch->getImage(out.data(), &size, &w, &h, &ts));
        EXPECT_EQ(out[0], value);
    }
    // Two frames waiting: both slots in use, handed out oldest first, a third refused.
    for (std::uint8_t value = 4; value <= 5; ++value) {
        const std::vector<std::uint8_t> frame(12, value);
        ASSERT_TRUE(ch->addImage(frame.data(), frame.size(), 2, 2, value));
    }
    const std::vector<std::uint8_t> third(12, 6);
    EXPECT_FALSE(ch->addImage(third.data(), third.size(), 2, 2, 6));
    for (std::uint8_t value = 4; value <= 5; ++value) {
        size = out.size();
        ASSERT_TRUE(ch->getImage(out.data(), &size, &w, &h, &ts));
        EXPECT_EQ(out[0], value);
        EXPECT_EQ(ts, value);
    }
    size = out.size();
    EXPECT_FALSE(ch->getImage(out.data(), &size, &w, &h, &ts)) << "empty";
}

TEST(FrameChannel, RingCallsFailWithoutTouchingTheRingWhileTheMutexIsHeldElsewhere) {
    FakeClock fake;
    const ChannelNames names = uniqueNames("busy");
    Unlinker cleanup{names};
    auto ch = FrameChannel::open(names, fake.clock(), 50ms);
    auto service = platform::NamedEvent::create(names.event);
    ch->openChannelObjects();
    ASSERT_TRUE(ch && ch->hasEvent());
    std::vector<std::uint8_t> frame(12, 1);
    ASSERT_TRUE(ch->addImage(frame.data(), frame.size(), 2, 2, 9));

    std::atomic<bool> held{false}, release{false};
    std::thread other([&] {
        auto m = platform::NamedMutex::openOrCreate(names.mutex);
        ASSERT_TRUE(platform::NamedMutex::acquired(m->lock(1000ms)));
        held = true;
        while (!release) std::this_thread::sleep_for(1ms);
        m->unlock();
    });
    while (!held) std::this_thread::sleep_for(1ms);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(ch->addImage(frame.data(), frame.size(), 2, 2, 9));
    std::uint64_t size = 100, ts = 0;
    int w = 0, h = 0;
    std::vector<std::uint8_t> out(100);
    EXPECT_FALSE(ch->getImage(out.data(), &size, &w, &h, &ts));
    EXPECT_TRUE(ch->stopCamera()) << "the event was set";
    EXPECT_GE(std::chrono::steady_clock::now() - start, 140ms) << "three waits of the timeout";
    release = true;
    other.join();
    EXPECT_EQ(ch->area().writeIndex, 1) << "the ring kept its one frame";
    EXPECT_TRUE(ch->getImage(out.data(), &size, &w, &h, &ts));
}

}  // namespace

namespace {

// A frame written straight into its slot: only when the ring has room (a full ring never asks
// for the bytes), and a write that fails stores nothing.
TEST(FrameChannel, AddImageFromWritesIntoTheSlotOnlyWhenThereIsRoom) {
    FakeClock fake;
    const ChannelNames names = uniqueNames("from");
    Unlinker cleanup{names};
    auto ch = FrameChannel::open(names, fake.clock());
    ASSERT_TRUE(ch);
    int writes = 0;
    auto frameOf = [&](std::uint8_t value, bool ok) {
        return [&writes, value, ok](void* slot) {
            ++writes;
            std::memset(slot, value, 12);
            return ok;
        };
    };
    EXPECT_FALSE(ch->addImageFrom(12, 2, 2, 7, frameOf(9, false)));
    EXPECT_TRUE(ch->addImageFrom(12, 2, 2, 7, frameOf(1, true)));
    EXPECT_TRUE(ch->addImageFrom(12, 2, 2, 8, frameOf(2, true)));
    EXPECT_FALSE(ch->addImageFrom(12, 2, 2, 9, frameOf(3, true)));
    EXPECT_FALSE(ch->addImageFrom(13, 2, 2, 9, frameOf(3, true))) << "size and dimensions disagree";
    EXPECT_EQ(writes, 3) << "neither a full ring nor a wrong size asks for the bytes";
    std::vector<std::uint8_t> out(12);
    for (std::uint8_t expected : {1, 2}) {
        std::uint64_t size = out.size(), ts = 0;
        int w = 0, h = 0;
        ASSERT_TRUE(ch->getImage(out.data(), &size, &w, &h, &ts));
        EXPECT_EQ(out, std::vector<std::uint8_t>(12, expected));
        EXPECT_EQ(ts, expected == 1 ? 7u : 8u);
    }
    std::uint64_t size = out.size(), ts = 0;
    int w = 0, h = 0;
    EXPECT_FALSE(ch->getImage(out.data(), &size, &w, &h, &ts)) << "the failed write left nothing";
}

}  // namespace
