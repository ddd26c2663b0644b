// The demo camera: source groups, formats and frames from the scene description named by
// SENZO_DEMO_SCENE, re-read while running so that other processes can script it.

#include "platform/mediacapture/CaptureBackend.h"

#include "framereader/DemoScene.h"

#include <libyuv.h>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <sys/stat.h>

namespace mc {
namespace {

using Clock = std::chrono::steady_clock;

struct SceneSnapshot {
    demoscene::SceneDescription description;
    std::chrono::system_clock::time_point written;  // when the file was last written
};

// Reads the scene file named by the environment; without one the demo camera is off (no groups).
std::optional<SceneSnapshot> readScene() {
    const char* path = std::getenv(demoscene::kSceneEnvironmentName);
    if (!path || !*path)
        return std::nullopt;
    SceneSnapshot snap;
    struct stat st {};
    if (::stat(path, &st) == 0) {
        snap.written = std::chrono::system_clock::time_point(
            std::chrono::duration_cast<std::chrono::system_clock::duration>(
                std::chrono::seconds(st.st_mtim.tv_sec) + std::chrono::nanoseconds(st.st_mtim.tv_nsec)));
    } else {
        snap.written = std::chrono::system_clock::now();
    }
    auto parsed = demoscene::readSceneFile(path);
    snap.description = parsed ? std::move(*parsed) : demoscene::parseScene("");
    // A relative video path is taken from the scene file's folder, never the working directory.
    std::string& video = snap.description.camera.video;
    if (!video.empty() && video.front() != '/') {
        const std::string p(path);
        const auto slash = p.rfind('/');
        video = (slash == std::string::npos ? std::string(".") : p.substr(0, slash)) + "/" + video;
    }
    return snap;
}

struct KindSpec {
    MediaFrameSourceKind kind;
    std::string subtype;  // empty: the scene's own subtypes
};

// "kind" or "kind:subtype" (the subtype replaces the kind's own one, e.g. infrared:YUY2).
KindSpec kindOf(const std::string& item) {
    const auto colon = item.find(':');
    if (colon != std::string::npos) {
        KindSpec k = kindOf(item.substr(0, colon));
        k.subtype = item.substr(colon + 1);
        for (char& ch : k.subtype)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        return k;
    }
    const std::string& word = item;
    if (word == "infrared" || word == "infrared8" || word == "ir")
        return {MediaFrameSourceKind::Infrared, MediaEncodingSubtypes::L8};
    if (word == "infrared16" || word == "ir16")
        return {MediaFrameSourceKind::Infrared, MediaEncodingSubtypes::L16};
    if (word == "depth")
        return {MediaFrameSourceKind::Depth, MediaEncodingSubtypes::D16};
    if (word == "custom")
        return {MediaFrameSourceKind::Custom, ""};
    return {MediaFrameSourceKind::Color, ""};
}

GroupDescription describe(const demoscene::GroupSpec& g, const demoscene::CameraSpec& cam) {
    GroupDescription d;
    d.id = g.id;
    d.displayName = g.name;
    for (std::size_t i = 0; i < g.sources.size(); ++i) {
        const KindSpec k = kindOf(g.sources[i]);
        SourceDescription s;
        s.id = "Source#" + std::to_string(i) + "@" + g.id;
        s.kind = k.kind;
        for (const auto& f : cam.formats) {
            auto format = std::make_shared<MediaFrameFormat>();
            format->subtype = k.subtype.empty() ? f.subtype : k.subtype;
            format->videoFormat = VideoFormat{static_cast<std::uint32_t>(f.width), static_cast<std::uint32_t>(f.height)};
            format->frameRate = MediaRatio{static_cast<std::uint32_t>(f.fps), 1};
            s.formats.push_back(std::move(format));
        }
        d.sources.push_back(std::move(s));
    }
    return d;
}

std::shared_ptr<SoftwareBitmap> colourBitmap(const std::string& deliver, const std::vector<std::uint8_t>& bgra,
                                             int w, int h, int padding) {
    const int tight = w * 4;
    if (equalsIgnoreCase(deliver, "Rgba8")) {
        auto bmp = std::make_shared<SoftwareBitmap>(BitmapPixelFormat::Rgba8, w, h, BitmapAlphaMode::Premultiplied,
                                                    tight + padding);
        libyuv::ARGBToABGR(bgra.data(), tight, bmp->bytes(), bmp->stride(), w, h);
        return bmp;
    }
    if (equalsIgnoreCase(deliver, "NV12") && w % 2 == 0 && h % 2 == 0) {
        auto bmp = std::make_shared<SoftwareBitmap>(BitmapPixelFormat::Nv12, w, h, BitmapAlphaMode::Ignore, w + padding);
        libyuv::ARGBToNV12(bgra.data(), tight, bmp->bytes(), bmp->stride(),
                           bmp->bytes() + static_cast<std::size_t>(bmp->stride()) * h, bmp->stride(), w, h);
        return bmp;
    }
    if (equalsIgnoreCase(deliver, "Gray8")) {
        auto bmp = std::make_shared<SoftwareBitmap>(BitmapPixelFormat::Gray8, w, h, BitmapAlphaMode::Ignore, w + padding);
        libyuv::ARGBToJ400(bgra.data(), tight, bmp->bytes(), bmp->stride(), w, h);
        return bmp;
    }
    auto bmp = std::make_shared<SoftwareBitmap>(BitmapPixelFormat::Bgra8, w, h, BitmapAlphaMode::Premultiplied,
                                                tight + padding);
    for (int y = 0; y < h; ++y)
        std::copy_n(bgra.data() + static_cast<std::size_t>(y) * tight, tight,
                    bmp->bytes() + static_cast<std::size_t>(y) * bmp->stride());
    return bmp;
}

// Plays a Motion-JPEG AVI file in a loop, scaled to the frame size; empty when it cannot be
// read. Decoding goes through libyuv (libjpeg), so the demo camera needs no media framework.
class VideoPlayer {
public:
    std::vector<std::uint8_t> next(const std::string& path, int w, int h) {
        if (path != path_) {
            path_ = path;
            load();
        }
        for (std::size_t tries = 0; tries < frames_.size(); ++tries) {
            const auto [offset, size] = frames_[next_];
            next_ = (next_ + 1) % frames_.size();
            auto out = decode(data_.data() + offset, size, w, h);
            if (!out.empty())
                return out;
        }
        return {};
    }

private:
    static std::uint32_t le32(const std::uint8_t* p) {
        return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
    }

