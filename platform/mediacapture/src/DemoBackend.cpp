// The demo camera: source groups, formats and frames from the scene description named by
// SENZO_DEMO_SCENE, re-read while running so that other processes can script it.

#include "platform/mediacapture/CaptureBackend.h"

#include "FolderWatch.h"

#include "platform/democamera/DemoScene.h"

#include <libyuv.h>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mc {
namespace {

using Clock = std::chrono::steady_clock;

struct SceneSnapshot {
    demoscene::SceneDescription description;
    std::chrono::system_clock::time_point written;  // when the file was last written
};
using ScenePtr = std::shared_ptr<const SceneSnapshot>;

// The scene file's text and time; text empty when it cannot be read.
struct SceneFile {
    bool present = false;  // a regular file that could be read
    std::string text;
    std::chrono::system_clock::time_point written = std::chrono::system_clock::now();
};

SceneFile loadSceneFile(const std::string& path) {
    SceneFile f;
    // Non-blocking and regular files only: a pipe put in its place must not stall a stream.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return f;
    struct stat st {};
    if (::fstat(fd, &st) == 0) {
        f.written =
            std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
                std::chrono::seconds(st.st_mtim.tv_sec) + std::chrono::nanoseconds(st.st_mtim.tv_nsec)));
        char chunk[4096];
        ssize_t n = 0;
        while (S_ISREG(st.st_mode) && (n = ::read(fd, chunk, sizeof chunk)) > 0)
            f.text.append(chunk, static_cast<std::size_t>(n));
        f.present = S_ISREG(st.st_mode) && n == 0;
        if (!f.present) f.text.clear();
    }
    ::close(fd);
    return f;
}

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// The scene file the environment names now; empty without one.
std::string scenePath() {
    const char* env = std::getenv(demoscene::kSceneEnvironmentName);
    return env ? env : "";
}

// The folder of the scene file the environment names; empty without one.
std::string sceneFolder() {
    const std::string path = scenePath();
    return path.empty() ? std::string() : folderOf(path);
}

constexpr std::uint32_t kFolderChanges =
    IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_CREATE | IN_DELETE | IN_ATTRIB | IN_MODIFY;

// The scene as last read, and a watch on its folder that tells when it may have changed.
struct SceneCache {
    std::mutex mutex;
    std::string path;
    // Never blocks (streams look several times a second); without a watch the file is read
    // every time.
    FolderWatch folder{std::string(), kFolderChanges | IN_ONLYDIR};
    std::string text;
    std::chrono::system_clock::time_point written;
    ScenePtr scene;

    // True when something happened in the folder since the last call (or nobody watches it).
    bool folderChanged() { return !folder.watching() || folder.drain(); }
};

// Reads the scene file at `path`; without one the demo camera is off (no groups). Streams ask
// for it several times a second, so the file is read again only after something in its folder
// changed, and parsed again only when its text or time did (otherwise the same snapshot comes
// back).
ScenePtr readScene(const std::string& path) {
    if (path.empty()) return nullptr;
    static SceneCache* cache = new SceneCache;  // never destroyed: streams may read it at exit
    std::lock_guard<std::mutex> lock(cache->mutex);
    if (cache->path != path) {
        cache->path = path;
        cache->scene.reset();
        cache->folder.retarget(folderOf(path));  // before the read, so that a later change is seen
    }
    if (!cache->folderChanged() && cache->scene) return cache->scene;
    SceneFile file = loadSceneFile(cache->path);
    if (cache->scene && file.present && file.text == cache->text && file.written == cache->written) return cache->scene;
    auto snap = std::make_shared<SceneSnapshot>();
    snap->written = file.written;
    snap->description = demoscene::parseScene(file.text);
    // A relative video path is taken from the scene file's folder, never the working directory.
    std::string& video = snap->description.camera.video;
    if (!video.empty() && video.front() != '/') video = folderOf(cache->path) + "/" + video;
    // A file that cannot be read is looked at again next time.
    cache->scene = file.present ? snap : nullptr;
    cache->text = std::move(file.text);
    cache->written = file.written;
    return snap;
}

