// The shared library as the camera frame service uses it, in real time.

#include "CaptureTestSupport.h"
#include "framereader/Framepump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <dlfcn.h>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

using namespace capturetest;
using namespace std::chrono_literals;

namespace {

// No video-input device: the one-shot grab finds nothing, as on a machine without one.
void noVideoInputDevices() {
    const auto path = senzo::testing::makeTempDir("devices") / "devices.txt";
    senzo::testing::writeFile(path, "");
    setenv("SENZO_VIDEO_INPUT_FAKE", path.c_str(), 1);
}

using Clock = std::chrono::steady_clock;

// The frames the demo camera actually produced for the library: the library reaches the frame
// reader through its exported InitScenario, which this program defines first (a program's own
// definitions come first in symbol lookup) and passes on with a recording frame callback.
std::atomic<FrameCallback> gLibraryRaw{nullptr};
std::mutex gProducedMutex;
std::vector<Clock::time_point> gProduced;  // arrival of each frame at the library

void countProduced(void* user, std::uint32_t w, std::uint32_t h, std::int32_t format, std::uint8_t* data,
                   std::uint32_t size) {
    {
        std::lock_guard<std::mutex> lock(gProducedMutex);
        gProduced.push_back(Clock::now());
    }
    if (FrameCallback raw = gLibraryRaw.load()) raw(user, w, h, format, data, size);
}

// The rate selector passes a frame that comes at least 200 ms after the last one it passed, so
// every produced frame lies within 200 ms after a passed one (plus the frame's way from the
// reader to the selector, allowed 50 ms): the number of such windows it takes to cover every
// produced frame is the least number of frames that must have been passed on.
int leastPassed(const std::vector<Clock::time_point>& produced, std::chrono::milliseconds window) {
    int windows = 0;
    std::optional<Clock::time_point> open;
    for (const auto& t : produced)
        if (!open || t >= *open + window) {
            open = t;
            ++windows;
        }
    return windows;
}

}  // namespace

extern "C" void InitScenario(std::int32_t scenario, void* user, FrameCallback raw, FrameCallback converted) {
    static const auto frameReader =
        reinterpret_cast<void (*)(std::int32_t, void*, FrameCallback, FrameCallback)>(dlsym(RTLD_NEXT, "InitScenario"));
    gLibraryRaw = raw;
    frameReader(scenario, user, raw ? countProduced : nullptr, converted);
}

namespace {

// Each case starts with no callback registered and no deliveries, also when the cases run one
// after another in one process.
class CamgrabLibrary : public ::testing::Test {
protected:
    void SetUp() override {
        stop_camera_pipeline();
        register_callback(nullptr);
        Deliveries::get().reset();
    }
};

}  // namespace

TEST_F(CamgrabLibrary, ServiceConfigurationForFiveSeconds) {
    EXPECT_EQ(get_camera_status(), 0);
    noVideoInputDevices();
    DemoCamera camera("width = 1280\nheight = 720\nfps = 30\ndeliver = Bgra8\n");
    configureLikeTheService();
    Deliveries& d = Deliveries::get();
    register_callback(Deliveries::callback);
    ASSERT_TRUE(start_camera_pipeline());  // returns once the frame reader runs
    {
        std::lock_guard<std::mutex> lock(gProducedMutex);
        gProduced.clear();  // frames that came while the start ran are not passed on
    }
    std::this_thread::sleep_for(5s);
    const auto stopping = Clock::now();
    stop_camera_pipeline();
    EXPECT_EQ(get_camera_status(), 5);

    // However slowly a loaded machine lets the demo camera draw, the deliveries keep up with
    // what it drew (up to the last moments, whose frame may still have been on its way).
    std::lock_guard<std::mutex> lock(d.mutex);
    std::lock_guard<std::mutex> producedLock(gProducedMutex);
    const int delivered = static_cast<int>(d.list.size());
    const auto settled = std::partition_point(gProduced.begin(), gProduced.end(),
                                              [&](Clock::time_point t) { return t < stopping - 250ms; });
    const int least = leastPassed({gProduced.begin(), settled}, 250ms);
    EXPECT_GE(least, 1);
    EXPECT_GE(delivered, least) << gProduced.size() << " frames produced";
    EXPECT_LE(delivered, 26) << "one at the start, then at most one per 200 ms";
    for (std::size_t i = 0; i < d.list.size(); ++i) {
        EXPECT_EQ(d.list[i].width, 1280);
        EXPECT_EQ(d.list[i].height, 720);
        EXPECT_EQ(d.list[i].size, 1280u * 720 * 3);
    }
    EXPECT_TRUE(d.lastPixels == expectedBgr(demoscene::Scene{}, 1280, 720)) << "the demo picture, blue-green-red";
}

TEST_F(CamgrabLibrary, FramesKeepTheCamerasSize) {
    noVideoInputDevices();
    DemoCamera camera("width = 800\nheight = 600\n");
    configureLikeTheService();
    Deliveries& d = Deliveries::get();
    ASSERT_TRUE(start_camera_pipeline());
    register_callback(Deliveries::callback);
    ASSERT_TRUE(d.waitFor(2));
    EXPECT_EQ(get_config(CCC_SRC_WIDTH), 800);
    stop_camera_pipeline();
    std::lock_guard<std::mutex> lock(d.mutex);
    EXPECT_EQ(d.list[1].width, 800);
    EXPECT_EQ(d.list[1].size, 800u * 600 * 3);
    EXPECT_TRUE(d.lastPixels == expectedBgr(demoscene::Scene{}, 800, 600));
}

TEST_F(CamgrabLibrary, ExportsOnlyTheEightFunctions) {
    Dl_info info{};
    ASSERT_NE(dladdr(reinterpret_cast<void*>(&get_config), &info), 0);
    void* lib = dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD);
    ASSERT_TRUE(lib);
    for (const char* name : {"config_camera", "config_camera_sz", "get_config", "get_config_sz", "register_callback",
                             "start_camera_pipeline", "stop_camera_pipeline", "get_camera_status"})
        EXPECT_TRUE(dlsym(lib, name)) << name;
    EXPECT_FALSE(dlsym(lib, "_ZN7camgrab7libraryEv"));  // camgrab::library()
    dlclose(lib);
}
