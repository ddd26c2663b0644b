#pragma once
// The byte scrambling used for network descriptions embedded in the model libraries:
// stored byte i = plain byte i + key byte (i mod 10), wrapping in 8 bits. The libraries reverse it
// at run time (inference/Descrambler.h).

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

// 20 hexadecimal digits (surrounding white space allowed); nothing when malformed.
std::optional<Key> parseKey(std::string_view hex);

}  // namespace senzo::scrambler
