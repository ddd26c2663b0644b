// Cameras through V4L2: groups per physical device (platform/v4l2devices), streaming with mmap
// buffers on the stream's thread, YUY2 / NV12 / MJPG converted to Bgra8 with libyuv. V4L2 has
// no shared mode: a device that another program streams from fails at initialisation.

#include "platform/mediacapture/CaptureBackend.h"

#include "BitmapLayout.h"
#include "FolderWatch.h"

#include "platform/mediacapture/V4l2Backend.h"

#include <libyuv.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <linux/videodev2.h>
#include <map>
#include <optional>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <unistd.h>
#include <utility>

namespace mc {
namespace {

namespace v4l2 = platform::v4l2;

class KernelNodeIo : public NodeIo {
public:
    int open(const std::string& path) override { return ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC); }
    int close(int fd) override { return ::close(fd); }
    int ioctl(int fd, unsigned long request, void* arg) override { return v4l2::xioctl(fd, request, arg); }
    void* map(std::size_t length, int fd, off_t offset) override {
        return ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_SHARED, fd, offset);
    }
    void unmap(void* address, std::size_t length) override { ::munmap(address, length); }
    int poll(pollfd* fds, nfds_t count, int timeoutMs) override { return ::poll(fds, count, timeoutMs); }
};

MediaFrameSourceKind toKind(v4l2::NodeKind k) {
    switch (k) {
    case v4l2::NodeKind::Infrared: return MediaFrameSourceKind::Infrared;
    case v4l2::NodeKind::Depth: return MediaFrameSourceKind::Depth;
    case v4l2::NodeKind::Color: break;
    }
    return MediaFrameSourceKind::Color;
}

// Formats of a node, with the pixel format code of each (same order).
struct NodeFormats {
    std::vector<FormatPtr> formats;
    std::vector<std::uint32_t> fourccs;
};

NodeFormats formatsOf(const v4l2::CaptureNode& node) {
    NodeFormats out;
    for (const auto& f : node.probe.formats)
        for (const auto& size : f.sizes) {
            auto add = [&](std::optional<MediaRatio> rate) {
                auto m = std::make_shared<MediaFrameFormat>();
                m->subtype = v4l2::subtypeName(f.fourcc);
                m->videoFormat = VideoFormat{size.width, size.height};
                m->frameRate = rate;
                out.formats.push_back(std::move(m));
                out.fourccs.push_back(f.fourcc);
            };
            if (size.intervals.empty()) add(std::nullopt);
            for (const auto& i : size.intervals)  // an interval of n/d seconds is d/n frames per second
                add(MediaRatio{i.denominator, i.numerator});
        }
    return out;
}

// Sets pixel format, size and rate on an open node; false with errno when the driver refuses.
bool applyFormat(NodeIo& io, int fd, std::uint32_t fourcc, const MediaFrameFormat& format) {
    v4l2_format fmt{};
    fmt.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    fmt.fmt.pix.pixelformat = fourcc;
    fmt.fmt.pix.width = format.videoFormat->width;
    fmt.fmt.pix.height = format.videoFormat->height;
    fmt.fmt.pix.field = V4L2_FIELD_ANY;
    if (io.ioctl(fd, VIDIOC_S_FMT, &fmt) < 0) return false;
    if (format.frameRate && format.frameRate->numerator) {
        v4l2_streamparm parm{};
        parm.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        parm.parm.capture.timeperframe = {format.frameRate->denominator, format.frameRate->numerator};
        io.ioctl(fd, VIDIOC_S_PARM, &parm);
    }
    return true;
}

// What the camera gave, as it came: the driver's buffer itself while it is lent to the frame,
// or a copy once the frame has outlived the next arrival.
struct RawFrame {
    std::mutex mutex;                    // held while the bytes are read or moved to the copy
    const std::uint8_t* data = nullptr;  // the driver's memory, or the copy's
    std::size_t used = 0;
    std::shared_ptr<PixelBlock> copy;
    std::uint32_t fourcc = 0;
    int width = 0, height = 0, stride = 0;
    int index = -1;  // the driver buffer it holds; -1 once it holds none
    std::shared_ptr<struct DriverQueue> queue;
    ~RawFrame();
};

