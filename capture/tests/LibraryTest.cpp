// The shared library as the camera frame service uses it, in real time.

#include "CaptureTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <dlfcn.h>
#include <thread>

using namespace capturetest;
using namespace std::chrono_literals;

namespace {

// No video-input device: the one-shot grab finds nothing, as on a machine without one.
void noVideoInputDevices() {
    const auto path = senzo::testing::makeTempDir("devices") / "devices.txt";
    senzo::testing::writeFile(path, "");
    setenv("SENZO_VIDEO_INPUT_FAKE", path.c_str(), 1);
}

// The demo camera itself slows down on a machine with far more runnable threads than cores;
// the lowest count is only a fair demand when the machine is not oversubscribed.
bool machineOversubscribed() {
    double load = 0;
    if (FILE* f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf", &load) != 1)
            load = 0;
        std::fclose(f);
    }
    return load > 2.0 * std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace

TEST(CamgrabLibrary, ServiceConfigurationForFiveSeconds) {
    EXPECT_EQ(get_camera_status(), 0);
    noVideoInputDevices();
    DemoCamera camera("width = 1280\nheight = 720\nfps = 30\ndeliver = Bgra8\n");
    configureLikeTheService();
    Deliveries& d = Deliveries::get();
    register_callback(Deliveries::callback);
    ASSERT_TRUE(start_camera_pipeline());  // returns once the frame reader runs
    std::this_thread::sleep_for(5s);
    stop_camera_pipeline();
    EXPECT_EQ(get_camera_status(), 5);

    std::lock_guard<std::mutex> lock(d.mutex);
    if (machineOversubscribed())
        std::printf("machine oversubscribed: %zu callbacks, lowest count not checked\n", d.list.size());
    else
        EXPECT_GE(d.list.size(), 20u);
    EXPECT_LE(d.list.size(), 26u) << "one at the start, then at most one per 200 ms";
    for (std::size_t i = 0; i < d.list.size(); ++i) {
        EXPECT_EQ(d.list[i].width, 1280);
        EXPECT_EQ(d.list[i].height, 720);
        EXPECT_EQ(d.list[i].size, 1280u * 720 * 3);
    }
    EXPECT_TRUE(d.lastPixels == expectedBgr(demoscene::Scene{}, 1280, 720)) << "the demo picture, blue-green-red";
}

TEST(CamgrabLibrary, FramesKeepTheCamerasSize) {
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

TEST(CamgrabLibrary, ExportsOnlyTheEightFunctions) {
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
