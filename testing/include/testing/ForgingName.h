#pragma once
// A name as another user may give a folder or file that ends up in a log line: a line break that
// starts a forged line, a right-to-left override that reorders what follows, and bytes that are
// no UTF-8.

#include <string>

namespace senzo::testing {

inline const std::string kForgingName =
    "x\nforged: line \xe2\x80\xae"
    "gnp.exe\xff\xfe";

// True when `output` carries any of kForgingName's tricks raw.
inline bool showsForgery(const std::string& output) {
    return output.find("\nforged") != std::string::npos || output.find("\xe2\x80\xae") != std::string::npos ||
           output.find('\xff') != std::string::npos || output.find('\xfe') != std::string::npos;
}

// Each byte of `text` as `mark` and two lower-case hexadecimal digits: a way through a channel
// that takes one word per line (a test host's commands, a URL path, a bus address's escapes).
inline std::string hexBytes(const std::string& text, const std::string& mark = "") {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (const unsigned char c : text) {
        out += mark;
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

}  // namespace senzo::testing