    void load() {
        data_.clear();
        frames_.clear();
        next_ = 0;
        std::FILE* f = std::fopen(path_.c_str(), "rb");
        if (!f)
            return;
        std::uint8_t chunk[65536];
        for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;)
            data_.insert(data_.end(), chunk, chunk + n);
        std::fclose(f);
        if (data_.size() < 12 || std::memcmp(data_.data(), "RIFF", 4) != 0 || std::memcmp(data_.data() + 8, "AVI ", 4) != 0)
            return;
        walk(12, data_.size());
    }

    // Collects the video chunks ("##dc" / "##db") of every list, in file order.
    void walk(std::size_t pos, std::size_t end) {
        while (pos + 8 <= end) {
            const std::uint8_t* id = data_.data() + pos;
            const std::size_t size = le32(id + 4);
            const std::size_t body = pos + 8;
            if (size > end - body)
                return;  // truncated file: keep what was found
            if (std::memcmp(id, "LIST", 4) == 0 && size >= 4)
                walk(body + 4, body + size);
            else if (id[2] == 'd' && (id[3] == 'c' || id[3] == 'b') && size > 0)
                frames_.emplace_back(body, size);
            pos = body + size + (size & 1);
        }
    }

    static std::vector<std::uint8_t> decode(const std::uint8_t* jpeg, std::size_t size, int w, int h) {
        int jw = 0, jh = 0;
        if (libyuv::MJPGSize(jpeg, size, &jw, &jh) != 0 || jw <= 0 || jh <= 0 || jw > 8192 || jh > 8192)
            return {};
        std::vector<std::uint8_t> decoded(static_cast<std::size_t>(jw) * jh * 4);
        if (libyuv::MJPGToARGB(jpeg, size, decoded.data(), jw * 4, jw, jh, jw, jh) != 0)
            return {};
        std::vector<std::uint8_t> out(static_cast<std::size_t>(w) * h * 4);
        libyuv::ARGBScale(decoded.data(), jw * 4, jw, jh, out.data(), w * 4, w, h, libyuv::kFilterBox);
        return out;
    }

