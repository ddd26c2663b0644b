// A program that links the real frame channel library, run by the tests under the names the
// library allows (signed copies) and others. It reads one command per line on standard input
// and answers each with one line.
#include "framechannel/FrameChannel.h"
#include "framechannel/Txcam.h"

#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Frame bytes are seed + index, so the reader can tell which frame it got and that it is whole.
std::string checkFrame(const std::vector<std::uint8_t>& buf, std::uint64_t size) {
    if (size == 0) return "seed=none";
    const std::uint8_t seed = buf[0];
    for (std::uint64_t i = 0; i < size; ++i)
        if (buf[i] != static_cast<std::uint8_t>(seed + i)) return "corrupt";
    return "seed=" + std::to_string(seed);
}

}  // namespace

int main() {
    std::vector<std::uint8_t> buffer;
    std::string line;
    std::cout << "hello" << std::endl;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        std::string cmd;
        in >> cmd;
        long long a = 0, b = 0, c = 0, d = 0, e = 0;
        std::ostringstream out;
        if (cmd == "start") {
            out << TxcamStartCamera();
        } else if (cmd == "stop") {
            out << TxcamStopCamera();
        } else if (cmd == "status") {
            out << TxcamCameraStatus();
        } else if (cmd == "add") {  // seed size width height timestamp
            in >> a >> b >> c >> d >> e;
            std::vector<std::uint8_t> frame(static_cast<std::size_t>(b));
            for (std::size_t i = 0; i < frame.size(); ++i)
                frame[i] = static_cast<std::uint8_t>(a + static_cast<long long>(i));
            out << TxcamAddImage(frame.data(), static_cast<std::uint64_t>(b), static_cast<int>(c), static_cast<int>(d),
                                 static_cast<std::uint64_t>(e));
        } else if (cmd == "get") {  // capacity
            in >> a;
            buffer.assign(static_cast<std::size_t>(a), 0);
            std::uint64_t size = static_cast<std::uint64_t>(a), ts = 7;
            int w = -7, h = -7;
            const bool ok = TxcamGetImage(buffer.data(), &size, &w, &h, &ts);
            out << ok << ' ' << size << ' ' << w << ' ' << h << ' ' << ts;
            if (ok) out << ' ' << checkFrame(buffer, size);
        } else if (cmd == "setfps") {
            in >> a;
            TxcamSetFPS(static_cast<int>(a));
            out << "ok";
        } else if (cmd == "flag") {
            out << TxcamSettingFlagFPS();
        } else if (cmd == "getfps") {
            out << TxcamGetFPS();
        } else if (cmd == "ready") {
            out << TxcamGetProcReady();
        } else if (cmd == "setready") {
            in >> a;
            TxcamSetProcReady(static_cast<int>(a));
            out << "ok";
        } else if (cmd == "getblock") {
            out << TxcamGetBlockStartStatus();
        } else if (cmd == "setblock") {
            in >> a;
            TxcamSetBlockStartStatus(static_cast<int>(a));
            out << "ok";
        } else if (cmd == "getbackend") {
            out << TxcamGetBackendStatus();
        } else if (cmd == "setbackend") {
            in >> a;
            TxcamSetBackendStatus(static_cast<int>(a));
            out << "ok";
        } else if (cmd == "debuglog") {  // the text's bytes in hexadecimal
            std::string hex, text;
            in >> hex;
            for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
                text += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
            TxcamDebugLog(text.c_str());
            out << "ok";
        } else if (cmd == "keepalive") {
            out << TxcamGetKeepaliveTS();
        } else if (cmd == "holdlock") {
            // Takes the channel's mutex and keeps it until killed.
            auto m = platform::NamedMutex::openOrCreate(framechannel::ChannelNames::global().mutex);
            if (!m || !platform::NamedMutex::acquired(m->lock(framechannel::kLockTimeout))) {
                std::cout << "failed" << std::endl;
                continue;
            }
            std::cout << "locked" << std::endl;
            for (;;) pause();
        } else if (cmd == "quit") {
            return 0;
        } else {
            out << "unknown";
        }
        std::cout << out.str() << std::endl;
    }
    return 0;
}