// The driver's buffers of a running stream and the frames they are lent to. A buffer goes back
// to the driver's queue when its frame lets it go; a frame still held when the next one arrives
// is copied then, so a slow or forgetful holder never starves the driver. Stopping copies every
// frame still lent before the memory is unmapped.
struct DriverQueue {
    DriverQueue(std::shared_ptr<NodeIo> io, int fd) : io(std::move(io)), fd(fd) {}

    const std::shared_ptr<NodeIo> io;
    const int fd;
    std::mutex mutex;
    bool open = true;
    std::vector<RawFrame*> lent;  // by buffer index; null when the driver has it

    void requeue(int index) {
        v4l2_buffer buf{};
        buf.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        buf.memory = V4L2_MEMORY_MMAP;
        buf.index = static_cast<std::uint32_t>(index);
        io->ioctl(fd, VIDIOC_QBUF, &buf);
    }

    // With the mutex held: the frame keeps a copy and its buffer goes back to the driver.
    void detach(RawFrame& frame, bool requeueBuffer) {
        {
            std::lock_guard<std::mutex> lock(frame.mutex);
            auto copy = PixelBlock::take(frame.used);
            std::memcpy(copy->data(), frame.data, frame.used);
            frame.copy = std::move(copy);
            frame.data = frame.copy->data();
        }
        const int index = std::exchange(frame.index, -1);
        lent[static_cast<std::size_t>(index)] = nullptr;
        if (requeueBuffer) requeue(index);
    }

    // Every lent frame but `keep` keeps a copy from now on.
    void detachAllBut(const RawFrame* keep, bool requeueBuffers) {
        std::lock_guard<std::mutex> lock(mutex);
        for (RawFrame* f : lent)
            if (f && f != keep) detach(*f, requeueBuffers);
    }
};

RawFrame::~RawFrame() {
    if (!queue) return;
    std::lock_guard<std::mutex> lock(queue->mutex);
    if (index < 0) return;
    queue->lent[static_cast<std::size_t>(index)] = nullptr;
    if (queue->open) queue->requeue(index);
}

class V4l2Stream;

// The streams of a device by source, so that a format change reaches a running stream.
struct StreamRegistry {
    std::mutex mutex;
    std::map<std::string, V4l2Stream*> streams;
};

class V4l2Stream : public FrameStream {
public:
    V4l2Stream(std::shared_ptr<NodeIo> io, int fd, MediaFrameSourceKind kind, std::shared_ptr<StreamRegistry> registry,
               std::string sourceId)
        : io_(std::move(io)), fd_(fd), kind_(kind), registry_(std::move(registry)), sourceId_(std::move(sourceId)) {
        readFormat();
        std::lock_guard<std::mutex> lock(registry_->mutex);
        registry_->streams[sourceId_] = this;
    }
    ~V4l2Stream() override {
        {
            std::lock_guard<std::mutex> lock(registry_->mutex);
            registry_->streams.erase(sourceId_);
        }
        stop();
        io_->close(fd_);
    }

    MediaFrameReaderStartStatus start(Deliver deliver) override {
        std::lock_guard<std::mutex> lock(mutex_);
        deliver_ = std::move(deliver);
        return startLocked();
    }

    void stop() override {
        std::lock_guard<std::mutex> lock(mutex_);
        stopLocked();
    }

    // A running stream stops, takes the new format and starts again; V4L2 refuses a format
    // change while buffers are streaming.
    void reconfigure(std::uint32_t fourcc, const MediaFrameFormat& format) {
        std::lock_guard<std::mutex> lock(mutex_);
        const bool wasRunning = thread_.joinable();
        stopLocked();
        const bool ok = applyFormat(*io_, fd_, fourcc, format);
        const int err = errno;
        readFormat();
        if (wasRunning) startLocked();
        if (!ok) throw PlatformError("The format cannot be set: " + std::string(std::strerror(err)));
    }

private:
    void readFormat() {
        v4l2_format fmt{};
        fmt.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        if (io_->ioctl(fd_, VIDIOC_G_FMT, &fmt) < 0) return;
        fourcc_ = fmt.fmt.pix.pixelformat;
        width_ = static_cast<int>(fmt.fmt.pix.width);
        height_ = static_cast<int>(fmt.fmt.pix.height);
        stride_ = static_cast<int>(fmt.fmt.pix.bytesperline);
    }

