// Model start-up: which handles each failing step leaves, the result, and the end of the reaction
// to it.
#include "engine/ModelInitializeThread.h"

#include "InferenceFakes.h"
#include "engine/CameraManager.h"
#include "testing/TimeScale.h"

#include <QCoreApplication>
#include <atomic>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Pose and Head make that factory return null with a non-zero status; PoseThrows and HeadThrows
// make it throw.
enum class Step { None, Pose, Head, EyeMouth, PoseThrows, HeadThrows };

struct Outcome {
    bool ok;
    bool pose, head, eyeMouth;  // handle stored
    std::string calls;
};

// Installs fake model factories on top of a RecordingInference and returns what initModels left
// behind. Each factory appends its name to the trace and returns the same non-null dummy handle on
// success. The fake table is restored when fake goes out of scope at return.
Outcome runWith(Step failing, std::string* posePath = nullptr, std::string* eyePath = nullptr) {
    RecordingInference fake;
    ModelHandles models;
    std::string calls;
    auto* const handle = reinterpret_cast<void*>(0x10);
    InferenceApi& api = inferenceApi();
    api.createUpperBodyPose = [&](const std::string&, const std::string&, std::int32_t* status, const char* path,
                                  const char*, const char* device) {
        calls += "pose ";
        if (posePath) *posePath = path;
        // Every pose model must be asked for on the CPU device.
        EXPECT_STREQ(device, "CPU");
        if (failing == Step::PoseThrows) throw std::logic_error("outputs");
        *status = failing == Step::Pose ? 20000 : 0;
        return failing == Step::Pose ? nullptr : static_cast<UpperBodyPoseHandle>(handle);
    };
    api.createHeadPose = [&](const std::string&, const std::string&, std::int32_t* status, const char*, const char*,
                             const char*) {
        calls += "head ";
        if (failing == Step::HeadThrows) throw std::runtime_error("engine");
        *status = failing == Step::Head ? 20002 : 0;
        return failing == Step::Head ? nullptr : static_cast<HeadPoseHandle>(handle);
    };
    api.createEyeMouth = [&](const std::string&, const std::string&, std::int32_t*, const std::string&,
                             const std::string& path, const char*, const std::string&) {
        calls += "eyemouth ";
        if (eyePath) *eyePath = path;
        // The library never writes the status.
        return static_cast<EyeMouthDetectHandle>(handle);
    };
    // Runs the real start-up sequence against the fakes.
    const bool ok = ModelInitializeThread::initModels(models);
    return {ok, models.upperBodyPose != nullptr, models.headPose != nullptr, models.eyeMouth != nullptr, calls};
}

// The traces show the order pose, head, eyemouth, and that a failed or throwing step stops the
// sequence. Handles from earlier steps stay stored, later ones stay null, and the result is false.
// A throwing factory still yields an Outcome, so initModels does not let the exception escape.
TEST(ModelInit, StatusTable) {
    struct Case {
        Step failing;
        Outcome expected;
    };
    const Case cases[] = {
        {Step::None, {true, true, true, true, "pose head eyemouth "}},
        {Step::Pose, {false, false, false, false, "pose "}},
        {Step::Head, {false, true, false, false, "pose head "}},
        {Step::PoseThrows, {false, false, false, false, "pose "}},
        {Step::HeadThrows, {false, true, false, false, "pose head "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.calls);
        const Outcome got = runWith(c.failing);
        EXPECT_EQ(got.ok, c.expected.ok);
        EXPECT_EQ(got.pose, c.expected.pose);
        EXPECT_EQ(got.head, c.expected.head);
        EXPECT_EQ(got.eyeMouth, c.expected.eyeMouth);
        EXPECT_EQ(got.calls, c.expected.calls);
    }
}

// Both weight paths are the application's folder plus "/model/", ending in model1.bin for the pose
// and model3.bin for the eye/mouth model.
TEST(ModelInit, WeightsComeFromTheModelFolderBesideTheProgram) {
    std::string posePath, eyePath;
    runWith(Step::None, &posePath, &eyePath);
    const std::string folder = QCoreApplication::applicationDirPath().toStdString() + "/model/";
    EXPECT_EQ(posePath, folder + "model1.bin");
    EXPECT_EQ(eyePath, folder + "model3.bin");
}

TEST(ModelInit, ThreadSignalsTheResult) {
    RecordingInference fake;
    ModelHandles models;
    ModelInitializeThread thread(models);
    std::atomic<int> emitted{0};
    std::atomic<bool> result{true};
    // A direct connection runs the slot on the emitting thread, so no event loop is needed to
    // count the signal.
    QObject::connect(
        &thread, &ModelInitializeThread::SigModelInit, &thread,
        [&](bool ok) {
            result = ok;
            ++emitted;
        },
        Qt::DirectConnection);
    // Replaced after fake is built, so only the pose factory fails, with status 20000, and the
    // result must be false.
    inferenceApi().createUpperBodyPose = [](const std::string&, const std::string&, std::int32_t* status, const char*,
                                            const char*, const char*) {
        *status = 20000;
        return UpperBodyPoseHandle{};
    };
    thread.start();
    // The 10 s limit goes through the test time scale, and exactly one emission is expected.
    ASSERT_TRUE(
        thread.waitSeen(static_cast<unsigned long>(senzo::testing::scaled(std::chrono::milliseconds(10000)).count())));
    EXPECT_EQ(emitted.load(), 1);
    EXPECT_FALSE(result.load());
}

// The window's report of a failure (its modal box) returns before the capture thread may run the
// models.
TEST(ModelInit, FailureIsReportedBeforeTheModelsAreReady) {
    // finishModelInit calls the report only when start-up failed, and models must not yet be ready
    // during that call. Afterwards they are marked ready whether start-up succeeded or not.
    for (bool ok : {true, false}) {
        SCOPED_TRACE(ok);
        CameraManager camera;
        int reports = 0;
        finishModelInit(camera, ok, [&] {
            ++reports;
            EXPECT_FALSE(camera.modelsReady());
        });
        EXPECT_TRUE(camera.modelsReady());
        EXPECT_EQ(reports, ok ? 0 : 1);
    }
}

}  // namespace
