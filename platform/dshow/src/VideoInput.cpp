/*
 * Picks the video input devices for the process and implements a small auto-reset event.
 * videoInputDevices tries three sources in order: a process-wide override set through
 * overrideVideoInputDevices, then a scripted device file named by the kFakeDevicesEnvironmentName
 * variable, then v4l2VideoInputDevices. The script is line-based "key = value" text; each device
 * line opens a new FakeDevice, and later format, busy and video_control lines apply to the newest
 * one. AutoResetEvent pairs a flag with a condition variable, so each successful wait clears one
 * signal.
 */
#include "platform/VideoInput.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace platform::dshow {
namespace {

// Guards overridden; videoInputDevices may be called while an override is set from another thread.
std::mutex overrideMutex;
std::shared_ptr<VideoInputDevices> overridden;

std::string trim(const std::string& s) {
    // Also strips '\r', so a script saved with CRLF line ends parses the same.
    const auto b = s.find_first_not_of(" \t\r");
    const auto e = s.find_last_not_of(" \t\r");
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// Copies each byte into one char16_t with no UTF-8 decoding.
std::u16string widen(const std::string& s) { return std::u16string(s.begin(), s.end()); }

Subtype subtypeFromName(const std::string& name) {
    if (name == "YUY2" || name == "YUYV") return Subtype::YUY2;
    if (name == "RGB24") return Subtype::RGB24;
    if (name == "RGB555") return Subtype::RGB555;
    if (name == "RGB565") return Subtype::RGB565;
    if (name == "MJPG") return Subtype::MJPG;
    return Subtype::Other;
}

int bitsOf(Subtype s) {
    switch (s) {
    case Subtype::RGB24: return 24;
    case Subtype::MJPG: return 24;
    case Subtype::Other: return 12;
    default: return 16;
    }
}

// "YUY2 640x480@30"; a missing rate gives a format without one.
std::optional<MediaType> parseFormat(const std::string& text) {
    std::istringstream in(text);
    std::string subtype, size;
    in >> subtype >> size;
    MediaType t;
    t.subtype = subtypeFromName(subtype);
    t.bitCount = bitsOf(t.subtype);
    int w = 0, h = 0, fps = 0;
    // Fewer than two fields means no usable size. With no rate, fps stays 0, and "640x480" alone
    // still parses.
    const int n = std::sscanf(size.c_str(), "%dx%d@%d", &w, &h, &fps);
    if (n < 2 || w <= 0 || h <= 0) return std::nullopt;
    t.width = w;
    t.height = h;
    // Ten million units per second divided by the rate, truncated: 30 fps gives 333,333; a missing
    // or zero rate gives 0.
    t.avgTimePerFrame = fps > 0 ? 10'000'000 / fps : 0;
    return t;
}

}  // namespace

std::shared_ptr<FakeVideoInputDevices> parseFakeDevices(const std::string& text) {
    std::vector<FakeDevice> devices;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        line = trim(line);
        const auto eq = line.find('=');
        // Blank lines, '#' comments and lines without '=' are skipped; the line is trimmed first,
        // so an indented '#' still counts.
        if (line.empty() || line[0] == '#' || eq == std::string::npos) continue;
        const std::string key = trim(line.substr(0, eq)), value = trim(line.substr(eq + 1));
        if (key == "device") {
            FakeDevice d;
            // "name | path": without '|', the whole value is the name and devicePath stays unset.
            const auto bar = value.find('|');
            d.entry.friendlyName = widen(trim(value.substr(0, bar)));
            if (bar != std::string::npos) d.entry.devicePath = widen(trim(value.substr(bar + 1)));
            devices.push_back(std::move(d));
        } else if (devices.empty()) {
            continue;
        } else if (key == "format") {
            // Formats that fail parseFormat, such as "H264 bad", are skipped without error.
            if (auto f = parseFormat(value)) devices.back().formats.push_back(*f);
        } else if (key == "busy") {
            // Only the exact value "1" marks the device busy, while any video_control value but
            // "0" turns video control on.
            devices.back().busy = value == "1";
        } else if (key == "video_control") {
            devices.back().videoControl = value != "0";
        }
    }
    return std::make_shared<FakeVideoInputDevices>(std::move(devices));
}

void overrideVideoInputDevices(std::shared_ptr<VideoInputDevices> devices) {
    std::lock_guard<std::mutex> lock(overrideMutex);
    overridden = std::move(devices);
}

std::shared_ptr<VideoInputDevices> videoInputDevices() {
    {
        std::lock_guard<std::mutex> lock(overrideMutex);
        // An override wins over the environment; the lock is dropped before the file is read, so
        // slow I/O does not block overrideVideoInputDevices.
        if (overridden) return overridden;
    }
    // An unset or empty variable falls through to V4L2. The file is read again on each call, so
    // edits take effect at the next call.
    if (const char* path = std::getenv(kFakeDevicesEnvironmentName); path && *path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return parseFakeDevices(text.str());
    }
    return v4l2VideoInputDevices();
}

void AutoResetEvent::set() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The flag is set under the lock, so a waiter between checking its predicate and sleeping
        // cannot miss it; notify comes after unlock.
        signalled_ = true;
    }
    cv_.notify_one();
}

bool AutoResetEvent::wait(std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> lock(mutex_);
    // The predicate covers a set made before the wait and spurious wakeups. A zero timeout only
    // tests the flag.
    if (!cv_.wait_for(lock, timeout, [&] { return signalled_; })) return false;
    // Clearing the flag makes one wait consume one signal. Two sets before a wait collapse into
    // one.
    signalled_ = false;
    return true;
}

}  // namespace platform::dshow
