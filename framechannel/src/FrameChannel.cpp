/*
 * Implements the frame channel over one shared section. open maps or creates the section, with
 * initialiseArea filling a fresh one, and then opens the named event and mutex. Status words are
 * single atomic loads and stores. Every ring operation takes the named mutex through lock(),
 * checks the ring fields with ringIsSound and resets them when they do not hold. addImageFrom
 * writes at writeIndex, getImage reads at readIndex, and ringFull tells a full ring from an empty
 * one when both indices are equal. The handles are swapped under the process-local handles_ mutex,
 * so any thread may reopen them.
 */
#include "framechannel/FrameChannel.h"

#include <cstring>
#include <ctime>
#include <new>

namespace framechannel {
namespace {

constexpr char kSectionBase[] = "TxCameraSenzoSection1";
constexpr char kMutexBase[] = "TxCameraSenzoMutex1";
constexpr char kEventBase[] = "TxCameraSenzoEvent1";

// Given to the segment open as the initialiser of a fresh section. Setting entries[i].slot to i
// gives the identity mapping that ringIsSound demands; without it the first ring call would reset
// the ring.
void initialiseArea(void* base) {
    // The segment arrives zeroed; only the non-zero initial values are written.
    auto* area = static_cast<SharedFrameArea*>(base);
    area->fps.store(kInitialFps);
    area->ringCapacity = kRingCapacity;
    for (std::uint64_t i = 0; i < kRingCapacity; ++i) area->entries[i].slot = i;
}

}  // namespace

ChannelNames ChannelNames::global() { return {kSectionBase, kMutexBase, kEventBase}; }

// With tag t, each name becomes its base, then "-", then t, so a test's channel shares no objects
// with global().
ChannelNames ChannelNames::withTag(const std::string& tag) {
    return {std::string(kSectionBase) + "-" + tag, std::string(kMutexBase) + "-" + tag,
            std::string(kEventBase) + "-" + tag};
}

// Keep-alive values are monotonic seconds cut to 32 bits. refreshKeepalive stores them as int32,
// so only their change over time matters, not their absolute value.
ChannelClock ChannelClock::system() {
    return {[] {
                timespec ts{};
                clock_gettime(CLOCK_MONOTONIC, &ts);
                return static_cast<std::uint32_t>(ts.tv_sec);
            },
            [] { return static_cast<std::int64_t>(std::time(nullptr)); }};
}

FrameChannel::FrameChannel(const ChannelNames& names, ChannelClock clock, std::chrono::milliseconds lockTimeout,
                           std::unique_ptr<platform::SharedSegment> section)
    : names_(names),
      clock_(std::move(clock)),
      lockTimeout_(lockTimeout),
      section_(std::move(section)),
      area_(static_cast<SharedFrameArea*>(section_->data())) {}

// The handles are released before the section is cleared, so this process no longer holds the
// event or mutex when the last one out removes unused named objects.
FrameChannel::~FrameChannel() {
    closeChannelObjects();
    clearSectionIfLast();
}

// Returns null only when the segment cannot be mapped. A missing event is not a failure: hasEvent
// reports false, and startCamera opens the objects again later.
std::unique_ptr<FrameChannel> FrameChannel::open(const ChannelNames& names, ChannelClock clock,
                                                 std::chrono::milliseconds lockTimeout, std::string* error) {
    auto section = platform::SharedSegment::open(names.section, sizeof(SharedFrameArea),
                                                 platform::SharedSegment::Open::OrCreate, initialiseArea, error);
    if (!section) return nullptr;
    std::unique_ptr<FrameChannel> channel(new FrameChannel(names, std::move(clock), lockTimeout, std::move(section)));
    channel->openChannelObjects();
    return channel;
}

// mutex_ is kept once held, so a repeated call renews only the event handle.
void FrameChannel::openChannelObjects() {
    std::lock_guard<std::mutex> guard(handles_);
    event_.reset();
    event_ = platform::NamedEvent::open(names_.event);
    if (!mutex_) mutex_ = platform::NamedMutex::openOrCreate(names_.mutex);
}

void FrameChannel::closeChannelObjects() {
    std::lock_guard<std::mutex> guard(handles_);
    event_.reset();
    mutex_.reset();
}

void FrameChannel::clearSectionIfLast() {
    if (!section_->clearIfLast()) return;
    // The last one out: a service killed before it could leave left its objects behind.
    platform::SharedSegment::removeIfUnused(names_.event);
    platform::SharedSegment::removeIfUnused(names_.mutex);
}

bool FrameChannel::hasEvent() const {
    std::lock_guard<std::mutex> guard(handles_);
    return event_ != nullptr;
}

bool FrameChannel::hasMutex() const {
    std::lock_guard<std::mutex> guard(handles_);
    return mutex_ != nullptr;
}

void FrameChannel::refreshKeepalive() {
    area_->keepaliveTs.store(static_cast<std::int32_t>(clock_.keepaliveSeconds()));
}

// The handle is copied under handles_ and waited on outside it. A wait of up to lockTimeout_
// therefore never blocks openChannelObjects or closeChannelObjects, and the copy keeps the mutex
// object alive even if mutex_ is reset meanwhile.
bool FrameChannel::lock() {
    std::shared_ptr<platform::NamedMutex> m;
    {
        std::lock_guard<std::mutex> guard(handles_);
        m = mutex_;
    }
    if (!m || !platform::NamedMutex::acquired(m->lock(lockTimeout_))) return false;
    locked_ = std::move(m);  // only the holder of the named mutex touches this
    return true;
}

// Valid only after lock() returned true. locked_ is emptied before the unlock, so the next holder
// finds it null.
void FrameChannel::unlock() {
    std::shared_ptr<platform::NamedMutex> m = std::move(locked_);
    m->unlock();
}

void FrameChannel::resetRing() {
    area_->ringCapacity = kRingCapacity;
    area_->ringFull = 0;
    area_->readIndex = 0;
    area_->writeIndex = 0;
    for (std::uint64_t i = 0; i < kRingCapacity; ++i) area_->entries[i].slot = i;
}

// Example: capacity 2, full 1, r 0, w 1 fails, because a full ring needs r == w, so every ring
// field is reset to an empty ring at slot 0. Any bad value from the peer thus ends as an empty
// ring and never as an index out of range.
bool FrameChannel::ringIsSound() {
    const std::uint64_t capacity = area_->ringCapacity;
    const std::uint8_t full = area_->ringFull;
    const std::int32_t r = area_->readIndex;
    const std::int32_t w = area_->writeIndex;
    bool sound = capacity == kRingCapacity && full <= 1 && r >= 0 && r < 2 && w >= 0 && w < 2 && (full == 0 || r == w);
    for (std::uint64_t i = 0; sound && i < kRingCapacity; ++i) sound = area_->entries[i].slot == i;
    if (!sound) resetRing();
    return sound;
}

// Moving readIndex onto writeIndex drops every unread frame; the slot bytes are left as they are.
void FrameChannel::emptyRing() {
    if (!ringIsSound()) return;  // reset: empty as well
    area_->readIndex = area_->writeIndex;
    area_->ringFull = 0;
}

// The request stands in cameraStatus even without the event. Returning false after reopening lets
// a later call set the event once the service has created it.
bool FrameChannel::startCamera() {
    refreshKeepalive();
    // Frames the service added after the last stop was requested belong to that session.
    if (lock()) {
        emptyRing();
        unlock();
    }
    area_->cameraStatus.store(1);
    std::shared_ptr<platform::NamedEvent> event;
    bool haveBoth;
    {
        std::lock_guard<std::mutex> guard(handles_);
        event = event_;
        haveBoth = event_ && mutex_;
    }
    if (haveBoth) return event->set();
    openChannelObjects();
    return false;
}

// The ring is emptied only after the event is set, so frames already stored, including any added
// before the service reacts, are dropped. Without the event nothing is emptied.
bool FrameChannel::stopCamera() {
    area_->cameraStatus.store(0);
    refreshKeepalive();
    std::shared_ptr<platform::NamedEvent> event;
    {
        std::lock_guard<std::mutex> guard(handles_);
        event = event_;
    }
    if (!event) return false;
    const bool set = event->set();
    if (lock()) {
        emptyRing();
        unlock();
    }
    return set;
}

int FrameChannel::cameraStatus() const { return area_->cameraStatus.load(); }
int FrameChannel::getBackendStatus() const { return area_->backendStatus.load(); }
void FrameChannel::setBackendStatus(int status) { area_->backendStatus.store(status); }

bool FrameChannel::addImage(const void* data, std::uint64_t size, int width, int height, std::uint64_t timestamp) {
    if (!data) return false;
    return addImageFrom(size, width, height, timestamp, [&](void* slot) {
        std::memcpy(slot, data, size);
        return true;
    });
}

// Example: 640 by 480 must come with size 921600. The product is formed in 64 bits after the sign
// checks, so it cannot overflow.
bool FrameChannel::addImageFrom(std::uint64_t size, int width, int height, std::uint64_t timestamp,
                                const SlotWriter& write) {
    if (size > kSlotSize || !write) return false;
    // A frame whose size does not match its dimensions would be refused by the reader anyway.
    if (width <= 0 || height <= 0 || static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) * 3 != size)
        return false;
    if (!lock()) return false;
    if (!ringIsSound() || area_->ringFull) {
        unlock();
        return false;
    }
    // An empty ring starts again at slot 0: a reader that keeps pace then always finds its frame
    // in the same, still cached slot.
    if (area_->readIndex == area_->writeIndex) area_->readIndex = area_->writeIndex = 0;
    const std::int32_t w = area_->writeIndex;
    // The slot is free (no reader takes it before the index moves), so a failed write leaves
    // nothing behind that counts.
    if (!write(area_->slots[w])) {
        unlock();
        return false;
    }
    FrameRingEntry& entry = area_->entries[w];
    entry.size = size;
    entry.width = width;
    entry.height = height;
    entry.timestamp = timestamp != 0 ? static_cast<std::int64_t>(timestamp) : clock_.calendarSeconds();
    // Example: w 1 gives next 0. If readIndex is also 0, the ring is now full with both indices
    // equal, and the next add is refused until a read.
    const std::int32_t next = (w + 1) % static_cast<std::int32_t>(kRingCapacity);
    area_->writeIndex = next;
    if (next == area_->readIndex) area_->ringFull = 1;
    unlock();
    return true;
}

