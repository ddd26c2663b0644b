// The real shared library in real time: load, the demo camera's frames, the five-second wait.

#include "Recorder.h"

#include <dlfcn.h>

using namespace fptest;
using namespace std::chrono_literals;

namespace {
// The tenth raw frame is the one saved for review. It is late enough that the demo camera is past
// its first frames, which is the reason for not taking the first.
constexpr std::size_t kReviewFrame = 10;
// Written by the raw hook on the library's delivery thread, then read on the test thread once
// FinitScenario has returned.
std::vector<std::uint8_t> reviewPixels;
}  // namespace

TEST(FramepumpLibrary, DeliversDemoFramesInRealTime) {
    EXPECT_EQ(GetMCStatus(), 0);
    DemoCamera camera;
    camera.write("face_x = 0.45\ntilt = 8\nmouth = open\n");
    Recorder& rec = Recorder::get();
    rec.onRaw = [](const FrameCall& c, const std::uint8_t* data) {
        // rawCallback runs the hook before it appends the call, so raw.size() is 9 while the tenth
        // frame is being delivered.
        if (Recorder::get().raw.size() + 1 == kReviewFrame) reviewPixels.assign(data, data + c.size);
    };
    int user = 7;
    InitScenario(2, &user, rawCallback, nullptr);
    // Waiting for 11 records, not 10, guarantees the tenth frame's hook has finished copying.
    ASSERT_TRUE(rec.waitFor([](Recorder& r) { return r.raw.size() >= kReviewFrame + 1; }));
    EXPECT_EQ(GetMCStatus(), 1);
    FinitScenario();
    EXPECT_EQ(GetMCStatus(), 5);
    // The Recorder is a process-wide singleton, so the hook is cleared to keep it from firing in
    // later tests.
    rec.onRaw = nullptr;

    // 640 × 480 pixels × 4 bytes = 1,228,800 bytes.
    ASSERT_EQ(reviewPixels.size(), 640u * 480 * 4);
    const auto path = senzo::testing::reviewDir() / "framepump-demo-frame.png";
    ASSERT_TRUE(demoscene::writePng(path.string(), 640, 480, reviewPixels.data(), 640 * 4));
    // The delivered frame is the demo scene as drawn.
    demoscene::Scene scene;
    scene.figure.centreX = 0.45f;
    scene.figure.tiltDeg = 8.f;
    scene.figure.mouthOpen = true;
    EXPECT_EQ(reviewPixels, demoscene::render(scene, 640, 480));
}

TEST(FramepumpLibrary, WaitsFiveSecondsForACameraThatNeverComes) {
    DemoCamera camera;
    camera.write("groups = 0\n");
    const auto start = std::chrono::steady_clock::now();
    InitScenario(2, nullptr, rawCallback, nullptr);
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(GetMCStatus(), 3);
    // The 100 ms below five seconds allows for clock granularity; the upper bound stretches with
    // the suite's time scale.
    EXPECT_GE(waited, 4900ms);
    EXPECT_LT(waited, 5s + senzo::testing::scaled(3s));
    FinitScenario();
}

TEST(FramepumpLibrary, ExportsOnlyTheSevenFunctions) {
    Dl_info info{};
    ASSERT_NE(dladdr(reinterpret_cast<void*>(&GetMCStatus), &info), 0);
    // RTLD_NOLOAD only returns a handle to the copy already mapped, found through dladdr on a
    // known export. The dlclose below drops that extra reference.
    void* lib = dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD);
    ASSERT_TRUE(lib);
    for (const char* name :
         {"InitScenario", "FinitScenario", "GetMCStatus", "SetLoggerCallback", "SetSelectFrameSourceGroupModel",
          "SetSelectFrameSourceInfoModel", "SetSelectFrameFormatModel"})
        EXPECT_TRUE(dlsym(lib, name)) << name;
    EXPECT_FALSE(dlsym(lib, "_ZN11SDKTemplate5slotsEv"));  // SDKTemplate::slots()
    // A second internal C++ symbol that must not be resolvable from outside the library.
    EXPECT_FALSE(dlsym(lib, "_ZN2mc12postToWorkerESt8functionIFvvEE"));
    dlclose(lib);
}
