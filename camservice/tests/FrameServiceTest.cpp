// The service body with a recording capture library, a stepped clock and the channel logic.
#include "Fakes.h"

#include "camservice/FrameService.h"

#include <gtest/gtest.h>

#include <vector>

using camservice::FrameService;
using fakes::captureLog;
using fakes::eventually;

namespace {

// Members are built in declaration order. The clock and the calendar exist before the channel,
// whose clock functions read them, and the channel exists before the service that is given it.
struct ServiceRig {
    fakes::SteppedClock clock;
    // Wall-clock seconds handed to the channel as its second clock; a test moves it back by an
    // hour to show that only the monotonic clock decides anything.
    std::atomic<std::int64_t> calendar{1700000000};
    fakes::RecordingConsole console;
    fakes::LocalChannel channel;
    FrameService service;

    // The comma expression empties the process-wide capture log just before the service is built.
    // Calls left over from an earlier rig therefore never show up in this one's counts or
    // snapshots.
    explicit ServiceRig(const char* tag, camservice::CaptureApi capture = fakes::recordingCapture())
        : channel(tag, {[this] { return static_cast<std::uint32_t>(clock.mono.load()); },
                        [this] { return calendar.load(); }}),
          service((captureLog().reset(), channel), capture, clock, console) {
        // Set by hand so the loader's passes run as in a started service; the keep-alive case
        // expects a failing pass to clear it again.
        service.running = true;
    }
    framechannel::FrameChannel& desktop() { return *channel.desktop; }

    // Reads one frame on the desktop side into a buffer for the largest size, 2592 x 1944 at 3
    // bytes (15,116,544 bytes). `size` goes in as the capacity and comes back as the frame's
    // length; returns false when no frame is waiting.
    bool takeFrame(int& w, int& h, std::vector<std::uint8_t>* pixels = nullptr) {
        std::vector<std::uint8_t> buf(2592 * 1944 * 3);
        std::uint64_t size = buf.size(), ts = 0;
        if (!desktop().getImage(buf.data(), &size, &w, &h, &ts)) return false;
        if (pixels) pixels->assign(buf.begin(), buf.begin() + static_cast<long>(size));
        return true;
    }
};

// A 24-bit frame with every channel byte set to `value`; 640 x 480 gives 921,600 bytes.
std::vector<std::uint8_t> uniformFrame(int w, int h, std::uint8_t value) {
    return std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 3, value);
}

TEST(Loader, FollowsTheDesktopProgramsRequestsPassByPass) {
    ServiceRig rig("loader");
    rig.desktop().getProcReady();  // the desktop program polls: keep-alive fresh
    ASSERT_TRUE(rig.service.loaderBegin());
    EXPECT_EQ(rig.desktop().getBlockStartStatus(), 1);
    EXPECT_TRUE(rig.channel.eventExists());

    // Requested rates are held to 1 to 30 before they reach index 13 (CCC_OUT_FPS). For example, 0
    // and -5 become 1, 1000 becomes 30, and 12 passes unchanged.
    struct Case {
        int requested;
        const char* reaches;
    } cases[] = {{1, "config_camera 13 1"},
                 {12, "config_camera 13 12"},
                 {0, "config_camera 13 1"},
                 {-5, "config_camera 13 1"},
                 {1000, "config_camera 13 30"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.requested);
        // Emptied per case so the snapshot holds only this pass's calls, which must be exactly one
        // config_camera.
        captureLog().reset();
        rig.desktop().setFps(c.requested);
        ASSERT_TRUE(rig.service.loaderPass());
        EXPECT_EQ(captureLog().snapshot(), std::vector<std::string>{c.reaches});
        // A flag back at 0 shows the pass consumed the request, and proc-ready at 1 shows the
        // service still answers.
        EXPECT_EQ(rig.desktop().settingFlagFps(), 0);
        EXPECT_EQ(rig.desktop().getProcReady(), 1);
    }

    captureLog().reset();
    // The fake's frame-reader status; the pass must forward it unchanged to the channel's backend
    // status.
    captureLog().status = 7;
    rig.desktop().startCamera();
    ASSERT_TRUE(rig.service.loaderPass());
    EXPECT_EQ(rig.desktop().getBackendStatus(), 7);
    EXPECT_TRUE(rig.service.captureRunning());
    EXPECT_TRUE(rig.console.contains("Camera start_loader.\n"));
    // The callback is registered from the camera thread after the start, so the test polls for it
    // instead of checking at once.
    ASSERT_TRUE(eventually([] { return captureLog().count("register set") == 1; }));
    const auto calls = captureLog().snapshot();
    ASSERT_GE(calls.size(), 10u);
    // The first ten calls are the configuration written before the start, in index order: 5, 6 to
    // 9, then 11 to 15. The output rate here is 5, not the 30 the last case requested.
    const std::vector<std::string> config(calls.begin(), calls.begin() + 10);
    EXPECT_EQ(config, (std::vector<std::string>{"config_camera 5 0", "config_camera 6 1280", "config_camera 7 720",
                                                "config_camera 8 30", "config_camera 9 29", "config_camera 11 640",
                                                "config_camera 12 480", "config_camera 13 5", "config_camera 14 29",
                                                "config_camera 15 1"}));

    rig.desktop().stopCamera();
    ASSERT_TRUE(rig.service.loaderPass());
    EXPECT_FALSE(rig.service.captureRunning());
    EXPECT_TRUE(rig.console.contains("Camera stop_loader.\n"));
    EXPECT_GE(captureLog().count("stop"), 1);

    // Keep-alive: eight seconds are fine, nine are not.
    rig.clock.mono += 8;
    // The stamp was written at mono 1000, so 1008 is eight seconds old and still passes. At 1009
    // the pass fails, clears `running` and prints the exit line.
    EXPECT_TRUE(rig.service.loaderPass());
    rig.clock.mono += 1;
    EXPECT_FALSE(rig.service.loaderPass());
    EXPECT_FALSE(rig.service.running);
    EXPECT_TRUE(rig.console.contains("Camera loop exit TxcamGetKeepaliveTS.\n"));
    // Ending the loader prints its line and sets proc-ready back to 0 for the desktop side.
    rig.service.loaderEnd();
    EXPECT_TRUE(rig.console.contains("End camera loop.\n"));
    EXPECT_EQ(rig.desktop().getProcReady(), 0);
}

