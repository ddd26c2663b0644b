/*
 * Makes outside text fit for one log line. decode reads one well-formed UTF-8 character and
 * returns 0 for any bad lead byte, missing or bad continuation, overlong form, surrogate or value
 * above U+10FFFF. shownText replaces each undecodable byte, and each whole character that hidden
 * flags, with one '?'. isUtf8 uses the same decoder. shownExcerpt cuts back to a character start
 * before passing the kept prefix to shownText, and then appends the full byte length.
 */
#include "platform/LogText.h"

#include <cstdint>
#include <string>

namespace platform {
namespace {

bool hidden(std::uint32_t c) {
    // C0 controls, DEL with C1 controls, ALM, LRM/RLM, the separators through the embeddings and
    // overrides (U+2028 to U+202E), and the isolates.
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// The length of the well-formed UTF-8 character at the start of `s` and its code point; 0 when
// the bytes there are no such character.
std::size_t decode(std::string_view s, std::uint32_t& c) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char b = byte(0);
    std::size_t length = 0;
    std::uint32_t lowest = 0;
    if (b < 0x80) {
        c = b;
        return 1;
    }
    // C0, C1 and F5 to FF can only start overlong or out-of-range forms, so they fall to the final
    // else and fail.
    if (b >= 0xC2 && b <= 0xDF) {
        length = 2, c = b & 0x1F, lowest = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3, c = b & 0x0F, lowest = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4, c = b & 0x07, lowest = 0x10000;
    } else {
        return 0;
    }
    // A character cut off by the end of the text counts as malformed: "\xe2\x80" at the end gives
    // 0.
    if (s.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        c = (c << 6) | (byte(i) & 0x3F);
    }
    // lowest rejects overlong forms, such as E0 80 80 for U+0000.
    if (c < lowest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    return length;
}

}  // namespace

std::string shownText(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    while (!text.empty()) {
        std::uint32_t c = 0;
        const std::size_t length = decode(text, c);
        if (length == 0 || hidden(c)) {
            shown += '?';
        } else {
            shown.append(text.substr(0, length));
        }
        // A malformed byte is skipped alone, so the bytes after it are tried as a fresh start.
        text.remove_prefix(length == 0 ? 1 : length);
    }
    return shown;
}

bool isUtf8(std::string_view text) {
    while (!text.empty()) {
        std::uint32_t c = 0;
        const std::size_t length = decode(text, c);
        if (length == 0) return false;
        text.remove_prefix(length);
    }
    return true;
}

std::string shownExcerpt(std::string_view text, std::size_t mostBytes) {
    std::size_t keep = text.size();
    if (keep > mostBytes) {
        keep = mostBytes;
        // Back to the start of a UTF-8 character (continuation bytes are 10xxxxxx).
        while (keep > 0 && (static_cast<unsigned char>(text[keep]) & 0xC0) == 0x80) --keep;
    }
    std::string shown = shownText(text.substr(0, keep));
    // The suffix reports the whole input length, not what was kept.
    if (keep < text.size()) shown += "... (" + std::to_string(text.size()) + " bytes)";
    return shown;
}

}  // namespace platform
