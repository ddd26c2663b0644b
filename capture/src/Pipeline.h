#pragma once
// Capture pipeline internals: frame header and handle, the buffer pool, the element interface
// and registry, the pipeline object and the library-wide state behind the exports.

#include "capture/Camgrab.h"
#include "framereader/Framepump.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace camgrab {

// Pixel codes of the configuration table and frame headers.
enum PixelCode : std::int32_t {
    kCode24Layout = 27,
    kCodeBgr24 = 29,   // blue, green, red
    kCodeRgba32 = 31,  // frame reader Rgba8
    kCodeArgb32 = 32,  // what the scaler takes (same bytes as 34)
    kCodeBgra32 = 34,  // frame reader Bgra8
    kCode32Layout = 35,
};
int bytesPerPixel(std::int32_t code);  // 3, 4, or 0 for unknown codes

constexpr int kFrameKind = 4;

// Stands at the start of a pooled buffer; the pixels follow it.
struct Senzo33 {
    std::int32_t code = 0;
    std::uint8_t* pixels = nullptr;
    std::uint64_t byteCount = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t seconds = 0;
    std::int32_t microseconds = 0;
};

struct PoolBuffer {
    std::uint8_t* data = nullptr;
    std::uint64_t used = 0;
    // A frame of the reader kept instead of copied: the header's pixels are its bytes. Let go
    // when the buffer goes back to the pool.
    FrameHold* hold = nullptr;
};

class Senzo333223323 {
public:
    virtual ~Senzo333223323() = default;
    virtual PoolBuffer* acquire(std::uint64_t bytes) = 0;
    virtual void release(PoolBuffer* buffer) = 0;
    virtual std::uint64_t bufferSize() const = 0;
    virtual std::size_t bufferCount() const = 0;
};

constexpr std::size_t kPoolBufferCount = 14;
constexpr std::uint64_t kPoolBufferSize = 20'167'704;

class PreAllocBuffers final : public Senzo333223323 {
public:
    PreAllocBuffers(std::size_t count = kPoolBufferCount, std::uint64_t size = kPoolBufferSize);
    ~PreAllocBuffers() override;
    PoolBuffer* acquire(std::uint64_t bytes) override;
    void release(PoolBuffer* buffer) override;
    std::uint64_t bufferSize() const override { return size_; }
    std::size_t bufferCount() const override { return all_.size(); }
    std::size_t freeCount();

    // Buffers of every pool of the process that are not yet freed (tests).
    static std::atomic<int> liveBuffers;

private:
    bool useMutex_ = true;
    std::uint64_t size_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<PoolBuffer>> all_;
    std::vector<PoolBuffer*> free_;  // back = most recently freed
};

class Senzo22;
class Pipeline;
class FrameReaderSource;

// What elements pass each other. Only kind 4 carries a frame.
struct FrameHandle {
    std::int32_t kind = 0;
    Senzo33 header;
    Senzo22* producer = nullptr;
    void (*releaseAction)(FrameHandle&) = nullptr;
    PoolBuffer* buffer = nullptr;
    std::shared_ptr<int> holds;  // absent until an element keeps a copy
};

// Runs the release action unless an element still holds a copy.
void releaseHandle(FrameHandle& handle);
// The copy an element keeps.
FrameHandle holdCopy(FrameHandle& handle);
// Release action of pooled frames: the buffer goes back to the producer's pipeline pool.
void returnToPool(FrameHandle& handle);

class Senzo22 {
public:
    virtual ~Senzo22() = default;
    virtual bool init(const void* params) = 0;
    virtual void stop() = 0;
    virtual bool push(FrameHandle& frame) = 0;
    virtual bool pull(FrameHandle& out) = 0;

    Pipeline* pipeline = nullptr;
};

using ElementCreator = Senzo22* (*)();
// Refuses an empty name, a missing creator and a name already present.
bool registerElementKind(const std::string& name, ElementCreator creator);
ElementCreator elementCreator(const std::string& name);

class Pipeline {
public:
    ~Pipeline();
    // Creates by registered name, records this pipeline as owner and appends; null when unknown.
    Senzo22* create(const std::string& name);
    std::vector<std::unique_ptr<Senzo22>> elements;
    std::unique_ptr<Senzo333223323> pool;
};

// Parameter records.
struct SelectorParams {
    std::int64_t everyNth = -1;        // -1 or 0: off
    std::uint64_t intervalMs = ~0ULL;  // all ones or 0: off
    std::function<bool(const Senzo33&)> predicate;
};
struct ConverterParams {
    std::int32_t targetCode = kCodeBgr24;
    std::uint64_t outputSize = 0;
};
struct ScalerParams {
    std::uint8_t force = 1;
    std::uint16_t width = 0;
    std::uint16_t height = 0;
};

// Copies `size` pixel bytes behind a header into a pool buffer; null when none is free or the
// frame does not fit.
PoolBuffer* copyIntoPool(Senzo333223323& pool, std::int32_t code, std::int32_t width, std::int32_t height,
                         const std::uint8_t* data, std::uint64_t size);
// A pool buffer whose header points at the held frame's bytes (nothing copied); it owns the
// hold from then on. Null (the hold let go) when no buffer is free.
PoolBuffer* holdInPool(Senzo333223323& pool, std::int32_t code, std::int32_t width, std::int32_t height,
                       const std::uint8_t* data, std::uint64_t size, FrameHold* hold);
// A handle over a pooled frame; releasing it gives the buffer back.
FrameHandle pooledFrame(PoolBuffer* buffer, Senzo22* producer);
// A handle over an element's own output buffer (nothing to give back); false when there is none.
bool ownFrame(bool accepted, const Senzo33& header, Senzo22* producer, FrameHandle& out);

ElementCreator selectorCreator();
ElementCreator converterCreator();
ElementCreator scalerCreator();
ElementCreator frameReaderSourceCreator();

// The one-shot video-device grab that element 1 runs as its predicate.
bool oneShotDShowStep(Pipeline& pipeline);

// Library-wide state behind the exports.
struct Library {
    std::atomic<std::int32_t> table[17];
    // The one callback slot: at most one of the two is set.
    std::atomic<CaptureFrameCallback> callback{nullptr};
    std::atomic<CaptureFrameViewCallback> viewCallback{nullptr};
    std::atomic<bool> running{false};
    std::mutex pipelineMutex;                    // held by the worker for a whole pass and the delivery
    std::mutex publishMutex;                     // short: publication of the pipeline and reads of its source
    Pipeline* current = nullptr;                 // guarded by publishMutex
    FrameReaderSource* currentSource = nullptr;  // its element 0, guarded by publishMutex
    std::unique_ptr<Pipeline> owned;
    std::thread worker;
    std::mutex controlMutex;  // start and stop from different threads
    std::mutex textMutex;
    std::string deviceName;  // config_camera_sz(5); nothing reads it

    Library();
};
Library& library();

bool buildPipeline();
void teardownPipeline();
void cameraCaptureLoop();
// Hands the frame the last element has to the callback in the slot (emptying it).
void deliver(Library& lib, Senzo22& last);
// write_frame: the delivered pixels of a frame given to a view callback.
bool writeDelivered(const CaptureFrameView* frame, std::uint8_t* dst, std::uint64_t capacity);
// One pass; true when the frame reached and was accepted by the last element.
bool runOnePass(Pipeline& pipeline);

}  // namespace camgrab
