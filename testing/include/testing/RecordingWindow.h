#pragma once
// A window on a thread of its own running the blocking loop, for tests and their peer processes.
// It records every message it gets and answers sends by a few fixed rules.

#include "platform/WindowMessages.h"
#include "testing/TimeScale.h"

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace winmsgtest {

using namespace platform::winmsg;

// Answers lParam + 1.
constexpr std::uint32_t kEcho = WM_USER + 1;
// Posts kPosted and then sends kNested (both with lParam) to the window in wParam; answers the
// send's answer + 100, or -1 when it was not handled.
constexpr std::uint32_t kCallBack = WM_USER + 2;
// Answers lParam * 2.
constexpr std::uint32_t kNested = WM_USER + 3;
constexpr std::uint32_t kPosted = WM_USER + 5;
// A thread message that ends the loop.
constexpr std::uint32_t kStopLoop = WM_USER + 99;

struct Record {
    Message message;
    bool sent = false;  // came through a send (else posted)
};

inline Result answerByRule(const Message& m) {
    switch (m.message) {
    case kEcho: return m.lParam + 1;
    case kNested: return m.lParam * 2;
    case kCallBack: {
        const auto target = static_cast<Handle>(m.wParam);
        postMessage(target, kPosted, 0, m.lParam);
        const auto r = sendMessage(target, kNested, 0, m.lParam);
        return r.handled() ? r.result + 100 : -1;
    }
    case WM_COPYDATA: return m.copyData ? static_cast<Result>(m.copyData->bytes.size()) : -1;
    default: return 0;
    }
}

class RecordingWindow {
public:
    RecordingWindow(const std::string& className, const std::string& title) {
        std::promise<std::pair<Handle, ThreadId>> made;
        auto ready = made.get_future();
        thread_ = std::thread([this, className, title, &made] {
            // Runs on this thread only: for posts from the loop below, for sends from inside it.
            const Handle h = createWindow(className, title, [this](const Message& m) {
                record(m, !dispatching_);
                return answerByRule(m);
            });
            made.set_value({h, currentThreadId()});
            if (h == 0) return;
            Message m;
            while (getMessage(m) == GetResult::Message) {
                if (m.window == 0 && m.message == kStopLoop) break;
                if (m.window == 0) {
                    record(m, false);
                    continue;
                }
                dispatching_ = true;
                dispatchMessage(m);
                dispatching_ = false;
            }
        });
        std::tie(handle_, thread_id_) = ready.get();
    }
    ~RecordingWindow() {
        postThreadMessage(thread_id_, kStopLoop, 0, 0);
        thread_.join();
    }

    Handle handle() const { return handle_; }
    ThreadId thread() const { return thread_id_; }

    // At least `count` records (fewer when the deadline, what an idle machine needs stretched by
    // the suite's time scale, passed).
    std::vector<Record> waitFor(std::size_t count, std::chrono::milliseconds timeout) {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, senzo::testing::scaled(timeout), [&] { return records_.size() >= count; });
        return records_;
    }

private:
    void record(const Message& m, bool sent) {
        std::lock_guard lock(mutex_);
        records_.push_back({m, sent});
        changed_.notify_all();
    }

    Handle handle_ = 0;
    ThreadId thread_id_ = 0;
    bool dispatching_ = false;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Record> records_;
};

}  // namespace winmsgtest
