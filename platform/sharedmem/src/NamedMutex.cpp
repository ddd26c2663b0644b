#include "platform/NamedMutex.h"

#include <cerrno>
#include <pthread.h>
#include <time.h>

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

}  // namespace

NamedMutex::NamedMutex(std::unique_ptr<SharedSegment> segment) : segment_(std::move(segment)) {}
NamedMutex::~NamedMutex() = default;

std::unique_ptr<NamedMutex> NamedMutex::openOrCreate(const std::string& name) {
    auto segment = SharedSegment::open(name, sizeof(MutexBlock), SharedSegment::Open::OrCreate,
                                       initialiseMutex);
    if (!segment) return nullptr;
    return std::unique_ptr<NamedMutex>(new NamedMutex(std::move(segment)));
}

NamedMutex::Lock NamedMutex::lock(std::chrono::milliseconds timeout) {
    timespec deadline{};
    clock_gettime(CLOCK_MONOTONIC, &deadline);
    const long long ns = deadline.tv_nsec + (timeout.count() % 1000) * 1000000LL;
    deadline.tv_sec += static_cast<time_t>(timeout.count() / 1000 + ns / 1000000000LL);
    deadline.tv_nsec = static_cast<long>(ns % 1000000000LL);
    switch (pthread_mutex_clocklock(mutexOf(*segment_), CLOCK_MONOTONIC, &deadline)) {
        case 0: return Lock::Acquired;
        case EOWNERDEAD:
            pthread_mutex_consistent(mutexOf(*segment_));
            return Lock::AcquiredAbandoned;
        case ETIMEDOUT: return Lock::TimedOut;
        default: return Lock::Failed;
    }
}

void NamedMutex::unlock() { pthread_mutex_unlock(mutexOf(*segment_)); }

}  // namespace platform
