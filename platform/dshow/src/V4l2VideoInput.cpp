// The machine's V4L2 capture devices as video input devices: one device per camera (its first
// colour node), formats from the driver's frame sizes and intervals, one mmap stream while running.
// A node another program streams from refuses the format or the buffers (EBUSY): the source
// then cannot run, quietly.

#include "platform/V4l2VideoInput.h"

#include <cerrno>
#include <fcntl.h>
#include <linux/videodev2.h>
#include <poll.h>
#include <sys/mman.h>
#include <thread>
#include <unistd.h>

namespace platform::dshow {
namespace {

namespace v4l2 = platform::v4l2;

// The first colour node of one capture group, with the group's display name and id and the probe
// that lists its formats.
struct Node {
    std::string path;
    std::string name;
    std::string groupId;
    v4l2::NodeProbe probe;
};

// Each byte becomes one UTF-16 unit, so ASCII text survives, while a multi-byte UTF-8 character
// becomes several units rather than one.
std::u16string widen(const std::string& s) {
    std::u16string out;
    for (unsigned char c : s) out += static_cast<char16_t>(c);
    return out;
}

// Takes at most one node per group, the first of kind Color; a group without one yields nothing.
// enumerate and bind each list again, so a position refers to the same device only while the list
// does not change between the calls.
std::vector<Node> colourNodes(const v4l2::ListOptions& options) {
    std::vector<Node> nodes;
    for (const auto& group : v4l2::listCaptureGroups(options))
        for (const auto& node : group.nodes)
            if (node.kind == v4l2::NodeKind::Color) {
                nodes.push_back({node.path, group.displayName, group.id, node.probe});
                break;
            }
    return nodes;
}

// Sets the bit count through the out parameter; any unlisted fourcc reports Other with 12 bits.
Subtype subtypeOf(std::uint32_t fourcc, std::int32_t& bits) {
    switch (fourcc) {
    case V4L2_PIX_FMT_YUYV: bits = 16; return Subtype::YUY2;
    case V4L2_PIX_FMT_BGR24: bits = 24; return Subtype::RGB24;
    case V4L2_PIX_FMT_RGB555: bits = 16; return Subtype::RGB555;
    case V4L2_PIX_FMT_RGB565: bits = 16; return Subtype::RGB565;
    case V4L2_PIX_FMT_MJPEG: bits = 24; return Subtype::MJPG;
    default: bits = 12; return Subtype::Other;
    }
}

// Property key -> control id; 0 where V4L2 has no counterpart.
// clang-format off
constexpr std::uint32_t kControls[kPropertyKeyCount] = {
    V4L2_CID_BRIGHTNESS, V4L2_CID_CONTRAST, V4L2_CID_HUE, V4L2_CID_SATURATION, V4L2_CID_SHARPNESS,
    V4L2_CID_GAMMA, 0, V4L2_CID_WHITE_BALANCE_TEMPERATURE, V4L2_CID_BACKLIGHT_COMPENSATION, V4L2_CID_GAIN,
    V4L2_CID_PAN_ABSOLUTE, V4L2_CID_TILT_ABSOLUTE, 0, V4L2_CID_ZOOM_ABSOLUTE, V4L2_CID_EXPOSURE_ABSOLUTE,
    V4L2_CID_IRIS_ABSOLUTE, V4L2_CID_FOCUS_ABSOLUTE};
// clang-format on

class V4l2Source : public CaptureSource {
public:
    // Builds one media type per format, size and frame interval, or one with no rate for a size
    // without intervals; fourccs_ receives a push for each push to types_, so fourccs_[i] is the
    // pixel format of types_[i].
    V4l2Source(int fd, Node node) : fd_(fd), node_(std::move(node)) {
        for (const auto& f : node_.probe.formats) {
            for (const auto& size : f.sizes) {
                MediaType t;
                t.subtype = subtypeOf(f.fourcc, t.bitCount);
                t.width = static_cast<std::int32_t>(size.width);
                t.height = static_cast<std::int32_t>(size.height);
                if (size.intervals.empty()) types_.push_back(t);
                for (const auto& i : size.intervals) {
                    // 100 ns units: an interval of 1/30 gives 10,000,000 * 1 / 30 = 333333; a zero
                    // denominator gives no rate.
                    t.avgTimePerFrame = i.denominator ? 10'000'000LL * i.numerator / i.denominator : 0;
                    types_.push_back(t);
                    fourccs_.push_back(f.fourcc);
                }
                if (size.intervals.empty()) fourccs_.push_back(f.fourcc);
            }
        }
    }
    // Streaming is stopped before the descriptor its thread and buffers use is closed.
    ~V4l2Source() override {
        stop();
        ::close(fd_);
    }

