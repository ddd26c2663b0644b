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
#include "testing/RecordingWindow.h"

#include <cstdio>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

using namespace platform::winmsg;
using winmsgtest::RecordingWindow;

namespace {

constexpr char kCompanionClass[] = "_TORVEXTINDRELL_WINDOW_CLASS_NAME_";
constexpr char kCompanionTitle[] = "Tindrell";
constexpr char kProgramTitle[] = "Torvex Senzo";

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

// The companion's window and how much of what it recorded was already reported.
struct CompanionWindow {
    std::unique_ptr<RecordingWindow> window;
    std::size_t reported = 0;

    std::string takeReceived(std::size_t count, std::chrono::milliseconds timeout) {
        if (!window) return "0";
        const auto records = window->waitFor(reported + count, timeout);
        std::string out = std::to_string(records.size() - reported);
        for (std::size_t i = reported; i < records.size(); ++i) {
            const Message& m = records[i].message;
            out += (i == reported ? " " : ";") + hex(m.message) + " " + hex(m.wParam) + " " +
                   hex(static_cast<std::uint64_t>(m.lParam));
        }
        reported = records.size();
        return out;
    }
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
                if (!window.window) {
                    window.window = std::make_unique<RecordingWindow>(kCompanionClass, kCompanionTitle);
                    window.reported = 0;
                }
                reply = std::to_string(window.window->handle());
            } else if (command == "close") {
                window.window.reset();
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