// The keep-alive is refreshed before the argument checks, so even a call with null pointers counts
// as a sign of life.
bool FrameChannel::getImage(void* dst, std::uint64_t* size, int* width, int* height, std::uint64_t* timestamp) {
    refreshKeepalive();
    if (!dst || !size || !width || !height || !timestamp) return false;
    if (!lock()) return false;
    if (!ringIsSound() || (!area_->ringFull && area_->readIndex == area_->writeIndex)) {
        unlock();
        return false;
    }
    const std::int32_t r = area_->readIndex;
    const FrameRingEntry entry = area_->entries[r];
    // An entry that fails these checks resets the whole ring, since its slot cannot be trusted.
    const bool entrySound =
        entry.size <= kSlotSize && entry.width > 0 && entry.height > 0 &&
        static_cast<std::uint64_t>(entry.width) * static_cast<std::uint64_t>(entry.height) * 3 == entry.size;
    if (!entrySound) {
        resetRing();
        unlock();
        return false;
    }
    // The read position moves before the capacity check. A frame too large for dst is therefore
    // consumed and lost, and only its size is reported.
    area_->readIndex = (r + 1) % static_cast<std::int32_t>(kRingCapacity);
    area_->ringFull = 0;
    if (entry.size > *size) {
        *size = entry.size;
        unlock();
        return false;
    }
    std::memcpy(dst, area_->slots[r], entry.size);
    *size = entry.size;
    *width = entry.width;
    *height = entry.height;
    *timestamp = static_cast<std::uint64_t>(entry.timestamp);
    unlock();
    return true;
}

