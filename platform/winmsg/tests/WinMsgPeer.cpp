// A process on the bus that the tests drive line by line (testing/HostPeer.h): one command per
// line on standard input, one answer line on standard output. Numbers are decimal; a class or
// title of "*" means none given.
//   window <class>|<title>          make a recording window  -> its handle
//   bind <pid>                      bind the last window to a peer pid -> 1 / 0
//   messages <count> <timeout ms>   the last window's records -> "<n> <record>;<record>..."
//   register <name>                 -> the message number
//   find <class>|<title>            -> a handle or 0
//   post <h> <msg> <w> <l>          -> 1 / 0
//   postmany <h> <msg> <n>          posts wParam 0..n-1 -> how many were taken
//   postexit <h> <msg> <w> <l>      posts, answers and ends at once (exit code 0)
//   send <h> <msg> <w> <l> <ms>     -> "done <result>" or the failure
//   copydata <h> <w> <dw> <n> <text>  sends the first n bytes of text -> as send
//   setuid <uid>                    drops to that user and group -> ok / error
//   rawpost <socket> <h> <msg>      a post frame straight to a socket -> as send
//   fdlimit <n>                     at most n open descriptors from now on -> ok / error
//   cycles <n>                      n times: join the bus with a window, leave -> how many failed
// Started as "winmsg_peer joinexit" it joins the bus with a window, says 1 (or 0 when it could
// not) and ends, so the last one out removes the bus folder.
#include "testing/RecordingWindow.h"
#include "Wire.h"

#include <grp.h>
#include <iostream>
#include <sys/resource.h>
#include <memory>
#include <sstream>
#include <unistd.h>

using namespace winmsgtest;

namespace {

std::optional<std::string> optionalText(const std::string& s) {
    return s == "*" ? std::nullopt : std::optional<std::string>(s);
}

std::pair<std::string, std::string> classAndTitle(std::istream& in) {
    std::string rest;
    std::getline(in >> std::ws, rest);
    const auto bar = rest.find('|');
    return {rest.substr(0, bar), bar == std::string::npos ? std::string() : rest.substr(bar + 1)};
}

std::string describe(Delivery d, Result result) {
    switch (d) {
    case Delivery::Done: return "done " + std::to_string(result);
    case Delivery::NoWindow: return "nowindow";
    case Delivery::Refused: return "refused";
    case Delivery::TimedOut: return "timedout";
    case Delivery::Failed: return "failed";
    }
    return "?";
}

std::string describe(const Record& r) {
    std::ostringstream out;
    out << (r.sent ? "sent" : "posted") << " m=" << r.message.message << " w=" << r.message.wParam
        << " l=" << r.message.lParam << " pid=" << r.message.senderPid;
    if (r.message.copyData) {
        out << " dw=" << r.message.copyData->dwData << " bytes=";
        for (const auto b : r.message.copyData->bytes) out << static_cast<char>(b);
    }
    return out.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "joinexit") {
        std::cout << (createWindow("Joining", "", nullptr) != 0 ? "1" : "0") << std::endl;
        return 0;
    }
    std::vector<std::unique_ptr<RecordingWindow>> windows;
    std::cout << "hello" << std::endl;
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        std::string command;
        in >> command;
        std::string reply;
        if (command == "quit") {
            break;
        } else if (command == "window") {
            const auto [cls, title] = classAndTitle(in);
            windows.push_back(std::make_unique<RecordingWindow>(cls, title));
            reply = std::to_string(windows.back()->handle());
        } else if (command == "bind") {
            pid_t pid = 0;
            in >> pid;
            reply = !windows.empty() && bindPeer(windows.back()->handle(), pid) ? "1" : "0";
        } else if (command == "messages") {
            std::size_t count = 0;
            long ms = 0;
            in >> count >> ms;
            const auto records =
                windows.empty() ? std::vector<Record>() : windows.back()->waitFor(count, std::chrono::milliseconds(ms));
            reply = std::to_string(records.size());
            for (std::size_t i = 0; i < records.size(); ++i) reply += (i ? ";" : " ") + describe(records[i]);
        } else if (command == "register") {
            std::string name;
            std::getline(in >> std::ws, name);
            reply = std::to_string(registerWindowMessage(name));
        } else if (command == "find") {
            const auto [cls, title] = classAndTitle(in);
            reply = std::to_string(findWindow(optionalText(cls), optionalText(title)));
        } else if (command == "post" || command == "postexit") {
            Handle h = 0;
            std::uint32_t msg = 0;
            std::uint64_t w = 0;
            std::int64_t l = 0;
            in >> h >> msg >> w >> l;
            reply = postMessage(h, msg, w, l) ? "1" : "0";
            if (command == "postexit") {
                std::cout << reply << std::endl;
                ::_exit(0);
            }
        } else if (command == "postmany") {
            Handle h = 0;
            std::uint32_t msg = 0;
            int n = 0;
            in >> h >> msg >> n;
            int taken = 0;
            for (int i = 0; i < n; ++i) taken += postMessage(h, msg, static_cast<std::uint64_t>(i), 0) ? 1 : 0;
            reply = std::to_string(taken);
        } else if (command == "send") {
            Handle h = 0;
            std::uint32_t msg = 0;
            std::uint64_t w = 0;
            std::int64_t l = 0;
            long ms = 0;
            in >> h >> msg >> w >> l >> ms;
            // The test gives what an idle machine needs; it stretches by the suite's time scale.
            const auto r = sendMessage(h, msg, w, l, senzo::testing::scaled(std::chrono::milliseconds(ms)));
            reply = describe(r.delivery, r.result);
        } else if (command == "copydata") {
            Handle h = 0;
            std::uint64_t w = 0, dw = 0;
            std::uint32_t n = 0;
            std::string text;
            in >> h >> w >> dw >> n >> text;
            const auto r = sendCopyData(h, w, dw, text.data(), std::min<std::uint32_t>(n, text.size()));
            reply = describe(r.delivery, r.result);
        } else if (command == "setuid") {
            uid_t uid = 0;
            in >> uid;
            const bool ok = ::setgroups(0, nullptr) == 0 && ::setgid(uid) == 0 && ::setuid(uid) == 0;
            reply = ok ? "ok" : "error";
        } else if (command == "fdlimit") {
            rlimit limit{};
            ::getrlimit(RLIMIT_NOFILE, &limit);
            in >> limit.rlim_cur;
            reply = ::setrlimit(RLIMIT_NOFILE, &limit) == 0 ? "ok" : "error";
        } else if (command == "cycles") {
            int n = 0;
            in >> n;
            int failed = 0;
            for (int i = 0; i < n; ++i) {
                failed += createWindow("Cycling", "", nullptr) == 0 ? 1 : 0;
                leave();
            }
            reply = std::to_string(failed);
        } else if (command == "rawpost") {
            std::string path;
            wire::Header h;
            h.kind = wire::Kind::Post;
            in >> path >> h.window >> h.message;
            reply = describe(wire::postVia(path, h), 0);
        } else {
            reply = "unknown command";
        }
        std::cout << reply << std::endl;
    }
    return 0;
}
