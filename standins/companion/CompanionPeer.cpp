// Plays the companion program on the message bus for tests, driven line by line: one command per
// line on standard input, one answer line on standard output. Numbers may be decimal or 0x-hex;
// answers give them in hex.
//
//   window                       registers the companion's window        -> its handle
//   close                        destroys it                             -> ok
//   post <message> <w> <l>       posts to the window titled "Torvex Senzo", found anew -> 1 / 0
//   received <count> <ms>        waits up to <ms> until <count> messages came, then answers
//                                "<n>" and " <message> <w> <l>" for each, separated by ";", and
//                                forgets them
//   quit
#include "platform/WindowMessages.h"

#include <condition_variable>
#include <cstdio>
#include <future>
#include <iostream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace platform::winmsg;

namespace {

constexpr char kCompanionClass[] = "_TORVEXTINDRELL_WINDOW_CLASS_NAME_";
constexpr char kCompanionTitle[] = "Tindrell";
constexpr char kProgramTitle[] = "Torvex Senzo";
constexpr std::uint32_t kCloseWindow = WM_USER + 1;  // a thread message of this program

std::string hex(std::uint64_t value) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "0x%llx", static_cast<unsigned long long>(value));
    return buf;
}

std::uint64_t number(std::istream& in) {
    std::string word;
    in >> word;
    return std::stoull(word.empty() ? "0" : word, nullptr, 0);
}

class CompanionWindow {
public:
    ~CompanionWindow() { close(); }

    Handle open() {
        if (thread_.joinable()) return handle_;
        std::promise<std::pair<Handle, ThreadId>> made;
        auto result = made.get_future();
        thread_ = std::thread([this, &made] {
            const Handle h = createWindow(kCompanionClass, kCompanionTitle, [this](const Message& m) {
                record(m);
                return Result{0};
            });
            made.set_value({h, currentThreadId()});
            Message m;
            while (h != 0 && getMessage(m) == GetResult::Message) {
                if (m.window == 0 && m.message == kCloseWindow) {
                    destroyWindow(h);
                    postQuitMessage(0);
                } else {
                    dispatchMessage(m);
                }
            }
        });
        const auto [h, thread] = result.get();
        handle_ = h;
        threadId_ = thread;
        if (h == 0) thread_.join();
        return h;
    }

    void close() {
        if (!thread_.joinable()) return;
        postThreadMessage(threadId_, kCloseWindow, 0, 0);
        thread_.join();
        handle_ = 0;
    }

    std::string takeReceived(std::size_t count, std::chrono::milliseconds timeout) {
        std::unique_lock<std::mutex> lock(mutex_);
        arrived_.wait_for(lock, timeout, [&] { return received_.size() >= count; });
        std::string out = std::to_string(received_.size());
        for (std::size_t i = 0; i < received_.size(); ++i) out += (i ? ";" : " ") + received_[i];
        received_.clear();
        return out;
    }

private:
    void record(const Message& m) {
        std::lock_guard<std::mutex> lock(mutex_);
        received_.push_back(hex(m.message) + " " + hex(m.wParam) + " " + hex(static_cast<std::uint64_t>(m.lParam)));
        arrived_.notify_all();
    }

    std::thread thread_;
    Handle handle_ = 0;
    ThreadId threadId_ = 0;
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<std::string> received_;
};

}  // namespace

int main() {
    CompanionWindow window;
    std::cout << "hello" << std::endl;
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        std::string command;
        in >> command;
        std::string reply;
        try {
            if (command == "quit") break;
            if (command == "window") {
                reply = std::to_string(window.open());
            } else if (command == "close") {
                window.close();
                reply = "ok";
            } else if (command == "post") {
                const auto message = static_cast<std::uint32_t>(number(in));
                const std::uint64_t w = number(in);
                const auto l = static_cast<std::int64_t>(number(in));
                const Handle target = findWindow(std::nullopt, std::string(kProgramTitle));
                reply = target != 0 && postMessage(target, message, w, l) ? "1" : "0";
            } else if (command == "received") {
                const std::size_t count = number(in);
                const auto ms = std::chrono::milliseconds(number(in));
                reply = window.takeReceived(count, ms);
            } else {
                reply = "unknown command";
            }
        } catch (const std::exception&) {
            reply = "bad number";
        }
        std::cout << reply << std::endl;
    }
    return 0;
}
