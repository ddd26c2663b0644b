/*
 * Turns frames delivered on the frame reader's callback thread into pool buffers queued for the
 * capture loop's pull. onRawFrame checks the size and passes each frame to handleFrame.
 * handleFrame maps the pixel format, corrects the geometry, checks the selector's shared rate
 * window, copies or holds the data in a pool buffer and posts frames_. pull waits on frames_ and
 * dequeues. In credit mode credits_ limits frames in flight: the reader thread takes one credit
 * per frame and pull gives it back. A held frame keeps the reader's buffer until its handle is
 * released, and handleFrame waits in awaitHandOver until then.
 */
#include "FrameReaderSource.h"

#include "Clock.h"

#include <chrono>
#include <cstring>
#include <string_view>
#include <utility>

namespace camgrab {

void CountingSemaphore::post() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Posts beyond kCeiling are lost, so repeated wake-ups during a stop cannot grow the count
        // without limit.
        if (count_ < kCeiling) ++count_;
    }
    cv_.notify_one();
}

void CountingSemaphore::take() {
    std::unique_lock<std::mutex> lock(mutex_);
    cv_.wait(lock, [&] { return count_ >= 1; });
    --count_;
}

void CountingSemaphore::reset(std::int64_t value) {
    std::lock_guard<std::mutex> lock(mutex_);
    // reset sets the count without waking any waiter.
    count_ = value;
}

std::int64_t CountingSemaphore::value() {
    std::lock_guard<std::mutex> lock(mutex_);
    return count_;
}

std::optional<FrameGeometry> fixFrameSize(std::uint32_t width, std::uint32_t height, std::uint64_t size,
                                          std::uint64_t bufferCapacity) {
    if (width == 0 || height == 0) return std::nullopt;
    std::uint64_t w = width, h = height;
    const std::uint64_t expected = w * h * 4;
    // Extra bytes are read as padding. If they divide into whole columns they widen the frame,
    // otherwise whole rows heighten it. For 640x480 with 1236480 bytes, d = 7680 = 4 x 1920, so
    // the width becomes 644.
    if (size > expected) {
        const std::uint64_t d = size - expected;
        if (d % (4 * h) == 0)
            w += d / (4 * h);
        else if (d % (4 * w) == 0)
            h += d / (4 * w);
    }
    // This fails for a size below the expected one, padding of neither shape, a frame too big for
    // the pool buffer, or a side beyond int32.
    if (w * h * 4 != size || size > bufferCapacity || w > 0x7fffffff || h > 0x7fffffff) return std::nullopt;
    return FrameGeometry{static_cast<std::int32_t>(w), static_cast<std::int32_t>(h)};
}

std::uint64_t pacingWaitMs(std::int32_t rate, std::uint64_t previous, std::uint64_t now) {
    if (rate < 1) return 0;
    // At rate 25 the period is 40 ms, so previous 1000 and now 1015 give a wait of 25.
    const std::uint64_t period = 1000 / static_cast<std::uint64_t>(rate);
    if (now < previous) return period;  // cannot happen on a monotonic clock; never sleep longer than a period
    const std::uint64_t elapsed = now - previous;
    return elapsed >= period ? 0 : period - elapsed;
}

namespace {

bool contains(const char16_t* text, std::size_t capacity, std::u16string_view needle) {
    std::size_t n = 0;
    while (n < capacity && text[n]) ++n;
    return std::u16string_view(text, n).find(needle) != std::u16string_view::npos;
}

std::int32_t chooseFirstSource(void*, const FrameSourceEntry*, std::uint64_t) { return 0; }

std::int32_t keepCurrentFormat(void*, const FrameFormatEntry*, std::uint64_t) { return -1; }

void ignoreLogLine(char16_t*) {}

}  // namespace

std::int32_t chooseSourceGroup(void*, const FrameSourceEntry* entries, std::uint64_t count) {
    for (std::uint64_t i = 0; entries && i < count; ++i) {
        const FrameSourceEntry& e = entries[i];
        const std::size_t cap = sizeof(e.id) / sizeof(e.id[0]);
        // The first entry whose name contains neither IR nor Group, and whose id contains neither
        // listed string, is chosen. If none qualifies, or entries is null, entry 0 is chosen.
        if (contains(e.displayName, cap, u"IR") || contains(e.displayName, cap, u"Group") ||
            contains(e.id, cap, u"VID_5986&PID_2147") || contains(e.id, cap, u"VID_04F2&PID_B764"))
            continue;
        return static_cast<std::int32_t>(i);
    }
    return 0;
}

FrameReaderSource::~FrameReaderSource() { stop(); }

