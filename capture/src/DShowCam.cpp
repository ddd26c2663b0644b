/*
 * Wraps a video capture source in DShowCamera and exposes it as a pull element, PL_DShowCam. init
 * enumerates devices, opens one, reads its formats and control ranges, then picks and sets a
 * format and points the callback at onSample. That order matters because setFormat only rebuilds a
 * callback that buildGraph already created, now with the format's size. The graph calls bufferCB,
 * which hands the raw sample to onSample to copy into a pool buffer under sampleMutex_. pull arms
 * the callback's pending flag, waits up to a second for its event and takes whatever sample was
 * stored.
 */
#include "DShowCam.h"

#include <cstdio>
#include <cstring>

namespace camgrab {

namespace {
// Returned by bufferCB for a null buffer or a non-positive length.
constexpr long kUnexpected = static_cast<long>(0x8000FFFFL);

std::int32_t formatCode(dshow::Subtype s) {
    switch (s) {
    case dshow::Subtype::YUY2: return kFmtYuy2;
    case dshow::Subtype::RGB24: return kFmtRgb24;
    case dshow::Subtype::RGB555: return kFmtRgb555;
    case dshow::Subtype::RGB565: return kFmtRgb565;
    case dshow::Subtype::MJPG: return kFmtMjpg;
    default: return kFmtOther;
    }
}

std::uint8_t clamp255(int v) { return static_cast<std::uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v)); }

// Keeps the low byte of each UTF-16 unit, so ASCII names come through unchanged and other
// characters turn into unrelated bytes.
std::string lowBytes(const std::u16string& s) {
    std::string out;
    for (char16_t c : s) out += static_cast<char>(c & 0xFF);
    return out;
}
}  // namespace

// The interval is divided into ten million, so 333333 gives 30. A zero or negative interval yields
// 0 instead of being divided by.
std::int32_t framesPerSecond(std::int64_t avgTimePerFrame) {
    return avgTimePerFrame > 0 ? static_cast<std::int32_t>(10'000'000 / avgTimePerFrame) : 0;
}

// Starts at 0 and adds independent penalties and bonuses. For a request of 640x480 at 25 with
// RGB24, a 640x480 RGB24 format at 30 scores +1 (exact size, same aspect). A 1280x720 MJPG format
// at 30 scores +0.5 for being larger, -1 for aspect, -1 for the code and -2 more for MJPG, which
// is -3.5.
float formatScore(const FormatListEntry& f, std::int32_t fps, std::int32_t width, std::int32_t height,
                  std::int32_t code) {
    float score = 0;
    if (f.fps < fps) score -= 2;
    if (f.width < width || f.height < height) score -= 1;
    if (f.width > width && f.height > height) score += 0.5f;
    if (f.width == width && f.height == height) score += 1;
    const float aspect = f.height ? static_cast<float>(f.width) / static_cast<float>(f.height) : 0.f;
    const float wanted = height ? static_cast<float>(width) / static_cast<float>(height) : 0.f;
    if (aspect != wanted) score -= 1;
    if (f.code != code) {
        score -= 1;
        if (f.code == kFmtOther || f.code == kFmtMjpg) score -= 2;
    }
    return score;
}

std::optional<std::size_t> chooseFormat(const std::vector<FormatListEntry>& formats, std::int32_t fps,
                                        std::int32_t width, std::int32_t height, std::int32_t code) {
    // best stays empty until the first entry, which is taken whatever its score, so a negative
    // score can still win. The strict comparison keeps the earliest of equal scores.
    std::optional<std::size_t> best;
    float bestScore = 0;
    for (std::size_t i = 0; i < formats.size(); ++i) {
        const float s = formatScore(formats[i], fps, width, height, code);
        if (!best || s > bestScore) {
            best = i;
            bestScore = s;
        }
    }
    return best;
}

