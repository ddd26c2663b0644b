// The capture thread's state machine, driven on the test thread with a stepped clock, a scripted
// in-process frame channel and a counting service.
#include "engine/ImageCapturer.h"

#include "CaptureFakes.h"
#include "core/ProcessValues.h"
#include "engine/FrameResult.h"
#include "platform/LogText.h"
#include "testing/ForgingName.h"
#include "testing/TestPaths.h"

#include <gtest/gtest.h>

namespace {

class Capture : public ::testing::Test {
protected:
    CaptureState state;
    SteppedClock clock;
    FakeChannel channel{clock};
    std::shared_ptr<CountingService> service = std::make_shared<CountingService>(channel);
    SignalLog log;

    void SetUp() override {
        resetProcessValuesForTesting();
        // A fresh manager's flags; no models ready: detection yields empty records.
        for (std::atomic<bool>* flag :
             {&state.stopRequested, &state.cameraRunning, &state.cameraFailed, &state.guideRate})
            *flag = false;
        clock.stops = &state;
    }
    void TearDown() override { drain(); }
    static int drain() {
        int n = 0;
        FrameResult r;
        while (tryPopFrameResult(r)) ++n;
        return n;
    }
    void runUntil(qint64 stopAtMs) {
        CaptureEnvironment env;
        env.channel = &channel;
        env.service = service;
        env.clock = &clock;
        env.shutterReferencePath = (senzo::testing::distDir() / "shelterOff.png").string();
        ImageCapturer capturer(state, nullptr, env);
        log.attach(capturer, clock);
        clock.stopAtMs = stopAtMs;
        capturer.run();
    }
    static std::optional<ScriptedFrame> grey(qint64) { return ScriptedFrame{640, 480, cv::Scalar::all(128)}; }
};

TEST_F(Capture, NoCameraRestartsAfterFiveSecondsReportsOnTheSecondThenEveryStall) {
    channel.backend = 3;
    runUntil(60000);
    // Camera starts 0, 8000, 16000, 27000, 38000...: back-end restarts a little over 5 s after
    // the start, then only the 8 s stall limit (plus the two 1 s stop waits).
    ASSERT_GE(channel.cameraStops.size(), 4u);
    EXPECT_EQ(channel.cameraStops[0] - channel.cameraStarts[0], 6000);
    EXPECT_EQ(channel.cameraStops[1] - channel.cameraStarts[1], 6000);
    EXPECT_EQ(channel.cameraStops[2] - channel.cameraStarts[2], 9000);
    EXPECT_EQ(channel.cameraStops[3] - channel.cameraStarts[3], 9000);
    EXPECT_EQ(service->launches[1] - channel.cameraStops[0], 2000);
    EXPECT_EQ(log.times("failed"), std::vector<qint64>{14000});
    EXPECT_TRUE(state.cameraFailed.load());
    EXPECT_FALSE(state.cameraRunning.load());
    EXPECT_EQ(log.count("opened"), 0);
    // A read without a frame: sigNoCamera after each 200 ms pause.
    const auto none = log.times("nocamera");
    ASSERT_GE(none.size(), 3u);
    EXPECT_EQ(none[0], 200);
    EXPECT_EQ(none[1], 400);
    EXPECT_TRUE(channel.rates.empty());
    EXPECT_EQ(service->stops, static_cast<int>(channel.cameraStops.size()) + 1);
}

TEST_F(Capture, RequestsOneFramePerSecondOrFiveWhileAGuideRuns) {
    struct Case {
        bool fast;
        int rate;
        qint64 pause;
    };
    for (const Case& c : {Case{false, 1, 1000}, Case{true, 5, 200}}) {
        SCOPED_TRACE(c.rate);
        SetUp();
        channel.rates.clear();
        clock.sleeps.clear();
        log.events.clear();
        clock.ms = 0;
        state.guideRate = c.fast;
        channel.frames = grey;
        runUntil(5 * c.pause);
        EXPECT_EQ(channel.rates, std::vector<int>(5, c.rate));
        EXPECT_EQ(std::vector<qint64>(clock.sleeps.begin(), clock.sleeps.begin() + 5), std::vector<qint64>(5, c.pause));
        EXPECT_EQ(log.count("opened"), 1);
        EXPECT_EQ(log.count("captured"), 5);
        EXPECT_EQ(drain(), 5);
        EXPECT_TRUE(state.cameraRunning.load());
    }
}

TEST_F(Capture, SessionEndStopsTheServiceOnceAndEndsTheLoop) {
    channel.frames = grey;
    clock.onSleep = [this] {
        if (clock.ms >= 3000) channel.blockStart = 2;
    };
    runUntil(-1);
    EXPECT_EQ(log.count("shutdown"), 1);
    EXPECT_TRUE(state.stopRequested.load());
    EXPECT_EQ(service->launches.size(), 1u);
    EXPECT_EQ(channel.cameraStops, std::vector<qint64>{3000});
    EXPECT_GE(service->stops, 1);
}

TEST_F(Capture, SessionEndBeforeLaunchStartsNothing) {
    channel.blockStart = 2;
    runUntil(-1);
    EXPECT_EQ(log.count("shutdown"), 1);
    EXPECT_TRUE(service->launches.empty());
}

TEST_F(Capture, CloseDuringTheReadinessWaitReturnsWithinOneReadinessSleep) {
    channel.readyDelayMs = -1;
    runUntil(1200);
    EXPECT_LE(clock.ms, 1200 + 500);
    EXPECT_TRUE(channel.cameraStarts.empty());
    EXPECT_EQ(service->stops, 2);  // by the loop, then by the destructor
    EXPECT_EQ(service->launches.size(), 1u);
}

TEST_F(Capture, ReadinessIsBoundedAndCountsLikeABackEndFailure) {
    channel.readyDelayMs = -1;
    runUntil(50000);
    EXPECT_EQ(service->launches, (std::vector<qint64>{0, 12000, 24000, 36000, 48000}));
    EXPECT_EQ(log.times("failed"), std::vector<qint64>{22000});
    EXPECT_TRUE(channel.cameraStarts.empty());
}

// Until the failure is reported a service that ended is restarted at once (two 1 s stop
// waits); after the report only at the stall pace: more than 8 s after its start.
TEST_F(Capture, ServiceThatEndsAtOnceIsRestartedAtTheStallPaceAfterTheReport) {
    channel.readyDelayMs = -1;
    service->startWorks = false;
    runUntil(30000);
    EXPECT_EQ(service->launches, (std::vector<qint64>{0, 2000, 4000, 15000, 26000}));
    EXPECT_EQ(log.times("failed"), std::vector<qint64>{2000});
}

// A service that dies in the loader at every start says why on standard error once, as one line
// whatever its words hold: all of them, the loader's line end dropped.
TEST_F(Capture, AServiceThatEndsBeforeItIsReadySaysWhyOnceAsOneCleanLine) {
    channel.readyDelayMs = -1;
    service->startWorks = false;
    const std::string reason = "/opt/" + senzo::testing::kForgingName + "/Camsvc: error while loading shared libraries";
    service->reason = reason + "\n";
    ::testing::internal::CaptureStderr();
    runUntil(30000);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(service->launches.size(), 5u);
    EXPECT_EQ(said, "capture: the camera service ended before it was ready: " + platform::shownText(reason) + "\n");
    EXPECT_FALSE(senzo::testing::showsForgery(said));
}

TEST_F(Capture, RefusedSignatureEndsSilently) {
    service->signatureValid = false;
    runUntil(-1);
    EXPECT_TRUE(log.events.empty());
    EXPECT_TRUE(channel.cameraStarts.empty());
}

TEST_F(Capture, WhichFramesKeepTheServiceAlive) {
    struct Case {
        const char* name;
        ScriptedFrame frame;
        int results;  // records pushed in the first 8 s
        bool restarted;
    };
    const Case cases[] = {
        {"accepted", {640, 480, cv::Scalar::all(128)}, 8, false},
        {"dark", {640, 480, cv::Scalar::all(0)}, 8, false},
        {"portrait", {480, 640, cv::Scalar::all(128)}, 0, true},
        {"size does not match the dimensions", {640, 480, cv::Scalar::all(128), -3}, 0, true},
        {"corrupted", {640, 480, cv::Scalar(0, 255, 0)}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        log.events.clear();
        channel.cameraStops.clear();
        clock.ms = 0;
        channel.frames = [&c](qint64) { return std::optional<ScriptedFrame>(c.frame); };
        runUntil(12000);
        EXPECT_EQ(log.count("opened"), c.restarted ? 2 : 1);
        const auto captured = log.times("captured");
        EXPECT_EQ(std::count_if(captured.begin(), captured.end(), [](qint64 t) { return t < 8000; }), c.results);
        EXPECT_EQ(channel.cameraStops.size(), c.restarted ? 2u : 1u);
        if (c.restarted) {
            EXPECT_EQ(channel.cameraStops[0], 9000);
        }
        FrameResult r;
        if (c.results && tryPopFrameResult(r)) {
            EXPECT_EQ(r.imageStatus, c.frame.colour[1] == 0 ? -1 : 0);
        }
        drain();
    }
}

}  // namespace

namespace {

// Without the signature stand-ins beside this test program nothing can pass the check: the
// service is not started, and a missing program is refused the same way.
TEST(SignedFrameService, NothingStartsWithoutAValidSignature) {
    const auto folder = senzo::testing::makeTempDir();
    const std::string program = (folder / "Camsvc").string();
    senzo::testing::writeFile(program, "#!/bin/sh\nsleep 30\n");
    for (const std::string& path : {program, (folder / "missing").string()}) {
        SignedFrameService service(path);
        EXPECT_FALSE(service.launch()) << path;
        EXPECT_FALSE(service.alive());
        service.stop();
    }
}

}  // namespace
