/*
 * Tests for the media-capture layer: async operations and continuations, a frame reader that keeps
 * only the newest frame and makes frames lazily, device arrival and removal reporting, bitmap
 * planes, conversions, pooling and shared layouts, the demo back end driven by a scene file,
 * back-end selection and V4L2 grouping from a fake sysfs. FakeStream and LazyStream let a test
 * push frames by hand into a reader's delivery callback, and FakeBackend serves a group list the
 * test swaps at will. eventually polls a condition with a scaled deadline. The fixture rewrites
 * the scene file atomically and collects frames from the first source.
 */
#include "platform/mediacapture/CaptureBackend.h"
#include "platform/mediacapture/MediaCapture.h"
#include "platform/mediacapture/V4l2Backend.h"

#include "FakeSysfs.h"
#include "GuardedArrays.h"

#include "platform/democamera/DemoScene.h"
#include "testing/TestPaths.h"
#include "testing/TimeScale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <future>
#include <opencv2/videoio.hpp>

using namespace mc;
using namespace std::chrono_literals;

namespace {

// A stream the test feeds by hand.
struct FakeStream : FrameStream {
    // Guards deliver and stopped. push holds it across the delivery, so stop waits for any
    // delivery in progress before clearing the callback.
    std::mutex mutex;
    Deliver deliver;
    bool stopped = false;
    MediaFrameReaderStartStatus start(Deliver d) override {
        std::lock_guard<std::mutex> lock(mutex);
        deliver = std::move(d);
        return MediaFrameReaderStartStatus::Success;
    }
    void stop() override {
        std::lock_guard<std::mutex> lock(mutex);
        stopped = true;
        deliver = nullptr;
    }
    // The frame's single Gray8 byte carries the tag, which tagOf reads back to tell frames apart.
    void push(int tag) {
        auto bmp = std::make_shared<SoftwareBitmap>(BitmapPixelFormat::Gray8, 1, 1);
        bmp->bytes()[0] = static_cast<std::uint8_t>(tag);
        std::lock_guard<std::mutex> lock(mutex);
        // A push made while no callback is held is dropped silently.
        if (deliver)
            deliver(std::make_shared<MediaFrameReference>(
                MediaFrameSourceKind::Color, nullptr,
                std::make_shared<VideoMediaFrame>(MediaFrameSourceKind::Color, bmp)));
    }
};

int tagOf(const FrameRef& f) { return f->VideoFrame()->Bitmap()->bytes()[0]; }

// Lists one colour source. openStream returns null, so this device suits only the listing and
// opening paths.
struct FakeDevice : CaptureDevice {
    std::vector<SourceDescription> sources() override { return {{"s0", MediaFrameSourceKind::Color}}; }
    void setFormat(const std::string&, const FormatPtr&) override {}
    std::unique_ptr<FrameStream> openStream(const std::string&, const std::string&, const FormatPtr&) override {
        return nullptr;
    }
    void close() override {}
};

struct FakeBackend : CaptureBackend {
    std::mutex mutex;
    std::vector<GroupDescription> groups;
    std::string name() const override { return "fake"; }
    // Returns a copy made under the lock, so a watcher thread never sees a list that set is
    // replacing.
    std::vector<GroupDescription> listGroups() override {
        std::lock_guard<std::mutex> lock(mutex);
        return groups;
    }
    std::shared_ptr<CaptureDevice> open(const GroupDescription&) override { return std::make_shared<FakeDevice>(); }
    struct Polling : ChangeWatch {
        // Ignores its argument and sleeps 5 ms, so the watcher looks at the group list again every
        // few milliseconds.
        void wait(int) override { std::this_thread::sleep_for(5ms); }
    };
    std::unique_ptr<ChangeWatch> watchChanges() override { return std::make_unique<Polling>(); }
    void set(std::vector<GroupDescription> g) {
        std::lock_guard<std::mutex> lock(mutex);
        groups = std::move(g);
    }
};

// The timeout is what an idle machine needs; it stretches by the suite's time scale.
template <typename Pred>
bool eventually(Pred pred, std::chrono::milliseconds timeout = 3s) {
    // The condition is checked at least once. Checks repeat every 2 ms, and the result is false
    // only once the scaled deadline has passed.
    const auto end = std::chrono::steady_clock::now() + senzo::testing::scaled(timeout);
    while (!pred()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

// Feeds frames whose bitmap is made on demand, recording each making.
struct LazyStream : FakeStream {
    // Has its own mutex, so madeSoFar can be read without taking the stream's mutex that pushLazy
    // holds while delivering.
    std::mutex madeMutex;
    std::vector<int> made;
    // Tag 0 is a frame that cannot be made.
    void pushLazy(int tag) {
        // The maker records its tag each time it runs, before deciding whether to fail. made
        // therefore shows which frames were actually drawn, in order.
        BitmapMaker maker = [this, tag]() -> std::shared_ptr<SoftwareBitmap> {
            {
                std::lock_guard<std::mutex> lock(madeMutex);
                made.push_back(tag);
            }
            if (tag == 0) return nullptr;
            auto bmp = SoftwareBitmap::CreateForWriting(BitmapPixelFormat::Gray8, 1, 1);
            bmp->bytes()[0] = static_cast<std::uint8_t>(tag);
            return bmp;
        };
        std::lock_guard<std::mutex> lock(mutex);
        if (deliver)
            deliver(std::make_shared<MediaFrameReference>(
                MediaFrameSourceKind::Color, nullptr,
                std::make_shared<VideoMediaFrame>(MediaFrameSourceKind::Color, std::move(maker))));
    }
    std::vector<int> madeSoFar() {
        std::lock_guard<std::mutex> lock(madeMutex);
        return made;
    }
};

}  // namespace

TEST(Async, ContinuationsRunAfterCompletionAndCarryErrors) {
    AsyncOp<int> op;
    // The continuation is attached before op has a value, so it must stay pending until setValue.
    auto doubled = op.then([](const AsyncOp<int>& o) { return o.get() * 2; });
    EXPECT_FALSE(doubled.finished());
    op.setValue(21);
    EXPECT_EQ(doubled.get(), 42);
    // On an operation already finished, too.
    EXPECT_EQ(op.then([](const AsyncOp<int>& o) { return o.get() + 1; }).get(), 22);

    // The task throws, and the error is expected to come out of the continuation's get as the same
    // exception type.
    auto failed = runAsync([]() -> int { throw PlatformError("boom"); });
    auto after = failed.then([](const AsyncOp<int>& o) { return o.get(); });
    EXPECT_THROW(after.get(), PlatformError);

    // A task that blocks on another operation does not starve it.
    std::vector<AsyncAction> waits;
    AsyncAction gate;
    // Sixteen tasks block on gate. The task that finishes gate must still get to run, or the get
    // calls below would hang.
    for (int i = 0; i < 16; ++i) waits.push_back(runAsync([gate] { gate.get(); }));
    runAsync([gate]() mutable { gate.setValue(Unit{}); }).get();
    for (auto& w : waits) w.get();
}

// Trace: the handler blocks on frame 1 while frames 2 to 5 arrive. After release it is called once
// more and takes only frame 5, so seen is {1, 5}, and nothing is left to take afterwards.
TEST(MediaFrameReader, SlowHandlerSeesOnlyTheNewestFrameAndStopWaitsForIt) {
    auto streamOwned = std::make_unique<FakeStream>();
    FakeStream* stream = streamOwned.get();
    auto reader = std::make_shared<MediaFrameReader>(nullptr, "ARGB32", std::move(streamOwned));
    std::mutex m;
    std::vector<int> seen;
    std::promise<void> firstEntered;
    std::promise<void> release;
    auto releaseFuture = release.get_future().share();
    std::atomic<bool> inHandler{false}, afterStop{false};
    std::atomic<int> calls{0};
    // Marks the handler call that blocks; it is read and cleared under m.
    bool first = true;
    reader->FrameArrived.add([&](MediaFrameReader& r) {
        inHandler = true;
        ++calls;
        auto frame = r.TryAcquireLatestFrame();
        bool wait = false;
        {
            std::lock_guard<std::mutex> lock(m);
            if (frame) seen.push_back(tagOf(frame));
            // exchange hands back the old value and clears it, so only one call per arming waits
            // on the release future.
            wait = std::exchange(first, false);
        }
        if (wait) {
            firstEntered.set_value();
            releaseFuture.wait();
        }
        // Set only after StopAsync has completed; any handler call after that point fails the
        // test.
        if (afterStop) ADD_FAILURE() << "handler after stop";
        inHandler = false;
    });
    ASSERT_EQ(reader->StartAsync().get(), MediaFrameReaderStartStatus::Success);
    stream->push(1);
    firstEntered.get_future().wait();
    for (int tag = 2; tag <= 5; ++tag) stream->push(tag);
    release.set_value();
    ASSERT_TRUE(eventually([&] {
        std::lock_guard<std::mutex> lock(m);
        return seen.size() == 2;
    }));
    {
        std::lock_guard<std::mutex> lock(m);
        EXPECT_EQ(seen, (std::vector<int>{1, 5}));
    }
    EXPECT_EQ(reader->TryAcquireLatestFrame(), nullptr);

    // Stop while a handler runs: it returns only after the handler did.
    first = true;
    // A promise can be set only once, so fresh promises rearm the handler. The handler captures
    // firstEntered and releaseFuture by reference, so it sees the new ones.
    std::promise<void> entered2;
    firstEntered = std::move(entered2);
    auto enteredFuture = firstEntered.get_future();
    std::promise<void> release2;
    releaseFuture = release2.get_future().share();
    stream->push(6);
    enteredFuture.wait();
    auto stop = reader->StopAsync();
    // Gives StopAsync time to finish wrongly early; it must still be pending while the handler
    // blocks.
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(stop.finished());
    release2.set_value();
    stop.get();
    EXPECT_FALSE(inHandler.load());
    afterStop = true;
    // Pushed after the stop; the stream no longer holds a callback, so no handler call may follow.
    stream->push(7);
    std::this_thread::sleep_for(30ms);
    EXPECT_TRUE(stream->stopped);
}

TEST(MediaFrameReader, CanBeReleasedFromInsideItsOwnHandler) {
    auto streamOwned = std::make_unique<FakeStream>();
    FakeStream* stream = streamOwned.get();
    auto reader = std::make_shared<MediaFrameReader>(nullptr, "ARGB32", std::move(streamOwned));
    std::promise<void> done;
    // held is the only outside owner once reader is reset. The handler drops it while it is still
    // running.
    std::shared_ptr<MediaFrameReader> held = reader;
    std::mutex m;
    reader->FrameArrived.add([&](MediaFrameReader&) {
        std::lock_guard<std::mutex> lock(m);
        if (held) {
            held.reset();  // the last outside reference goes while the handler runs
            done.set_value();
        }
    });
    ASSERT_EQ(reader->StartAsync().get(), MediaFrameReaderStartStatus::Success);
    reader.reset();
    stream->push(1);
    EXPECT_EQ(done.get_future().wait_for(senzo::testing::scaled(2s)), std::future_status::ready);
    // Gives the reader time to be destroyed after its handler returns, before the test's locals
    // go.
    std::this_thread::sleep_for(20ms);
}

TEST(DeviceWatcher, ReportsArrivalsRemovalsAndUpdatesWithoutHoldingLocks) {
    auto backend = std::make_shared<FakeBackend>();
    // Trace: the list {a} gives "added a". Renaming a and adding b gives "updated a" and "added
    // b". Dropping a gives "removed a". The rename yields an update, not an add.
    backend->set({{"a", "Cam A", {}}});
    auto watcher = std::make_shared<DeviceWatcher>(backend);
    std::mutex m;
    std::vector<std::string> events;
    auto record = [&](const std::string& e) {
        std::lock_guard<std::mutex> lock(m);
        events.push_back(e);
    };
    watcher->Added.add([&](const DeviceInformation& d) {
        record("added " + d.id + " " + d.name);
        // The expected list still holds "updated a", so this call, made from a handler, leaves the
        // recording handler in place.
        watcher->Updated.remove(0);  // touching the events from a handler must not deadlock
    });
    watcher->Removed.add([&](const DeviceInformationUpdate& d) { record("removed " + d.id); });
    watcher->Updated.add([&](const DeviceInformationUpdate& d) { record("updated " + d.id); });
    watcher->Start();
    ASSERT_TRUE(eventually([&] {
        std::lock_guard<std::mutex> l(m);
        return events.size() == 1;
    }));
    backend->set({{"a", "Cam A renamed", {}}, {"b", "Cam B", {}}});
    ASSERT_TRUE(eventually([&] {
        std::lock_guard<std::mutex> l(m);
        return events.size() == 3;
    }));
    backend->set({{"b", "Cam B", {}}});
    ASSERT_TRUE(eventually([&] {
        std::lock_guard<std::mutex> l(m);
        return events.size() == 4;
    }));
    watcher->Stop();
    // Once stopped, emptying the list must report no removal; the 30 ms leaves the 5 ms polling
    // time to misbehave.
    backend->set({});
    std::this_thread::sleep_for(30ms);
    std::lock_guard<std::mutex> l(m);
    EXPECT_EQ(events, (std::vector<std::string>{"added a Cam A", "updated a", "added b Cam B", "removed a"}));
}

TEST(SoftwareBitmap, PlanesLocksAndConversions) {
    // Nv12 4x2 with stride 8: the Y plane takes 8 * 2 = 16 bytes and the UV plane 8 * 1 = 8. The
    // second plane therefore starts at 16 and the capacity is 24.
    SoftwareBitmap probe(BitmapPixelFormat::Nv12, 4, 2, BitmapAlphaMode::Ignore, 8);
    auto nv12 = std::make_shared<SoftwareBitmap>(BitmapPixelFormat::Nv12, 4, 2, BitmapAlphaMode::Ignore, 8);
    {
        auto buffer = nv12->LockBuffer(BitmapBufferAccessMode::Read);
        EXPECT_EQ(buffer->GetPlaneCount(), 2);
        EXPECT_EQ(buffer->GetPlaneDescription(1).StartIndex, 16);
        EXPECT_EQ(buffer->capacity(), 8u * 3);
        auto second = nv12->LockBuffer(BitmapBufferAccessMode::Read);  // readers share the lock
        // Closing one buffer nulls its data while another read lock on the same bitmap is still
        // open.
        buffer->Close();
        EXPECT_EQ(buffer->data(), nullptr);
    }

    auto rgba = std::make_shared<SoftwareBitmap>(BitmapPixelFormat::Rgba8, 1, 1, BitmapAlphaMode::Straight);
    const std::uint8_t px[4] = {10, 20, 30, 255};  // R G B A
    std::memcpy(rgba->bytes(), px, 4);
    // Reordering RGBA to BGRA swaps the first and third bytes. With alpha 255, premultiplying
    // leaves 10, 20, 30 unchanged.
    auto bgra = SoftwareBitmap::Convert(rgba, BitmapPixelFormat::Bgra8, BitmapAlphaMode::Premultiplied);
    EXPECT_EQ(std::vector<std::uint8_t>(bgra->bytes(), bgra->bytes() + 4),
              (std::vector<std::uint8_t>{30, 20, 10, 255}));

    auto gray = std::make_shared<SoftwareBitmap>(BitmapPixelFormat::Gray8, 2, 1);
    gray->bytes()[0] = 0;
    gray->bytes()[1] = 200;
    // Gray pixel 1 becomes bytes 4 to 7 of the Bgra8 result, so byte 4 (blue) is 200 and byte 7
    // (alpha) is 255.
    auto fromGray = SoftwareBitmap::Convert(gray, BitmapPixelFormat::Bgra8, BitmapAlphaMode::Premultiplied);
    EXPECT_EQ(fromGray->bytes()[4], 200);
    EXPECT_EQ(fromGray->bytes()[7], 255);
    EXPECT_THROW(SoftwareBitmap::Convert(gray, BitmapPixelFormat::Gray8, BitmapAlphaMode::Ignore), PlatformError);
}

// Each fixture gets its own temp directory. SetUp points the scene variable at it before the back
// end is made.
class DemoBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv(demoscene::kSceneEnvironmentName, path.c_str(), 1);
        demo = makeDemoBackend();
    }
    void write(const std::string& text) {
        senzo::testing::writeFile(path + ".new", text);
        // Writing beside the file and renaming over it means a reader sees the old scene or the
        // new one, never a partial write.
        std::rename((path + ".new").c_str(), path.c_str());
    }
    // Frames of the first source of the first group, until count arrived.
    std::vector<FrameRef> frames(std::size_t count, std::unique_ptr<FrameStream>* keep = nullptr) {
        // eventually's result is ignored, so fewer than count frames may come back; callers check
        // the size. The stream is stopped before returning because its callback refers to m and
        // got on this stack frame.
        auto groups = demo->listGroups();
        auto device = demo->open(groups.at(0));
        const auto s = device->sources().at(0);
        auto stream = device->openStream(s.id, "", s.formats.at(s.current));
        std::mutex m;
        std::vector<FrameRef> got;
        EXPECT_EQ(stream->start([&](FrameRef f) {
            std::lock_guard<std::mutex> lock(m);
            got.push_back(std::move(f));
        }),
                  MediaFrameReaderStartStatus::Success);
        eventually([&] {
            std::lock_guard<std::mutex> l(m);
            return got.size() >= count;
        });
        if (keep) {
            stream->stop();
            *keep = std::move(stream);
        } else {
            stream->stop();
        }
        return got;
    }