bool yuy2ToRgb24(const std::uint8_t* in, std::uint64_t length, std::int32_t width, std::int32_t height,
                 std::vector<std::uint8_t>& out) {
    if (!in || width <= 0 || height <= 0) return false;
    const std::uint64_t pixels = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    // Each pixel pair needs four bytes, rounded up for an odd count, so 3 pixels need 8 bytes.
    if (length < (pixels + 1) / 2 * 4)  // whole Y0 U Y1 V groups
        return false;
    out.resize(pixels * 3);
    std::uint8_t* o = out.data();
    for (std::uint64_t p = 0; p < pixels; p += 2) {
        const int y0 = in[p * 2], u = in[p * 2 + 1], v = in[p * 2 + 3];
        // Fixed point in units of 1/16384: red adds about 1.403 times V-128, and blue adds about
        // 1.773 times U-128.
        const int dR = (22987 * (v - 128)) >> 14;
        // 2218752 is 128 x (5636 + 11698), so this is -(5636(U-128) + 11698(V-128)) >> 14, with
        // the centring folded into one constant.
        const int dG = (2218752 - 5636 * u - 11698 * v) >> 14;
        const int dB = (29049 * (u - 128)) >> 14;
        const int ys[2] = {y0, in[p * 2 + 2]};
        // The p + k bound skips the second pixel of the last pair when the pixel count is odd, so
        // out gets exactly pixels x 3 bytes.
        for (int k = 0; k < 2 && p + k < pixels; ++k) {
            *o++ = clamp255(ys[k] + dR);
            *o++ = clamp255(ys[k] + dG);
            *o++ = clamp255(ys[k] + dB);
        }
    }
    return true;
}

void SampleGrabberCallback::handOff(FrameHandler handler, void* context) {
    // The earlier mode is saved only when leaving a non-hand-off mode, so repeated hand-offs do
    // not overwrite it with kHandOffMode.
    if (mode_ != kHandOffMode) previousMode_ = mode_;
    mode_ = kHandOffMode;
    handler_ = handler;
    context_ = context;
}

long SampleGrabberCallback::bufferCB(double, std::uint8_t* buffer, long length) {
    if (!buffer || length <= 0) return kUnexpected;
    // A sample arriving while no grab is armed, or while closing, is ignored and still returns 0,
    // so each armed grab takes one sample.
    if (!pending || closing) return 0;
    converted_.clear();
    // A callback built with zero size, as buildGraph makes it, neither converts nor hands off. It
    // still clears pending and sets the event, so a waiting pull wakes.
    if (width_ > 0 && height_ > 0) {
        if (mode_ == kHandOffMode) {
            // The raw, unconverted sample goes to the handler, here onSample, which copies it into
            // the pool before the event is set.
            if (handler_) handler_(context_, buffer, length);
            pending = false;
            closing = false;
            grabEvent.set();
            return 0;
        }
        if (mode_ == kFmtYuy2 || mode_ == 1) {
            // A short buffer is dropped rather than read past its end.
            if (!yuy2ToRgb24(buffer, static_cast<std::uint64_t>(length), width_, height_, converted_))
                converted_.clear();
        } else if (mode_ == 6) {
            converted_.assign(buffer, buffer + length);
        }
        // Only the first non-empty conversion is kept in first_; later samples replace only
        // converted_.
        if (first_.empty() && !converted_.empty()) first_ = converted_;
    }
    pending = false;
    closing = false;
    grabEvent.set();
    return 0;
}

DShowCamera::~DShowCamera() {
    // The graph is stopped before the source, and the callback whose pointer run received, are
    // released.
    stopGraph();
    source_.reset();
    callback.reset();
}

void DShowCamera::enumerateDevices() {
    devices.clear();
    if (!devices_) return;
    // position counts every enumerated entry, skipped ones included, so it stays the 1-based index
    // that bind is given. If entry 2 has no names, entry 3 keeps position 3.
    std::size_t position = 0;
    for (const auto& d : devices_->enumerate()) {
        ++position;
        if (!d.friendlyName && !d.description && !d.devicePath) continue;
        devices.push_back(
            {d.friendlyName.value_or(u""), d.description.value_or(u""), d.devicePath.value_or(u""), position});
    }
}

bool DShowCamera::openDevice(std::size_t index) {
    if (!devices_ || index >= devices.size()) return false;
    // A source already bound is kept, so later calls succeed whatever the index. A missing video
    // control only prints a warning.
    if (!source_) {
        source_ = devices_->bind(devices[index].position);
        if (source_ && !source_->hasVideoControl()) std::printf("#WARNING: Failed to get Video control ...\n");
    }
    return source_ != nullptr;
}

