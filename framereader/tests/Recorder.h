#pragma once
// Records what the frame reader hands to its callbacks; scripts the demo camera.

#include "framereader/Framepump.h"
#include "platform/democamera/DemoScene.h"
#include "testing/TestPaths.h"
#include "testing/TimeScale.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace fptest {

struct FrameCall {
    void* user;
    std::uint32_t width, height;
    std::int32_t format;
    bool hasData;
    std::uint32_t size;
    std::int32_t statusAtCall;
};

struct Recorder {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<FrameCall> raw, converted;
    std::vector<std::string> lines;
    std::function<void(const FrameCall&, const std::uint8_t*)> onRaw;  // runs inside the callback

    static Recorder& get() {
        static Recorder r;
        return r;
    }
    // Forgets every call; for a test that follows others in the same process.
    void reset() {
        std::lock_guard<std::mutex> lock(mutex);
        raw.clear();
        converted.clear();
        lines.clear();
        onRaw = nullptr;
    }

    // The timeout is what an idle machine needs; it stretches by the suite's time scale.
    template <typename Pred>
    bool waitFor(Pred pred, std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, senzo::testing::scaled(timeout), [&] { return pred(*this); });
    }
    std::size_t rawCount() {
        std::lock_guard<std::mutex> lock(mutex);
        return raw.size();
    }
    std::vector<std::string> logLines() {
        std::lock_guard<std::mutex> lock(mutex);
        return lines;
    }
    // Messages without the "[n] time : " prefix.
    std::vector<std::string> messages() {
        std::vector<std::string> out;
        for (const auto& l : logLines()) {
            const auto p = l.find(" : ");
            out.push_back(p == std::string::npos ? l : l.substr(p + 3));
        }
        return out;
    }
};

inline void rawCallback(void* user, std::uint32_t w, std::uint32_t h, std::int32_t f, std::uint8_t* data,
                        std::uint32_t size) {
    Recorder& r = Recorder::get();
    const FrameCall call{user, w, h, f, data != nullptr, size, GetMCStatus()};
    std::function<void(const FrameCall&, const std::uint8_t*)> hook;
    {
        std::lock_guard<std::mutex> lock(r.mutex);
        hook = r.onRaw;
    }
    if (hook) hook(call, data);
    {
        std::lock_guard<std::mutex> lock(r.mutex);
        r.raw.push_back(call);
    }
    r.changed.notify_all();
}

inline void convertedCallback(void* user, std::uint32_t w, std::uint32_t h, std::int32_t f, std::uint8_t* data,
                              std::uint32_t size) {
    Recorder& r = Recorder::get();
    {
        std::lock_guard<std::mutex> lock(r.mutex);
        r.converted.push_back({user, w, h, f, data != nullptr, size, GetMCStatus()});
    }
    r.changed.notify_all();
}

inline void loggerCallback(char16_t* line) {
    std::string text;
    for (const char16_t* p = line; *p; ++p) text += static_cast<char>(*p < 128 ? *p : '?');
    Recorder& r = Recorder::get();
    {
        std::lock_guard<std::mutex> lock(r.mutex);
        r.lines.push_back(text);
    }
    r.changed.notify_all();
}

inline std::string text(const char16_t* s) {
    std::string out;
    for (; *s; ++s) out += static_cast<char>(*s < 128 ? *s : '?');
    return out;
}

// Points the demo camera at a scene file in the test's own folder and forces the demo back end.
struct DemoCamera {
    std::string path = (senzo::testing::makeTempDir("scene") / "scene.txt").string();
    DemoCamera() {
        setenv("SENZO_CAMERA_BACKEND", "demo", 1);
        setenv(demoscene::kSceneEnvironmentName, path.c_str(), 1);
        write("");
    }
    void write(const std::string& scene) const {
        const std::string tmp = path + ".new";  // atomic replace: a reader never sees half a file
        senzo::testing::writeFile(tmp, scene);
        std::rename(tmp.c_str(), path.c_str());
    }
};

}  // namespace fptest