    std::string path = (senzo::testing::makeTempDir("demo") / "scene.txt").string();
    std::shared_ptr<CaptureBackend> demo;
};

TEST_F(DemoBackendTest, GroupsFollowTheSceneAndItsTiming) {
    unsetenv(demoscene::kSceneEnvironmentName);
    // With the variable unset, the same back end lists no groups.
    EXPECT_TRUE(demo->listGroups().empty());  // demo camera switched off
    setenv(demoscene::kSceneEnvironmentName, path.c_str(), 1);
    write(
        "groups = 2\ngroup.2.sources = color, infrared16, depth, infrared:nv12\ngroup.2.add_ms = 150\n"
        "group.1.remove_ms = 150\nformats = 320x240@15 NV12\n");
    auto groups = demo->listGroups();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].displayName, "Senzo Demo Camera");
    ASSERT_EQ(groups[0].sources.at(0).formats.size(), 2u);
    EXPECT_EQ(groups[0].sources[0].formats[1]->subtype, "NV12");
    EXPECT_EQ(groups[0].sources[0].formats[1]->frameRate->numerator, 15u);
    std::this_thread::sleep_for(200ms);
    groups = demo->listGroups();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].displayName, "Senzo Demo Camera 2");
    const auto& src = groups[0].sources;
    ASSERT_EQ(src.size(), 4u);
    EXPECT_EQ(src[1].kind, MediaFrameSourceKind::Infrared);
    EXPECT_EQ(src[1].formats[0]->subtype, "L16");
    EXPECT_EQ(src[2].kind, MediaFrameSourceKind::Depth);
    EXPECT_EQ(src[2].formats[0]->subtype, "D16");
    EXPECT_EQ(src[3].formats[0]->subtype, "NV12");
}

