#pragma once
// A named mutex shared between processes: a robust, process-shared pthread mutex in a segment of
// its own. A holder that dies leaves it "abandoned": the next locker gets it, made consistent,
// just like an abandoned mutex that a wait still acquires.

#include "platform/SharedMemory.h"

#include <chrono>
#include <memory>
#include <string>

namespace platform {

class NamedMutex {
public:
    enum class Lock {
        Acquired,
        AcquiredAbandoned,  // the previous holder ended while holding it
        TimedOut,
        Failed,
    };

    // Opens the mutex of that name, creating it (not owned) when it does not exist.
    static std::unique_ptr<NamedMutex> openOrCreate(const std::string& name);
    ~NamedMutex();

    Lock lock(std::chrono::milliseconds timeout);
    void unlock();

    static bool acquired(Lock r) { return r == Lock::Acquired || r == Lock::AcquiredAbandoned; }

private:
    explicit NamedMutex(std::unique_ptr<SharedSegment> segment);
    std::unique_ptr<SharedSegment> segment_;
};

}  // namespace platform
