#pragma once
// The frame channel's logic, one object per process (the library keeps one; tests make their
// own under names of their own). The exports of Txcam.h forward to it.

#include "framechannel/SharedFrameArea.h"
#include "platform/NamedEvent.h"
#include "platform/NamedMutex.h"
#include "platform/SharedMemory.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace framechannel {

// Names of the section and the two named objects in the user's private runtime folder.
struct ChannelNames {
    std::string section;
    std::string mutex;
    std::string event;

    // The names both programs use.
    static ChannelNames global();
    // Names of their own, for a test that must not meet the programs or other tests.
    static ChannelNames withTag(const std::string& tag);
};

struct ChannelClock {
    // Keep-alive seconds: monotonic (system-wide on Linux), so a calendar step is harmless.
    std::function<std::uint32_t()> keepaliveSeconds;
    // Frame time stamps: calendar seconds.
    std::function<std::int64_t()> calendarSeconds;

    static ChannelClock system();
};

constexpr std::chrono::milliseconds kLockTimeout{1000};

class FrameChannel {
public:
    // Maps the section (fresh when nobody has it mapped) and opens the named objects. Null when
    // the section cannot be mapped; `error` (when given) then says why.
    static std::unique_ptr<FrameChannel> open(const ChannelNames& names, ChannelClock clock = ChannelClock::system(),
                                              std::chrono::milliseconds lockTimeout = kLockTimeout,
                                              std::string* error = nullptr);
    // Leaving the channel (the destructor) clears the section when no other process maps it.
    ~FrameChannel();

    bool startCamera();
    bool stopCamera();
    int cameraStatus() const;
    int getBackendStatus() const;
    void setBackendStatus(int status);
    bool addImage(const void* data, std::uint64_t size, int width, int height, std::uint64_t timestamp);
    // The same, with the frame's bytes written straight into the slot by `write` (under the
    // lock, only when the ring has room); false, storing nothing, when `write` fails.
    using SlotWriter = std::function<bool(void* slot)>;
    bool addImageFrom(std::uint64_t size, int width, int height, std::uint64_t timestamp, const SlotWriter& write);
    bool getImage(void* dst, std::uint64_t* size, int* width, int* height, std::uint64_t* timestamp);
    int settingFlagFps() const;
    int getFps();
    void setFps(int fps);
    int getProcReady();
    void setProcReady(int ready);
    int getKeepaliveTs() const;
    int getBlockStartStatus();
    void setBlockStartStatus(int status);

    // Closes this process's event handle, opens the event (stays empty until the service has
    // created it) and, when none is held yet, opens or creates the mutex.
    void openChannelObjects();
    void closeChannelObjects();
    // The same clearing while this mapping stays valid, for a process on its way out whose other
    // threads may still call in. The last one out also removes the named objects nobody holds.
    void clearSectionIfLast();

    SharedFrameArea& area() { return *area_; }
    bool hasEvent() const;
    bool hasMutex() const;

private:
    FrameChannel(const ChannelNames& names, ChannelClock clock, std::chrono::milliseconds lockTimeout,
                 std::unique_ptr<platform::SharedSegment> section);
    void refreshKeepalive();
    // Locks for at most the lock timeout; false without a mutex or when the wait fails.
    bool lock();
    void unlock();
    // With the lock held: true when the ring fields make sense, otherwise resets them.
    bool ringIsSound();
    void resetRing();
    void emptyRing();  // with the lock held

    const ChannelNames names_;
    const ChannelClock clock_;
    const std::chrono::milliseconds lockTimeout_;
    std::unique_ptr<platform::SharedSegment> section_;
    SharedFrameArea* area_;
    // This process's handles; any thread may re-open them, so they are swapped under a lock.
    mutable std::mutex handles_;
    std::shared_ptr<platform::NamedEvent> event_;
    std::shared_ptr<platform::NamedMutex> mutex_;
    std::shared_ptr<platform::NamedMutex> locked_;  // held by the caller of lock()
    std::atomic<int> lastBlockStartStatus_{0};
};

}  // namespace framechannel