    std::string path_;
    std::vector<std::uint8_t> data_;
    std::vector<std::pair<std::size_t, std::size_t>> frames_;  // offset, size of each JPEG
    std::size_t next_ = 0;
};

FrameRef makeFrame(const SceneSnapshot& snap, MediaFrameSourceKind kind, const FormatPtr& format,
                   VideoPlayer& player) {
    const auto& cam = snap.description.camera;
    if (cam.noVideo)
        return std::make_shared<MediaFrameReference>(kind, format, nullptr);
    if (cam.noBitmap)
        return std::make_shared<MediaFrameReference>(kind, format, std::make_shared<VideoMediaFrame>(kind, nullptr));
    const int w = format && format->videoFormat ? static_cast<int>(format->videoFormat->width) : 640;
    const int h = format && format->videoFormat ? static_cast<int>(format->videoFormat->height) : 480;
    std::vector<std::uint8_t> bgra;
    if (!cam.video.empty())
        bgra = player.next(cam.video, w, h);
    if (bgra.empty())
        bgra = demoscene::render(snap.description.scene, w, h);
    std::shared_ptr<SoftwareBitmap> bmp;
    std::optional<DepthMediaFrame> depth;
    std::vector<std::uint8_t> luma(static_cast<std::size_t>(w) * h);
    if (kind != MediaFrameSourceKind::Color)
        libyuv::ARGBToJ400(bgra.data(), w * 4, luma.data(), w, w, h);
    const std::string subtype = format ? format->subtype : std::string();
    if (kind == MediaFrameSourceKind::Infrared && equalsIgnoreCase(subtype, MediaEncodingSubtypes::L8)) {
        bmp = std::make_shared<SoftwareBitmap>(BitmapPixelFormat::Gray8, w, h, BitmapAlphaMode::Ignore, w + cam.padding);
        for (int y = 0; y < h; ++y)
            std::copy_n(luma.data() + static_cast<std::size_t>(y) * w, w, bmp->bytes() + static_cast<std::size_t>(y) * bmp->stride());
    } else if (kind == MediaFrameSourceKind::Infrared || kind == MediaFrameSourceKind::Depth) {
        bmp = std::make_shared<SoftwareBitmap>(BitmapPixelFormat::Gray16, w, h, BitmapAlphaMode::Ignore,
                                               w * 2 + cam.padding);
        const std::uint32_t lo = cam.depthMin, hi = std::max(cam.depthMax, cam.depthMin);
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<std::uint16_t*>(bmp->bytes() + static_cast<std::size_t>(y) * bmp->stride());
            for (int x = 0; x < w; ++x) {
                const std::uint32_t v = luma[static_cast<std::size_t>(y) * w + x];
                // Depth: brighter is nearer.
                row[x] = kind == MediaFrameSourceKind::Depth
                             ? static_cast<std::uint16_t>(std::min<std::uint32_t>(65535, lo + (255 - v) * (hi - lo) / 255))
                             : static_cast<std::uint16_t>(v * 257);
            }
        }
        if (kind == MediaFrameSourceKind::Depth)
            depth = DepthMediaFrame{cam.depthScale, cam.depthMin, cam.depthMax};
    } else {
        bmp = colourBitmap(cam.deliver, bgra, w, h, cam.padding);
    }
    return std::make_shared<MediaFrameReference>(kind, format, std::make_shared<VideoMediaFrame>(kind, bmp, depth));
}

// A source's current format, shared by the device (which changes it) and its streams (which
// follow it from the next frame on).
struct SourceState {
    std::mutex mutex;
    FormatPtr current;
    FormatPtr get() {
        std::lock_guard<std::mutex> lock(mutex);
        return current;
    }
};

int framesPerSecond(const FormatPtr& f) {
    return f && f->frameRate && f->frameRate->numerator > 0 && f->frameRate->denominator > 0
               ? static_cast<int>(f->frameRate->numerator / f->frameRate->denominator)
               : 30;
}

class DemoStream : public FrameStream {
public:
    DemoStream(MediaFrameSourceKind kind, std::shared_ptr<SourceState> state) : kind_(kind), state_(std::move(state)) {}
    ~DemoStream() override { stop(); }

    MediaFrameReaderStartStatus start(Deliver deliver) override {
        const auto snap = readScene();
        if (snap) {
            if (auto status = startStatusFromName(snap->description.camera.readerStart);
                status && *status != MediaFrameReaderStartStatus::Success)
                return *status;
            stallAtStart_ = snap->description.camera.stall;
        }
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = false;
        thread_ = std::thread(
            [this, deliver = std::move(deliver)] { runThreadBody("the demo camera stream", [&] { run(deliver); }); });
        return MediaFrameReaderStartStatus::Success;
    }

    void stop() override {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable())
            thread_.join();
    }