void FrameReaderSource::prepare(const SourceParams& params) {
    params_ = params;
    width_ = height_ = code_ = 0;
    frames_.reset(0);
    // In credit mode the reader may have maxQueued frames outstanding before its thread blocks.
    credits_.reset(params_.creditMode ? params_.maxQueued : 0);
    pacingStamp_ = nowMs();
    running_ = true;
}

bool FrameReaderSource::init(const void* params) {
    prepare(params ? *static_cast<const SourceParams*>(params) : SourceParams{});
    // running_ stays false while the scenario starts, so frames arriving then give their credit
    // back and are dropped.
    running_ = false;  // frames arriving before the start returns are dropped
    SetLoggerCallback(ignoreLogLine);
    SetSelectFrameSourceGroupModel(chooseSourceGroup);
    SetSelectFrameSourceInfoModel(chooseFirstSource);
    SetSelectFrameFormatModel(keepCurrentFormat);
    InitScenario(2, this, onRawFrame, nullptr);
    scenarioStarted_ = true;
    // Log lines are discarded until the scenario is up, then go to the caller's logger if one was
    // given.
    if (params_.logger) SetLoggerCallback(params_.logger);
    running_ = true;
    return true;
}

void FrameReaderSource::signalStop() {
    running_ = false;
    // Posting both semaphores wakes a pull blocked on frames_ and a reader thread blocked on
    // credits_.
    frames_.post();
    if (params_.creditMode) credits_.post();
    // Taken once so that a reader about to wait on the hand-over sees the stop.
    { std::lock_guard<std::mutex> lock(handMutex_); }
    handedOver_.notify_all();
}

void FrameReaderSource::watchRate(std::shared_ptr<const RateWindow> window) {
    // rate_ is guarded by queueMutex_, the lock under which handleFrame and awaitHandOver read it.
    std::lock_guard<std::mutex> lock(queueMutex_);
    rate_ = std::move(window);
}

void FrameReaderSource::stop() {
    if (running_) signalStop();
    if (scenarioStarted_) {
        FinitScenario();
        scenarioStarted_ = false;
    }
    std::lock_guard<std::mutex> lock(queueMutex_);
    while (!queue_.empty()) dropOldest(pipeline ? pipeline->pool.get() : nullptr);
    credits_.reset(0);
    frames_.reset(0);
    running_ = false;
    pacingStamp_ = 0;
}

void FrameReaderSource::dropOldest(Senzo333223323* pool) {
    // The hold flag is read before the release, since the buffer belongs to the pool after it.
    const bool held = queue_.front()->hold != nullptr;
    if (pool) pool->release(queue_.front());
    queue_.pop_front();
    if (held) heldReturned();
}

void FrameReaderSource::giveCredit() {
    if (params_.creditMode) credits_.post();
}

void FrameReaderSource::onRawFrame(void* user, std::uint32_t width, std::uint32_t height, std::int32_t pixelFormat,
                                   std::uint8_t* data, std::uint32_t size) {
    if (!user || !data || width == 0 || height == 0 || width > 0x7fffffff || height > 0x7fffffff) return;
    static_cast<FrameReaderSource*>(user)->handleFrame(width, height, pixelFormat, data, size);
}

void FrameReaderSource::handleFrame(std::uint32_t width, std::uint32_t height, std::int32_t pixelFormat,
                                    const std::uint8_t* data, std::uint32_t size) {
    ++rawCalls;
    // The credit is taken before anything else, and every path that does not queue the frame gives
    // it back.
    if (params_.creditMode) credits_.take();
    if (!running_) return giveCredit();
    std::int32_t code;
    if (pixelFormat == 87)
        code = kCodeBgra32;
    else if (pixelFormat == 30)
        code = kCodeRgba32;
    else
        return giveCredit();
    Senzo333223323* pool = pipeline ? pipeline->pool.get() : nullptr;
    if (!pool) return giveCredit();
    // The capacity left for pixels is the pool buffer minus its header.
    const auto geometry = fixFrameSize(width, height, size, pool->bufferSize() - sizeof(Senzo33));
    if (!geometry) return giveCredit();
    // Lent by the frame reader when it delivers this frame: kept instead of copied.
    FrameHold* hold = HoldFrame(data);
    const bool fromReader = hold != nullptr;
    bool queued = false;
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        if (!running_) {
            if (hold) ReleaseFrame(hold);
            return giveCredit();
        }
        // A frame the selector's window would refuse now is never queued, which saves its copy.
        if (!rate_ || !rate_->refuses(nowMs())) {
            // The oldest frames are dropped to make room, so with maxQueued 2 and two queued, one
            // goes. A maxQueued of 0 or less drops everything and leaves only the new frame.
            while (!queue_.empty() && queue_.size() >= static_cast<std::size_t>(std::max(0, params_.maxQueued)))
                dropOldest(pool);
            // std::exchange clears hold once the pool buffer takes it, so the release below runs
            // only for frames not queued.
            PoolBuffer* b = hold ? holdInPool(*pool, code, geometry->width, geometry->height, data, size,
                                              std::exchange(hold, nullptr))
                                 : copyIntoPool(*pool, code, geometry->width, geometry->height, data, size);
            if (!b) return giveCredit();
            if (b->hold) {
                std::lock_guard<std::mutex> handLock(handMutex_);
                ++heldOut_;
            }
            queue_.push_back(b);
            queued = true;
        }
    }
    if (hold) ReleaseFrame(hold);  // refused by the rate
    width_ = geometry->width;
    height_ = geometry->height;
    code_ = code;
    if (!queued)
        giveCredit();
    else if (running_)
        frames_.post();
    if (params_.pacingRate >= 1) {
        const std::uint64_t now = nowMs();
        const std::uint64_t wait = pacingWaitMs(params_.pacingRate, pacingStamp_, now);
        pacingStamp_ = now;  // before the sleep: the next wait counts from this arrival
        // Waits below 2 ms are skipped.
        if (wait >= 2) sleepMs(wait);
    }
    // A frame lent by the reader keeps this callback from returning until the frame is back.
    if (fromReader) awaitHandOver();
}

