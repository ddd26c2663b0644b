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

namespace {

// The slots lie back to back in shared memory, where the address checker sees no overrun: a
// frame larger than a slot is refused, however it comes, and the frame in the next slot stays
// whole; an entry that claims more than its slot is not read past it either.
TEST(FrameChannel, NoFrameRunsPastItsSlot) {
    using framechannel::kSlotSize;
    FakeClock fake;
    const ChannelNames names = uniqueNames("bounds");
    Unlinker cleanup{names};
    auto ch = FrameChannel::open(names, fake.clock());
    ASSERT_TRUE(ch);
    std::vector<std::uint8_t> out(kSlotSize + 1024);
    auto get = [&](std::uint64_t& size, int& w, int& h) {
        std::uint64_t ts = 0;
        size = out.size();
        return ch->getImage(out.data(), &size, &w, &h, &ts);
    };

    struct Case {
        int width, height;  // size and dimensions agree, a little over a slot
        bool direct;        // written into the slot by the producer rather than copied
    } cases[] = {
        {1, static_cast<int>(kSlotSize / 3) + 1, false},  // three bytes over
        {1, static_cast<int>(kSlotSize / 3) + 1, true},
        {216, 31124, false},  // one row over (216 x 31123 x 3 fills a slot)
        {216, 31124, true},
    };
    for (const Case& c : cases) {
        const std::uint64_t size = std::uint64_t(c.width) * std::uint64_t(c.height) * 3;
        SCOPED_TRACE(std::to_string(size - kSlotSize) + " bytes over, " + (c.direct ? "written" : "copied"));
        // Slot 1 holds a waiting frame; the next frame goes into slot 0, right before it.
        const std::vector<std::uint8_t> first(12, 1), waiting(12, 2);
        ASSERT_TRUE(ch->addImage(first.data(), first.size(), 2, 2, 1));
        ASSERT_TRUE(ch->addImage(waiting.data(), waiting.size(), 2, 2, 2));
        std::uint64_t got = 0;
        int w = 0, h = 0;
        ASSERT_TRUE(get(got, w, h));
        ASSERT_EQ(ch->area().writeIndex, 0);

        const std::vector<std::uint8_t> large(size, 3);
        EXPECT_FALSE(c.direct ? ch->addImageFrom(size, c.width, c.height, 3,
                                                 [&](void* slot) {
                                                     std::memcpy(slot, large.data(), size);
                                                     return true;
                                                 })
                              : ch->addImage(large.data(), size, c.width, c.height, 3));
        ASSERT_TRUE(get(got, w, h));
        EXPECT_EQ(std::vector<std::uint8_t>(out.begin(), out.begin() + 12), waiting) << "the next slot's frame";
        EXPECT_FALSE(get(got, w, h)) << "nothing more";
    }

    // A damaged entry whose size agrees with its dimensions but not with its slot.
    const std::vector<std::uint8_t> frame(12, 4);
    ASSERT_TRUE(ch->addImage(frame.data(), frame.size(), 2, 2, 4));
    auto& entry = ch->area().entries[ch->area().readIndex];
    entry.width = 1;
    entry.height = static_cast<int>(kSlotSize / 3) + 1;
    entry.size = kSlotSize + 3;
    std::uint64_t got = 0;
    int w = 0, h = 0;
    EXPECT_FALSE(get(got, w, h));
    EXPECT_EQ(ch->area().readIndex, 0) << "the ring was reset";
    EXPECT_EQ(ch->area().writeIndex, 0);
}

}  // namespace
