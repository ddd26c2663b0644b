// The V4L2 streaming loop (poll, dequeue, conversion, the end of a camera) on a scripted node:
// no camera is needed, and faults a real driver shows only after an unplug can be injected.
#include "platform/mediacapture/V4l2Backend.h"

#include "FakeSysfs.h"
#include "GuardedArrays.h"
#include "platform/LogText.h"
#include "testing/ForgingName.h"
#include "testing/TimeScale.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <linux/videodev2.h>
#include <memory>
#include <mutex>
#include <new>
#include <stdexcept>
#include <opencv2/imgcodecs.hpp>
#include <string>
#include <sys/mman.h>
#include <thread>
#include <vector>

using namespace mc;
using namespace std::chrono_literals;

namespace {

// What a node gives: its format and the bytes of each frame.
struct NodeFormat {
    std::uint32_t fourcc = V4L2_PIX_FMT_YUYV;
    std::uint32_t width = 64, height = 48, stride = 64 * 2;
    std::vector<std::uint8_t> picture;  // empty: stride x height bytes of the node's `fill`
    std::uint32_t bytesUsed = 0;        // what the node says a frame holds; 0: its buffer's length
};

// A camera node as its driver answers (YUYV unless told otherwise): four buffers, frames handed
// out as the test makes them ready, and faults on request. Its buffers are arrays, so they end
// where an inaccessible page begins while a GuardedArrays lives.
class ScriptedNode : public NodeIo {
public:
    enum class Fault { None, PollError, PollHangUp, PollInvalid, Unplugged };

    static constexpr int kFd = 4000;  // never a descriptor of this process

    explicit ScriptedNode(NodeFormat format = {})
        : format_(std::move(format)),
          frameSize_(format_.picture.empty() ? std::size_t{format_.stride} * format_.height : format_.picture.size()) {}

    std::atomic<int> ready{0};  // frames captured and waiting to be dequeued
    std::atomic<Fault> fault{Fault::None};
    std::atomic<int> polls{0};
    std::atomic<int> fill{128};  // the value of every byte of the next frame (Y, U and V alike)

    // Buffers the driver has to fill: queued and not yet dequeued.
    std::size_t queuedCount() {
        std::lock_guard<std::mutex> lock(mutex_);
        return queued_.size();
    }

    int open(const std::string&) override { return kFd; }
    int close(int) override { return 0; }
    void* map(std::size_t length, int, off_t offset) override {
        std::lock_guard<std::mutex> lock(mutex_);
        const std::size_t index = static_cast<std::size_t>(offset) / length;
        return index < buffers_.size() ? buffers_[index].get() : MAP_FAILED;
    }
    void unmap(void*, std::size_t) override {}

    int ioctl(int, unsigned long request, void* arg) override {
        std::lock_guard<std::mutex> lock(mutex_);
        switch (request) {
        case VIDIOC_G_FMT:
        case VIDIOC_S_FMT: {
            auto& pix = static_cast<v4l2_format*>(arg)->fmt.pix;
            pix.pixelformat = format_.fourcc;
            pix.width = format_.width;
            pix.height = format_.height;
            pix.bytesperline = format_.stride;
            return 0;
        }
        case VIDIOC_G_PARM:
        case VIDIOC_S_PARM:
        case VIDIOC_STREAMON:
        case VIDIOC_STREAMOFF: return 0;
        case VIDIOC_REQBUFS: {
            auto* req = static_cast<v4l2_requestbuffers*>(arg);
            req->count = std::min<std::uint32_t>(req->count, 4);
            buffers_.clear();
            for (std::uint32_t i = 0; i < req->count; ++i) buffers_.emplace_back(new std::uint8_t[frameSize_]);
            queued_.clear();
            return 0;
        }
        case VIDIOC_QUERYBUF: {
            auto* buf = static_cast<v4l2_buffer*>(arg);
            buf->length = static_cast<std::uint32_t>(frameSize_);
            buf->m.offset = static_cast<std::uint32_t>(buf->index * frameSize_);
            return 0;
        }
        case VIDIOC_QBUF: queued_.push_back(static_cast<v4l2_buffer*>(arg)->index); return 0;
        case VIDIOC_DQBUF: {
            if (fault == Fault::Unplugged) {
                errno = ENODEV;
                return -1;
            }
            if (ready == 0 || queued_.empty()) {
                errno = EAGAIN;
                return -1;
            }
            --ready;
            auto* buf = static_cast<v4l2_buffer*>(arg);
            buf->index = queued_.front();
            queued_.erase(queued_.begin());
            buf->bytesused = format_.bytesUsed ? format_.bytesUsed : static_cast<std::uint32_t>(frameSize_);
            buf->flags = 0;
            if (!format_.picture.empty())
                std::memcpy(buffers_[buf->index].get(), format_.picture.data(), frameSize_);
            else  // grey: Y, U and V alike (mid grey unless told otherwise)
                std::memset(buffers_[buf->index].get(), fill, frameSize_);
            return 0;
        }
        default: errno = ENOTTY; return -1;
        }
    }