// The desktop program starts the service before it writes its first stamp.
TEST(Loader, AServiceStartedBeforeTheFirstStampWaitsTheFullKeepalive) {
    // With no stamp yet (0), the age counts from the service's start. At a clock of 9, taking the
    // zero stamp as a time would already give nine seconds.
    for (const std::int64_t startedAt : {1000, 9}) {  // also at a clock younger than the limit
        SCOPED_TRACE(startedAt);
        ServiceRig rig("nostamp");
        rig.clock.mono = startedAt;
        ASSERT_EQ(rig.desktop().getKeepaliveTs(), 0);
        ASSERT_TRUE(rig.service.loaderBegin());
        EXPECT_TRUE(rig.service.loaderPass());
        rig.clock.mono += 8;
        EXPECT_TRUE(rig.service.loaderPass()) << "eight seconds after its start";
        rig.clock.mono += 1;
        EXPECT_FALSE(rig.service.loaderPass()) << "nobody called for nine";

        // A stamp written later counts from itself.
        ServiceRig late("latestamp");
        late.clock.mono = startedAt;
        ASSERT_TRUE(late.service.loaderBegin());
        late.clock.mono += 5;
        late.desktop().getProcReady();
        late.clock.mono += 8;
        EXPECT_TRUE(late.service.loaderPass());
        late.clock.mono += 1;
        EXPECT_FALSE(late.service.loaderPass());
    }
}