// The demo back end, counting the listings of the group list.
struct CountingBackend : CaptureBackend {
    explicit CountingBackend(std::shared_ptr<CaptureBackend> b) : inner(std::move(b)) {}
    std::shared_ptr<CaptureBackend> inner;
    std::atomic<int> listings{0};
    std::string name() const override { return inner->name(); }
    std::vector<GroupDescription> listGroups() override {
        ++listings;
        return inner->listGroups();
    }
    std::shared_ptr<CaptureDevice> open(const GroupDescription& g) override { return inner->open(g); }
    std::unique_ptr<ChangeWatch> watchChanges() override { return inner->watchChanges(); }
};

TEST_F(DemoBackendTest, TheDeviceWatcherSleepsUntilTheSceneChangesOrAGroupIsDue) {
    write("groups = 1\n");
    auto backend = std::make_shared<CountingBackend>(demo);
    auto watcher = std::make_shared<DeviceWatcher>(backend);
    std::mutex m;
    std::vector<std::string> added;
    watcher->Added.add([&](const DeviceInformation& d) {
        std::lock_guard<std::mutex> lock(m);
        added.push_back(d.name);
    });
    auto count = [&] {
        std::lock_guard<std::mutex> lock(m);
        return added.size();
    };
    watcher->Start();
    ASSERT_TRUE(eventually([&] { return count() == 1; }));
    // After 1.3 s the listing count is still 1, so the watcher waits on the back end's change
    // watch rather than re-listing on a timer.
    std::this_thread::sleep_for(1300ms);  // nothing changed: no second look
    EXPECT_EQ(backend->listings, 1);
    write("groups = 2\ngroup.2.add_ms = 300\n");
    // Rewriting the scene must wake the watcher at once. Group 2's 300 ms add time must then wake
    // it again without any further change to the file.
    ASSERT_TRUE(eventually([&] { return backend->listings >= 2; }));  // woken by the new scene
    ASSERT_TRUE(eventually([&] { return count() == 2; }));            // and again when group 2 is due
    watcher->Stop();
    std::lock_guard<std::mutex> lock(m);
    EXPECT_EQ(added, (std::vector<std::string>{"Senzo Demo Camera", "Senzo Demo Camera 2"}));
}