    int poll(pollfd* fds, nfds_t count, int timeoutMs) override {
        ++polls;
        short node = 0;
        switch (fault.load()) {
        case Fault::PollError: node = POLLERR; break;
        case Fault::PollHangUp: node = POLLHUP | POLLERR; break;
        case Fault::PollInvalid: node = POLLNVAL; break;
        case Fault::Unplugged: node = POLLIN; break;  // the dequeue tells
        case Fault::None: node = ready > 0 ? POLLIN : 0; break;
        }
        // The other descriptors (the stream's stop signal) are real; short waits keep the
        // script's changes visible.
        std::vector<pollfd> others;
        for (nfds_t i = 0; i < count; ++i)
            if (fds[i].fd != kFd) others.push_back(fds[i]);
        const int r = ::poll(others.data(), others.size(), node ? 0 : std::min(timeoutMs, 10));
        if (r < 0) return r;
        int signalled = node ? 1 : 0;
        for (nfds_t i = 0, j = 0; i < count; ++i) {
            fds[i].revents = fds[i].fd == kFd ? node : others[j++].revents;
            if (fds[i].fd != kFd && fds[i].revents) ++signalled;
        }
        return signalled;
    }

private:
    const NodeFormat format_;
    const std::size_t frameSize_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<std::uint8_t[]>> buffers_;
    std::vector<std::uint32_t> queued_;
};

// Five seconds on an idle machine, stretched by the suite's time scale.
bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + senzo::testing::scaled(5s);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

struct Rig {
    platform::v4l2::testing::FakeSysfs sys;
    std::shared_ptr<ScriptedNode> node;
    std::shared_ptr<CaptureDevice> device;
    std::mutex mutex;
    std::vector<FrameRef> frames;  // kept by collect(); outlive the stream
    std::unique_ptr<FrameStream> stream;

    explicit Rig(const NodeFormat& format = {}) : node(std::make_shared<ScriptedNode>(format)) {
        sys.usbDevice("devices/usb1/1-4", "1bcf", "2b8a");
        sys.node("video0", "devices/usb1/1-4/1-4:1.0", "Scripted Camera",
                 platform::v4l2::testing::capture({format.fourcc}));
        auto backend = makeV4l2Backend(sys.options(), node);
        const auto groups = backend->listGroups();
        if (groups.size() != 1) return;
        device = backend->open(groups[0]);
        stream = device->openStream(groups[0].sources[0].id, "", nullptr);
    }

    // Starts the stream keeping every frame it delivers in `frames`.
    MediaFrameReaderStartStatus collect() {
        return stream->start([this](FrameRef f) {
            std::lock_guard<std::mutex> lock(mutex);
            frames.push_back(std::move(f));
        });
    }

    // Waits until `n` frames have been delivered; false after five seconds.
    bool arrived(std::size_t n) {
        return eventually([&] {
            std::lock_guard<std::mutex> lock(mutex);
            return frames.size() >= n;
        });
    }

    FrameRef take(std::size_t i) {
        std::lock_guard<std::mutex> lock(mutex);
        return frames.at(i);
    }