ScenePtr readScene() { return readScene(scenePath()); }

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
        for (char& ch : k.subtype) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        return k;
    }
    const std::string& word = item;
    if (word == "infrared" || word == "infrared8" || word == "ir")
        return {MediaFrameSourceKind::Infrared, MediaEncodingSubtypes::L8};
    if (word == "infrared16" || word == "ir16") return {MediaFrameSourceKind::Infrared, MediaEncodingSubtypes::L16};
    if (word == "depth") return {MediaFrameSourceKind::Depth, MediaEncodingSubtypes::D16};
    if (word == "custom") return {MediaFrameSourceKind::Custom, ""};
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
            format->videoFormat =
                VideoFormat{static_cast<std::uint32_t>(f.width), static_cast<std::uint32_t>(f.height)};
            format->frameRate = MediaRatio{static_cast<std::uint32_t>(f.fps), 1};
            s.formats.push_back(std::move(format));
        }
        d.sources.push_back(std::move(s));
    }
    return d;
}

// A Motion-JPEG AVI file: its bytes and where each picture lies in them.
struct VideoClip {
    std::vector<std::uint8_t> data;
    std::vector<std::pair<std::size_t, std::size_t>> frames;  // offset, size of each JPEG
};

// One picture of a clip, chosen when its frame arrived.
struct ClipFrame {
    std::shared_ptr<const VideoClip> clip;
    std::size_t index = 0;
};

// Plays a Motion-JPEG AVI file in a loop, one picture per frame. Decoding goes through libyuv
// (libjpeg), so the demo camera needs no media framework.
class VideoPlayer {
public:
    // The next picture of the file; none when it holds none.
    std::optional<ClipFrame> next(const std::string& path) {
        if (path != path_) {
            path_ = path;
            clip_ = load(path);
            next_ = 0;
        }
        // Pictures whose header cannot be read are passed over.
        for (std::size_t tries = 0; tries < clip_->frames.size(); ++tries) {
            const std::size_t index = next_;
            next_ = (next_ + 1) % clip_->frames.size();
            const auto [offset, size] = clip_->frames[index];
            int w = 0, h = 0;
            if (libyuv::MJPGSize(clip_->data.data() + offset, size, &w, &h) == 0 && w > 0 && h > 0)
                return ClipFrame{clip_, index};
        }
        return std::nullopt;
    }

private:
    static std::uint32_t le32(const std::uint8_t* p) {
        return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
    }

    static std::shared_ptr<const VideoClip> load(const std::string& path) {
        auto clip = std::make_shared<VideoClip>();
        std::FILE* f = std::fopen(path.c_str(), "rb");
        if (!f) return clip;
        std::uint8_t chunk[65536];
        for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;)
            clip->data.insert(clip->data.end(), chunk, chunk + n);
        std::fclose(f);
        const auto& d = clip->data;
        if (d.size() < 12 || std::memcmp(d.data(), "RIFF", 4) != 0 || std::memcmp(d.data() + 8, "AVI ", 4) != 0)
            return clip;
        walk(*clip, 12, d.size());
        return clip;
    }

    // Collects the video chunks ("##dc" / "##db") of every list, in file order.
    static void walk(VideoClip& clip, std::size_t pos, std::size_t end) {
        while (pos + 8 <= end) {
            const std::uint8_t* id = clip.data.data() + pos;
            const std::size_t size = le32(id + 4);
            const std::size_t body = pos + 8;
            if (size > end - body) return;  // truncated file: keep what was found
            if (std::memcmp(id, "LIST", 4) == 0 && size >= 4)
                walk(clip, body + 4, body + size);
            else if (id[2] == 'd' && (id[3] == 'c' || id[3] == 'b') && size > 0)
                clip.frames.emplace_back(body, size);
            pos = body + size + (size & 1);
        }
    }

    std::string path_;
    std::shared_ptr<const VideoClip> clip_ = std::make_shared<VideoClip>();
    std::size_t next_ = 0;
};

