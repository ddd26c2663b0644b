#include "updater/UpdateLog.h"

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace updater {
namespace {

std::mutex logMutex;
std::FILE* logFile = nullptr;

bool makePrivateFolders(const std::string& folder) {
    for (std::size_t pos = 1; pos <= folder.size(); ++pos) {
        if (pos != folder.size() && folder[pos] != '/') continue;
        const std::string part = folder.substr(0, pos);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    return true;
}

}  // namespace

std::string defaultUpdateLogPath() {
    std::string state;
    if (const char* xdg = std::getenv("XDG_STATE_HOME"); xdg && *xdg == '/') {
        state = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home == '/') {
        state = std::string(home) + "/.local/state";
    } else {
        return {};
    }
    return state + "/Torvex/Patchrun.log";
}

bool attachUpdateLog(const std::string& path) {
    const auto slash = path.rfind('/');
    if (path.empty() || slash == std::string::npos) return false;
    if (slash > 0 && !makePrivateFolders(path.substr(0, slash))) return false;
    // Appending: an updater still ending while a newer one has started (and emptied the file)
    // adds its last lines at the end instead of writing over the newer one's.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    std::FILE* file = fdopen(fd, "w");
    if (!file) {
        close(fd);
        return false;
    }
    std::lock_guard<std::mutex> lock(logMutex);
    if (logFile) std::fclose(logFile);
    logFile = file;
    return true;
}

void writeUpdateLog(int sourceLine, const std::string& text) {
    std::lock_guard<std::mutex> lock(logMutex);
    if (!logFile) return;
    // Whatever a caller put into the text, it stays one line of its own.
    std::fprintf(logFile, "Line %d\t%s\n", sourceLine, cleanedText(text).c_str());
    std::fflush(logFile);
}

namespace {

// The code point of the UTF-8 sequence at `at` and its length; length 0 when the bytes there are
// no valid sequence (stray continuation byte, overlong form, surrogate, beyond U+10FFFF, cut off).
std::pair<char32_t, std::size_t> decodeUtf8(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    char32_t code = 0;
    char32_t least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, code = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, code = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, code = lead & 0x07, least = 0x10000;
    } else {
        return {0, 0};
    }
    if (at + length > text.size()) return {0, 0};
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return {0, 0};
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {0, 0};
    return {code, length};
}

// Characters that would let a text pose as something else in a log viewer: C1 controls (U+0085
// is a line break), the line and paragraph separators, and the marks, embeddings, overrides and
// isolates that reorder text shown right to left.
bool posesAsSomethingElse(char32_t code) {
    return (code >= 0x80 && code <= 0x9F) || code == 0x061C || code == 0x200E || code == 0x200F || code == 0x2028 ||
           code == 0x2029 || (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

}  // namespace

std::string cleanedText(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte < 0x80) {
            shown += byte < 0x20 || byte == 0x7F ? '?' : static_cast<char>(byte);
            ++at;
            continue;
        }
        const auto [code, length] = decodeUtf8(text, at);
        if (length == 0) {  // a byte that is no character: shown alone as '?'
            shown += '?';
            ++at;
            continue;
        }
        if (posesAsSomethingElse(code)) {
            shown += '?';
        } else {
            shown.append(text.substr(at, length));
        }
        at += length;
    }
    return shown;
}

std::string loggedText(std::string_view text) {
    std::size_t keep = text.size();
    if (keep > kMaxLoggedText) {
        keep = kMaxLoggedText;
        // Back to the start of a UTF-8 character (continuation bytes are 10xxxxxx).
        while (keep > 0 && (static_cast<unsigned char>(text[keep]) & 0xC0) == 0x80) --keep;
    }
    std::string shown = cleanedText(text.substr(0, keep));
    if (keep < text.size()) shown += "... (" + std::to_string(text.size()) + " bytes)";
    return shown;
}

std::string handleText(WindowHandle handle) {
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIX64, static_cast<std::uint64_t>(handle));
    return text;
}

}  // namespace updater