    // Two frames, the first still held when the second arrives, so it keeps a copy: the copy
    // shows what the driver's buffer lent to the second shows (the node gives every frame
    // alike). Stops the stream.
    void expectTheHeldCopyShowsTheFrame() {
        node->ready = 1;
        ASSERT_TRUE(arrived(1));
        node->ready = 1;
        ASSERT_TRUE(arrived(2));
        ASSERT_TRUE(eventually([&] { return node->queuedCount() == 3u; })) << "the first frame was copied";
        const auto held = take(0)->VideoFrame()->Bitmap();
        const auto lent = take(1)->VideoFrame()->Bitmap();
        stream->stop();
        ASSERT_TRUE(held && lent);
        ASSERT_EQ(held->byteCount(), lent->byteCount());
        EXPECT_EQ(std::memcmp(held->bytes(), lent->bytes(), held->byteCount()), 0);
    }

    // True when the stream's thread has ended: the node is not polled any more.
    bool streamEnded() {
        const int before = node->polls;
        std::this_thread::sleep_for(100ms);
        return node->polls == before;
    }
};

TEST(V4l2Stream, DequeuesAndConvertsFramesUntilStopped) {
    Rig rig;
    ASSERT_TRUE(rig.stream);
    ASSERT_EQ(rig.collect(), MediaFrameReaderStartStatus::Success);
    rig.node->ready = 3;
    eventually([&] { return rig.node->ready == 0; });
    rig.stream->stop();
    ASSERT_EQ(rig.frames.size(), 3u);
    const auto& bitmap = rig.frames[0]->VideoFrame()->Bitmap();
    EXPECT_EQ(bitmap->pixelFormat(), BitmapPixelFormat::Bgra8);
    EXPECT_EQ(bitmap->PixelWidth(), 64);
    EXPECT_EQ(bitmap->PixelHeight(), 48);
    const std::uint8_t* px = bitmap->bytes();
    EXPECT_NEAR(px[0], 130, 4);  // mid grey in, mid grey out
    EXPECT_EQ(px[0], px[1]);
    EXPECT_EQ(px[1], px[2]);
}

// A frame holds the driver's buffer itself, not a copy, until it is let go; one still held when
// the next frame arrives keeps a copy of its picture and the driver gets the buffer back, so the
// driver never runs out of buffers however long a frame is kept.
TEST(V4l2Stream, FramesLendTheDriversBufferUntilTheNextArrival) {
    Rig rig;
    ASSERT_TRUE(rig.stream);
    ASSERT_EQ(rig.collect(), MediaFrameReaderStartStatus::Success);
    rig.node->ready = 1;
    ASSERT_TRUE(rig.arrived(1));
    EXPECT_EQ(rig.node->queuedCount(), 3u) << "lent to the frame";
    const std::uint8_t first = rig.take(0)->VideoFrame()->Bitmap()->bytes()[0];
    {
        std::lock_guard<std::mutex> lock(rig.mutex);
        rig.frames.clear();
    }
    EXPECT_EQ(rig.node->queuedCount(), 4u) << "back once the frame is let go";

    rig.node->fill = 16;  // black
    rig.node->ready = 1;
    ASSERT_TRUE(rig.arrived(1));
    rig.node->fill = 235;  // white
    rig.node->ready = 1;
    ASSERT_TRUE(rig.arrived(2));
    EXPECT_TRUE(eventually([&] { return rig.node->queuedCount() == 3u; })) << "only the newest frame holds one";
    const std::uint8_t black = rig.take(0)->VideoFrame()->Bitmap()->bytes()[0];
    const std::uint8_t white = rig.take(1)->VideoFrame()->Bitmap()->bytes()[0];
    EXPECT_LT(black, 5) << "the copy kept its own picture";
    EXPECT_GT(white, 250);
    EXPECT_NEAR(first, 130, 4);
    rig.stream->stop();
    EXPECT_EQ(rig.take(1)->VideoFrame()->Bitmap()->bytes()[0], white) << "made before the stop";
}

TEST(V4l2Stream, ALostCameraEndsTheStreamWithALine) {
    struct Case {
        const char* name;
        ScriptedNode::Fault fault;
        const char* line;
    } cases[] = {
        {"queue error", ScriptedNode::Fault::PollError, "stopped delivering (the device reported an error)"},
        {"hang-up", ScriptedNode::Fault::PollHangUp, "stopped delivering (the device hung up)"},
        {"node closed", ScriptedNode::Fault::PollInvalid, "stopped delivering (the device was closed)"},
        {"unplugged", ScriptedNode::Fault::Unplugged, "stopped delivering (No such device)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        ASSERT_TRUE(rig.stream);
        std::atomic<int> frames{0};
        ::testing::internal::CaptureStderr();
        ASSERT_EQ(rig.stream->start([&](FrameRef) { ++frames; }), MediaFrameReaderStartStatus::Success);
        rig.node->fault = c.fault;
        EXPECT_TRUE(eventually([&] { return rig.streamEnded(); })) << rig.node->polls << " polls";
        rig.stream->stop();
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(c.line), std::string::npos) << err;
        EXPECT_EQ(frames, 0);
    }
}

// An exception in the frame handling ends that stream only, with a line that says why; what the
// exception says may be anyone's text, shown cleaned on the one line.
TEST(V4l2Stream, AnUnexpectedErrorEndsTheStreamNotTheProcess) {
    const struct {
        const char* name;
        std::function<void()> fail;
        std::string why;
    } cases[] = {
        {"no memory for the frame", [] { throw std::bad_alloc(); }, "std::bad_alloc"},
        {"outside text", [] { throw std::runtime_error(senzo::testing::kForgingName); },
         platform::shownText(senzo::testing::kForgingName)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        ASSERT_TRUE(rig.stream);
        ::testing::internal::CaptureStderr();
        ASSERT_EQ(rig.stream->start([&c](FrameRef) { c.fail(); }), MediaFrameReaderStartStatus::Success);
        rig.node->ready = 1;
        EXPECT_TRUE(eventually([&] { return rig.streamEnded(); }));
        rig.stream->stop();
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(err, "mediacapture: the camera stream ended on an unexpected error: " + c.why + "\n")
            << platform::shownText(err);
    }
}

// A frame still held at the next arrival keeps a copy of the whole frame, whatever format and
// number of rows the node gives (NV12 of an odd height has one more chroma row than half its
// luma rows): the copy ends where an inaccessible page begins, so a conversion that read past
// it would fault, and the copy's picture is the one the driver's buffer gives.
TEST(V4l2Stream, AFrameHeldAtTheNextArrivalKeepsTheWholeFrame) {
    struct Format {
        const char* name;
        std::uint32_t fourcc;
        std::uint32_t bytesPerPixel;  // 0: compressed
        bool chroma;                  // a half-height chroma plane follows
    } formats[] = {
        {"YUYV", V4L2_PIX_FMT_YUYV, 2, false}, {"NV12", V4L2_PIX_FMT_NV12, 1, true},
        {"GREY", V4L2_PIX_FMT_GREY, 1, false}, {"Y16", V4L2_PIX_FMT_Y16, 2, false},
        {"Z16", V4L2_PIX_FMT_Z16, 2, false},   {"MJPG", V4L2_PIX_FMT_MJPEG, 0, false},
    };
    const GuardedArrays guard;
    for (const Format& f : formats)
        for (const std::uint32_t height : {48u, 47u}) {
            SCOPED_TRACE(std::string(f.name) + ", " + std::to_string(height) + " rows");
            NodeFormat format;
            format.fourcc = f.fourcc;
            format.width = 40;
            format.height = height;
            if (f.bytesPerPixel == 0) {
                format.stride = 0;
                cv::Mat picture(static_cast<int>(height), 40, CV_8UC3);
                cv::randu(picture, 0, 256);
                ASSERT_TRUE(cv::imencode(".jpg", picture, format.picture));
            } else {
                format.stride = 40 * f.bytesPerPixel + 8;  // padded rows
                const std::uint32_t rows = height + (f.chroma ? (height + 1) / 2 : 0);
                format.picture.resize(std::size_t{format.stride} * rows);
                for (std::size_t i = 0; i < format.picture.size(); ++i)
                    format.picture[i] = static_cast<std::uint8_t>(i * 37 + 11);
            }
            Rig rig(format);
            ASSERT_TRUE(rig.stream);
            ASSERT_EQ(rig.collect(), MediaFrameReaderStartStatus::Success);
            rig.expectTheHeldCopyShowsTheFrame();
        }
}

// A frame whose rows are narrower than its width needs (an odd width's last chroma pair
// included), that is shorter than all its rows, or that says it holds more than its buffer does
// is refused: its buffer goes back to the driver and no frame is delivered. One that has what it
// needs is delivered, and its copy, which ends where an inaccessible page begins, covers all the
// conversion reads. (A frame that said it held more than its buffer was taken whole, and its
// copy read past the buffer's end: the capture process ended on a segmentation fault.)
TEST(V4l2Stream, AFrameWhoseRowsOrSizeFallShortOfItsFormatIsRefused) {
    struct Case {
        const char* name;
        std::uint32_t fourcc, width, height, stride;
        std::uint32_t rows;  // stride-long rows of the buffer (bytes for MJPG)
        int missing;         // bytes fewer than those rows
        bool delivered;
        std::uint32_t bytesUsed = 0;  // what the node says the frame holds; 0: the buffer's length
    } cases[] = {
        {"NV12 of an odd width, tight rows", V4L2_PIX_FMT_NV12, 41, 48, 41, 72, 0, false},
        {"NV12 of an odd width, rows with the last chroma pair", V4L2_PIX_FMT_NV12, 41, 47, 42, 71, 0, true},
        {"NV12 with rows shorter than the picture", V4L2_PIX_FMT_NV12, 40, 48, 32, 72, 0, false},
        {"YUYV of an odd width, tight rows", V4L2_PIX_FMT_YUYV, 41, 48, 82, 48, 0, false},
        {"YUYV of an odd width, the last pair whole", V4L2_PIX_FMT_YUYV, 41, 48, 84, 48, 0, true},
        {"YUYV with rows shorter than the picture", V4L2_PIX_FMT_YUYV, 40, 48, 64, 48, 0, false},
        {"YUYV a byte shorter than its rows", V4L2_PIX_FMT_YUYV, 40, 48, 80, 48, 1, false},
        {"GREY with rows shorter than the picture", V4L2_PIX_FMT_GREY, 40, 48, 39, 48, 0, false},
        {"GREY, tight rows", V4L2_PIX_FMT_GREY, 40, 48, 40, 48, 0, true},
        {"Y16 with rows shorter than the picture", V4L2_PIX_FMT_Y16, 40, 48, 79, 48, 0, false},
        {"Z16 without a row length", V4L2_PIX_FMT_Z16, 40, 48, 0, 48, 0, false},
        {"YUYV saying it holds more than its buffer", V4L2_PIX_FMT_YUYV, 64, 48, 128, 16, 0, false, 6144},
        {"YUYV saying it holds a byte more", V4L2_PIX_FMT_YUYV, 64, 48, 128, 48, 1, false, 6144},
        {"MJPG saying it holds more than its buffer", V4L2_PIX_FMT_MJPEG, 64, 48, 0, 4096, 0, false, 65536},
        {"YUYV in a buffer larger than the frame", V4L2_PIX_FMT_YUYV, 64, 48, 128, 60, 0, true, 6144},
    };
    const GuardedArrays guard;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NodeFormat format;
        format.fourcc = c.fourcc;
        format.width = c.width;
        format.height = c.height;
        format.stride = c.stride;
        format.bytesUsed = c.bytesUsed;
        format.picture.resize(std::size_t{std::max(c.stride, 1u)} * c.rows - static_cast<std::size_t>(c.missing));
        for (std::size_t i = 0; i < format.picture.size(); ++i)
            format.picture[i] = static_cast<std::uint8_t>(i * 37 + 11);
        Rig rig(format);
        ASSERT_TRUE(rig.stream);
        ASSERT_EQ(rig.collect(), MediaFrameReaderStartStatus::Success);
        if (c.delivered) {
            rig.expectTheHeldCopyShowsTheFrame();
            continue;
        }
        rig.node->ready = 1;
        EXPECT_TRUE(eventually([&] { return rig.node->ready == 0 && rig.node->queuedCount() == 4u; }))
            << "the buffer went back to the driver";
        rig.stream->stop();
        EXPECT_TRUE(rig.frames.empty());
    }
}

}  // namespace