TEST_F(DemoBackendTest, FramesCarryTheScriptedPixelFormats) {
    struct Case {
        const char* scene;
        BitmapPixelFormat format;
        int stride;
    };
    // Expected strides: Bgra8 at 64 x 4 = 256; Rgba8 plus 8 bytes of padding = 264; NV12 at one
    // byte per luma sample = 64; a depth source as Gray16 at 64 x 2 = 128.
    const Case cases[] = {
        {"width = 64\nheight = 48\n", BitmapPixelFormat::Bgra8, 256},
        {"width = 64\nheight = 48\ndeliver = Rgba8\npadding = 8\n", BitmapPixelFormat::Rgba8, 264},
        {"width = 64\nheight = 48\ndeliver = NV12\n", BitmapPixelFormat::Nv12, 64},
        {"width = 64\nheight = 48\ngroup.1.sources = depth\n", BitmapPixelFormat::Gray16, 128},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        write(c.scene);
        const auto got = frames(1);
        ASSERT_FALSE(got.empty());
        const auto& bmp = got[0]->VideoFrame()->Bitmap();
        EXPECT_EQ(bmp->pixelFormat(), c.format);
        EXPECT_EQ(bmp->stride(), c.stride);
        EXPECT_EQ(bmp->PixelWidth(), 64);
    }
    write("init_fail = on\n");
    // With init_fail, listing still works but opening the group throws.
    EXPECT_THROW(demo->open(demo->listGroups().at(0)), PlatformError);
}

