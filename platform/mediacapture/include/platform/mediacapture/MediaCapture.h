#pragma once
// The media-capture runtime: camera source groups, captures, frame sources with their formats,
// frame readers, frames and software bitmaps, a device watcher. Objects are reference counted
// (std::shared_ptr, weak references through std::weak_ptr). Events never call out while a lock
// is held. Errors of platform calls are thrown as mc::PlatformError.

#include "platform/mediacapture/Async.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace mc {

class CaptureBackend;
class CaptureDevice;
class FrameStream;

struct PlatformError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class MediaFrameSourceKind : std::int32_t { Custom = 0, Color = 1, Infrared = 2, Depth = 3, Audio = 4, Image = 5 };
enum class MediaStreamType : std::int32_t { VideoPreview = 0, VideoRecord = 1, Audio = 2, Photo = 3 };
enum class BitmapPixelFormat : std::int32_t {
    Unknown = 0,
    Rgba16 = 12,
    Rgba8 = 30,
    Gray16 = 57,
    Gray8 = 62,
    Bgra8 = 87,
    Nv12 = 103,
    Yuy2 = 107
};
enum class BitmapAlphaMode : std::int32_t { Premultiplied = 0, Straight = 1, Ignore = 2 };
enum class BitmapBufferAccessMode : std::int32_t { Read = 0, ReadWrite = 1, Write = 2 };
enum class MediaFrameReaderStartStatus : std::int32_t {
    Success = 0,
    UnknownFailure = 1,
    DeviceNotAvailable = 2,
    OutputFormatNotSupported = 3,
    ExclusiveControlNotAvailable = 4
};
enum class MediaCaptureSharingMode : std::int32_t { ExclusiveControl = 0, SharedReadOnly = 1 };
enum class MediaCaptureMemoryPreference : std::int32_t { Auto = 0, Cpu = 1 };
enum class StreamingCaptureMode : std::int32_t { AudioAndVideo = 0, Audio = 1, Video = 2 };

const char* startStatusName(MediaFrameReaderStartStatus status);
std::optional<MediaFrameReaderStartStatus> startStatusFromName(const std::string& name);

// Subtype names as the platform spells them.
namespace MediaEncodingSubtypes {
inline const std::string Bgra8 = "ARGB32";
inline const std::string Rgb32 = "RGB32";
inline const std::string Rgb24 = "RGB24";
inline const std::string Nv12 = "NV12";
inline const std::string Yuy2 = "YUY2";
inline const std::string Mjpg = "MJPG";
inline const std::string L8 = "L8";
inline const std::string L16 = "L16";
inline const std::string D16 = "D16";
}  // namespace MediaEncodingSubtypes

// Ordinal comparison without regard to ASCII case.
bool equalsIgnoreCase(const std::string& a, const std::string& b);

// A simple multicast event. Handlers are copied under the lock and called without it.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = std::uint64_t;

    Token add(Handler h) {
        std::lock_guard<std::mutex> lock(mutex_);
        handlers_.emplace_back(++next_, std::make_shared<Handler>(std::move(h)));
        return next_;
    }
    void remove(Token token) {
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it)
            if (it->first == token) {
                handlers_.erase(it);
                return;
            }
    }
    void fire(Args... args) {
        std::vector<std::shared_ptr<Handler>> copy;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            for (auto& h : handlers_) copy.push_back(h.second);
        }
        for (auto& h : copy) (*h)(args...);
    }

private:
    std::mutex mutex_;
    Token next_ = 0;
    std::vector<std::pair<Token, std::shared_ptr<Handler>>> handlers_;
};

struct VideoFormat {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

struct MediaRatio {
    std::uint32_t numerator = 0;
    std::uint32_t denominator = 0;
};

struct MediaFrameFormat {
    std::string majorType = "Video";
    std::string subtype;
    std::optional<VideoFormat> videoFormat;  // absent for formats without a video description
    std::optional<MediaRatio> frameRate;     // absent for formats without a frame rate
};
using FormatPtr = std::shared_ptr<const MediaFrameFormat>;

class MediaFrameSourceGroup;

struct MediaFrameSourceInfo {
    std::string id;
    MediaFrameSourceKind sourceKind = MediaFrameSourceKind::Color;
    MediaStreamType mediaStreamType = MediaStreamType::VideoPreview;
    std::weak_ptr<MediaFrameSourceGroup> group;