private:
    void run(const Deliver& deliver) {
        auto next = Clock::now();
        bool stalled = false;
        for (;;) {
            {
                std::unique_lock<std::mutex> lock(mutex_);
                if (wake_.wait_until(lock, next, [&] { return stopping_; }))
                    return;
            }
            const FormatPtr format = state_->get();
            next += std::chrono::microseconds(1000000 / std::max(1, framesPerSecond(format)));
            if (next < Clock::now())
                next = Clock::now();  // never try to catch up after a pause
            auto snap = readScene();
            if (!snap)
                snap = SceneSnapshot{demoscene::parseScene(""), {}};
            if (snap->description.camera.stall != stallAtStart_)
                stalled = true;
            if (stalled)
                continue;
            deliver(makeFrame(*snap, kind_, format, player_));
        }
    }

    MediaFrameSourceKind kind_;
    std::shared_ptr<SourceState> state_;
    VideoPlayer player_;
    int stallAtStart_ = 0;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread thread_;
};

class DemoDevice : public CaptureDevice {
public:
    explicit DemoDevice(std::vector<SourceDescription> sources) : sources_(std::move(sources)) {
        for (const auto& s : sources_) {
            auto state = std::make_shared<SourceState>();
            state->current = s.current < s.formats.size() ? s.formats[s.current] : nullptr;
            states_.push_back(std::move(state));
        }
    }

    std::vector<SourceDescription> sources() override {
        std::lock_guard<std::mutex> lock(mutex_);
        return sources_;
    }

    void setFormat(const std::string& sourceId, const FormatPtr& format) override {
        std::lock_guard<std::mutex> lock(mutex_);
        const std::size_t i = find(sourceId);
        auto& s = sources_[i];
        const auto it = std::find(s.formats.begin(), s.formats.end(), format);
        if (it == s.formats.end())
            throw PlatformError("The format is not supported by this source.");
        s.current = static_cast<std::size_t>(it - s.formats.begin());
        std::lock_guard<std::mutex> stateLock(states_[i]->mutex);
        states_[i]->current = format;
    }

    std::unique_ptr<FrameStream> openStream(const std::string& sourceId, const std::string& /*subtype*/,
                                            const FormatPtr& /*format*/) override {
        std::lock_guard<std::mutex> lock(mutex_);
        const std::size_t i = find(sourceId);
        return std::make_unique<DemoStream>(sources_[i].kind, states_[i]);
    }

    void close() override {}

private:
    std::size_t find(const std::string& id) const {
        for (std::size_t i = 0; i < sources_.size(); ++i)
            if (sources_[i].id == id)
                return i;
        throw PlatformError("No such source.");
    }

    std::mutex mutex_;
    std::vector<SourceDescription> sources_;
    std::vector<std::shared_ptr<SourceState>> states_;
};

class DemoBackend : public CaptureBackend {
public:
    std::string name() const override { return "demo"; }

    std::vector<GroupDescription> listGroups() override {
        std::vector<GroupDescription> out;
        const auto snap = readScene();
        if (!snap)
            return out;
        const auto age = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::system_clock::now() - snap->written).count();
        for (const auto& g : snap->description.camera.groups) {
            if (age < g.addMs || (g.removeMs >= 0 && age >= g.removeMs))
                continue;
            out.push_back(describe(g, snap->description.camera));
        }
        return out;
    }

    std::shared_ptr<CaptureDevice> open(const GroupDescription& group) override {
        const auto snap = readScene();
        if (snap && snap->description.camera.initFail)
            throw PlatformError("The demo camera could not be started (init_fail is set).");
        std::vector<SourceDescription> sources = group.sources;
        if (snap)
            for (const auto& g : snap->description.camera.groups)
                if (g.id == group.id && g.missingSource >= 0 &&
                    static_cast<std::size_t>(g.missingSource) < sources.size())
                    sources.erase(sources.begin() + g.missingSource);
        return std::make_shared<DemoDevice>(std::move(sources));
    }

    void waitForChange(int wakeFd, std::chrono::milliseconds timeout) override {
        // The scene file is polled: cheap, and it works for writers in any process.
        pollfd p{wakeFd, POLLIN, 0};
        ::poll(&p, wakeFd >= 0 ? 1 : 0, static_cast<int>(std::min<long long>(timeout.count(), 25)));
    }
};

}  // namespace

std::shared_ptr<CaptureBackend> makeDemoBackend() { return std::make_shared<DemoBackend>(); }

}  // namespace mc