TEST_F(DemoBackendTest, PlaysAVideoFileBesideTheScene) {
    const std::string clip = path.substr(0, path.rfind('/')) + "/clip.avi";
    {
        // A two-frame 32x24 MJPEG clip, red then green, written next to the scene file so the
        // scene can name it by file name alone.
        cv::VideoWriter writer(clip, cv::CAP_OPENCV_MJPEG, cv::VideoWriter::fourcc('M', 'J', 'P', 'G'), 10,
                               cv::Size(32, 24));
        ASSERT_TRUE(writer.isOpened());
        for (const cv::Scalar& bgr : {cv::Scalar(0, 0, 255), cv::Scalar(0, 255, 0)})
            writer.write(cv::Mat(24, 32, CV_8UC3, bgr));
    }
    write("width = 64\nheight = 48\nfps = 100\nvideo = clip.avi\n");
    const auto got = frames(3);
    ASSERT_GE(got.size(), 3u);
    // Offset (24 * 64 + 32) * 4 is row 24, column 32 of a 64x48 Bgra8 frame, its centre. In BGRA
    // order, byte 2 is red and byte 1 is green.
    auto pixel = [&](std::size_t i) { return got[i]->VideoFrame()->Bitmap()->bytes() + (24 * 64 + 32) * 4; };
    EXPECT_GT(pixel(0)[2], 200);  // red, scaled up to the format's size
    EXPECT_LT(pixel(0)[1], 60);
    EXPECT_GT(pixel(1)[1], 200);  // green
    EXPECT_GT(pixel(2)[2], 200);  // looped back to red
}