// Decodes a clip's picture scaled to w x h into tight BGRA rows; null when it cannot be decoded.
std::shared_ptr<PixelBlock> decodePicture(const ClipFrame& picture, int w, int h) {
    const auto [offset, size] = picture.clip->frames[picture.index];
    const std::uint8_t* jpeg = picture.clip->data.data() + offset;
    int jw = 0, jh = 0;
    if (libyuv::MJPGSize(jpeg, size, &jw, &jh) != 0 || jw <= 0 || jh <= 0 || jw > 8192 || jh > 8192) return nullptr;
    const auto decoded = PixelBlock::take(static_cast<std::size_t>(jw) * jh * 4);
    if (libyuv::MJPGToARGB(jpeg, size, decoded->data(), jw * 4, jw, jh, jw, jh) != 0) return nullptr;
    auto out = PixelBlock::take(static_cast<std::size_t>(w) * h * 4);
    libyuv::ARGBScale(decoded->data(), jw * 4, jw, jh, out->data(), w * 4, w, h, libyuv::kFilterBox);
    return out;
}

// The figure a stream drew last. Frames of an unchanged scene show the same figure, so it is
// drawn once and copied after that.
struct FigureCache {
    std::mutex mutex;
    ScenePtr scene;  // the scene it was drawn from
    int width = 0;
    int height = 0;
    std::shared_ptr<PixelBlock> bgra;  // tight rows
};

// Everything a frame's picture depends on, as it was when the frame arrived.
struct FramePlan {
    MediaFrameSourceKind kind = MediaFrameSourceKind::Color;
    std::string subtype;
    int width = 0;
    int height = 0;
    ScenePtr scene;
    std::optional<ClipFrame> picture;
    std::shared_ptr<FigureCache> figures;
};

// The frame's picture (the clip's, or the figure when there is none) as tight BGRA rows.
std::shared_ptr<const PixelBlock> drawPicture(const FramePlan& plan) {
    if (plan.picture)
        if (auto decoded = decodePicture(*plan.picture, plan.width, plan.height)) return decoded;
    FigureCache& cache = *plan.figures;
    std::lock_guard<std::mutex> lock(cache.mutex);
    if (cache.scene != plan.scene || cache.width != plan.width || cache.height != plan.height) {
        auto bgra = PixelBlock::take(static_cast<std::size_t>(plan.width) * plan.height * 4);
        demoscene::render(plan.scene->description.scene, plan.width, plan.height, bgra->data(),
                          static_cast<std::size_t>(plan.width) * 4);
        cache.scene = plan.scene;
        cache.width = plan.width;
        cache.height = plan.height;
        cache.bgra = std::move(bgra);
    }
    return cache.bgra;
}

// Row padding reads as zero bytes, as in a bitmap allocated cleared.
void clearPadding(SoftwareBitmap& bmp, int rowBytes, int rows) {
    const int pad = bmp.stride() - rowBytes;
    if (pad <= 0) return;
    for (int y = 0; y < rows; ++y)
        std::memset(bmp.bytes() + static_cast<std::size_t>(y) * bmp.stride() + rowBytes, 0,
                    static_cast<std::size_t>(pad));
}

std::shared_ptr<SoftwareBitmap> colourBitmap(const FramePlan& plan) {
    const int w = plan.width, h = plan.height, tight = w * 4;
    const auto& cam = plan.scene->description.camera;
    const auto bgra = drawPicture(plan);
    std::shared_ptr<SoftwareBitmap> bmp;
    if (equalsIgnoreCase(cam.deliver, "Rgba8")) {
        bmp = SoftwareBitmap::CreateForWriting(BitmapPixelFormat::Rgba8, w, h, BitmapAlphaMode::Premultiplied,
                                               tight + cam.padding);
        libyuv::ARGBToABGR(bgra->data(), tight, bmp->bytes(), bmp->stride(), w, h);
        clearPadding(*bmp, tight, h);
    } else if (equalsIgnoreCase(cam.deliver, "NV12") && w % 2 == 0 && h % 2 == 0) {
        bmp = SoftwareBitmap::CreateForWriting(BitmapPixelFormat::Nv12, w, h, BitmapAlphaMode::Ignore, w + cam.padding);
        libyuv::ARGBToNV12(bgra->data(), tight, bmp->bytes(), bmp->stride(),
                           bmp->bytes() + static_cast<std::size_t>(bmp->stride()) * h, bmp->stride(), w, h);
        clearPadding(*bmp, w, h + h / 2);
    } else if (equalsIgnoreCase(cam.deliver, "Gray8")) {
        bmp =
            SoftwareBitmap::CreateForWriting(BitmapPixelFormat::Gray8, w, h, BitmapAlphaMode::Ignore, w + cam.padding);
        libyuv::ARGBToJ400(bgra->data(), tight, bmp->bytes(), bmp->stride(), w, h);
        clearPadding(*bmp, w, h);
    } else if (cam.padding <= 0) {
        // The camera's own picture in the bitmap's layout: taking the frame copies nothing.
        bmp = SoftwareBitmap::Share(BitmapPixelFormat::Bgra8, w, h, BitmapAlphaMode::Premultiplied, tight, bgra);
    } else {
        bmp = SoftwareBitmap::CreateForWriting(BitmapPixelFormat::Bgra8, w, h, BitmapAlphaMode::Premultiplied,
                                               tight + cam.padding);
        if (bmp->stride() == tight)
            std::memcpy(bmp->bytes(), bgra->data(), bgra->size());
        else
            libyuv::CopyPlane(bgra->data(), tight, bmp->bytes(), bmp->stride(), tight, h);
        clearPadding(*bmp, tight, h);
    }
    return bmp;
}

