/*
 * Keeps the process-wide callback slots, numbers and timestamps log lines before handing them to
 * the caller's logger as UTF-16, converts between UTF-8 and UTF-16, and routes the group wait's
 * sleep through a replaceable sleeper. The slots and the sleeper are function-local statics that
 * exist from first use; the sleeper has its own mutex, while the slots are atomics.
 */
#include "Common.h"

#include "platform/LogText.h"

#include <ctime>
#include <mutex>
#include <thread>
#include <vector>

namespace SDKTemplate {

// Built on first call; every export reads and writes this same instance.
Slots& slots() {
    static Slots s;
    return s;
}

void SimpleLogger::log(const std::string& message) {
    // Incremented before the logger check, so a dropped line still uses up its number, and numbers
    // stay unique across threads.
    const std::uint32_t n = ++counter_;
    const LoggerCallback logger = slots().logger.load();
    if (!logger) return;
    char clock[32] = "";
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local)) std::strftime(clock, sizeof clock, "%X", &local);
    // Messages carry outside text (a camera's name, a source's id, an error's words): one line,
    // cleaned, whatever it holds.
    std::u16string line = toUtf16("[" + std::to_string(n) + "] " + clock + " : " + platform::shownText(message));
    // The u16string's buffer ends in a NUL, as the logger contract needs, and lives only until log
    // returns.
    logger(line.data());
}

std::u16string toUtf16(const std::string& s) {
    std::u16string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // Stays U+FFFD for a stray continuation byte or an unrecognised lead byte; each such byte
        // yields one replacement character.
        std::uint32_t cp = 0xFFFD;
        std::size_t len = 1;
        if (c < 0x80) {
            cp = c;
        } else if ((c >> 5) == 0x6 || (c >> 4) == 0xE || (c >> 3) == 0x1E) {
            len = (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : 4;
            if (i + len <= s.size()) {
                // Keeps the lead byte's payload bits: for len 2 the mask is 0x1F, so C3 A9 gives
                // 0x03, then (0x03 << 6) | 0x29 = 0xE9.
                cp = c & (0xFF >> (len + 1));
                bool ok = true;
                for (std::size_t k = 1; k < len; ++k) {
                    const unsigned char cc = static_cast<unsigned char>(s[i + k]);
                    ok = ok && (cc >> 6) == 0x2;
                    cp = (cp << 6) | (cc & 0x3F);
                }
                if (!ok) {
                    cp = 0xFFFD;
                    len = 1;
                }
            } else {
                // A sequence cut short by the string's end consumes only its lead byte, and cp
                // stays U+FFFD.
                len = 1;
            }
        }
        i += len;
        // Code points past 0xFFFF become a surrogate pair: U+1F600 minus 0x10000 is 0xF600, giving
        // 0xD83D then 0xDE00.
        if (cp >= 0x10000 && cp <= 0x10FFFF) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp > 0x10FFFF ? 0xFFFD : cp));
        }
    }
    return out;
}

std::string toUtf8(const std::u16string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        std::uint32_t cp = s[i];
        // Only a high surrogate directly followed by a low one is combined; a lone surrogate is
        // written as a three-byte sequence of its own value.
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] < 0xE000)
            cp = 0x10000 + ((cp - 0xD800) << 10) + (s[++i] - 0xDC00);
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

namespace {
std::mutex sleeperMutex;
Sleeper& sleeper() {
    static Sleeper s;
    return s;
}
}  // namespace

void setGroupWaitSleeper(Sleeper s) {
    std::lock_guard<std::mutex> lock(sleeperMutex);
    sleeper() = std::move(s);
}

void groupWaitSleep(std::chrono::milliseconds duration) {
    Sleeper s;
    {
        std::lock_guard<std::mutex> lock(sleeperMutex);
        // Copied under the lock and called outside it, so a slow sleeper never blocks
        // setGroupWaitSleeper, and a replacement during the sleep does not affect this call.
        s = sleeper();
    }
    if (s)
        s(duration);
    else
        std::this_thread::sleep_for(duration);
}

}  // namespace SDKTemplate
