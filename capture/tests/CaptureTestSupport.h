#pragma once
// Scripts the demo camera, applies the service's configuration and records deliveries.

#include "capture/Camgrab.h"
#include "platform/democamera/DemoScene.h"
#include "testing/TestPaths.h"
#include "testing/TimeScale.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

namespace capturetest {

// Forces the demo back end on a scene file of the test's own; writes replace it atomically.
struct DemoCamera {
    std::string path = (senzo::testing::makeTempDir("scene") / "scene.txt").string();
    explicit DemoCamera(const std::string& scene) {
        setenv("SENZO_CAMERA_BACKEND", "demo", 1);
        setenv(demoscene::kSceneEnvironmentName, path.c_str(), 1);
        write(scene);
    }
    void write(const std::string& scene) const {
        const std::string tmp = path + ".new";
        senzo::testing::writeFile(tmp, scene);
        std::rename(tmp.c_str(), path.c_str());
    }
};

// The configuration the camera frame service writes before each start.
inline void configureLikeTheService() {
    const int values[][2] = {{CCC_DEVICE, 0},      {CCC_SRC_WIDTH, 1280}, {CCC_SRC_HEIGHT, 720}, {CCC_SRC_FPS, 30},
                             {CCC_SRC_FORMAT, 29}, {CCC_OUT_WIDTH, 640},  {CCC_OUT_HEIGHT, 480}, {CCC_OUT_FPS, 5},
                             {CCC_OUT_FORMAT, 29}, {CCC_KEEP_SIZE, 1}};
    for (const auto& v : values) config_camera(v[0], v[1]);
}

struct Delivery {
    std::int32_t width, height;
    std::uint64_t size;
    std::int64_t timestamp;
};

// Records every delivery; registers the callback again unless told not to.
struct Deliveries {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Delivery> list;
    std::vector<std::uint8_t> lastPixels;
    bool reRegister = true;

    static Deliveries& get() {
        static Deliveries d;
        return d;
    }
    void reset() {
        std::lock_guard<std::mutex> lock(mutex);
        list.clear();
        lastPixels.clear();
        reRegister = true;
    }
    static void callback(const std::uint8_t* data, std::uint64_t size, std::int32_t w, std::int32_t h,
                         std::int64_t ts) {
        Deliveries& d = get();
        bool again;
        {
            std::lock_guard<std::mutex> lock(d.mutex);
            d.list.push_back({w, h, size, ts});
            d.lastPixels.assign(data, data + size);
            again = d.reRegister;
        }
        d.changed.notify_all();
        if (again) register_callback(callback);
    }
    // The timeout is what an idle machine needs; it stretches by the suite's time scale.
    bool waitFor(std::size_t count, std::chrono::milliseconds timeout = std::chrono::milliseconds(10000)) {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, senzo::testing::scaled(timeout), [&] { return list.size() >= count; });
    }
    std::size_t count() {
        std::lock_guard<std::mutex> lock(mutex);
        return list.size();
    }
};

// The demo camera's picture as the library delivers it: blue, green, red.
inline std::vector<std::uint8_t> expectedBgr(const demoscene::Scene& scene, int w, int h) {
    const auto bgra = demoscene::render(scene, w, h);
    std::vector<std::uint8_t> bgr;
    bgr.reserve(static_cast<std::size_t>(w) * h * 3);
    for (std::size_t i = 0; i + 3 < bgra.size(); i += 4) bgr.insert(bgr.end(), {bgra[i], bgra[i + 1], bgra[i + 2]});
    return bgr;
}

}  // namespace capturetest