void DShowCamera::readFormats() {
    formats.clear();
    capabilities_.clear();
    // Capabilities are read only when the record size matches; otherwise both lists stay empty and
    // init fails with error 2.
    if (!source_ || source_->capabilityRecordSize() != dshow::kVideoCapabilityRecordSize) return;
    capabilities_ = source_->capabilities();
    for (std::size_t i = 0; i < capabilities_.size(); ++i) {
        const auto& c = capabilities_[i];
        // capability keeps the index into capabilities_ so that setFormat can pass the full media
        // type.
        if (!c.video || !c.videoInfo || c.formatSize <= 87) continue;
        formats.push_back(
            {formatCode(c.subtype), c.bitCount, c.width, c.height, i, framesPerSecond(c.avgTimePerFrame)});
    }
}

bool DShowCamera::buildGraph() {
    if (!source_) return false;
    if (!callback) {
        // The first callback gets the first listed format's code and a zero size; setFormat
        // replaces it with the chosen format's code and size.
        const std::int32_t mode = formats.empty() ? kFmtOther : formats.front().code;
        callback = std::make_unique<SampleGrabberCallback>(mode, 0, 0);
    }
    for (int key = 0; key < dshow::kPropertyKeyCount; ++key) {
        // Ranges of the camera controls and of the amplifier values the step may set.
        const bool read = key >= 10 || key == 0 || key == 1 || key == 3 || key == 4 || key == 7 || key == 8;
        if (read)
            if (auto r = source_->propertyRange(key)) ranges_[key] = *r;
    }
    graphBuilt_ = true;
    return true;
}

bool DShowCamera::setFormat(std::size_t index) {
    if (!source_ || index >= formats.size()) return false;
    const auto& type = capabilities_[formats[index].capability];
    if (!source_->setFormat(type)) return false;
    // A callback is replaced only if buildGraph made one. Calling setFormat before buildGraph
    // leaves no callback, and startGraph then fails.
    if (callback) {
        callback = std::make_unique<SampleGrabberCallback>(formats[index].code, type.width, type.height);
    }
    chosen = index;
    return true;
}

bool DShowCamera::setProperty(int key, long value) {
    const auto it = ranges_.find(key);
    if (!source_ || it == ranges_.end() || value < it->second.min || value > it->second.max) return false;
    return source_->setProperty(key, value);
}

bool DShowCamera::startGraph() {
    if (!source_ || !callback || !graphBuilt_) return false;
    // A graph that is already running counts as started. run is handed a raw pointer, and callback
    // keeps ownership.
    return source_->running() || source_->run(callback.get());
}

void DShowCamera::stopGraph() {
    if (source_ && source_->running()) source_->stop();
}

PL_DShowCam::~PL_DShowCam() {
    stop();
    camera_.reset();
}

bool PL_DShowCam::init(const void* params) {
    giveBackSample();
    camera_.reset();
    graphRunning_ = false;
    grabs_ = 0;
    error_ = 0;
    params_ = params ? *static_cast<const DShowParams*>(params) : DShowParams{};
    camera_ = std::make_unique<DShowCamera>(dshow::videoInputDevices());
    camera_->enumerateDevices();
    // Error 1: no devices, a negative device number or a failed open.
    if (camera_->devices.empty() || params_.device < 0 ||
        !camera_->openDevice(static_cast<std::size_t>(params_.device))) {
        error_ = 1;
        return false;
    }
    camera_->readFormats();
    camera_->buildGraph();
    const auto& dev = camera_->devices[static_cast<std::size_t>(params_.device)];
    params_.name = lowBytes(dev.friendlyName);
    params_.path = lowBytes(dev.devicePath);
    std::optional<std::size_t> format;
    if (!camera_->formats.empty()) {
        // A negative format chooses by score, asking for RGB24 only when BGR24 output was
        // requested. An explicit index is not checked here, but setFormat refuses one past the
        // list, which gives error 2.
        if (params_.format < 0)
            format = chooseFormat(camera_->formats, params_.fps, params_.width, params_.height,
                                  params_.pixelCode == kCodeBgr24 ? kFmtRgb24 : kFmtOther);
        else
            format = static_cast<std::size_t>(params_.format);
    }
    if (!format || !camera_->setFormat(*format)) {
        error_ = 2;
        return false;
    }
    // Only keys up to 16 are tried, and a refused key or out-of-range value is skipped silently.
    for (const auto& [key, value] : params_.properties)
        if (key <= 16) camera_->setProperty(key, value);
    const FormatListEntry& f = camera_->formats[*format];
    params_.outWidth = f.width;
    params_.outHeight = f.height;
    params_.outFps = f.fps;
    // Only an RGB24 format gets an output code; every other format is published with code 0.
    params_.outCode = f.code == kFmtRgb24 ? kCodeBgr24 : 0;
    if (camera_->callback) camera_->callback->handOff(onSample, this);
    // In one-shot mode the graph is not started here; the first pull starts it.
    if (!params_.oneShot && camera_->startGraph()) graphRunning_ = true;
    if (!camera_->callback || (!params_.oneShot && !graphRunning_)) {
        error_ = 3;
        return false;
    }
    return true;
}