    bool hasVideoControl() const override { return true; }
    int capabilityRecordSize() const override { return kVideoCapabilityRecordSize; }
    std::vector<MediaType> capabilities() override { return types_; }

    // Matches only width, height, subtype and rate; the first match supplies the fourcc. A refused
    // S_FMT, for example while another program streams from the node, makes the call fail.
    bool setFormat(const MediaType& type) override {
        for (std::size_t i = 0; i < types_.size(); ++i) {
            const MediaType& t = types_[i];
            if (t.width != type.width || t.height != type.height || t.subtype != type.subtype ||
                t.avgTimePerFrame != type.avgTimePerFrame)
                continue;
            v4l2_format fmt{};
            fmt.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
            fmt.fmt.pix.width = static_cast<std::uint32_t>(t.width);
            fmt.fmt.pix.height = static_cast<std::uint32_t>(t.height);
            fmt.fmt.pix.pixelformat = fourccs_[i];
            fmt.fmt.pix.field = V4L2_FIELD_ANY;
            if (v4l2::xioctl(fd_, VIDIOC_S_FMT, &fmt) < 0) return false;
            if (t.avgTimePerFrame > 0) {
                v4l2_streamparm parm{};
                parm.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
                // The frame time is avgTimePerFrame / 10,000,000 s, e.g. 333333 / 10000000 for 30
                // frames a second.
                parm.parm.capture.timeperframe = {static_cast<std::uint32_t>(t.avgTimePerFrame), 10'000'000};
                v4l2::xioctl(fd_, VIDIOC_S_PARM, &parm);  // a driver without rate control keeps its own
            }
            return true;
        }
        return false;
    }

    std::optional<PropertyRange> propertyRange(int key) override {
        // Keys whose table entry is 0, colour enable and roll, have no V4L2 control and so no
        // range.
        if (key < 0 || key >= kPropertyKeyCount || kControls[key] == 0) return std::nullopt;
        v4l2_queryctrl q{};
        q.id = kControls[key];
        if (v4l2::xioctl(fd_, VIDIOC_QUERYCTRL, &q) < 0 || (q.flags & V4L2_CTRL_FLAG_DISABLED)) return std::nullopt;
        return PropertyRange{q.minimum, q.maximum, q.step, q.default_value};
    }

    bool setProperty(int key, long value) override {
        if (!propertyRange(key)) return false;
        // The value is only checked to belong to an available control, not against its range; the
        // driver decides whether it takes it.
        v4l2_control c{kControls[key], static_cast<std::int32_t>(value)};
        return v4l2::xioctl(fd_, VIDIOC_S_CTRL, &c) == 0;
    }

    bool run(SampleReceiver* receiver) override {
        // A second run while streaming returns true without starting another thread; a null
        // receiver returns false.
        if (running_ || !receiver) return running_;
        v4l2_requestbuffers req{};
        req.count = 2;
        req.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        req.memory = V4L2_MEMORY_MMAP;
        // The driver may grant a count other than 2; the loop below maps however many it granted.
        if (v4l2::xioctl(fd_, VIDIOC_REQBUFS, &req) < 0 || req.count == 0)
            return false;  // EBUSY: another reader streams from this node
        for (std::uint32_t i = 0; i < req.count; ++i) {
            v4l2_buffer b{};
            b.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
            b.memory = V4L2_MEMORY_MMAP;
            b.index = i;
            // Any failure unmaps the buffers mapped so far and frees the driver's buffers before
            // returning false.
            if (v4l2::xioctl(fd_, VIDIOC_QUERYBUF, &b) < 0) return release(), false;
            void* p = ::mmap(nullptr, b.length, PROT_READ | PROT_WRITE, MAP_SHARED, fd_, b.m.offset);
            if (p == MAP_FAILED) return release(), false;
            maps_.push_back({p, b.length});
            if (v4l2::xioctl(fd_, VIDIOC_QBUF, &b) < 0) return release(), false;
        }
        int type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        if (v4l2::xioctl(fd_, VIDIOC_STREAMON, &type) < 0) return release(), false;
        stopping_ = false;
        running_ = true;
        thread_ = std::thread([this, receiver] { stream(receiver); });
        return true;
    }

