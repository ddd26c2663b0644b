/*
 * Adds a repeating ten-byte key to each byte of a text, and reads that key from hexadecimal text.
 */
#include "scrambler/Scrambler.h"

#include <cctype>

namespace senzo::scrambler {

std::string scramble(std::string_view plain, const Key& key) {
    std::string out(plain.size(), '\0');
    // The sum is an int cut to its low 8 bits when stored: plain 0xF0 with key byte 0x20 gives
    // 0x10, and byte 12 uses key byte 2.
    for (std::size_t i = 0; i < plain.size(); ++i)
        out[i] = static_cast<char>(static_cast<std::uint8_t>(plain[i]) + key[i % kKeySize]);
    return out;
}

std::optional<Key> parseKey(std::string_view hex) {
    while (!hex.empty() && std::isspace(static_cast<unsigned char>(hex.front()))) hex.remove_prefix(1);
    while (!hex.empty() && std::isspace(static_cast<unsigned char>(hex.back()))) hex.remove_suffix(1);
    // After trimming, exactly 20 characters must remain; 19 or 21 give nothing.
    if (hex.size() != 2 * kKeySize) return std::nullopt;
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    Key key{};
    for (std::size_t i = 0; i < kKeySize; ++i) {
        const int hi = digit(hex[2 * i]), lo = digit(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        key[i] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return key;
}

}  // namespace senzo::scrambler
