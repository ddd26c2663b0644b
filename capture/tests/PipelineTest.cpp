// Whole pipelines on the demo camera, in process, with scripted video-input devices.

#include "CaptureTestSupport.h"
#include "Elements.h"
#include "FrameReaderSource.h"

#include "ScriptedDevices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <typeinfo>
#include <vector>

using namespace camgrab;
using namespace capturetest;
using namespace std::chrono_literals;

namespace {

FrameReaderSource& sourceOf(Pipeline& p) { return dynamic_cast<FrameReaderSource&>(*p.elements.front()); }

// What freeing a pipeline's buffer pool costs in this build, now: a few milliseconds in a plain
// build, seconds under the thread checker, which does work for every byte of a block it frees.
std::chrono::steady_clock::duration poolReleaseTime() {
    auto pool = std::make_unique<PreAllocBuffers>();
    const auto start = std::chrono::steady_clock::now();
    pool.reset();
    return std::chrono::steady_clock::now() - start;
}

// Every case starts from a library just loaded and no deliveries, also when the cases run one
// after another in one process.
class CamgrabPipeline : public ::testing::Test {
protected:
    void SetUp() override {
        stop_camera_pipeline();
        register_callback(nullptr);
        const Library loaded;
        for (int i = 0; i < 17; ++i) library().table[i] = loaded.table[i].load();
        Deliveries::get().reset();
    }
};

}  // namespace

TEST_F(CamgrabPipeline, DShowStepOncePerBuildAndAPromptStop) {
    capturetest::ScriptedDevices devices(
        "device = Desk Camera | \\\\?\\usb#vid_1111&pid_2222\nformat = YUY2 640x480@30\n");
    DemoCamera camera("");
    configureLikeTheService();
    Deliveries& d = Deliveries::get();
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        // Measured while no pipeline runs, so that no frames pile up meanwhile.
        const auto freeing = poolReleaseTime();
        // More than three frames may come before a stop on a slow machine: count this round's.
        const std::size_t earlier = d.count();
        ASSERT_TRUE(start_camera_pipeline());
        EXPECT_FALSE(start_camera_pipeline()) << "one pipeline at a time";
        EXPECT_EQ(get_config(CCC_ERROR), 0);
        EXPECT_EQ(get_config(CCC_SRC_FORMAT), 34);
        register_callback(Deliveries::callback);
        ASSERT_TRUE(d.waitFor(earlier + 3));
        EXPECT_EQ(get_config(CCC_DSHOW_STEP), 0);
        EXPECT_EQ(get_config(CCC_SRC_WIDTH), 640);
        const auto before = std::chrono::steady_clock::now();
        stop_camera_pipeline();
        // Prompt: no wait for a frame or a time-out, only the pool's release on top.
        EXPECT_LT(std::chrono::steady_clock::now() - before, senzo::testing::scaled(1000ms) + 2 * freeing);
        const std::size_t delivered = d.count();
        std::this_thread::sleep_for(300ms);
        EXPECT_EQ(d.count(), delivered) << "no callback after the stop";
        EXPECT_EQ(PreAllocBuffers::liveBuffers, 0);
        EXPECT_EQ(devices.fake->binds, round);
        EXPECT_EQ(devices.fake->runs, round);
    }
    std::lock_guard<std::mutex> lock(d.mutex);
    for (const Delivery& x : d.list) {
        EXPECT_EQ(x.width, 640);
        EXPECT_EQ(x.size, 640u * 480 * 3);
        EXPECT_EQ(x.timestamp, 0);
    }
}