    std::shared_ptr<MediaFrameSourceGroup> SourceGroup() const { return group.lock(); }
};

// What a back end reports about a group and its sources.
struct SourceDescription {
    std::string id;
    MediaFrameSourceKind kind = MediaFrameSourceKind::Color;
    MediaStreamType streamType = MediaStreamType::VideoPreview;
    std::vector<FormatPtr> formats;
    std::size_t current = 0;  // index into formats of the current format
};

struct GroupDescription {
    std::string id;
    std::string displayName;
    std::vector<SourceDescription> sources;
};

class MediaFrameSourceGroup : public std::enable_shared_from_this<MediaFrameSourceGroup> {
public:
    static std::shared_ptr<MediaFrameSourceGroup> create(std::shared_ptr<CaptureBackend> backend,
                                                         GroupDescription description);

    const std::string& Id() const { return description_.id; }
    const std::string& DisplayName() const { return description_.displayName; }
    const std::vector<std::shared_ptr<MediaFrameSourceInfo>>& SourceInfos() const { return infos_; }

    static AsyncOp<std::vector<std::shared_ptr<MediaFrameSourceGroup>>> FindAllAsync();
    // Gives null when no group has this identifier.
    static AsyncOp<std::shared_ptr<MediaFrameSourceGroup>> FromIdAsync(const std::string& id);
    static std::string GetDeviceSelector();

    const std::shared_ptr<CaptureBackend>& backend() const { return backend_; }
    const GroupDescription& description() const { return description_; }

private:
    std::shared_ptr<CaptureBackend> backend_;
    GroupDescription description_;
    std::vector<std::shared_ptr<MediaFrameSourceInfo>> infos_;
};

struct DeviceInformation {
    std::string id;
    std::string name;
};

struct DeviceInformationUpdate {
    std::string id;
};

// Watches the camera source groups: Added for each group present at Start and for each that
// arrives later, Removed when one goes, Updated when its name or sources change. Events come on
// the watcher's own thread.
class DeviceWatcher : public std::enable_shared_from_this<DeviceWatcher> {
public:
    explicit DeviceWatcher(std::shared_ptr<CaptureBackend> backend);
    ~DeviceWatcher();
    DeviceWatcher(const DeviceWatcher&) = delete;
    DeviceWatcher& operator=(const DeviceWatcher&) = delete;

    Event<const DeviceInformation&> Added;
    Event<const DeviceInformationUpdate&> Removed;
    Event<const DeviceInformationUpdate&> Updated;

    // The watcher must be owned by a shared_ptr; its thread holds a reference while it runs,
    // so an owner that started it must Stop it.
    void Start();
    // Returns after the watcher's thread has ended (or at once when called from an event).
    void Stop();

private:
    void run();

    std::shared_ptr<CaptureBackend> backend_;
    std::mutex mutex_;
    std::thread thread_;
    int wakeFd_ = -1;
    std::atomic<bool> stopping_{false};
};

namespace DeviceInformationStatics {
std::shared_ptr<DeviceWatcher> CreateWatcher(const std::string& selector);
}

struct BitmapPlaneDescription {
    std::int32_t StartIndex = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::int32_t Stride = 0;
};

class SoftwareBitmap;

// Pixel memory that frames reuse instead of allocating: a block goes back to a small
// process-wide pool when its last holder lets it go, and a later request of the same size takes
// it again, so the steady frame path neither allocates nor faults pages in. A block's bytes are
// whatever its last user left in them.
class PixelBlock {
public:
    static std::shared_ptr<PixelBlock> take(std::size_t size);
    ~PixelBlock();
    PixelBlock(const PixelBlock&) = delete;
    PixelBlock& operator=(const PixelBlock&) = delete;

    std::uint8_t* data() const { return data_.get(); }
    std::size_t size() const { return size_; }

private:
    PixelBlock(std::unique_ptr<std::uint8_t[]> data, std::size_t size);
    std::unique_ptr<std::uint8_t[]> data_;
    std::size_t size_;
};

// A locked view of a bitmap's memory; the lock is released by Close or the destructor.
class BitmapBuffer {
public:
    BitmapBuffer(std::shared_ptr<SoftwareBitmap> bitmap, BitmapBufferAccessMode mode);
    ~BitmapBuffer();
    BitmapBuffer(const BitmapBuffer&) = delete;
    BitmapBuffer& operator=(const BitmapBuffer&) = delete;

