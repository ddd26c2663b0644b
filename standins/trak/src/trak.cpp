/*
 * Implements the telemetry library's three C entry points by appending one JSON object per call to
 * a record file instead of sending anything. A successful initialize sets the shared ready flag
 * and version under gMutex. trackEventWithCallback writes only while ready, and stamps each event
 * with that version and a UTC time; finish clears the flag but is still written. Each append
 * reopens the file through the platform helpers, which set the folder and file to user-only modes.
 * UTF-16 texts are converted to UTF-8 and JSON-escaped before writing.
 */
#define TRAK_BUILDING
#include "trak/trak.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <string>
#include <unistd.h>

#include "platform/UserFiles.h"
#include "senzo/BuildSecrets.h"
#include "trak/TrakRecord.h"

namespace {

// Guards gReady, gVersion and the file appends, so lines from concurrent calls never interleave.
std::mutex gMutex;
// True between a successful initialize and the next finish or failed initialize.
bool gReady = false;
std::string gVersion;

// Converts NUL-terminated UTF-16 to UTF-8; null gives an empty string. A high surrogate followed
// by a low one forms one code point: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600,
// written as four bytes. An unpaired surrogate is encoded on its own as three bytes.
std::string utf8(const char16_t* text) {
    std::string out;
    if (!text) return out;
    for (const char16_t* p = text; *p; ++p) {
        char32_t c = *p;
        if (c >= 0xD800 && c <= 0xDBFF && p[1] >= 0xDC00 && p[1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (p[1] - 0xDC00);
            ++p;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            // Two bytes for U+0080 to U+07FF; for U+00E9 this gives 0xC0|3 = C3 and 0x80|0x29 =
            // A9.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string jsonString(const std::string& s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                char buf[8];
                // buf holds the six characters plus the NUL.
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out + "\"";
}

std::string nowText() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    // gmtime_r gives UTC and fills the local tm instead of a shared static one.
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return buf;
}

// Appends one line to the record; false when it cannot be written. The record tells when the
// program was started and quit and what was used: it is the user's alone (0600 in a 0700
// folder) whatever the umask, also when an older version left it open.
bool appendRecord(const std::string& line) {
    const std::filesystem::path file = trak::recordFilePath();
    // Makes the folder chain before opening. Its result is not checked; a failure shows up as the
    // open failing.
    if (file.has_parent_path()) platform::files::makePrivateFolder(file.parent_path().string());
    const int fd = platform::files::openPrivateFile(file.string(), O_WRONLY | O_APPEND);
    if (fd < 0) return false;
    const bool written = platform::files::writeAll(fd, line);
    // The descriptor is closed even when the write failed, and either failure reports false.
    return ::close(fd) == 0 && written;
}

std::string number(int64_t value) { return std::to_string(value); }

}  // namespace

extern "C" {

// Records whether the key is the build's own (never the key itself) and the fixed arguments.
int32_t initialize(int32_t reserved0, const char16_t* appKey, const char16_t* version, int32_t reserved1,
                   intptr_t reserved2, const char16_t* loadMode, const char16_t* extra, int32_t reserved3,
                   int32_t reserved4, int32_t reserved5) {
    std::lock_guard<std::mutex> lock(gMutex);
    // TRAK_FAIL_INITIALIZE=1 simulates a failed start: initialize returns 1, clears readiness and
    // writes nothing.
    const char* fail = std::getenv("TRAK_FAIL_INITIALIZE");
    if (fail && std::string(fail) == "1") {
        gReady = false;
        return 1;
    }
    gReady = true;
    gVersion = utf8(version);
    // Only the result of the comparison is written; an empty key never counts as a match.
    const bool keyMatches = !utf8(appKey).empty() && utf8(appKey) == senzo::build::kTelemetryAppKey;
    // The eight non-key arguments, joined by commas, with integers in decimal and texts converted:
    // (0,1,0,"PRELOAD","",0,2,0) gives "0,1,0,PRELOAD,,0,2,0". A comma inside loadMode or extra is
    // written as is.
    const std::string arguments = number(reserved0) + "," + number(reserved1) + "," + number(reserved2) + "," +
                                  utf8(loadMode) + "," + utf8(extra) + "," + number(reserved3) + "," +
                                  number(reserved4) + "," + number(reserved5);
    appendRecord("{\"call\":\"initialize\",\"keyMatches\":" + jsonString(keyMatches ? "true" : "false") +
                 ",\"arguments\":" + jsonString(arguments) + ",\"version\":" + jsonString(gVersion) + "}\n");
    // Returns 0 even when the record line could not be written.
    return 0;
}

void trackEventWithCallback(const char16_t* category, const char16_t* action, int32_t, int32_t, int32_t pairCount,
                            const TrakPair* pairs, TrakEventCallback callback) {
    // The code handed to the callback: 0 when written, -1 when not ready, 2 when the append
    // failed.
    int32_t code = 0;
    {
        std::lock_guard<std::mutex> lock(gMutex);
        if (!gReady) {
            code = -1;
        } else {
            std::string line = "{\"category\":" + jsonString(utf8(category)) +
                               ",\"action\":" + jsonString(utf8(action)) + ",\"pairs\":[";
            // A null pairs pointer means no pairs whatever pairCount says, and a count of zero or
            // less also writes none.
            for (int32_t i = 0; pairs && i < pairCount; ++i) {
                if (i) line += ",";
                line += "{\"key\":" + jsonString(utf8(pairs[i].key)) +
                        ",\"value\":" + jsonString(utf8(pairs[i].value)) + "}";
            }
            line += "],\"version\":" + jsonString(gVersion) + ",\"time\":" + jsonString(nowText()) + "}\n";
            if (!appendRecord(line)) code = 2;
        }
    }
    // The callback runs after the lock is released, so it can call back into the library without
    // deadlocking.
    if (callback) callback(code);
}

// Recorded whether or not the library was ready: the caller's shutdown order is what tests read.
void finish(bool flush) {
    std::lock_guard<std::mutex> lock(gMutex);
    gReady = false;
    appendRecord("{\"call\":\"finish\",\"flush\":" + jsonString(flush ? "true" : "false") + "}\n");
}
}