    MediaFrameReaderStartStatus startLocked() {
        v4l2_requestbuffers req{};
        req.count = 4;
        req.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        req.memory = V4L2_MEMORY_MMAP;
        if (io_->ioctl(fd_, VIDIOC_REQBUFS, &req) < 0 || req.count < 2)
            return errno == EBUSY ? MediaFrameReaderStartStatus::DeviceNotAvailable
                                  : MediaFrameReaderStartStatus::UnknownFailure;
        requested_ = true;
        queue_ = std::make_shared<DriverQueue>(io_, fd_);
        queue_->lent.assign(req.count, nullptr);
        for (std::uint32_t i = 0; i < req.count; ++i) {
            v4l2_buffer buf{};
            buf.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
            buf.memory = V4L2_MEMORY_MMAP;
            buf.index = i;
            if (io_->ioctl(fd_, VIDIOC_QUERYBUF, &buf) < 0) return fail();
            void* p = io_->map(buf.length, fd_, buf.m.offset);
            if (p == MAP_FAILED) return fail();
            buffers_.push_back({p, buf.length});
            if (io_->ioctl(fd_, VIDIOC_QBUF, &buf) < 0) return fail();
        }
        int type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        if (io_->ioctl(fd_, VIDIOC_STREAMON, &type) < 0) return fail();
        stopFd_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        thread_ = std::thread([this, deliver = deliver_] { run(deliver); });
        return MediaFrameReaderStartStatus::Success;
    }

    void stopLocked() {
        if (thread_.joinable()) {
            const std::uint64_t one = 1;
            [[maybe_unused]] auto n = ::write(stopFd_, &one, sizeof one);
            thread_.join();
        }
        if (stopFd_ >= 0) {
            ::close(stopFd_);
            stopFd_ = -1;
        }
        release();
    }

    MediaFrameReaderStartStatus fail() {
        release();
        return MediaFrameReaderStartStatus::UnknownFailure;
    }

    void release() {
        if (!requested_) return;
        requested_ = false;
        if (queue_) {
            // Frames that outlive the stream keep their pictures; the memory goes next.
            queue_->detachAllBut(nullptr, false);
            std::lock_guard<std::mutex> lock(queue_->mutex);
            queue_->open = false;
        }
        queue_.reset();
        int type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        io_->ioctl(fd_, VIDIOC_STREAMOFF, &type);
        for (auto& b : buffers_) io_->unmap(b.first, b.second);
        buffers_.clear();
        v4l2_requestbuffers req{};
        req.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        req.memory = V4L2_MEMORY_MMAP;
        io_->ioctl(fd_, VIDIOC_REQBUFS, &req);
    }

    void run(const Deliver& deliver) {
        runThreadBody("the camera stream", [&] { streamFrames(deliver); });
    }

    // Ends when stopped, or the way an unplugged camera ends: a line on standard error and no
    // more frames (the frame reader's user notices the silence and starts again).
    void streamFrames(const Deliver& deliver) {
        for (;;) {
            pollfd fds[2] = {{fd_, POLLIN, 0}, {stopFd_, POLLIN, 0}};
            const int r = io_->poll(fds, 2, 2000);
            if (r < 0 && errno != EINTR) {
                lost(std::strerror(errno));
                return;
            }
            if (fds[1].revents) return;
            // After a queue error or an unplug the node reports it at once, again and again.
            if (fds[0].revents & (POLLERR | POLLHUP | POLLNVAL)) {
                lost(fds[0].revents & POLLNVAL  ? "the device was closed"
                     : fds[0].revents & POLLHUP ? "the device hung up"
                                                : "the device reported an error");
                return;
            }
            if (!(fds[0].revents & POLLIN)) continue;
            v4l2_buffer buf{};
            buf.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
            buf.memory = V4L2_MEMORY_MMAP;
            if (io_->ioctl(fd_, VIDIOC_DQBUF, &buf) < 0) {
                if (errno == EAGAIN) continue;
                lost(std::strerror(errno));
                return;
            }
            std::shared_ptr<RawFrame> raw;
            // A driver's count of the bytes it filled is believed only within the buffer mapped.
            if (buf.index < buffers_.size() && !(buf.flags & V4L2_BUF_FLAG_ERROR) &&
                buf.bytesused <= buffers_[buf.index].second)
                raw = lend(buf.index, static_cast<const std::uint8_t*>(buffers_[buf.index].first), buf.bytesused);
            if (!raw) {
                io_->ioctl(fd_, VIDIOC_QBUF, &buf);
                continue;
            }
            const RawFrame* newest = raw.get();
            deliver(frame(std::move(raw)));
            // The frame it replaced has let its buffer go by now, unless somebody still holds it.
            queue_->detachAllBut(newest, true);
        }
    }

