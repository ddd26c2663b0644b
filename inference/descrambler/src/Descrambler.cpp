/*
 * Undoes the build-time scrambling by subtracting the cyclic ten-byte key from each stored byte in
 * 8-bit arithmetic; keyFromParts recombines a split key the same way.
 */
#include "inference/Descrambler.h"

namespace senzo::inference {

std::string descramble(const std::uint8_t* stored, std::size_t size, const DescriptionKey& key) {
    std::string out(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        out[i] = static_cast<char>(static_cast<std::uint8_t>(stored[i] - key[i % kDescriptionKeySize]));
    return out;
}

DescriptionKey keyFromParts(const std::uint8_t (&mixed)[kDescriptionKeySize],
                            const std::uint8_t (&mask)[kDescriptionKeySize]) {
    DescriptionKey key{};
    for (std::size_t i = 0; i < kDescriptionKeySize; ++i) key[i] = static_cast<std::uint8_t>(mixed[i] - mask[i]);
    return key;
}

}  // namespace senzo::inference