void FrameReaderSource::heldReturned() {
    bool wake;
    {
        std::lock_guard<std::mutex> lock(handMutex_);
        if (heldOut_ > 0) --heldOut_;
        // Waiters are notified only while awaitHandOver is blocked on a return.
        wake = awaitingReturn_;
    }
    if (wake) handedOver_.notify_all();
}

void FrameReaderSource::returnHeld(FrameHandle& handle) {
    auto* source = static_cast<FrameReaderSource*>(handle.producer);
    returnToPool(handle);
    // Release action of held frames: the buffer goes back to the pool first, then the source
    // counts it as returned.
    if (source) source->heldReturned();
}

void FrameReaderSource::awaitHandOver() {
    std::shared_ptr<const RateWindow> rate;
    {
        std::lock_guard<std::mutex> queueLock(queueMutex_);
        rate = rate_;
    }
    // One sleep per hand-over where it can be: the frame just queued closes the rate window when
    // the capture loop takes it, a moment from now, so a window's length (and a little) from now
    // the frame is normally back and the window open again. Only a frame still out by then is
    // waited for by its return.
    const std::uint64_t interval = rate ? rate->intervalMs() : 0;
    std::unique_lock<std::mutex> lock(handMutex_);
    bool slept = false;
    while (running_) {
        if (heldOut_ > 0) {
            if (!slept && interval > 0) {
                slept = true;
                handedOver_.wait_for(lock, std::chrono::milliseconds(interval + kHandOverSlackMs));
                continue;
            }
            awaitingReturn_ = true;
            handedOver_.wait(lock, [&] { return !running_ || heldOut_ == 0; });
            awaitingReturn_ = false;
            continue;
        }
        // With nothing out, the loop still waits until the rate window would pass a frame, then
        // lets the reader go on.
        const std::uint64_t wait = rate ? rate->waitMs(nowMs()) : 0;
        if (wait == 0) break;
        handedOver_.wait_for(lock, std::chrono::milliseconds(wait));
    }
}

bool FrameReaderSource::pull(FrameHandle& out) {
    if (!running_) return false;
    frames_.take();
    // running_ is checked again because signalStop posts frames_ only to wake this wait.
    if (!running_) return false;
    PoolBuffer* b = nullptr;
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        if (queue_.empty()) return false;
        b = queue_.front();
        queue_.pop_front();
    }
    // The credit goes back as soon as the frame leaves the queue, letting the reader deliver
    // another.
    giveCredit();
    out = pooledFrame(b, this);
    if (b->hold) out.releaseAction = returnHeld;
    return true;
}

std::size_t FrameReaderSource::queued() {
    std::lock_guard<std::mutex> lock(queueMutex_);
    return queue_.size();
}

std::size_t FrameReaderSource::queuedPlusFree() {
    std::lock_guard<std::mutex> lock(queueMutex_);
    // Free buffers are added only for a PreAllocBuffers pool; any other pool counts as having none
    // free.
    auto* pool = pipeline ? dynamic_cast<PreAllocBuffers*>(pipeline->pool.get()) : nullptr;
    return queue_.size() + (pool ? pool->freeCount() : 0);
}

ElementCreator frameReaderSourceCreator() {
    return [] { return static_cast<Senzo22*>(new FrameReaderSource); };
}

}  // namespace camgrab