TEST(CameraThread, AStalledSourceIsRestartedAndACalendarStepChangesNothing) {
    ServiceRig rig("stall");
    rig.desktop().getProcReady();
    ASSERT_TRUE(rig.service.loaderBegin());
    rig.desktop().startCamera();
    ASSERT_TRUE(rig.service.loaderPass());
    ASSERT_TRUE(eventually([] { return captureLog().count("register set") == 1; }));

    // A 640 x 480 source is at least 320 x 240, so the callback hands the frame to the channel.
    captureLog().table[CCC_SRC_WIDTH] = 640;
    captureLog().table[CCC_SRC_HEIGHT] = 480;
    auto frame = uniformFrame(640, 480, 128);
    // Calls the registered callback directly, as the library's worker would, with the one frame
    // delivered at mono 1000.
    captureLog().callback.load()(frame.data(), frame.size(), 640, 480, 0);
    int w = 0, h = 0;
    ASSERT_TRUE(rig.takeFrame(w, h));
    EXPECT_EQ(w, 640);

    // The calendar jumps an hour back; the service counts on the monotonic clock only.
    rig.calendar -= 3600;
    // Four seconds pass with no new frame while getProcReady keeps the keep-alive fresh, so only
    // the stall logic is in play. The 20 ms sleep gives the camera thread time to restart wrongly
    // if it would.
    rig.clock.mono += 4;
    rig.desktop().getProcReady();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(captureLog().count("start"), 1) << "four seconds without a frame are no stall";
    EXPECT_TRUE(rig.service.loaderPass());

    // At five seconds without a frame, the camera thread restarts the pipeline: a second "start"
    // follows.
    rig.clock.mono += 1;
    rig.desktop().getProcReady();
    ASSERT_TRUE(eventually([] { return captureLog().count("start") == 2; }));
    auto calls = captureLog().snapshot();
    // The call before the first stop must empty the callback slot, so the frame callback is
    // unregistered before the pipeline is torn down.
    auto firstStop = std::find(calls.begin(), calls.end(), "stop");
    ASSERT_NE(firstStop, calls.end());
    EXPECT_EQ(*(firstStop - 1), "register null") << "unregister, then stop, then start again";
    // After the restart the thread registers the callback again, the second "register set".
    ASSERT_TRUE(eventually([] { return captureLog().count("register set") >= 2; }));
    EXPECT_TRUE(rig.service.loaderPass());

    rig.desktop().stopCamera();
    ASSERT_TRUE(rig.service.loaderPass());
    EXPECT_FALSE(rig.service.captureRunning());
}