TEST_F(DemoBackendTest, AStallStopsRunningStreamsOnly) {
    write("fps = 100\n");
    auto device = demo->open(demo->listGroups().at(0));
    const auto s = device->sources().at(0);
    auto stream = device->openStream(s.id, "", s.formats.at(0));
    std::atomic<int> count{0};
    stream->start([&](FrameRef) { ++count; });
    ASSERT_TRUE(eventually([&] { return count > 2; }));
    write("fps = 100\nstall = 1\n");
    // A frame already on its way may still land; after that nothing more comes.
    int stalledAt = -1;
    // Samples every 100 ms until the count stays the same across one interval, for at most 20
    // rounds (2 s).
    for (int i = 0; i < 20 && stalledAt != count; ++i) {
        stalledAt = count;
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_EQ(count.load(), stalledAt);
    stream->stop();
    EXPECT_FALSE(frames(2).empty());  // a stream started after the change runs
}

TEST(BackendChoice, ForcedBackEndIsUsedAndLogged) {
    setenv("SENZO_CAMERA_BACKEND", "demo", 1);
    ::testing::internal::CaptureStderr();
    // The variable forces the demo back end, and the choice is expected to be logged to stderr.
    EXPECT_EQ(activeBackend()->name(), "demo");
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("camera back end demo"), std::string::npos);
    auto fake = std::make_shared<FakeBackend>();
    // An override takes precedence over the environment. Clearing it restores the normal choice
    // for later tests.
    setBackendOverride(fake);
    EXPECT_EQ(activeBackend(), fake);
    setBackendOverride(nullptr);
}

TEST(V4l2Backend, GroupsSourcesAndFormatsFromTheDeviceListing) {
    platform::v4l2::testing::FakeSysfs sys;
    // Both nodes hang under interfaces of the same USB device, so they form one group whose id
    // carries its vendor and product.
    sys.usbDevice("devices/usb1/1-4", "5986", "2147");
    sys.node("video0", "devices/usb1/1-4/1-4:1.0", "Integrated Camera",
             platform::v4l2::testing::capture({V4L2_PIX_FMT_YUYV}));
    sys.node("video2", "devices/usb1/1-4/1-4:1.2", "Integrated Camera",
             platform::v4l2::testing::capture({V4L2_PIX_FMT_GREY}));
    auto backend = makeV4l2Backend(sys.options());
    const auto groups = backend->listGroups();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_NE(groups[0].id.find("VID_5986&PID_2147"), std::string::npos);
    EXPECT_EQ(groups[0].displayName, "Integrated Camera");
    ASSERT_EQ(groups[0].sources.size(), 2u);
    // YUYV shows up as subtype YUY2 on a colour source, and GREY as L8 on an infrared source.
    EXPECT_EQ(groups[0].sources[0].id, sys.dev("video0"));
    EXPECT_EQ(groups[0].sources[0].kind, MediaFrameSourceKind::Color);
    const auto& f = *groups[0].sources[0].formats.at(0);
    EXPECT_EQ(f.subtype, "YUY2");
    EXPECT_EQ(f.videoFormat->width, 640u);
    EXPECT_EQ(f.frameRate->numerator, 30u);  // interval 1/30 s
    EXPECT_EQ(f.frameRate->denominator, 1u);
    EXPECT_EQ(groups[0].sources[1].kind, MediaFrameSourceKind::Infrared);
    EXPECT_EQ(groups[0].sources[1].formats.at(0)->subtype, "L8");
    // The node cannot really be opened here: the capture's initialisation fails.
    EXPECT_THROW(backend->open(groups[0]), PlatformError);
}