    static void lost(const char* why) {
        std::fprintf(stderr, "mediacapture v4l2: the camera stopped delivering (%s)\n", why);
    }

    // The layout of an uncompressed picture the conversion reads, by its pixel format code.
    static std::optional<BitmapPixelFormat> rawLayout(std::uint32_t fourcc) {
        switch (fourcc) {
        case V4L2_PIX_FMT_YUYV: return BitmapPixelFormat::Yuy2;
        case V4L2_PIX_FMT_NV12: return BitmapPixelFormat::Nv12;
        case V4L2_PIX_FMT_GREY: return BitmapPixelFormat::Gray8;
        case V4L2_PIX_FMT_Y16:
        case V4L2_PIX_FMT_Z16: return BitmapPixelFormat::Gray16;
        default: return std::nullopt;
        }
    }

    // Lends the driver's buffer to a frame, without copying it; the conversion (an MJPG decode
    // costs milliseconds) is left to the reader that takes the frame, so frames it drops for
    // newer ones cost only their arrival. `size` is within the mapped buffer. Null when the bytes
    // cannot be a frame: an uncompressed one whose rows are narrower than its width needs (an odd
    // width's last chroma pair included), or that is shorter than all its rows; the frame then
    // holds exactly what the conversion reads.
    std::shared_ptr<RawFrame> lend(std::uint32_t index, const std::uint8_t* data, std::size_t size) {
        std::size_t keep = size;  // MJPG: what the camera gave
        if (fourcc_ != V4L2_PIX_FMT_MJPEG) {
            const std::optional<BitmapPixelFormat> layout = rawLayout(fourcc_);
            const std::optional<std::size_t> bytes =
                layout ? layoutBytes(*layout, width_, height_, stride_) : std::nullopt;
            if (!bytes) return nullptr;
            keep = *bytes;
        }
        if (keep == 0 || size < keep || width_ <= 0 || height_ <= 0 || !queue_) return nullptr;
        auto raw = std::make_shared<RawFrame>();
        raw->data = data;
        raw->used = keep;
        raw->fourcc = fourcc_;
        raw->width = width_;
        raw->height = height_;
        raw->stride = stride_;
        std::lock_guard<std::mutex> lock(queue_->mutex);
        raw->index = static_cast<int>(index);
        raw->queue = queue_;
        queue_->lent[index] = raw.get();
        return raw;
    }

    FrameRef frame(std::shared_ptr<RawFrame> raw) const {
        std::optional<DepthMediaFrame> depth;
        if (raw->fourcc == V4L2_PIX_FMT_Z16) depth = DepthMediaFrame{0.001, 100, 10000};
        BitmapMaker maker = [raw = std::move(raw)] {
            std::lock_guard<std::mutex> lock(raw->mutex);
            return convert(*raw);
        };
        return std::make_shared<MediaFrameReference>(kind_, nullptr,
                                                     std::make_shared<VideoMediaFrame>(kind_, std::move(maker), depth));
    }

    static std::shared_ptr<SoftwareBitmap> convert(const RawFrame& raw) {
        const int w = raw.width, h = raw.height, stride = raw.stride;
        const std::uint8_t* data = raw.data;
        const std::size_t plane = static_cast<std::size_t>(stride) * h;
        std::shared_ptr<SoftwareBitmap> bmp;
        try {
            switch (raw.fourcc) {
            case V4L2_PIX_FMT_YUYV:
                bmp = SoftwareBitmap::CreateForWriting(BitmapPixelFormat::Bgra8, w, h, BitmapAlphaMode::Ignore);
                libyuv::YUY2ToARGB(data, stride, bmp->bytes(), bmp->stride(), w, h);
                break;
            case V4L2_PIX_FMT_NV12:
                bmp = SoftwareBitmap::CreateForWriting(BitmapPixelFormat::Bgra8, w, h, BitmapAlphaMode::Ignore);
                libyuv::NV12ToARGB(data, stride, data + plane, stride, bmp->bytes(), bmp->stride(), w, h);
                break;
            case V4L2_PIX_FMT_MJPEG:
                bmp = SoftwareBitmap::CreateForWriting(BitmapPixelFormat::Bgra8, w, h, BitmapAlphaMode::Ignore);
                if (libyuv::MJPGToARGB(data, raw.used, bmp->bytes(), bmp->stride(), w, h, w, h) != 0) return nullptr;
                break;
            default: {  // GREY, Y16, Z16
                const bool wide = raw.fourcc != V4L2_PIX_FMT_GREY;
                bmp = SoftwareBitmap::CreateForWriting(wide ? BitmapPixelFormat::Gray16 : BitmapPixelFormat::Gray8, w,
                                                       h, BitmapAlphaMode::Ignore);
                libyuv::CopyPlane(data, stride, bmp->bytes(), bmp->stride(), w * (wide ? 2 : 1), h);
                break;
            }
            }
        } catch (const PlatformError&) {
            return nullptr;
        }
        return bmp;
    }

