// The V4L2 streaming loop (poll, dequeue, conversion, the end of a camera) on a scripted node:
// no camera is needed, and faults a real driver shows only after an unplug can be injected.
#include "platform/mediacapture/V4l2Backend.h"

#include "FakeSysfs.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <linux/videodev2.h>
#include <mutex>
#include <new>
#include <sys/mman.h>
#include <thread>
#include <vector>

using namespace mc;
using namespace std::chrono_literals;

namespace {

// A YUYV camera node as its driver answers: four buffers, frames handed out as the test makes
// them ready, and faults on request.
class ScriptedNode : public NodeIo {
public:
    enum class Fault { None, PollError, PollHangUp, PollInvalid, Unplugged };

    static constexpr int kFd = 4000;  // never a descriptor of this process
    static constexpr std::uint32_t kWidth = 64, kHeight = 48;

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
        return index < buffers_.size() ? buffers_[index].data() : MAP_FAILED;
    }
    void unmap(void*, std::size_t) override {}

    int ioctl(int, unsigned long request, void* arg) override {
        std::lock_guard<std::mutex> lock(mutex_);
        switch (request) {
        case VIDIOC_G_FMT:
        case VIDIOC_S_FMT: {
            auto& pix = static_cast<v4l2_format*>(arg)->fmt.pix;
            pix.pixelformat = V4L2_PIX_FMT_YUYV;
            pix.width = kWidth;
            pix.height = kHeight;
            pix.bytesperline = kWidth * 2;
            return 0;
        }
        case VIDIOC_G_PARM:
        case VIDIOC_S_PARM:
        case VIDIOC_STREAMON:
        case VIDIOC_STREAMOFF: return 0;
        case VIDIOC_REQBUFS: {
            auto* req = static_cast<v4l2_requestbuffers*>(arg);
            req->count = std::min<std::uint32_t>(req->count, 4);
            buffers_.assign(req->count, std::vector<std::uint8_t>(kBufferSize));
            queued_.clear();
            return 0;
        }
        case VIDIOC_QUERYBUF: {
            auto* buf = static_cast<v4l2_buffer*>(arg);
            buf->length = kBufferSize;
            buf->m.offset = buf->index * kBufferSize;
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
            buf->bytesused = kBufferSize;
            buf->flags = 0;
            // Grey: Y, U and V alike (mid grey unless told otherwise).
            std::memset(buffers_[buf->index].data(), fill, kBufferSize);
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
    static constexpr std::uint32_t kBufferSize = kWidth * kHeight * 2;
    std::mutex mutex_;
    std::vector<std::vector<std::uint8_t>> buffers_;
    std::vector<std::uint32_t> queued_;
};

bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

struct Rig {
    platform::v4l2::testing::FakeSysfs sys;
    std::shared_ptr<ScriptedNode> node = std::make_shared<ScriptedNode>();
    std::shared_ptr<CaptureDevice> device;
    std::mutex mutex;
    std::vector<FrameRef> frames;  // kept by collect(); outlive the stream
    std::unique_ptr<FrameStream> stream;

    Rig() {
        sys.usbDevice("devices/usb1/1-4", "1bcf", "2b8a");
        sys.node("video0", "devices/usb1/1-4/1-4:1.0", "Scripted Camera",
                 platform::v4l2::testing::capture({V4L2_PIX_FMT_YUYV}));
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
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (rig.node->ready > 0 && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(5ms);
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
    auto& mutex = rig.mutex;
    auto& frames = rig.frames;
    auto arrived = [&](std::size_t n) {
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        for (;;) {
            {
                std::lock_guard<std::mutex> lock(mutex);
                if (frames.size() >= n) return true;
            }
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(2ms);
        }
    };
    auto take = [&](std::size_t i) {
        std::lock_guard<std::mutex> lock(mutex);
        return frames.at(i);
    };
    rig.node->ready = 1;
    ASSERT_TRUE(arrived(1));
    EXPECT_EQ(rig.node->queuedCount(), 3u) << "lent to the frame";
    const std::uint8_t first = take(0)->VideoFrame()->Bitmap()->bytes()[0];
    {
        std::lock_guard<std::mutex> lock(mutex);
        frames.clear();
    }
    EXPECT_EQ(rig.node->queuedCount(), 4u) << "back once the frame is let go";

    rig.node->fill = 16;  // black
    rig.node->ready = 1;
    ASSERT_TRUE(arrived(1));
    rig.node->fill = 235;  // white
    rig.node->ready = 1;
    ASSERT_TRUE(arrived(2));
    EXPECT_TRUE(eventually([&] { return rig.node->queuedCount() == 3u; })) << "only the newest frame holds one";
    const std::uint8_t black = take(0)->VideoFrame()->Bitmap()->bytes()[0];
    const std::uint8_t white = take(1)->VideoFrame()->Bitmap()->bytes()[0];
    EXPECT_LT(black, 5) << "the copy kept its own picture";
    EXPECT_GT(white, 250);
    EXPECT_NEAR(first, 130, 4);
    rig.stream->stop();
    EXPECT_EQ(take(1)->VideoFrame()->Bitmap()->bytes()[0], white) << "made before the stop";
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
        std::this_thread::sleep_for(50ms);
        EXPECT_TRUE(rig.streamEnded()) << rig.node->polls << " polls";
        rig.stream->stop();
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(c.line), std::string::npos) << err;
        EXPECT_EQ(frames, 0);
    }
}

// An exception in the frame handling (here: no memory for the frame) ends that stream only.
TEST(V4l2Stream, AnUnexpectedErrorEndsTheStreamNotTheProcess) {
    Rig rig;
    ASSERT_TRUE(rig.stream);
    ::testing::internal::CaptureStderr();
    ASSERT_EQ(rig.stream->start([](FrameRef) { throw std::bad_alloc(); }), MediaFrameReaderStartStatus::Success);
    rig.node->ready = 1;
    std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(rig.streamEnded());
    rig.stream->stop();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("mediacapture: the camera stream ended on an unexpected error: std::bad_alloc"),
              std::string::npos)
        << err;
}

}  // namespace