    int GetPlaneCount() const;
    BitmapPlaneDescription GetPlaneDescription(int plane) const;
    std::uint8_t* data() const;
    std::uint32_t capacity() const;
    void Close();

private:
    std::shared_ptr<SoftwareBitmap> bitmap_;
    std::shared_lock<std::shared_mutex> shared_;
    std::unique_lock<std::shared_mutex> exclusive_;
    bool open_ = true;
};

class SoftwareBitmap : public std::enable_shared_from_this<SoftwareBitmap> {
    struct Uncleared {};

public:
    // stride 0: tightly packed rows. Planar formats (NV12) use the same stride for both planes.
    // The bytes start cleared. A size whose bytes a buffer cannot describe (more than 2^31 - 1,
    // its offsets and strides being 32-bit) throws PlatformError.
    SoftwareBitmap(BitmapPixelFormat format, int width, int height,
                   BitmapAlphaMode alpha = BitmapAlphaMode::Premultiplied, int stride = 0);
    // For a producer that writes every byte, row padding included, before anybody else sees
    // the bitmap: its memory comes from the pool uncleared.
    static std::shared_ptr<SoftwareBitmap> CreateForWriting(BitmapPixelFormat format, int width, int height,
                                                            BitmapAlphaMode alpha = BitmapAlphaMode::Premultiplied,
                                                            int stride = 0);
    SoftwareBitmap(Uncleared, BitmapPixelFormat format, int width, int height, BitmapAlphaMode alpha, int stride);
    // A bitmap over memory that stays its producer's (a camera's picture that other frames show
    // too): no byte is copied. Nobody writes such memory; a bitmap locked for writing takes a
    // copy of its own first. Null unless the rows are as wide as the picture needs and the block
    // is exactly stride x height.
    static std::shared_ptr<SoftwareBitmap> Share(BitmapPixelFormat format, int width, int height, BitmapAlphaMode alpha,
                                                 int stride, std::shared_ptr<const PixelBlock> memory);

    BitmapPixelFormat pixelFormat() const { return format_; }
    int PixelWidth() const { return width_; }
    int PixelHeight() const { return height_; }
    BitmapAlphaMode alphaMode() const { return alpha_; }
    int stride() const { return stride_; }

    std::shared_ptr<BitmapBuffer> LockBuffer(BitmapBufferAccessMode mode);
    std::shared_ptr<SoftwareBitmap> Copy();
    // Bgra8 target from Bgra8, Rgba8, Gray8, Gray16, Nv12 or Yuy2; throws PlatformError otherwise.
    static std::shared_ptr<SoftwareBitmap> Convert(const std::shared_ptr<SoftwareBitmap>& source,
                                                   BitmapPixelFormat format, BitmapAlphaMode alpha);

    // Direct access for producers filling a new bitmap before anybody else sees it.
    std::uint8_t* bytes() { return memory_->data(); }
    std::size_t byteCount() const { return memory_->size(); }
    // Whether the memory is still its producer's (see Share).
    bool sharesMemory() const { return shared_; }

private:
    friend class BitmapBuffer;
    struct Shared {};
    SoftwareBitmap(Shared, BitmapPixelFormat format, int width, int height, BitmapAlphaMode alpha, int stride,
                   std::shared_ptr<const PixelBlock> memory);
    // With the exclusive lock held: a shared bitmap's bytes become its own.
    void ownMemory();
    BitmapPixelFormat format_;
    int width_;
    int height_;
    BitmapAlphaMode alpha_;
    int stride_;
    std::shared_ptr<PixelBlock> memory_;
    bool shared_ = false;
    std::shared_mutex lock_;
};

struct DepthMediaFrame {
    double depthScaleInMeters = 0.001;
    std::uint32_t minReliableDepth = 0;
    std::uint32_t maxReliableDepth = 0;
};

// Makes a frame's bitmap (draws, decodes or converts what the camera gave); null when it cannot.
using BitmapMaker = std::function<std::shared_ptr<SoftwareBitmap>()>;

class VideoMediaFrame {
public:
    VideoMediaFrame(MediaFrameSourceKind kind, std::shared_ptr<SoftwareBitmap> bitmap,
                    std::optional<DepthMediaFrame> depth = std::nullopt)
        : kind_(kind), bitmap_(std::move(bitmap)), depth_(depth) {}
    // A frame whose bitmap is made on first use, on the thread that asks for it: a frame that a
    // reader drops for a newer one costs no more than its arrival.
    VideoMediaFrame(MediaFrameSourceKind kind, BitmapMaker maker, std::optional<DepthMediaFrame> depth = std::nullopt)
        : kind_(kind), maker_(std::move(maker)), depth_(depth) {}

    const std::shared_ptr<SoftwareBitmap>& Bitmap() const {
        make();
        return bitmap_;
    }
    // Makes the bitmap now when it is still to be made; false when its maker gave nothing (or
    // failed: the frame is then one without a bitmap, never an error on the reader's thread).
    bool make() const;
    // Kind of the frame reference this video frame belongs to.
    MediaFrameSourceKind sourceKind() const { return kind_; }
    const std::optional<DepthMediaFrame>& depthMediaFrame() const { return depth_; }

private:
    MediaFrameSourceKind kind_;
    mutable std::mutex makeMutex_;
    mutable BitmapMaker maker_;
    mutable std::shared_ptr<SoftwareBitmap> bitmap_;
    mutable bool unmade_ = false;  // its maker gave nothing
    std::optional<DepthMediaFrame> depth_;
};

class MediaFrameReference {
public:
    MediaFrameReference(MediaFrameSourceKind kind, FormatPtr format, std::shared_ptr<VideoMediaFrame> video)
        : kind_(kind), format_(std::move(format)), video_(std::move(video)) {}