TEST_F(CamgrabPipeline, OtherPixelFormatsNeverArrive) {
    capturetest::ScriptedDevices devices;
    DemoCamera camera("deliver = Rgba8\n");
    configureLikeTheService();
    ASSERT_TRUE(buildPipeline());
    Pipeline& p = *library().owned;
    ASSERT_EQ(p.elements.size(), 4u);
    FrameReaderSource& source = sourceOf(p);
    for (int pass = 0; pass < 4; ++pass) {
        EXPECT_FALSE(runOnePass(p)) << "stops at the converter";
        EXPECT_EQ(source.queuedPlusFree(), 14u) << "the buffer went back to the pool";
    }
    EXPECT_EQ(source.lastCode(), kCodeRgba32);

    camera.write("deliver = NV12\n");
    const int calls = source.rawCalls;
    const auto deadline = std::chrono::steady_clock::now() + senzo::testing::scaled(5s);
    while (source.rawCalls < calls + 6 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(10ms);
    const std::int64_t queued = static_cast<std::int64_t>(source.queued());
    EXPECT_EQ(source.credits() + queued, 4) << "dropped frames keep their credits";
    EXPECT_LE(queued, 1);
    teardownPipeline();
    EXPECT_EQ(PreAllocBuffers::liveBuffers, 0);
}

TEST_F(CamgrabPipeline, BuildFollowsTheTable) {
    capturetest::ScriptedDevices devices;
    DemoCamera camera("");
    configureLikeTheService();
    struct Case {
        int fps;
        std::uint64_t interval;
    };
    for (const Case c : {Case{5, 200}, Case{3, 333}, Case{1, 1000}, Case{0, 1000}, Case{-4, 1000}}) {
        config_camera(CCC_OUT_FPS, c.fps);
        ASSERT_TRUE(buildPipeline());
        Pipeline& p = *library().owned;
        ASSERT_EQ(p.elements.size(), 4u);
        EXPECT_EQ(dynamic_cast<Senzo444&>(*p.elements[2]).intervalMs(), c.interval) << c.fps;
        EXPECT_NE(dynamic_cast<Senzo44*>(p.elements[3].get()), nullptr);
        teardownPipeline();
        EXPECT_EQ(get_config(CCC_OUT_FPS), c.fps) << "stored as given";
    }
    config_camera(CCC_KEEP_SIZE, 0);
    ASSERT_TRUE(buildPipeline());
    EXPECT_EQ(library().owned->elements.size(), 6u) << "scaling chain";
    teardownPipeline();

    config_camera(CCC_OUT_WIDTH, 0);  // the scaler cannot be built
    EXPECT_FALSE(start_camera_pipeline());
    EXPECT_EQ(get_config(CCC_ERROR), 1);
    EXPECT_EQ(PreAllocBuffers::liveBuffers, 0);
    config_camera(CCC_KEEP_SIZE, 1);
    EXPECT_TRUE(start_camera_pipeline()) << "a failed build leaves nothing behind";
    EXPECT_EQ(get_config(CCC_ERROR), 0);
    stop_camera_pipeline();
}

TEST_F(CamgrabPipeline, PaddedAndScaledFrames) {
    capturetest::ScriptedDevices devices;
    DemoCamera camera("padding = 16\n");
    configureLikeTheService();
    Deliveries& d = Deliveries::get();
    ASSERT_TRUE(start_camera_pipeline());
    register_callback(Deliveries::callback);
    ASSERT_TRUE(d.waitFor(1));
    EXPECT_EQ(get_config(CCC_SRC_WIDTH), 644);
    EXPECT_EQ(get_config(CCC_SRC_HEIGHT), 480);
    stop_camera_pipeline();
    EXPECT_EQ(get_config(CCC_SRC_WIDTH), 644) << "the last refresh stays";
    {
        std::lock_guard<std::mutex> lock(d.mutex);
        EXPECT_EQ(d.list[0].width, 644);
        EXPECT_EQ(d.list[0].size, 644u * 480 * 3);
    }

    camera.write("width = 320\nheight = 240\n");
    config_camera(CCC_KEEP_SIZE, 0);
    config_camera(CCC_OUT_WIDTH, 160);
    config_camera(CCC_OUT_HEIGHT, 120);
    const std::size_t earlier = d.count();  // a slow machine may see several frames above
    ASSERT_TRUE(start_camera_pipeline());
    register_callback(Deliveries::callback);
    ASSERT_TRUE(d.waitFor(earlier + 1));
    stop_camera_pipeline();
    std::lock_guard<std::mutex> lock(d.mutex);
    EXPECT_EQ(d.list[earlier].width, 160);
    EXPECT_EQ(d.list[earlier].height, 120);
    EXPECT_EQ(d.list[earlier].size, 160u * 120 * 3);
}

TEST_F(CamgrabPipeline, OneDeliveryPerRegistration) {
    capturetest::ScriptedDevices devices;
    DemoCamera camera("");
    configureLikeTheService();
    Deliveries& d = Deliveries::get();
    d.reRegister = false;
    ASSERT_TRUE(start_camera_pipeline());
    register_callback(Deliveries::callback);
    ASSERT_TRUE(d.waitFor(1));
    std::this_thread::sleep_for(600ms);
    EXPECT_EQ(d.count(), 1u);
    register_callback(Deliveries::callback);
    ASSERT_TRUE(d.waitFor(2));
    // Emptied right after a registration, well before the next frame: nothing arrives.
    register_callback(Deliveries::callback);
    register_callback(nullptr);
    std::this_thread::sleep_for(600ms);
    EXPECT_EQ(d.count(), 2u) << "an empty slot drops frames";
    stop_camera_pipeline();
}

// The frame reader's frame goes down the pipeline as it is: the pooled buffer carries only the
// header, its pixels are the reader's picture, and the reader gets it back with the buffer.
TEST_F(CamgrabPipeline, TheReadersFrameIsHeldNotCopied) {
    capturetest::ScriptedDevices devices;
    DemoCamera camera("width = 64\nheight = 48\n");
    configureLikeTheService();
    ASSERT_TRUE(buildPipeline());
    FrameReaderSource& source = sourceOf(*library().owned);
    FrameHandle frame;
    ASSERT_TRUE(source.pull(frame));
    EXPECT_NE(frame.header.pixels, frame.buffer->data + sizeof(Senzo33)) << "not copied into the pool";
    ASSERT_EQ(frame.header.byteCount, 64u * 48 * 4);
    const auto picture = demoscene::render(demoscene::Scene{}, 64, 48);
    EXPECT_TRUE(std::equal(picture.begin(), picture.end(), frame.header.pixels));
    releaseHandle(frame);
    EXPECT_EQ(source.queuedPlusFree(), 14u);
    teardownPipeline();
    EXPECT_EQ(PreAllocBuffers::liveBuffers, 0);
}

// A view callback sees the frame before its conversion and has it converted where it says;
// the frames are those the converted callback gets.
TEST_F(CamgrabPipeline, AViewCallbackHasTheFrameWrittenWhereItWants) {
    capturetest::ScriptedDevices devices;
    DemoCamera camera("width = 64\nheight = 48\n");
    configureLikeTheService();
    struct Seen {
        std::mutex mutex;
        std::condition_variable changed;
        std::vector<CaptureFrameView> views;
        std::vector<std::uint8_t> source, written;
        bool shortWrite = true;
    };
    static Seen seen;
    seen.views.clear();
    auto viewCallback = [](const CaptureFrameView* frame) {
        std::vector<std::uint8_t> out(frame->size);
        const bool shortWrite = write_frame(frame, out.data(), frame->size - 1);
        const bool written = write_frame(frame, out.data(), frame->size);
        {
            std::lock_guard<std::mutex> lock(seen.mutex);
            seen.views.push_back(*frame);
            seen.source.assign(frame->pixels, frame->pixels + static_cast<std::size_t>(frame->stride) * frame->height);
            if (written) seen.written = out;
            seen.shortWrite = shortWrite;
        }
        seen.changed.notify_all();
    };
    ASSERT_TRUE(start_camera_pipeline());
    register_view_callback(viewCallback);
    {
        std::unique_lock<std::mutex> lock(seen.mutex);
        ASSERT_TRUE(seen.changed.wait_for(lock, senzo::testing::scaled(10s), [] { return !seen.views.empty(); }));
    }
    stop_camera_pipeline();
    std::lock_guard<std::mutex> lock(seen.mutex);
    const CaptureFrameView& v = seen.views.at(0);
    EXPECT_EQ(v.code, kCodeBgra32);
    EXPECT_EQ(v.stride, 64 * 4);
    EXPECT_EQ(v.width, 64);
    EXPECT_EQ(v.height, 48);
    EXPECT_EQ(v.size, 64u * 48 * 3);
    EXPECT_EQ(v.timestamp, 0);
    EXPECT_EQ(seen.source, demoscene::render(demoscene::Scene{}, 64, 48));
    EXPECT_EQ(seen.written, expectedBgr(demoscene::Scene{}, 64, 48));
    EXPECT_FALSE(seen.shortWrite);
    EXPECT_FALSE(write_frame(nullptr, seen.written.data(), seen.written.size()));
}

// The reader's thread waits for the hand-over: it takes a frame only when the capture loop will
// hand one on, not every frame the camera delivers (30 a second here, 5 handed on).
TEST_F(CamgrabPipeline, TheReaderTakesOnlyFramesThatAreHandedOn) {
    capturetest::ScriptedDevices devices;
    DemoCamera camera("width = 64\nheight = 48\nfps = 30\n");
    configureLikeTheService();
    Deliveries& d = Deliveries::get();
    ASSERT_TRUE(start_camera_pipeline());
    register_callback(Deliveries::callback);
    ASSERT_TRUE(d.waitFor(1));
    FrameReaderSource* source;
    {
        std::lock_guard<std::mutex> lock(library().publishMutex);
        source = library().currentSource;
    }
    ASSERT_NE(source, nullptr);
    const int taken0 = source->rawCalls;
    const std::size_t delivered0 = d.count();
    // Three hand-overs come within 2 s on an idle machine (five a second).
    std::this_thread::sleep_for(senzo::testing::scaled(2s));
    const int taken = source->rawCalls - taken0;
    const int delivered = static_cast<int>(d.count() - delivered0);
    stop_camera_pipeline();
    EXPECT_GE(delivered, 3);
    EXPECT_LE(taken, delivered + 1) << "frames taken between the first and the last hand-over";
}