    // The thread is joined before STREAMOFF and unmapping, so no callback still reads a mapped
    // buffer.
    void stop() override {
        if (!running_) return;
        stopping_ = true;
        if (thread_.joinable()) thread_.join();
        int type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        v4l2::xioctl(fd_, VIDIOC_STREAMOFF, &type);
        release();
        running_ = false;
    }
    bool running() const override { return running_; }

private:
    // The 100 ms poll timeout lets the loop notice stopping_ within about that long. After any
    // DQBUF error other than EAGAIN the thread ends, but running_ stays true until stop.
    void stream(SampleReceiver* receiver) {
        while (!stopping_) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0) continue;
            v4l2_buffer b{};
            b.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
            b.memory = V4L2_MEMORY_MMAP;
            if (v4l2::xioctl(fd_, VIDIOC_DQBUF, &b) < 0) {
                if (errno == EAGAIN) continue;
                return;  // the device went away
            }
            if (b.index < maps_.size()) {
                // The driver's timestamp in seconds, e.g. 12 s and 500000 µs give 12.5.
                const double time = static_cast<double>(b.timestamp.tv_sec) + b.timestamp.tv_usec / 1e6;
                receiver->bufferCB(time, static_cast<std::uint8_t*>(maps_[b.index].first),
                                   static_cast<long>(b.bytesused));
            }
            // The buffer is queued back right after the callback, so a receiver must copy what it
            // keeps.
            v4l2::xioctl(fd_, VIDIOC_QBUF, &b);
        }
    }

    void release() {
        for (auto& m : maps_) ::munmap(m.first, m.second);
        maps_.clear();
        v4l2_requestbuffers req{};
        req.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        req.memory = V4L2_MEMORY_MMAP;
        // REQBUFS with a count of 0 frees the driver's buffers, so a later run can request them
        // again.
        v4l2::xioctl(fd_, VIDIOC_REQBUFS, &req);
    }

    int fd_;
    Node node_;
    std::vector<MediaType> types_;
    std::vector<std::uint32_t> fourccs_;
    std::vector<std::pair<void*, std::size_t>> maps_;
    std::atomic<bool> stopping_{false};
    std::atomic<bool> running_{false};
    std::thread thread_;
};

class V4l2Devices : public VideoInputDevices {
public:
    explicit V4l2Devices(v4l2::ListOptions options) : options_(std::move(options)) {}
    std::vector<DeviceEntry> enumerate() override {
        std::vector<DeviceEntry> out;
        for (const Node& n : colourNodes(options_)) out.push_back({widen(n.name), widen(n.path), widen(n.groupId)});
        return out;
    }
    std::unique_ptr<CaptureSource> bind(std::size_t position) override {
        auto nodes = colourNodes(options_);
        if (position < 1 || position > nodes.size()) return nullptr;
        // Non-blocking, so DQBUF returns EAGAIN rather than waiting; stream waits in poll instead.
        const int fd = ::open(nodes[position - 1].path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return nullptr;
        return std::make_unique<V4l2Source>(fd, std::move(nodes[position - 1]));
    }

private:
    v4l2::ListOptions options_;
};

}  // namespace

// Lists with default options; the overload below lets tests point it at another sysfs and /dev.
std::shared_ptr<VideoInputDevices> v4l2VideoInputDevices() {
    return std::make_shared<V4l2Devices>(v4l2::ListOptions{});
}

std::shared_ptr<VideoInputDevices> v4l2VideoInputDevices(v4l2::ListOptions options) {
    return std::make_shared<V4l2Devices>(std::move(options));
}

}  // namespace platform::dshow
