#pragma once
// Reading the network descriptions embedded in the model libraries: stored byte i = description
// byte i + key byte (i mod 10), wrapping in 8 bits (tools/scrambler writes them at build time).

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace senzo::inference {

inline constexpr std::size_t kDescriptionKeySize = 10;
using DescriptionKey = std::array<std::uint8_t, kDescriptionKeySize>;

std::string descramble(const std::uint8_t* stored, std::size_t size, const DescriptionKey& key);

// A key kept as two parts: key byte i = mixed[i] - mask[i] (8 bits).
DescriptionKey keyFromParts(const std::uint8_t (&mixed)[kDescriptionKeySize],
                            const std::uint8_t (&mask)[kDescriptionKeySize]);

}  // namespace senzo::inference