void PL_DShowCam::onSample(void* context, const std::uint8_t* buffer, long length) {
    auto* self = static_cast<PL_DShowCam*>(context);
    // Any sample not yet pulled goes back to the pool first, so at most one sample, the newest, is
    // held.
    self->giveBackSample();
    Senzo333223323* pool = self->pipeline ? self->pipeline->pool.get() : nullptr;
    if (length <= 0 || !pool) return;
    PoolBuffer* b = copyIntoPool(*pool, self->params_.outCode, self->params_.outWidth, self->params_.outHeight, buffer,
                                 static_cast<std::uint64_t>(length));
    if (!b) return;
    std::lock_guard<std::mutex> lock(self->sampleMutex_);
    self->sample_ = b;
}

void PL_DShowCam::giveBackSample() {
    std::lock_guard<std::mutex> lock(sampleMutex_);
    if (sample_ && pipeline && pipeline->pool) pipeline->pool->release(sample_);
    sample_ = nullptr;
}

bool PL_DShowCam::pull(FrameHandle& out) {
    if (!camera_ || !camera_->callback) return false;
    // The graph starts only on the first pull of a one-shot cycle. If that start fails, later
    // pulls keep returning false with error 4 until grabs_ is reset.
    if (params_.oneShot && grabs_ == 0 && !graphRunning_) graphRunning_ = camera_->startGraph();
    ++grabs_;
    if (!graphRunning_) {
        if (params_.oneShot) error_ = 4;
        return false;
    }
    SampleGrabberCallback& cb = *camera_->callback;
    // A grab already armed is not armed again. On a one-second timeout pending is cleared, so a
    // late sample is ignored.
    if (!cb.pending) {
        cb.pending = true;
        if (!cb.grabEvent.wait(std::chrono::milliseconds(1000))) cb.pending = false;
    }
    if (params_.oneShot) {
        // Ends the one-shot cycle: the graph stops and grabs_ resets, so the next pull starts the
        // graph again.
        camera_->stopGraph();
        graphRunning_ = false;
        grabs_ = 0;
    }
    std::lock_guard<std::mutex> lock(sampleMutex_);
    if (!sample_) return false;
    // sample_ is cleared once the buffer moves into the handle, so giveBackSample cannot release
    // it a second time.
    out = pooledFrame(sample_, this);
    sample_ = nullptr;
    return true;
}

void PL_DShowCam::stop() {
    if (camera_) camera_->stopGraph();  // in one-shot mode the grab has stopped it already
    giveBackSample();
}

bool oneShotDShowStep(Pipeline& pipeline) {
    auto& table = library().table;
    // The step runs only when its entry is exactly 1 and clears it first, so each setting to 1
    // gives at most one grab.
    if (table[CCC_DSHOW_STEP] != 1) return true;
    table[CCC_DSHOW_STEP] = 0;
    PL_DShowCam cam;
    cam.pipeline = &pipeline;
    DShowParams params;  // device 0, choose the format, one shot, 640 x 480 at 25, code 34
    if (cam.init(&params)) {
        FrameHandle frame;
        // The grabbed frame is released at once, and the step returns true whether or not a frame
        // came.
        if (cam.pull(frame)) releaseHandle(frame);
    }
    cam.stop();
    return true;
}

}  // namespace camgrab
