#pragma once
// Senzo333: the pipeline's first element, fed by the frame reader. Arriving 32-bit frames are
// queued in pooled buffers (at most four, bounded by credits): the reader's frame itself, held
// (nothing copied), when the frame reader lends it, else a copy. The reader thread is paced to
// the configured rate; after a held frame it waits until the capture loop is done with it and
// the rate selector takes frames again, so it takes only frames that will be handed on. Each
// pull hands out the oldest queued frame.

#include "Elements.h"
#include "Pipeline.h"
#include "framereader/Framepump.h"

#include <condition_variable>
#include <deque>
#include <optional>

namespace camgrab {

struct SourceParams {
    std::int32_t reserved = 0;
    std::int32_t maxQueued = 4;
    std::uint8_t creditMode = 1;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t reserved2 = 0;
    std::int32_t code = 0;
    std::int32_t pacingRate = 5;  // frames per second; below 1: no pacing
    LoggerCallback logger = nullptr;
};

// Counting semaphore with a ceiling.
class CountingSemaphore {
public:
    void post();
    // Waits for a count of at least 1 and takes one.
    void take();
    void reset(std::int64_t value);
    std::int64_t value();

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    std::int64_t count_ = 0;
    static constexpr std::int64_t kCeiling = 0x7fffffff;
};

struct FrameGeometry {
    std::int32_t width;
    std::int32_t height;
};

// Padded rows make a frame larger than width x height x 4: the surplus is taken as extra
// columns (or, failing that, rows). Computed in 64 bits; none when the bytes cannot be a frame
// (short, uneven, or too large for a pool buffer).
std::optional<FrameGeometry> fixFrameSize(std::uint32_t width, std::uint32_t height, std::uint64_t size,
                                          std::uint64_t bufferCapacity);

// Milliseconds to sleep after a frame that arrived at `now` when the previous one arrived at
// `previous`: what is left of 1000 / rate, never negative and never more than 1000 / rate.
std::uint64_t pacingWaitMs(std::int32_t rate, std::uint64_t previous, std::uint64_t now);

// Index of the first group whose display name holds neither "IR" nor "Group" and whose id holds
// neither excluded camera; 0 when all are excluded or there is none.
std::int32_t chooseSourceGroup(void* user, const FrameSourceEntry* entries, std::uint64_t count);

class FrameReaderSource : public Senzo22 {
public:
    ~FrameReaderSource() override;
    bool init(const void* params) override;
    void stop() override;
    bool push(FrameHandle&) override { return false; }

    // The state part of init, without starting the frame reader (tests feed onRawFrame).
    void prepare(const SourceParams& params);
    bool pull(FrameHandle& out) override;

    // Wakes a waiting pull and a reader thread waiting for a credit.
    void signalStop();

    // The rate rule of the selector that sees every frame this source gives out: a frame it
    // would refuse on arrival is not copied (it still counts for the size and the pacing).
    void watchRate(std::shared_ptr<const RateWindow> window);

    std::int32_t lastWidth() const { return width_; }
    std::int32_t lastHeight() const { return height_; }
    std::int32_t lastCode() const { return code_; }

    // Tests: queued frames and credits, and the reader's callback entries.
    std::size_t queued();
    std::int64_t credits() { return credits_.value(); }
    std::atomic<int> rawCalls{0};
    // Queued frames plus free pool buffers, read together under the queue lock.
    std::size_t queuedPlusFree();

    static void onRawFrame(void* user, std::uint32_t width, std::uint32_t height, std::int32_t pixelFormat,
                           std::uint8_t* data, std::uint32_t size);

private:
    void handleFrame(std::uint32_t width, std::uint32_t height, std::int32_t pixelFormat, const std::uint8_t* data,
                     std::uint32_t size);
    void giveCredit();
    // Gives the oldest queued frame back (to `pool` when there is one); queueMutex_ held.
    void dropOldest(Senzo333223323* pool);
    // The release action of held frames: the buffer (and the frame) go back, the reader wakes.
    static void returnHeld(FrameHandle& handle);
    void heldReturned();
    // On the reader thread after a held frame: until it is back and the rate selector would
    // take the next one (or the stop).
    void awaitHandOver();

    SourceParams params_;
    std::atomic<std::int32_t> width_{0}, height_{0}, code_{0};
    std::deque<PoolBuffer*> queue_;
    std::mutex queueMutex_;
    CountingSemaphore frames_;
    CountingSemaphore credits_;
    std::atomic<bool> running_{false};
    std::atomic<std::uint64_t> pacingStamp_{0};
    std::shared_ptr<const RateWindow> rate_;  // guarded by queueMutex_
    bool scenarioStarted_ = false;
    std::mutex handMutex_;
    std::condition_variable handedOver_;
    // Guarded by handMutex_: held frames queued or on their way through the pipeline, and whether
    // the reader waits for their return (only then does a return wake it).
    int heldOut_ = 0;
    bool awaitingReturn_ = false;
    static constexpr std::uint64_t kHandOverSlackMs = 3;
};

}  // namespace camgrab