TEST(FrameCallback, ReportsExposureAndHandsOverOnlyLargeEnoughSources) {
    struct Case {
        const char* name;
        int width, height;
        std::uint8_t value;
        // Each changed value sits in a block ten pixels wide starting at (w/3, h/3). Value i goes
        // to pixel i / 3, channel i % 3; 240 values are 80 pixels, eight rows of ten.
        int adjust;  // this many channel values of region A one brighter (negative: darker)
        int sourceWidth, sourceHeight;
        const char* line;  // expected console text, "" for none
        bool handed;
    } cases[] = {
        {"mean 29.9", 640, 480, 30, -240, 640, 480, "less exposure image\n", true},
        {"mean 30", 640, 480, 30, 0, 640, 480, "", true},
        {"mean 220", 640, 480, 220, 0, 640, 480, "", true},
        {"mean 220.1", 640, 480, 220, 240, 640, 480, "over exposure image\n", true},
        {"source 320x240", 320, 240, 100, 0, 320, 240, "", true},
        {"source 319x240", 319, 240, 100, 0, 319, 240, "image too small\n", false},
        {"source 320x239", 320, 239, 100, 0, 320, 239, "image too small\n", false},
        {"too small to test exposure", 19, 19, 0, 0, 320, 240, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ServiceRig rig("frames");
        // Starts capture without the loader, so only the callback path runs.
        rig.service.startCapture(&rig.channel);
        ASSERT_TRUE(eventually([] { return captureLog().count("register set") == 1; }));
        captureLog().table[CCC_SRC_WIDTH] = c.sourceWidth;
        captureLog().table[CCC_SRC_HEIGHT] = c.sourceHeight;
        auto frame = uniformFrame(c.width, c.height, c.value);
        for (int i = 0; i < std::abs(c.adjust); ++i) {
            const int pixel = i / 3, x = c.width / 3 + pixel % 10, y = c.height / 3 + pixel / 10;
            frame[(static_cast<std::size_t>(y) * c.width + x) * 3 + i % 3] += c.adjust > 0 ? 1 : -1;
        }
        const std::string before = rig.console.text();
        FrameService::onCameraFrame(frame.data(), frame.size(), c.width, c.height, 0);
        // Keeping only the text added after `before` isolates what this one frame printed.
        const std::string printed = rig.console.text().substr(before.size());
        EXPECT_EQ(printed, c.line);
        int w = 0, h = 0;
        EXPECT_EQ(rig.takeFrame(w, h), c.handed);
        // Two registrations: one at the start and one from inside the callback for the next frame.
        EXPECT_EQ(captureLog().count("register set"), 2) << "registers itself again every time";
        rig.service.stopCapture();
    }
}

// With a library that offers frames before their conversion, the service looks at the frame
// where it lies and has it written into the channel only when the channel has room: a frame
// the full ring would drop is never converted. The checks are those of converted frames.
TEST(FrameCallback, AFrameBeforeItsConversionIsWrittenOnlyWhenTheChannelHasRoom) {
    ServiceRig rig("views", fakes::recordingViewCapture());
    rig.service.startCapture(&rig.channel);
    ASSERT_TRUE(eventually([] { return captureLog().count("register view set") == 1; }));
    EXPECT_EQ(captureLog().count("register set"), 0);
    const int w = 640, h = 480;
    std::vector<std::uint8_t> bgra(static_cast<std::size_t>(w) * h * 4, 30);
    // Alpha at 255 in every fourth byte would lift the mean far above 30 if it were counted.
    for (std::size_t i = 3; i < bgra.size(); i += 4) bgra[i] = 255;  // alpha never counts
    // The same 240 darker values as in the byte-frame case, stepping four bytes per pixel and
    // skipping alpha.
    for (int i = 0; i < 240; ++i) {                                  // region A a little darker: the mean is 29.9
        const int pixel = i / 3, x = w / 3 + pixel % 10, y = h / 3 + pixel / 10;
        --bgra[(static_cast<std::size_t>(y) * w + x) * 4 + i % 3];
    }
    // Code 34 with a 2,560-byte stride; `size` is the 921,600 bytes of the 24-bit frame as
    // delivered.
    const CaptureFrameView view{bgra.data(), 34, w * 4, w, h, static_cast<std::uint64_t>(w) * h * 3, 0, nullptr};
    auto darkLines = [&] {
        const std::string text = rig.console.text(), line = "less exposure image\n";
        int n = 0;
        for (auto at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++n;
        return n;
    };
    for (int i = 0; i < 3; ++i) FrameService::onCameraFrameView(&view);
    EXPECT_EQ(darkLines(), 3);
    EXPECT_EQ(captureLog().count("write_frame"), 2) << "the third found the ring full";
    // Four registrations: one at the start plus one from each of the three calls.
    EXPECT_EQ(captureLog().count("register view set"), 4) << "registers itself again every time";
    int gotW = 0, gotH = 0;
    std::vector<std::uint8_t> got;
    ASSERT_TRUE(rig.takeFrame(gotW, gotH, &got));
    EXPECT_EQ(gotW, w);
    EXPECT_EQ(gotH, h);
    ASSERT_EQ(got.size(), static_cast<std::size_t>(w) * h * 3);
    // The last pixel lies outside region A. After conversion its three bytes are 30, 30, 30, with
    // the alpha dropped.
    EXPECT_EQ(std::vector<std::uint8_t>(got.end() - 3, got.end()), (std::vector<std::uint8_t>{30, 30, 30}));

    // Only the table's width is made too small. The frame is refused before it is written, even
    // though takeFrame has just freed room in the ring.
    captureLog().table[CCC_SRC_WIDTH] = 319;
    FrameService::onCameraFrameView(&view);
    EXPECT_NE(rig.console.text().find("image too small\n"), std::string::npos);
    EXPECT_EQ(captureLog().count("write_frame"), 2);
    rig.service.stopCapture();
}

TEST(FrameCallback, CropsTheCentreOnlyWhenTheLibraryDoesNotKeepTheSize) {
    ServiceRig rig("crop");
    rig.service.startCapture(&rig.channel);
    ASSERT_TRUE(eventually([] { return captureLog().count("register set") == 1; }));
    captureLog().table[CCC_SRC_WIDTH] = 1280;
    captureLog().table[CCC_SRC_HEIGHT] = 720;
    auto frame = uniformFrame(1280, 720, 50);
    // The centre 640 x 480 of 1280 x 720 starts at x = 320, y = 120: byte (120 * 1280 + 320) * 3 =
    // 461,760.
    frame[(120ull * 1280 + 320) * 3] = 9;  // top left corner of the centre 640 x 480

    // With keep-size set, the whole 1280-wide frame reaches the channel uncropped.
    captureLog().table[CCC_KEEP_SIZE] = 1;
    FrameService::onCameraFrame(frame.data(), frame.size(), 1280, 720, 0);
    int w = 0, h = 0;
    std::vector<std::uint8_t> got;
    ASSERT_TRUE(rig.takeFrame(w, h, &got));
    EXPECT_EQ(w, 1280);

    // With keep-size cleared, the frame is cut to its centre. Its first byte is the marked 9.
    captureLog().table[CCC_KEEP_SIZE] = 0;
    FrameService::onCameraFrame(frame.data(), frame.size(), 1280, 720, 0);
    ASSERT_TRUE(rig.takeFrame(w, h, &got));
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480);
    EXPECT_EQ(got[0], 9);
    rig.service.stopCapture();
}

}  // namespace