    std::shared_ptr<NodeIo> io_;
    int fd_;
    int stopFd_ = -1;
    MediaFrameSourceKind kind_;
    std::shared_ptr<StreamRegistry> registry_;
    std::string sourceId_;
    std::mutex mutex_;  // start, stop and reconfigure
    Deliver deliver_;
    std::uint32_t fourcc_ = 0;
    int width_ = 0, height_ = 0, stride_ = 0;
    std::vector<std::pair<void*, std::size_t>> buffers_;
    std::shared_ptr<DriverQueue> queue_;  // while buffers are mapped
    bool requested_ = false;              // buffers were requested from the driver
    std::thread thread_;
};

class V4l2Device : public CaptureDevice {
public:
    struct Node {
        SourceDescription source;
        std::vector<std::uint32_t> fourccs;
        std::string path;
    };

    V4l2Device(std::shared_ptr<NodeIo> io, std::vector<Node> nodes) : io_(std::move(io)), nodes_(std::move(nodes)) {}

    std::vector<SourceDescription> sources() override {
        std::lock_guard<std::mutex> lock(mutex_);
        std::vector<SourceDescription> out;
        for (const auto& n : nodes_) out.push_back(n.source);
        return out;
    }

    void setFormat(const std::string& sourceId, const FormatPtr& format) override {
        std::lock_guard<std::mutex> lock(mutex_);
        Node& node = find(sourceId);
        const auto it = std::find(node.source.formats.begin(), node.source.formats.end(), format);
        if (it == node.source.formats.end() || !format->videoFormat)
            throw PlatformError("The format is not supported by this source.");
        const std::size_t index = static_cast<std::size_t>(it - node.source.formats.begin());
        {
            std::lock_guard<std::mutex> streams(registry_->mutex);
            const auto running = registry_->streams.find(sourceId);
            if (running != registry_->streams.end()) {
                running->second->reconfigure(node.fourccs[index], *format);
                node.source.current = index;
                return;
            }
        }
        const int fd = io_->open(node.path);
        if (fd < 0) throw PlatformError("The camera cannot be opened: " + std::string(std::strerror(errno)));
        const bool ok = applyFormat(*io_, fd, node.fourccs[index], *format);
        const int err = errno;
        io_->close(fd);
        if (!ok) throw PlatformError("The format cannot be set: " + std::string(std::strerror(err)));
        node.source.current = index;
    }

    std::unique_ptr<FrameStream> openStream(const std::string& sourceId, const std::string& /*subtype*/,
                                            const FormatPtr& /*format*/) override {
        std::string path;
        MediaFrameSourceKind kind;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            Node& node = find(sourceId);
            path = node.path;
            kind = node.source.kind;
        }
        const int fd = io_->open(path);
        if (fd < 0) throw PlatformError("The camera cannot be opened: " + std::string(std::strerror(errno)));
        return std::make_unique<V4l2Stream>(io_, fd, kind, registry_, sourceId);
    }

    void close() override {}

private:
    Node& find(const std::string& id) {
        for (auto& n : nodes_)
            if (n.source.id == id) return n;
        throw PlatformError("No such source.");
    }

    std::shared_ptr<NodeIo> io_;
    std::mutex mutex_;
    std::vector<Node> nodes_;
    std::shared_ptr<StreamRegistry> registry_ = std::make_shared<StreamRegistry>();
};

