#pragma once

#include <QThread>

#include <atomic>
#include <climits>

// A QThread whose owner, once waitSeen() returns, sees all its run wrote, as the thread checker
// sees it too. QThread::wait() orders the two through Qt's own lock, which the checker cannot see
// in a Qt that is not instrumented: a release at the end of each run and an acquire after the wait
// say the same in a form it reads.
class SeenThread : public QThread {
public:
    using QThread::QThread;

    // QThread::wait(), after which what the last run wrote is seen.
    bool waitSeen(unsigned long ms = ULONG_MAX) {
        const bool ended = QThread::wait(ms);
        if (ended) (void)ends_.load(std::memory_order_acquire);
        return ended;
    }

protected:
    // Held for the whole of run(), whichever way it returns.
    class RunScope {
    public:
        explicit RunScope(SeenThread& thread) : thread_(thread) {}
        ~RunScope() { thread_.ends_.fetch_add(1, std::memory_order_release); }
        RunScope(const RunScope&) = delete;
        RunScope& operator=(const RunScope&) = delete;

    private:
        SeenThread& thread_;
    };

private:
    using QThread::wait;  // waitSeen() in its place

    std::atomic<unsigned> ends_{0};
};
