// Buffer pool, frame handles, selectors, converter, registry, the frame-reader source fed
// directly, and the configuration table.

#include "Clock.h"
#include "Elements.h"
#include "FrameReaderSource.h"
#include "testing/TimeScale.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>

using namespace camgrab;

namespace {

// A settable clock and a log of requested sleeps. Sleeps never advance fakeNow, so time moves only
// where a test sets it.
std::atomic<std::uint64_t> fakeNow{0};
std::vector<std::uint64_t> sleeps;
std::uint64_t fakeClock() { return fakeNow; }
void recordSleep(std::uint64_t ms) { sleeps.push_back(ms); }
// Clears both and installs the hooks for one test; the destructor passes null hooks back.
struct FakeTime {
    FakeTime() {
        fakeNow = 0;
        sleeps.clear();
        setTimeForTesting(fakeClock, recordSleep);
    }
    ~FakeTime() { setTimeForTesting(nullptr, nullptr); }
};

// Counts calls of the release action that frameOf attaches; tests set it to zero before counting.
int released = 0;
void countRelease(FrameHandle&) { ++released; }

// Builds a frame of 4 bytes per pixel whose release is counted; the byte count is computed in 64
// bits so that large sizes cannot wrap.
FrameHandle frameOf(std::int32_t code, std::int32_t w, std::int32_t h, std::uint8_t* pixels) {
    FrameHandle f;
    f.kind = kFrameKind;
    f.header.code = code;
    f.header.width = w;
    f.header.height = h;
    f.header.pixels = pixels;
    f.header.byteCount = static_cast<std::uint64_t>(w) * h * 4;
    f.releaseAction = countRelease;
    return f;
}

// A pipeline whose source is fed by the test instead of the frame reader.
struct FedSource {
    // The source is appended to the pipeline's elements and kept as a raw pointer for the test's
    // direct calls.
    Pipeline pipeline;
    FrameReaderSource* source;
    explicit FedSource(SourceParams params = {}) {
        pipeline.pool = std::make_unique<PreAllocBuffers>();
        source = new FrameReaderSource;
        source->pipeline = &pipeline;
        pipeline.elements.emplace_back(source);
        source->prepare(params);
    }
    // Calls the source's raw-frame entry on the calling thread with size bytes of 7. If the source
    // waits for a credit, the caller waits too.
    void feed(std::uint32_t w, std::uint32_t h, std::int32_t format, std::uint32_t size) {
        std::vector<std::uint8_t> bytes(size, 7);
        FrameReaderSource::onRawFrame(source, w, h, format, bytes.data(), size);
    }
};

// Rate 0 makes pacingWaitMs return 0, so no frame is paced.
SourceParams unpaced() {
    SourceParams p;
    p.pacingRate = 0;
    return p;
}

}  // namespace

// There are 14 buffers of 20,167,704 bytes. A larger request or a fifteenth acquire gets null, and
// releasing null is ignored. The last buffer freed comes back first, with used reset to 0.
TEST(CamgrabPool, AcquireLimits) {
    PreAllocBuffers pool;
    EXPECT_EQ(pool.bufferCount(), 14u);
    EXPECT_EQ(pool.bufferSize(), 20'167'704u);
    EXPECT_EQ(pool.acquire(20'167'705), nullptr);
    std::vector<PoolBuffer*> taken;
    for (int i = 0; i < 14; ++i) {
        taken.push_back(pool.acquire(20'167'704));
        ASSERT_NE(taken.back(), nullptr) << i;
    }
    EXPECT_EQ(pool.acquire(1), nullptr) << "15th acquire";
    taken[3]->used = 99;
    pool.release(taken[3]);
    pool.release(nullptr);
    PoolBuffer* again = pool.acquire(1);
    EXPECT_EQ(again, taken[3]) << "last freed comes back first";
    EXPECT_EQ(again->used, 0u);
}

TEST(CamgrabHandle, HeldCopyDefersTheRelease) {
    released = 0;
    FrameHandle f = frameOf(kCodeBgra32, 1, 1, nullptr);
    // The held copy adds a hold, so the release action runs only once both handles are released.
    FrameHandle copy = holdCopy(f);
    releaseHandle(f);
    EXPECT_EQ(released, 0);
    releaseHandle(copy);
    EXPECT_EQ(released, 1);
}