class V4l2Backend : public CaptureBackend {
public:
    V4l2Backend(v4l2::ListOptions options, std::shared_ptr<NodeIo> io)
        : options_(std::move(options)), io_(std::move(io)) {}

    std::string name() const override { return "v4l2"; }

    std::vector<GroupDescription> listGroups() override {
        std::vector<GroupDescription> out;
        for (const auto& g : v4l2::listCaptureGroups(options_)) {
            GroupDescription d;
            d.id = g.id;
            d.displayName = g.displayName;
            for (const auto& node : g.nodes) {
                SourceDescription s;
                s.id = node.path;
                s.kind = toKind(node.kind);
                s.formats = formatsOf(node).formats;
                d.sources.push_back(std::move(s));
            }
            out.push_back(std::move(d));
        }
        return out;
    }

    std::shared_ptr<CaptureDevice> open(const GroupDescription& group) override {
        std::vector<V4l2Device::Node> nodes;
        for (const auto& g : v4l2::listCaptureGroups(options_)) {
            if (g.id != group.id) continue;
            for (const auto& node : g.nodes) {
                V4l2Device::Node n;
                n.path = node.path;
                n.source.id = node.path;
                n.source.kind = toKind(node.kind);
                auto formats = formatsOf(node);
                n.source.formats = std::move(formats.formats);
                n.fourccs = std::move(formats.fourccs);
                n.source.current = currentFormat(*io_, node.path, n);
                nodes.push_back(std::move(n));
            }
        }
        if (nodes.empty()) throw PlatformError("The camera is no longer present.");
        return std::make_shared<V4l2Device>(io_, std::move(nodes));
    }

    // Nodes come and go (and change their permissions) in /dev.
    std::unique_ptr<ChangeWatch> watchChanges() override {
        struct DevWatch : ChangeWatch {
            FolderWatch dev{"/dev", IN_CREATE | IN_DELETE | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF};
            void wait(int wakeFd) override { dev.wait(wakeFd, std::chrono::milliseconds(-1)); }
        };
        return std::make_unique<DevWatch>();
    }

private:
    v4l2::ListOptions options_;
    std::shared_ptr<NodeIo> io_;

    // The driver's current format; a device streamed by another program refuses S_FMT (EBUSY),
    // which is how a busy camera shows: V4L2 cannot share it.
    static std::size_t currentFormat(NodeIo& io, const std::string& path, const V4l2Device::Node& node) {
        const int fd = io.open(path);
        if (fd < 0) throw PlatformError("The camera cannot be opened: " + std::string(std::strerror(errno)));
        v4l2_format fmt{};
        fmt.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        if (io.ioctl(fd, VIDIOC_G_FMT, &fmt) < 0 || io.ioctl(fd, VIDIOC_S_FMT, &fmt) < 0) {
            const int err = errno;
            io.close(fd);
            if (err == EBUSY) throw PlatformError("The camera is in use by another program.");
            throw PlatformError("The camera cannot be configured: " + std::string(std::strerror(err)));
        }
        v4l2_streamparm parm{};
        parm.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        const bool haveRate = io.ioctl(fd, VIDIOC_G_PARM, &parm) == 0;
        io.close(fd);
        std::size_t best = 0;
        bool sized = false;
        for (std::size_t i = 0; i < node.source.formats.size(); ++i) {
            const auto& f = node.source.formats[i];
            if (node.fourccs[i] != fmt.fmt.pix.pixelformat || !f->videoFormat ||
                f->videoFormat->width != fmt.fmt.pix.width || f->videoFormat->height != fmt.fmt.pix.height)
                continue;
            if (!sized) best = i;
            sized = true;
            const auto& t = parm.parm.capture.timeperframe;
            if (haveRate && f->frameRate && f->frameRate->numerator == t.denominator &&
                f->frameRate->denominator == t.numerator)
                return i;
        }
        return best;
    }
};

}  // namespace

std::shared_ptr<NodeIo> kernelNodeIo() { return std::make_shared<KernelNodeIo>(); }

std::shared_ptr<CaptureBackend> makeV4l2Backend() { return makeV4l2Backend(v4l2::ListOptions{}); }

std::shared_ptr<CaptureBackend> makeV4l2Backend(platform::v4l2::ListOptions options, std::shared_ptr<NodeIo> io) {
    return std::make_shared<V4l2Backend>(std::move(options), std::move(io));
}

}  // namespace mc
