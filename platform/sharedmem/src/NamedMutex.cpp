/*
 * Puts one robust, process-shared pthread mutex in a shared segment, initialised only by the
 * process that starts the segment afresh, so every mapper locks the same mutex. lock turns a
 * relative timeout into an absolute CLOCK_MONOTONIC deadline, waits with pthread_mutex_clocklock
 * and maps the result onto Lock.
 */
#include "platform/NamedMutex.h"

#include <cerrno>
#include <pthread.h>
#include <time.h>

#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
#endif

namespace platform {
namespace {

struct MutexBlock {
    pthread_mutex_t mutex;
};

pthread_mutex_t* mutexOf(SharedSegment& s) { return &static_cast<MutexBlock*>(s.data())->mutex; }

void initialiseMutex(void* base) {
    pthread_mutexattr_t attr;
    pthread_mutexattr_init(&attr);
    pthread_mutexattr_setpshared(&attr, PTHREAD_PROCESS_SHARED);
    pthread_mutexattr_setrobust(&attr, PTHREAD_MUTEX_ROBUST);
    pthread_mutex_init(&static_cast<MutexBlock*>(base)->mutex, &attr);
    pthread_mutexattr_destroy(&attr);
}

// The thread checker (-fsanitize=thread) sees the unlock but does not intercept
// pthread_mutex_clocklock; it is told about the lock here, or it takes every unlock for a fault.
void beforeLock([[maybe_unused]] pthread_mutex_t* mutex) {
#if defined(__SANITIZE_THREAD__)
    __tsan_mutex_pre_lock(mutex, __tsan_mutex_try_lock);
#endif
}

void afterLock([[maybe_unused]] pthread_mutex_t* mutex, [[maybe_unused]] bool held) {
#if defined(__SANITIZE_THREAD__)
    __tsan_mutex_post_lock(mutex, held ? __tsan_mutex_try_lock : __tsan_mutex_try_lock | __tsan_mutex_try_lock_failed,
                           0);
#endif
}

}  // namespace

NamedMutex::NamedMutex(std::unique_ptr<SharedSegment> segment) : segment_(std::move(segment)) {}
NamedMutex::~NamedMutex() = default;

std::unique_ptr<NamedMutex> NamedMutex::openOrCreate(const std::string& name) {
    auto segment = SharedSegment::open(name, sizeof(MutexBlock), SharedSegment::Open::OrCreate, initialiseMutex);
    if (!segment) return nullptr;
    return std::unique_ptr<NamedMutex>(new NamedMutex(std::move(segment)));
}

NamedMutex::Lock NamedMutex::lock(std::chrono::milliseconds timeout) {
    timespec deadline{};
    clock_gettime(CLOCK_MONOTONIC, &deadline);
    // Whole seconds and leftover milliseconds are added separately, so at most one second carries:
    // tv_nsec 900000000 with a 1250 ms timeout gives ns 1150000000, so tv_sec gains 1 + 1 and
    // tv_nsec becomes 150000000.
    const long long ns = deadline.tv_nsec + (timeout.count() % 1000) * 1000000LL;
    deadline.tv_sec += static_cast<time_t>(timeout.count() / 1000 + ns / 1000000000LL);
    deadline.tv_nsec = static_cast<long>(ns % 1000000000LL);
    pthread_mutex_t* mutex = mutexOf(*segment_);
    beforeLock(mutex);
    const int result = pthread_mutex_clocklock(mutex, CLOCK_MONOTONIC, &deadline);
    // EOWNERDEAD also leaves the mutex held by this thread, so the sanitizer is told the lock
    // succeeded.
    afterLock(mutex, result == 0 || result == EOWNERDEAD);
    switch (result) {
    case 0: return Lock::Acquired;
    // Marking it consistent before returning keeps the mutex usable after this holder unlocks, so
    // later lockers get Acquired rather than AcquiredAbandoned.
    case EOWNERDEAD: pthread_mutex_consistent(mutex); return Lock::AcquiredAbandoned;
    case ETIMEDOUT: return Lock::TimedOut;
    default: return Lock::Failed;
    }
}

void NamedMutex::unlock() { pthread_mutex_unlock(mutexOf(*segment_)); }

}  // namespace platform