TEST(CamgrabSelector, EveryNthAndInterval) {
    FakeTime time;
    struct Case {
        std::int64_t n;
        std::uint64_t interval;
        std::vector<std::uint64_t> times;
        std::vector<bool> passes;
    };
    // everyNth 3 passes frames 3, 6 and 9. An interval of ~0 passes nothing. A 200 ms interval
    // counts from the last passed frame: 200 passes, 250 does not, and 401 does (201 after 200).
    const Case cases[] = {
        {3, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 1, 0, 0, 1, 0, 0, 1}},
        {-1, ~0ULL, {0, 1, 2}, {0, 0, 0}},
        // The first frame of a build passes even at time 0.
        {0, 200, {0, 100, 199, 200, 250, 401}, {1, 0, 0, 1, 0, 1}},
        {-1, 200, {5000, 5033, 5200}, {1, 0, 1}},
    };
    for (const Case& c : cases) {
        Senzo444 selector;
        SelectorParams p;
        p.everyNth = c.n;
        p.intervalMs = c.interval;
        ASSERT_TRUE(selector.init(&p));
        for (std::size_t i = 0; i < c.times.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "n " << c.n << " interval " << c.interval << " frame " << i);
            fakeNow = c.times[i];
            FrameHandle f = frameOf(kCodeBgra32, 1, 1, nullptr);
            // A passed frame can be pulled; a refused one leaves nothing to pull.
            EXPECT_EQ(selector.push(f), c.passes[i]);
            FrameHandle out;
            EXPECT_EQ(selector.pull(out), c.passes[i]);
        }
    }
    Senzo444 selector;
    SelectorParams p;
    // The predicate sees the frame header. A default handle is not of the frame kind and is
    // refused.
    p.predicate = [](const Senzo33& h) { return h.width == 2; };
    selector.init(&p);
    FrameHandle notAFrame;
    EXPECT_FALSE(selector.push(notAFrame));
    FrameHandle one = frameOf(kCodeBgra32, 1, 1, nullptr), two = frameOf(kCodeBgra32, 2, 1, nullptr);
    EXPECT_FALSE(selector.push(one));
    EXPECT_TRUE(selector.push(two));
}