TEST(PixelBlock, MemoryOfOneSizeComesBackFromThePool) {
    // A released block goes back to the pool and is handed out again for the same size; a block
    // one byte larger gets other memory.
    auto first = PixelBlock::take(12'345);
    std::uint8_t* const memory = first->data();
    first.reset();
    auto again = PixelBlock::take(12'345);
    EXPECT_EQ(again->data(), memory);
    EXPECT_EQ(again->size(), 12'345u);
    auto other = PixelBlock::take(12'346);
    EXPECT_NE(other->data(), memory);
}

TEST(SoftwareBitmap, ProducersReuseMemoryAsItIsEveryoneElseGetsItCleared) {
    // Gray8 37x3 is 111 bytes of pixels, so byte 100 lies inside the 0xAB fill.
    auto written = SoftwareBitmap::CreateForWriting(BitmapPixelFormat::Gray8, 37, 3);
    std::memset(written->bytes(), 0xAB, written->byteCount());
    std::uint8_t* const memory = written->bytes();
    written.reset();

    auto reused = SoftwareBitmap::CreateForWriting(BitmapPixelFormat::Gray8, 37, 3);
    ASSERT_EQ(reused->bytes(), memory) << "no new allocation";
    EXPECT_EQ(reused->bytes()[100], 0xAB) << "and no clearing";
    reused.reset();

    // The constructor draws the same pooled memory but zeroes every byte, unlike CreateForWriting.
    const auto cleared = std::make_shared<SoftwareBitmap>(BitmapPixelFormat::Gray8, 37, 3);
    ASSERT_EQ(cleared->bytes(), memory);
    EXPECT_EQ(std::count(cleared->bytes(), cleared->bytes() + cleared->byteCount(), 0),
              static_cast<long>(cleared->byteCount()));
}

TEST(MediaFrameReader, OnlyTheFramesTakenAreMade) {
    // Trace: frame 1 blocks the handler; frames 2 to 4 are replaced before anyone takes them, so
    // their makers never run and made is {1, 5}. Tag 0's maker returns null, so that take yields
    // no frame (-1).
    auto streamOwned = std::make_unique<LazyStream>();
    LazyStream* stream = streamOwned.get();
    auto reader = std::make_shared<MediaFrameReader>(nullptr, "ARGB32", std::move(streamOwned));
    std::mutex m;
    std::vector<int> seen;  // tags of the frames taken; -1 for a take that gave nothing
    std::promise<void> firstEntered, release;
    auto releaseFuture = release.get_future().share();
    // Atomic here because it is read in the handler without holding m.
    std::atomic<bool> first{true};
    reader->FrameArrived.add([&](MediaFrameReader& r) {
        const auto frame = r.TryAcquireLatestFrame();
        {
            std::lock_guard<std::mutex> lock(m);
            seen.push_back(frame ? tagOf(frame) : -1);
        }
        if (first.exchange(false)) {
            firstEntered.set_value();
            releaseFuture.wait();
        }
    });
    ASSERT_EQ(reader->StartAsync().get(), MediaFrameReaderStartStatus::Success);
    stream->pushLazy(1);
    firstEntered.get_future().wait();
    for (int tag = 2; tag <= 5; ++tag)
        stream->pushLazy(tag);  // arrive while the handler is busy: only the newest is kept
    release.set_value();
    ASSERT_TRUE(eventually([&] { return stream->madeSoFar().size() == 2; }));
    EXPECT_EQ(stream->madeSoFar(), (std::vector<int>{1, 5}));
    auto lastSeen = [&] {
        std::lock_guard<std::mutex> lock(m);
        return seen.back();
    };
    ASSERT_TRUE(eventually([&] { return lastSeen() == 5; }));

    stream->pushLazy(0);  // cannot be made: taken as no frame
    ASSERT_TRUE(eventually([&] { return lastSeen() == -1; }));
    stream->pushLazy(7);
    ASSERT_TRUE(eventually([&] { return lastSeen() == 7; }));
    reader->StopAsync().get();
    EXPECT_EQ(stream->madeSoFar(), (std::vector<int>{1, 5, 0, 7}));
    std::lock_guard<std::mutex> lock(m);
    EXPECT_EQ(seen, (std::vector<int>{1, 5, -1, 7}));
}

// Frames are drawn when they are taken, yet show the scene they arrived in.
TEST_F(DemoBackendTest, AFrameMadeLateShowsTheSceneItArrivedIn) {
    write("width = 64\nheight = 48\nfps = 100\n");
    // Bitmap() is first called below, after the scene turned dark, yet this frame must show the
    // normal picture of its own time.
    const auto before = frames(1);  // not made yet
    write("width = 64\nheight = 48\nfps = 100\nbrightness = dark\n");
    const auto after = frames(1);
    ASSERT_FALSE(before.empty());
    ASSERT_FALSE(after.empty());
    demoscene::Scene dark;
    dark.brightness = demoscene::Brightness::Dark;
    const auto darkPicture = demoscene::render(dark, 64, 48);
    const auto normalPicture = demoscene::render(demoscene::Scene{}, 64, 48);
    ASSERT_NE(darkPicture, normalPicture);
    const auto& darkFrame = after[0]->VideoFrame()->Bitmap();
    EXPECT_EQ(std::memcmp(darkFrame->bytes(), darkPicture.data(), darkPicture.size()), 0);
    const auto& lateFrame = before[0]->VideoFrame()->Bitmap();
    EXPECT_EQ(std::memcmp(lateFrame->bytes(), normalPicture.data(), normalPicture.size()), 0);
}

// Taking a frame of the camera's own picture copies nothing: its bitmap is that picture, and a
// bitmap locked for writing takes a copy first, so the picture other frames show stays as it is.
// A layout the picture does not have (padded rows) is still written out.
TEST_F(DemoBackendTest, TakenFramesShareTheCamerasPictureUntilWrittenTo) {
    write("width = 64\nheight = 48\nfps = 100\n");
    const auto got = frames(2);
    ASSERT_GE(got.size(), 2u);
    const auto first = got[0]->VideoFrame()->Bitmap();
    const auto second = got[1]->VideoFrame()->Bitmap();
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->sharesMemory());
    EXPECT_EQ(first->bytes(), second->bytes()) << "one picture, no copy per frame";
    const auto picture = demoscene::render(demoscene::Scene{}, 64, 48);
    {
        // A read-write lock on a shared bitmap gives it a private copy that starts equal to the
        // picture. Flipping a byte then shows the write lands only in the copy.
        auto buffer = first->LockBuffer(BitmapBufferAccessMode::ReadWrite);
        EXPECT_NE(buffer->data(), second->bytes());
        EXPECT_EQ(std::memcmp(buffer->data(), picture.data(), picture.size()), 0);
        buffer->data()[0] ^= 0xFF;
    }
    EXPECT_FALSE(first->sharesMemory());
    EXPECT_EQ(std::memcmp(second->bytes(), picture.data(), picture.size()), 0);

    write("width = 64\nheight = 48\nfps = 100\npadding = 8\n");
    const auto padded = frames(1).at(0)->VideoFrame()->Bitmap();
    EXPECT_FALSE(padded->sharesMemory());
    // With padding, 64 x 4 + 8 = 264 per row. Row 1 of the padded bitmap starts at offset 264 and
    // must match picture row 1 at offset 256.
    EXPECT_EQ(padded->stride(), 64 * 4 + 8);
    EXPECT_EQ(std::memcmp(padded->bytes() + padded->stride(), picture.data() + 64 * 4, 64 * 4), 0);
}

// A shared block is exactly the picture's layout: its copy (and a buffer's capacity) is then the
// picture, and no more.
TEST(SoftwareBitmap, ShareTakesExactlyTheLayoutsMemory) {
    struct Case {
        int height, stride;
        std::size_t blockSize;
        bool shared;
    } cases[] = {
        {48, 256, 64 * 48 * 4, true},       // tight rows
        {48, 264, 264 * 48, true},          // padded rows
        {49, 256, 64 * 48 * 4, false},      // too small
        {48, 200, 64 * 48 * 4, false},      // rows narrower than the picture
        {48, 256, 64 * 48 * 4 + 1, false},  // larger than the layout
        {47, 256, 64 * 48 * 4, false},      // larger by a row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.height) + " rows of " + std::to_string(c.stride) + " in " +
                     std::to_string(c.blockSize));
        auto block = PixelBlock::take(c.blockSize);
        // The i * 7 fill makes every byte position distinct modulo 256, so a copy taken from a
        // wrong offset fails the memcmp.
        for (std::size_t i = 0; i < c.blockSize; ++i) block->data()[i] = static_cast<std::uint8_t>(i * 7);
        const auto bmp = SoftwareBitmap::Share(BitmapPixelFormat::Bgra8, 64, c.height, BitmapAlphaMode::Premultiplied,
                                               c.stride, block);
        ASSERT_EQ(bmp != nullptr, c.shared);
        if (!bmp) continue;
        const auto copy = bmp->Copy();
        ASSERT_EQ(copy->byteCount(), static_cast<std::size_t>(c.stride) * c.height);
        EXPECT_EQ(std::memcmp(copy->bytes(), block->data(), copy->byteCount()), 0);
        EXPECT_EQ(bmp->LockBuffer(BitmapBufferAccessMode::Read)->capacity(), copy->byteCount());
    }
    EXPECT_FALSE(SoftwareBitmap::Share(BitmapPixelFormat::Bgra8, 64, 48, BitmapAlphaMode::Premultiplied, 256, nullptr));
}

// A layout is counted in a width that cannot overflow, and rows are as wide as the picture needs
// (YUY2 of an odd width: a whole last pair). A layout that does not fit its block is refused:
// 1073741825 x 1 Bgra8 once passed over 4 bytes, its row size wrapped round to 4.
TEST(SoftwareBitmap, ALayoutThatDoesNotFitItsBlockIsRefused) {
    struct Case {
        const char* name;
        BitmapPixelFormat format;
        int width, height, stride;
        std::size_t blockSize;
        bool shared;
    } cases[] = {
        {"a row size past 32 bits", BitmapPixelFormat::Bgra8, 1073741825, 1, 4, 4, false},
        {"a row size past 31 bits", BitmapPixelFormat::Gray16, 1073741824, 1, 0, 64, false},
        {"YUY2 of an odd width, tight rows", BitmapPixelFormat::Yuy2, 5, 2, 10, 20, false},
        {"YUY2 of an odd width, the last pair whole", BitmapPixelFormat::Yuy2, 5, 2, 12, 24, true},
        {"a negative stride", BitmapPixelFormat::Gray8, 4, 2, -4, 8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto block = PixelBlock::take(c.blockSize);
        EXPECT_EQ(
            SoftwareBitmap::Share(c.format, c.width, c.height, BitmapAlphaMode::Ignore, c.stride, block) != nullptr,
            c.shared);
    }
    // A bitmap made for such a size is refused likewise, and an odd YUY2 row holds its last pair:
    // its conversion reads no byte past the bitmap's memory.
    EXPECT_THROW(SoftwareBitmap::CreateForWriting(BitmapPixelFormat::Bgra8, 1073741825, 1), PlatformError);
    // 65536 x 32768 Gray8 is 2^31 bytes, and it is expected to be refused.
    EXPECT_THROW(SoftwareBitmap::CreateForWriting(BitmapPixelFormat::Gray8, 65536, 32768), PlatformError);
    // From here, arrays made with new[] end at an inaccessible page. A conversion that reads past
    // the YUY2 bitmap's 36 bytes faults immediately.
    const GuardedArrays guard;
    const auto yuy2 = std::make_shared<SoftwareBitmap>(BitmapPixelFormat::Yuy2, 5, 3, BitmapAlphaMode::Ignore);
    // 5 pixels take 3 whole pairs of 4 bytes, so the stride is 12 and 3 rows hold 36 bytes.
    ASSERT_EQ(yuy2->stride(), 12);
    ASSERT_EQ(yuy2->byteCount(), 36u);
    const auto bgra = SoftwareBitmap::Convert(yuy2, BitmapPixelFormat::Bgra8, BitmapAlphaMode::Ignore);
    EXPECT_EQ(bgra->PixelWidth(), 5);
}
