#include "platform/mediacapture/Async.h"

#include <deque>
#include <thread>

namespace mc {
namespace {

// Workers are detached and live for the whole process; the pool only grows when no worker is
// idle, up to a bound that stays far above what the frame reader ever needs at once.
class WorkerPool {
public:
    void post(std::function<void()> task) {
        bool spawn = false;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            tasks_.push_back(std::move(task));
            if (idle_ < tasks_.size() && threads_ < kMaxThreads) {
                ++threads_;
                spawn = true;
            }
        }
        if (spawn)
            std::thread([this] { work(); }).detach();
        else
            ready_.notify_one();
    }

private:
    static constexpr std::size_t kMaxThreads = 64;

    void work() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            ++idle_;
            ready_.wait(lock, [&] { return !tasks_.empty(); });
            --idle_;
            auto task = std::move(tasks_.front());
            tasks_.pop_front();
            lock.unlock();
            try {
                task();
            } catch (...) {
                // An operation's error belongs to its AsyncOp; nothing may end a worker.
            }
            task = nullptr;
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> tasks_;
    std::size_t idle_ = 0;
    std::size_t threads_ = 0;
};

WorkerPool& pool() {
    static auto* p = new WorkerPool;  // never destroyed: detached workers may outlive main
    return *p;
}

}  // namespace

void postToWorker(std::function<void()> task) { pool().post(std::move(task)); }

}  // namespace mc
