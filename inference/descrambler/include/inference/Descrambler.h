#pragma once
// The byte scrambling used for network descriptions embedded in the model libraries:
// stored byte i = plain byte i + key byte (i mod 10), wrapping in 8 bits.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace senzo::scrambler {

inline constexpr std::size_t kKeySize = 10;
using Key = std::array<std::uint8_t, kKeySize>;

std::string scramble(std::string_view plain, const Key& key);
std::string descramble(const std::uint8_t* stored, std::size_t size, const Key& key);

// A key kept as two parts: key byte i = mixed[i] - mask[i] (8 bits).
Key keyFromParts(const std::uint8_t (&mixed)[kKeySize], const std::uint8_t (&mask)[kKeySize]);

// 20 hexadecimal digits (surrounding white space allowed); nothing when malformed.
std::optional<Key> parseKey(std::string_view hex);

}  // namespace senzo::scrambler