// Infrared and depth pictures are made from the picture's brightness.
std::shared_ptr<SoftwareBitmap> grayBitmap(const FramePlan& plan) {
    const int w = plan.width, h = plan.height;
    const auto& cam = plan.scene->description.camera;
    const auto bgra = drawPicture(plan);
    const auto luma = PixelBlock::take(static_cast<std::size_t>(w) * h);
    libyuv::ARGBToJ400(bgra->data(), w * 4, luma->data(), w, w, h);
    if (plan.kind == MediaFrameSourceKind::Infrared && equalsIgnoreCase(plan.subtype, MediaEncodingSubtypes::L8)) {
        auto bmp =
            SoftwareBitmap::CreateForWriting(BitmapPixelFormat::Gray8, w, h, BitmapAlphaMode::Ignore, w + cam.padding);
        libyuv::CopyPlane(luma->data(), w, bmp->bytes(), bmp->stride(), w, h);
        clearPadding(*bmp, w, h);
        return bmp;
    }
    auto bmp =
        SoftwareBitmap::CreateForWriting(BitmapPixelFormat::Gray16, w, h, BitmapAlphaMode::Ignore, w * 2 + cam.padding);
    const std::uint32_t lo = cam.depthMin, hi = std::max(cam.depthMax, cam.depthMin);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint16_t*>(bmp->bytes() + static_cast<std::size_t>(y) * bmp->stride());
        for (int x = 0; x < w; ++x) {
            const std::uint32_t v = luma->data()[static_cast<std::size_t>(y) * w + x];
            // Depth: brighter is nearer.
            row[x] = plan.kind == MediaFrameSourceKind::Depth
                         ? static_cast<std::uint16_t>(std::min<std::uint32_t>(65535, lo + (255 - v) * (hi - lo) / 255))
                         : static_cast<std::uint16_t>(v * 257);
        }
    }
    clearPadding(*bmp, w * 2, h);
    return bmp;
}

