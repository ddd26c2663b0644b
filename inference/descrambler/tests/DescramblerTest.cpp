/*
 * Checks that scrambler output read back through descramble gives the original bytes, and that
 * keyFromParts subtracts mask from mixed with 8-bit wrap-around.
 */
#include "inference/Descrambler.h"
#include "scrambler/Scrambler.h"

#include <gtest/gtest.h>

using namespace senzo::inference;
using senzo::scrambler::scramble;

static_assert(senzo::scrambler::kKeySize == kDescriptionKeySize,
              "the embedding tool and the libraries share the key size");

// What the embedding tool stores, read back as the model libraries do.
TEST(Descrambler, RoundTripWrapsAndUsesTheKeyCyclically) {
    // Key bytes near both ends of the 8-bit range make the addition wrap for many of the 300
    // bytes.
    const DescriptionKey key{0x00, 0x01, 0xff, 0x80, 0x7f, 0x10, 0x20, 0x30, 0x40, 0xfe};
    std::string plain;
    // 300 bytes cycle through the key thirty times, and since 37 is odd the first 256 values of i
    // * 37 cover every byte value.
    for (int i = 0; i < 300; ++i) plain.push_back(static_cast<char>(i * 37));
    const std::string stored = scramble(plain, key);
    ASSERT_EQ(stored.size(), plain.size());
    // stored = plain + key[i % 10] in 8 bits
    for (std::size_t i : {0u, 2u, 9u, 10u, 12u, 299u})
        EXPECT_EQ(static_cast<std::uint8_t>(stored[i]),
                  static_cast<std::uint8_t>(static_cast<std::uint8_t>(plain[i]) + key[i % 10]))
            << i;
    EXPECT_EQ(descramble(reinterpret_cast<const std::uint8_t*>(stored.data()), stored.size(), key), plain);
}

TEST(Descrambler, KeyFromTwoParts) {
    const std::uint8_t mixed[kDescriptionKeySize] = {5, 0, 255, 10, 20, 30, 40, 50, 60, 70};
    const std::uint8_t mask[kDescriptionKeySize] = {5, 1, 0, 20, 10, 30, 41, 49, 0, 70};
    // Traced: 0 - 1 wraps to 255, 10 - 20 to 246 and 40 - 41 to 255.
    EXPECT_EQ(keyFromParts(mixed, mask), (DescriptionKey{0, 255, 255, 246, 10, 0, 255, 1, 60, 0}));
}
