#define TRAK_BUILDING
#include "trak/trak.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>

#include "trak/TrakRecord.h"

namespace {

std::mutex gMutex;
bool gReady = false;
std::string gVersion;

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
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return buf;
}

}  // namespace

extern "C" {

int32_t initialize(int32_t, const char16_t* /*appKey: never recorded*/, const char16_t* version,
                   int32_t, intptr_t, const char16_t*, const char16_t*, int32_t, int32_t, int32_t) {
    std::lock_guard<std::mutex> lock(gMutex);
    const char* fail = std::getenv("TRAK_FAIL_INITIALIZE");
    if (fail && std::string(fail) == "1") {
        gReady = false;
        return 1;
    }
    gReady = true;
    gVersion = utf8(version);
    return 0;
}

void trackEventWithCallback(const char16_t* category, const char16_t* action, int32_t, int32_t,
                            int32_t pairCount, const TrakPair* pairs, TrakEventCallback callback) {
    int32_t code = 0;
    {
        std::lock_guard<std::mutex> lock(gMutex);
        if (!gReady) {
            code = -1;
        } else {
            std::string line = "{\"category\":" + jsonString(utf8(category)) +
                               ",\"action\":" + jsonString(utf8(action)) + ",\"pairs\":[";
            for (int32_t i = 0; pairs && i < pairCount; ++i) {
                if (i) line += ",";
                line += "{\"key\":" + jsonString(utf8(pairs[i].key)) +
                        ",\"value\":" + jsonString(utf8(pairs[i].value)) + "}";
            }
            line += "],\"version\":" + jsonString(gVersion) + ",\"time\":" + jsonString(nowText()) + "}\n";
            std::filesystem::path file = trak::recordFilePath();
            std::error_code ec;
            std::filesystem::create_directories(file.parent_path(), ec);
            std::ofstream out(file, std::ios::app | std::ios::binary);
            out << line;
            if (!out) code = 2;
        }
    }
    if (callback) callback(code);
}

void finish(bool) {
    std::lock_guard<std::mutex> lock(gMutex);
    gReady = false;
}
}
