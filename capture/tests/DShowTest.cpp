// The one-shot video-device source: format scores, YUY2 samples, the grabber callback, and
// PL_DShowCam over scripted devices.

#include "DShowCam.h"

#include "ScriptedDevices.h"

#include <gtest/gtest.h>

using namespace camgrab;

namespace {

// Only the code, size and rate vary between entries; the other fields are the same for every case.
FormatListEntry fmt(std::int32_t code, std::int32_t w, std::int32_t h, std::int32_t fps) {
    return FormatListEntry{code, 16, w, h, 0, fps};
}

// Installs a preallocated pool so a test can count free buffers; free() relies on the pool being
// exactly that type.
struct PooledPipeline {
    Pipeline pipeline;
    PooledPipeline() { pipeline.pool = std::make_unique<PreAllocBuffers>(); }
    std::size_t free() { return static_cast<PreAllocBuffers&>(*pipeline.pool).freeCount(); }
};

}  // namespace

TEST(CamgrabDShow, FormatScores) {
    struct Case {
        FormatListEntry f;
        float score;
    };
    // Each entry is scored against 640x480 at 25 fps. The exact size at 30 fps scores 0. MJPG, 15
    // fps or a smaller size each score -2. Larger sizes lose less: 800x600 scores -0.5 and
    // 1280x720 scores -1.5.
    const Case cases[] = {
        {fmt(kFmtYuy2, 640, 480, 30), 0.f},    {fmt(kFmtMjpg, 640, 480, 30), -2.f},
        {fmt(kFmtYuy2, 1280, 720, 30), -1.5f}, {fmt(kFmtYuy2, 640, 480, 15), -2.f},
        {fmt(kFmtYuy2, 320, 240, 30), -2.f},   {fmt(kFmtOther, 640, 480, 30), 1.f},  // wanted code -1
        {fmt(kFmtYuy2, 800, 600, 30), -0.5f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatScore(c.f, 25, 640, 480, kFmtOther), c.score)
            << c.f.code << " " << c.f.width << "x" << c.f.height;
    // When the wanted code matches the entry, the score rises to 1; MJPG still scores -2.
    EXPECT_EQ(formatScore(fmt(kFmtRgb24, 640, 480, 30), 25, 640, 480, kFmtRgb24), 1.f);
    EXPECT_EQ(formatScore(fmt(kFmtMjpg, 640, 480, 30), 25, 640, 480, kFmtRgb24), -2.f);

    EXPECT_FALSE(chooseFormat({}, 25, 640, 480, kFmtOther));
    const std::vector<FormatListEntry> list = {fmt(kFmtYuy2, 1280, 720, 30), fmt(kFmtMjpg, 640, 480, 30),
                                               fmt(kFmtYuy2, 640, 480, 30), fmt(kFmtYuy2, 640, 480, 60)};
    // Entries 2 and 3 differ only in rate (30 against 60) and score alike, so the lower index
    // wins.
    EXPECT_EQ(chooseFormat(list, 25, 640, 480, kFmtOther), 2u) << "first of equal scores";
    EXPECT_EQ(framesPerSecond(333'333), 30);
    EXPECT_EQ(framesPerSecond(0), 0);
}

TEST(CamgrabDShow, Yuy2Samples) {
    struct Case {
        std::vector<std::uint8_t> in;
        std::vector<std::uint8_t> rgb;
    };
    // Each input is one YUY2 pair (Y0, U, Y1, V) covering 2x1 pixels. Neutral chroma leaves plain
    // gray. V at 255 with Y at 16 lifts red to 194 and clamps green to 0.
    const Case cases[] = {
        {{128, 128, 255, 128}, {128, 128, 128, 255, 255, 255}},
        {{16, 128, 16, 255}, {194, 0, 16, 194, 0, 16}},
        {{0, 0, 255, 0}, {0, 135, 0, 75, 255, 28}},
        {{255, 255, 255, 255}, {255, 120, 255, 255, 120, 255}},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> out;
        ASSERT_TRUE(yuy2ToRgb24(c.in.data(), c.in.size(), 2, 1, out));
        EXPECT_EQ(out, c.rgb) << int(c.in[0]) << " " << int(c.in[1]) << " " << int(c.in[2]) << " " << int(c.in[3]);
    }
    // A 4x2 frame needs 16 input bytes and gives 4 x 2 x 3 = 24 output bytes; one byte short is
    // refused and leaves out empty.
    std::vector<std::uint8_t> in(4 * 2 * 2, 128), out;
    EXPECT_TRUE(yuy2ToRgb24(in.data(), in.size(), 4, 2, out));
    EXPECT_EQ(out.size(), 24u);
    out.clear();
    EXPECT_FALSE(yuy2ToRgb24(in.data(), in.size() - 1, 4, 2, out)) << "short buffer";
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(yuy2ToRgb24(in.data(), in.size(), 0, 2, out));
}

TEST(CamgrabDShow, GrabberCallbackOnlyTakesAPendingGrab) {
    SampleGrabberCallback cb(kFmtYuy2, 2, 1);
    // Static so that the captureless lambda can reach it.
    static int handled = 0;
    cb.handOff([](void*, const std::uint8_t*, long length) { handled += static_cast<int>(length); }, nullptr);
    std::uint8_t sample[4] = {1, 2, 3, 4};
    // A null or empty sample is refused with an error code. A valid sample with no grab pending
    // returns 0, but it is neither handed off nor signalled.
    EXPECT_EQ(cb.bufferCB(0, nullptr, 4), static_cast<long>(0x8000FFFFL));
    EXPECT_EQ(cb.bufferCB(0, sample, 0), static_cast<long>(0x8000FFFFL));
    EXPECT_EQ(cb.bufferCB(0, sample, 4), 0);
    EXPECT_EQ(handled, 0);
    EXPECT_FALSE(cb.grabEvent.wait(std::chrono::milliseconds(0)));
    // Once a grab is armed, the next sample is handed off once, pending clears and the event
    // fires; the event resets after one wait.
    cb.pending = true;
    EXPECT_EQ(cb.bufferCB(0, sample, 4), 0);
    EXPECT_EQ(handled, 4);
    EXPECT_FALSE(cb.pending);
    EXPECT_TRUE(cb.grabEvent.wait(std::chrono::milliseconds(0)));
    EXPECT_FALSE(cb.grabEvent.wait(std::chrono::milliseconds(0))) << "auto-reset";
}

TEST(CamgrabDShow, OneShotGrabOverScriptedDevices) {
    struct Case {
        const char* script;
        bool initOk;
        std::int32_t error;
        bool frame;
        std::int32_t outWidth, outFps;
    };
    // No device fails init with error 1, and no formats with error 2. Three formats resolve to
    // YUY2 640x480@30. A format without a rate gives outFps 0 yet still a frame. A busy device
    // inits, but the pull fails with error 4.
    const Case cases[] = {
        {"", false, 1, false, 0, 0},
        {"device = Cam | \\\\?\\usb#vid_1111\n", false, 2, false, 0, 0},  // no formats
        {"device = Cam | p\nformat = MJPG 640x480@30\nformat = YUY2 1280x720@30\nformat = YUY2 640x480@30\n", true, 0,
         true, 640, 30},
        {"device = Cam | p\nformat = YUY2 640x480\n", true, 0, true, 640, 0},  // no frame interval
        {"device = Cam | p\nformat = YUY2 640x480@30\nbusy = 1\n", true, 4, false, 640, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        capturetest::ScriptedDevices devices(c.script);
        PooledPipeline p;
        {
            // The camera lives in an inner scope so that it is destroyed before the final free
            // count.
            PL_DShowCam cam;
            cam.pipeline = &p.pipeline;
            DShowParams params;
            ASSERT_EQ(cam.init(&params), c.initOk);
            EXPECT_EQ(cam.params().outWidth, c.outWidth);
            EXPECT_EQ(cam.params().outFps, c.outFps);
            FrameHandle frame;
            const bool got = cam.pull(frame);
            EXPECT_EQ(got, c.frame);
            EXPECT_EQ(cam.error(), c.error);
            if (got) {
                EXPECT_EQ(frame.header.width, 640);
                // The frame is the raw two-bytes-per-pixel sample and holds one of the pool's 14
                // buffers.
                EXPECT_EQ(frame.header.byteCount, 640u * 480 * 2);
                EXPECT_EQ(p.free(), 13u);
                releaseHandle(frame);
            }
            cam.stop();
        }
        // After stop and destruction every buffer is back, in the failing cases too.
        EXPECT_EQ(p.free(), 14u);
    }
}
