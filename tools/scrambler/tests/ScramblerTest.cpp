/*
 * Checks that parseKey trims white space, reads either letter case, maps digit pairs to bytes in
 * order, and refuses wrong lengths and non-hex digits.
 */
#include "scrambler/Scrambler.h"

#include <gtest/gtest.h>

using namespace senzo::scrambler;

TEST(Scrambler, ParsesOnlyTwentyHexDigits) {
    const auto key = parseKey(" 00112233445566778899\n");
    ASSERT_TRUE(key);
    EXPECT_EQ((*key)[0], 0x00);
    EXPECT_EQ((*key)[9], 0x99);
    EXPECT_TRUE(parseKey("AaBbCcDdEeFf00112233"));
    for (const char* bad : {"", "0011223344556677889", "001122334455667788990", "00112233445566778g99"})
        EXPECT_FALSE(parseKey(bad)) << bad;
}