// A frame as it arrives: what its picture shows is settled now, the drawing waits until a
// reader takes the frame.
FrameRef makeFrame(const ScenePtr& scene, MediaFrameSourceKind kind, const FormatPtr& format, VideoPlayer& player,
                   const std::shared_ptr<FigureCache>& figures) {
    const auto& cam = scene->description.camera;
    if (cam.noVideo) return std::make_shared<MediaFrameReference>(kind, format, nullptr);
    if (cam.noBitmap)
        return std::make_shared<MediaFrameReference>(
            kind, format, std::make_shared<VideoMediaFrame>(kind, std::shared_ptr<SoftwareBitmap>()));
    // The plan lives in the maker itself: one allocation for both.
    FramePlan plan;
    plan.kind = kind;
    plan.subtype = format ? format->subtype : std::string();
    plan.width = format && format->videoFormat ? static_cast<int>(format->videoFormat->width) : 640;
    plan.height = format && format->videoFormat ? static_cast<int>(format->videoFormat->height) : 480;
    plan.scene = scene;
    plan.figures = figures;
    if (!cam.video.empty()) plan.picture = player.next(cam.video);
    std::optional<DepthMediaFrame> depth;
    if (kind == MediaFrameSourceKind::Depth) depth = DepthMediaFrame{cam.depthScale, cam.depthMin, cam.depthMax};
    BitmapMaker maker = [plan = std::move(plan)]() {
        const bool gray = plan.kind == MediaFrameSourceKind::Infrared || plan.kind == MediaFrameSourceKind::Depth;
        return gray ? grayBitmap(plan) : colourBitmap(plan);
    };
    return std::make_shared<MediaFrameReference>(kind, format,
                                                 std::make_shared<VideoMediaFrame>(kind, std::move(maker), depth));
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

// How often a running stream looks at the scene file again.
constexpr std::chrono::milliseconds kSceneCheckInterval{100};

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
        // Named once per stream: a running stream looks at its scene without asking the
        // environment again.
        scenePath_ = scenePath();
        const auto snap = readScene(scenePath_);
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
        if (thread_.joinable()) thread_.join();
    }

private:
    void run(const Deliver& deliver) {
        auto next = Clock::now();
        bool stalled = false;
        ScenePtr snap;
        Clock::time_point sceneRead;
        for (;;) {
            {
                std::unique_lock<std::mutex> lock(mutex_);
                if (wake_.wait_until(lock, next, [&] { return stopping_; })) return;
            }
            const FormatPtr format = state_->get();
            const auto now = Clock::now();
            next += std::chrono::microseconds(1000000 / std::max(1, framesPerSecond(format)));
            if (next < now) next = now;  // never try to catch up after a pause
            // Looked at again a few times a second, not for every frame: a camera's frame costs
            // little more than its wake-up.
            if (!snap || now - sceneRead >= kSceneCheckInterval) {
                snap = readScene(scenePath_);
                sceneRead = now;
                if (!snap) snap = std::make_shared<SceneSnapshot>(SceneSnapshot{demoscene::parseScene(""), {}});
            }
            if (snap->description.camera.stall != stallAtStart_) stalled = true;
            if (stalled) continue;
            deliver(makeFrame(snap, kind_, format, player_, figures_));
        }
    }

    MediaFrameSourceKind kind_;
    std::shared_ptr<SourceState> state_;
    VideoPlayer player_;
    std::shared_ptr<FigureCache> figures_ = std::make_shared<FigureCache>();
    std::string scenePath_;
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
        if (it == s.formats.end()) throw PlatformError("The format is not supported by this source.");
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
            if (sources_[i].id == id) return i;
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
        if (!snap) return out;
        const auto age =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now() - snap->written)
                .count();
        for (const auto& g : snap->description.camera.groups) {
            if (age < g.addMs || (g.removeMs >= 0 && age >= g.removeMs)) continue;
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

    // Wakes when something in the scene file's folder changes (writers in any process), when a
    // group is scripted to appear or go, and when the scene file is named anew.
    std::unique_ptr<ChangeWatch> watchChanges() override {
        struct SceneWatch : ChangeWatch {
            FolderWatch folder{sceneFolder(), kFolderChanges | IN_DELETE_SELF | IN_MOVE_SELF};
            void wait(int wakeFd) override {
                // Named anew: the caller looks at the new folder first.
                if (folder.retarget(sceneFolder())) return;
                std::chrono::milliseconds wait{-1};
                if (const auto snap = readScene()) {
                    const auto age = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::system_clock::now() - snap->written);
                    for (const auto& g : snap->description.camera.groups)
                        for (const int at : {g.addMs, g.removeMs})
                            if (at >= 0 && age.count() < at) {
                                const auto left =
                                    std::max(std::chrono::milliseconds(1), std::chrono::milliseconds(at) - age);
                                wait = wait.count() < 0 ? left : std::min(wait, left);
                            }
                }
                folder.wait(wakeFd, wait);
            }
        };
        return std::make_unique<SceneWatch>();
    }
};

}  // namespace

std::shared_ptr<CaptureBackend> makeDemoBackend() { return std::make_shared<DemoBackend>(); }

}  // namespace mc