    MediaFrameSourceKind SourceKind() const { return kind_; }
    const FormatPtr& Format() const { return format_; }
    const std::shared_ptr<VideoMediaFrame>& VideoFrame() const { return video_; }

private:
    MediaFrameSourceKind kind_;
    FormatPtr format_;
    std::shared_ptr<VideoMediaFrame> video_;
};
using FrameRef = std::shared_ptr<MediaFrameReference>;

class MediaCapture;

class MediaFrameSource : public std::enable_shared_from_this<MediaFrameSource> {
public:
    MediaFrameSource(std::weak_ptr<MediaCapture> capture, std::shared_ptr<MediaFrameSourceInfo> info,
                     std::vector<FormatPtr> formats, FormatPtr current);

    const std::shared_ptr<MediaFrameSourceInfo>& Info() const { return info_; }
    const std::vector<FormatPtr>& SupportedFormats() const { return formats_; }
    FormatPtr CurrentFormat() const;
    AsyncAction SetFormatAsync(FormatPtr format);

private:
    std::weak_ptr<MediaCapture> capture_;
    std::shared_ptr<MediaFrameSourceInfo> info_;
    std::vector<FormatPtr> formats_;
    mutable std::mutex mutex_;
    FormatPtr current_;
};

// Delivers frames of one source. Frames are coalesced: a handler that is slow sees only the
// newest frame through TryAcquireLatestFrame. FrameArrived handlers run on the reader's own
// event thread. StopAsync finishes only after a handler in progress has returned, and no
// handler runs after it.
class MediaFrameReader : public std::enable_shared_from_this<MediaFrameReader> {
public:
    MediaFrameReader(std::shared_ptr<MediaFrameSource> source, std::string subtype,
                     std::unique_ptr<FrameStream> stream);
    ~MediaFrameReader();
    MediaFrameReader(const MediaFrameReader&) = delete;
    MediaFrameReader& operator=(const MediaFrameReader&) = delete;

    using FrameArrivedEvent = Event<MediaFrameReader&>;
    FrameArrivedEvent FrameArrived;

    AsyncOp<MediaFrameReaderStartStatus> StartAsync();
    AsyncAction StopAsync();
    // The newest frame, made (drawn, decoded, converted) now; null when there is none or it
    // could not be made. Frames replaced by newer ones before this call are never made.
    FrameRef TryAcquireLatestFrame();

    const std::string& subtype() const { return subtype_; }

private:
    struct Core;
    void stopNow();

    std::shared_ptr<MediaFrameSource> source_;
    std::string subtype_;
    std::unique_ptr<FrameStream> stream_;
    std::shared_ptr<Core> core_;
    std::mutex startStop_;
    bool started_ = false;
};

struct MediaCaptureInitializationSettings {
    std::shared_ptr<MediaFrameSourceGroup> SourceGroup;
    MediaCaptureSharingMode SharingMode = MediaCaptureSharingMode::SharedReadOnly;
    MediaCaptureMemoryPreference MemoryPreference = MediaCaptureMemoryPreference::Auto;
    StreamingCaptureMode StreamingMode = StreamingCaptureMode::Video;
};

// The frame sources of an open capture, keyed by source identifier, in the group's order.
class FrameSourceMap {
public:
    using Entry = std::pair<std::string, std::shared_ptr<MediaFrameSource>>;
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool HasKey(const std::string& id) const { return Lookup(id) != nullptr; }
    std::shared_ptr<MediaFrameSource> Lookup(const std::string& id) const;
    void insert(std::string id, std::shared_ptr<MediaFrameSource> source);

private:
    std::vector<Entry> entries_;
};

class MediaCapture : public std::enable_shared_from_this<MediaCapture> {
public:
    MediaCapture() = default;
    ~MediaCapture();
    MediaCapture(const MediaCapture&) = delete;
    MediaCapture& operator=(const MediaCapture&) = delete;

    // Opens the group's device; errors (busy device, failure) are thrown by get().
    AsyncAction InitializeAsync(MediaCaptureInitializationSettings settings);
    FrameSourceMap FrameSources() const;
    AsyncOp<std::shared_ptr<MediaFrameReader>> CreateFrameReaderAsync(std::shared_ptr<MediaFrameSource> source,
                                                                      std::string subtype);
    void Close();

    std::shared_ptr<CaptureDevice> device() const;

private:
    mutable std::mutex mutex_;
    std::shared_ptr<CaptureDevice> device_;
    FrameSourceMap sources_;
};

}  // namespace mc