TEST(CamgrabConverter, Bgra8ToBgr24AndRefusals) {
    Senzo44 converter;
    // A zero capacity is refused; 64 bytes hold the 2x2 BGR output of 12 bytes.
    ConverterParams zero{kCodeBgr24, 0};
    EXPECT_FALSE(converter.init(&zero));
    ConverterParams p{kCodeBgr24, 64};
    ASSERT_TRUE(converter.init(&p));
    std::uint8_t bgra[] = {1, 2, 3, 255, 4, 5, 6, 255, 7, 8, 9, 255, 10, 11, 12, 255};
    FrameHandle f = frameOf(kCodeBgra32, 2, 2, bgra);
    f.header.seconds = 3;
    ASSERT_TRUE(converter.push(f));
    FrameHandle out;
    ASSERT_TRUE(converter.pull(out));
    EXPECT_EQ(out.header.code, kCodeBgr24);
    EXPECT_EQ(out.header.byteCount, 12u);
    EXPECT_EQ(out.header.seconds, 3);
    // Alpha is dropped and the seconds are carried over; the output has no release action.
    EXPECT_EQ(std::vector<std::uint8_t>(out.header.pixels, out.header.pixels + 12),
              (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(out.releaseAction, nullptr);

    // Input codes other than BGRA are refused, and a refused push leaves nothing to pull. After
    // stop, even a valid frame is refused.
    FrameHandle rgba = frameOf(kCodeRgba32, 2, 2, bgra);
    EXPECT_FALSE(converter.push(rgba));
    EXPECT_FALSE(converter.pull(out));
    FrameHandle big = frameOf(kCodeBgra32, 5, 5, bgra);  // 75 bytes do not fit 64
    EXPECT_FALSE(converter.push(big));
    converter.stop();
    EXPECT_FALSE(converter.push(f));
}

// An accepted frame is converted only when it is asked for, from the frame as it is then: by
// pull into the converter's buffer, or by writeTo straight into the caller's memory; one that
// is dropped first is never converted, and its frame goes back to its producer.
TEST(CamgrabConverter, ConvertsOnlyWhenAskedFor) {
    Senzo44 converter;
    ConverterParams p{kCodeBgr24, 64};
    ASSERT_TRUE(converter.init(&p));
    std::uint8_t bgra[] = {1, 2, 3, 255, 4, 5, 6, 255};
    FrameHandle f = frameOf(kCodeBgra32, 2, 1, bgra);
    released = 0;
    ASSERT_TRUE(converter.push(f));
    releaseHandle(f);  // as a pass does: the converter holds its own copy
    EXPECT_EQ(released, 0);
    bgra[0] = 9;  // not converted yet: the change shows
    std::uint8_t direct[6] = {};
    // The 2x1 BGR output needs 6 bytes, so a 5-byte destination is refused.
    EXPECT_FALSE(converter.writeTo(direct, 5));
    ASSERT_TRUE(converter.writeTo(direct, 6));
    EXPECT_EQ(std::vector<std::uint8_t>(direct, direct + 6), (std::vector<std::uint8_t>{9, 2, 3, 4, 5, 6}));
    FrameHandle out;
    ASSERT_TRUE(converter.pull(out));
    EXPECT_EQ(std::vector<std::uint8_t>(out.header.pixels, out.header.pixels + 6),
              (std::vector<std::uint8_t>{9, 2, 3, 4, 5, 6}));
    EXPECT_EQ(released, 1) << "converted: the frame went back";

    // Dropping an accepted frame releases the converter's held copy at once, which brings released
    // to 2.
    ASSERT_TRUE(converter.push(f));
    releaseHandle(f);
    converter.drop();
    EXPECT_EQ(released, 2);
    EXPECT_FALSE(converter.pull(out)) << "dropped before anybody asked: never converted";
}

TEST(CamgrabRegistry, FirstRegistrationStays) {
    // An empty name or a null creator is refused; a second registration under a taken name is
    // refused, and the first creator stays.
    EXPECT_FALSE(registerElementKind("", selectorCreator()));
    EXPECT_FALSE(registerElementKind("SomeKind", nullptr));
    EXPECT_TRUE(registerElementKind("Senzo44", converterCreator()));
    EXPECT_FALSE(registerElementKind("Senzo44", selectorCreator()));
    Pipeline p;
    // create builds the registered kind and points the element back at this pipeline; an unknown
    // name gives null.
    Senzo22* e = p.create("Senzo44");
    ASSERT_NE(e, nullptr);
    EXPECT_NE(dynamic_cast<Senzo44*>(e), nullptr);
    EXPECT_EQ(e->pipeline, &p);
    EXPECT_EQ(p.create("Unknown"), nullptr);
}

TEST(CamgrabSource, SizeFixUp) {
    // Pixels start after a header at the front of each pool buffer, so a frame may use only what
    // remains.
    const std::uint64_t cap = kPoolBufferSize - sizeof(Senzo33);
    struct Case {
        std::uint32_t w, h;
        std::uint64_t size;
        std::int32_t outW, outH;  // 0: dropped
    };
    // 7,680 extra bytes divide by 480 x 4 into four columns. 2,560 do not, but they make one 640 x
    // 4 row. A stray byte fits neither and is dropped. 2600 x 1944 x 4 = 20,217,600 exceeds the
    // cap.
    const Case cases[] = {
        {640, 480, 1'228'800, 640, 480},
        {640, 480, 1'236'480, 644, 480},      // 7,680 more: four padding columns
        {640, 480, 640 * 481 * 4, 640, 481},  // 2,560 more: not a multiple of 4 x 480
        {640, 480, 1'228'800 - 1920, 0, 0},   // short
        {640, 480, 1'228'801, 0, 0},
        {2592, 1944, 2592ULL * 1944 * 4, 2592, 1944},
        {2600, 1944, 2600ULL * 1944 * 4, 0, 0},    // more than a pool buffer holds
        {0xFFFFFFFF, 2, 0xFFFFFFFFULL * 8, 0, 0},  // would overflow 32 bits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " " << c.size);
        const auto g = fixFrameSize(c.w, c.h, c.size, cap);
        ASSERT_EQ(g.has_value(), c.outW != 0);
        if (g) {
            EXPECT_EQ(g->width, c.outW);
            EXPECT_EQ(g->height, c.outH);
        }
    }
}

TEST(CamgrabSource, ChoosesTheFirstGroupNotExcluded) {
    auto entry = [](const std::u16string& id, const std::u16string& name) {
        FrameSourceEntry e{};
        std::copy(id.begin(), id.end(), e.id);
        std::copy(name.begin(), name.end(), e.displayName);
        return e;
    };
    const FrameSourceEntry list[] = {
        entry(u"\\\\?\\USB#VID_1111&PID_0001#a", u"Integrated IR Camera"),
        entry(u"\\\\?\\USB#VID_04F2&PID_B764#b", u"Front Camera"),
        entry(u"\\\\?\\USB#VID_2222&PID_0002#c", u"Sensor Group 1"),
        entry(u"\\\\?\\USB#VID_5986&PID_2147#d", u"Camera"),
        entry(u"\\\\?\\USB#VID_3333&PID_0003#e", u"Plain Camera"),
        entry(u"\\\\?\\USB#vid_04f2&pid_b764#f", u"Lower Case Id"),
    };
    // Entries 0 to 3 are excluded, so index 4 wins; when all are excluded, or the list is empty,
    // the result is 0.
    EXPECT_EQ(chooseSourceGroup(nullptr, list, 6), 4);
    EXPECT_EQ(chooseSourceGroup(nullptr, list, 4), 0) << "all excluded";
    EXPECT_EQ(chooseSourceGroup(nullptr, list + 5, 1), 0);
    EXPECT_EQ(chooseSourceGroup(nullptr, list, 0), 0);
    const FrameSourceEntry ir[] = {list[0], list[1], list[4]};
    EXPECT_EQ(chooseSourceGroup(nullptr, ir, 3), 2);
}

TEST(CamgrabSource, PacingSleepsWhatIsLeftOfThePeriod) {
    // Rate 5 gives a 200 ms period. 33 ms after the last frame leaves 167; at or past 200 leaves
    // 0; rate 0 never waits; a last time after now is capped at one period.
    EXPECT_EQ(pacingWaitMs(5, 1000, 1033), 167u);
    EXPECT_EQ(pacingWaitMs(5, 1000, 1250), 0u);
    EXPECT_EQ(pacingWaitMs(5, 1000, 1200), 0u);
    EXPECT_EQ(pacingWaitMs(0, 1000, 1001), 0u);
    EXPECT_LE(pacingWaitMs(5, 5000, 1000), 200u) << "never longer than a period";

    FakeTime time;
    // The first frame is paced from 10,000, when the source was prepared. The frame at 10,300
    // comes 267 ms after the previous one and asks for no sleep; the frame at 10,333 comes 33 ms
    // later and gets 167.
    fakeNow = 10'000;
    SourceParams p;  // credit mode, pacing 5
    FedSource fed(p);
    fakeNow = 10'033;
    fed.feed(4, 4, 87, 64);
    fakeNow = 10'300;
    fed.feed(4, 4, 87, 64);
    fakeNow = 10'333;
    fed.feed(4, 4, 87, 64);
    fakeNow = 10'334;
    fed.feed(4, 4, 103, 64);  // dropped frames are not paced
    EXPECT_EQ(sleeps, (std::vector<std::uint64_t>{167, 167}));
}

TEST(CamgrabSource, DropsWhatIsNotA32BitFrameKeepingItsCredit) {
    FedSource fed(unpaced());
    fed.feed(640, 480, 103, 640 * 480 * 3 / 2);  // NV12
    fed.feed(640, 480, 62, 640 * 480);           // Gray8
    fed.feed(640, 480, 87, 1'228'800 - 4);       // short
    // Each refused frame keeps all four credits and queues nothing.
    EXPECT_EQ(fed.source->credits(), 4);
    EXPECT_EQ(fed.source->queued(), 0u);
    // The extra 7,680 bytes become four padding columns, so the frame is 644 wide; format 87 maps
    // to kCodeBgra32 and 30 to kCodeRgba32.
    fed.feed(640, 480, 87, 1'236'480);
    EXPECT_EQ(fed.source->credits(), 3);
    EXPECT_EQ(fed.source->lastWidth(), 644);
    EXPECT_EQ(fed.source->lastCode(), kCodeBgra32);
    fed.feed(8, 2, 30, 64);
    EXPECT_EQ(fed.source->lastCode(), kCodeRgba32);
    FrameHandle out;
    // Pull returns the oldest frame and gives back its credit: two were taken by the two queued
    // frames, so credits read 3 again.
    ASSERT_TRUE(fed.source->pull(out));
    EXPECT_EQ(out.header.width, 644);
    EXPECT_EQ(out.header.byteCount, 1'236'480u);
    EXPECT_EQ(out.header.pixels, out.buffer->data + sizeof(Senzo33));
    EXPECT_EQ(out.header.seconds, 0);
    EXPECT_EQ(fed.source->credits(), 3);
    releaseHandle(out);
    EXPECT_EQ(fed.source->queuedPlusFree(), 14u);
}

TEST(CamgrabSource, AtMostFourQueuedWithTheReaderWaitingForACredit) {
    FedSource fed(unpaced());
    std::atomic<int> fed_{0};
    // The thread stands in for the frame reader; with four credits, its fifth feed waits.
    std::thread reader([&] {
        for (int i = 0; i < 6; ++i) {
            fed.feed(16, 16, 87, 16 * 16 * 4);
            ++fed_;
        }
    });
    const auto deadline = std::chrono::steady_clock::now() + senzo::testing::scaled(std::chrono::seconds(5));
    // rawCalls at 5 means the fifth call has entered; the extra 50 ms gives a wrongly queued fifth
    // frame time to show.
    while (fed.source->rawCalls < 5 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(fed_, 4) << "the fifth frame waits for a credit";
    EXPECT_EQ(fed.source->queued(), 4u);
    EXPECT_EQ(fed.source->credits(), 0);
    FrameHandle out;
    ASSERT_TRUE(fed.source->pull(out));  // one credit back: the fifth frame goes in
    releaseHandle(out);
    while (fed_ < 5 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The fifth frame took the freed credit, so four are queued again and the sixth waits.
    EXPECT_EQ(fed.source->queued(), 4u);
    fed.source->signalStop();  // releases the sixth
    reader.join();
    EXPECT_EQ(fed_, 6);
    // After the stop signal, pull gives nothing, and stop returns the queued buffers to the pool.
    EXPECT_FALSE(fed.source->pull(out));
    fed.source->stop();
    EXPECT_EQ(fed.source->queuedPlusFree(), 14u);
}

TEST(CamgrabTable, IndexesAndDefaults) {
    // Defaults read back. Index 10 gives -1, while 0, 17 and -1 ignore writes and read 0. Values
    // are stored without checks, and neither string call changes the empty string read back.
    EXPECT_EQ(get_config(CCC_SRC_WIDTH), 640);
    EXPECT_EQ(get_config(CCC_SRC_HEIGHT), 480);
    EXPECT_EQ(get_config(CCC_OUT_FPS), 10);
    EXPECT_EQ(get_config(CCC_SRC_FORMAT), 27);
    EXPECT_EQ(get_config(10), -1);
    for (int i : {0, 17, -1}) {
        config_camera(i, 5);
        EXPECT_EQ(get_config(i), 0) << i;
    }
    config_camera(CCC_SRC_WIDTH, 1280);
    EXPECT_EQ(get_config(CCC_SRC_WIDTH), 1280);
    config_camera(CCC_OUT_FPS, 0);
    EXPECT_EQ(get_config(CCC_OUT_FPS), 0) << "stored as given";
    config_camera_sz(5, "Some Camera");
    config_camera_sz(3, nullptr);
    EXPECT_STREQ(get_config_sz(), "");
    stop_camera_pipeline();  // nothing running: nothing happens
    EXPECT_EQ(get_camera_status(), 0);
}

TEST(CamgrabSource, AFrameTheRateWouldRefuseIsNotCopied) {
    FakeTime time;
    // The source is prepared at 5,000 and watches the selector's rate window, so a frame the
    // selector would refuse is dropped before it is copied into a buffer.
    fakeNow = 5'000;
    FedSource fed;  // credit mode, pacing 5
    Senzo444 rate;
    SelectorParams every200;
    every200.intervalMs = 200;
    ASSERT_TRUE(rate.init(&every200));
    fed.source->watchRate(rate.rateWindow());
    // Pulls the queued frame through the selector as a pass does; true when it passed.
    auto pass = [&] {
        FrameHandle frame;
        if (!fed.source->pull(frame)) return false;
        const bool passed = rate.push(frame);
        releaseHandle(frame);
        FrameHandle out;
        if (rate.pull(out)) releaseHandle(out);
        return passed;
    };

    fed.feed(4, 4, 87, 64);  // nothing has passed yet: queued
    EXPECT_TRUE(pass());

    fakeNow = 5'150;
    fed.feed(8, 2, 87, 64);  // within the interval: dropped before the copy
    EXPECT_EQ(fed.source->queued(), 0u);
    EXPECT_EQ(fed.source->credits(), 4);
    EXPECT_EQ(fed.source->lastWidth(), 8) << "its size still counts";

    fakeNow = 5'200;
    fed.feed(4, 4, 87, 64);
    EXPECT_EQ(fed.source->queued(), 1u);
    // Each frame is paced from the previous arrival, including the dropped one: 200 after 0 ms, 50
    // after 150 ms, and 150 after 50 ms.
    EXPECT_EQ(sleeps, (std::vector<std::uint64_t>{200, 50, 150})) << "each one is paced";
    EXPECT_TRUE(pass());
    EXPECT_EQ(fed.source->queuedPlusFree(), 14u);

    // With everyNth added, the selector offers no rate window, so the source has nothing to watch.
    SelectorParams countToo = every200;
    countToo.everyNth = 3;
    Senzo444 mixed;
    mixed.init(&countToo);
    EXPECT_EQ(mixed.rateWindow(), nullptr) << "with another rule the interval alone does not decide";
}