int FrameChannel::settingFlagFps() const { return area_->fpsChanged.load(); }

int FrameChannel::getFps() {
    // Cleared before the read: a request racing with it is seen again in the next pass.
    area_->fpsChanged.store(0);
    return area_->fps.load();
}

void FrameChannel::setFps(int fps) {
    refreshKeepalive();
    area_->fps.store(fps);
    area_->fpsChanged.store(1);
}

// exchange reads and clears in one step, so each setting of the flag is reported to at most one
// getter.
int FrameChannel::getProcReady() {
    refreshKeepalive();
    return area_->procReady.exchange(0);
}

void FrameChannel::setProcReady(int ready) { area_->procReady.store(ready != 0 ? 1 : 0); }

int FrameChannel::getKeepaliveTs() const { return area_->keepaliveTs.load(); }

// When the shared word is 0 but this process has set a non-zero value before, that value is
// written back first, so a zeroed section regains this process's last status.
int FrameChannel::getBlockStartStatus() {
    if (area_->blockStartStatus.load() == 0 && lastBlockStartStatus_ != 0)
        area_->blockStartStatus.store(lastBlockStartStatus_);
    return area_->blockStartStatus.load();
}

// The value is kept locally as well, so getBlockStartStatus can restore it into a zeroed shared
// word.
void FrameChannel::setBlockStartStatus(int status) {
    area_->blockStartStatus.store(status);
    lastBlockStartStatus_ = status;
}

}  // namespace framechannel
