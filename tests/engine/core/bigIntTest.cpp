/*
 * Pins down an unbounded integer at its edges: which texts and doubles it takes, how fractions are
 * cut, and that arithmetic and comparison stay exact where 64 bits run out.
 */
#include "engine/core/bigInt.hpp"

#include <gtest/gtest.h>

#include <cmath>

TEST(BigInt, ReadsDecimalTextsOfAnyLengthAndCutsTowardZero) {
    const std::pair<const char*, const char*> cases[] = {
        {"9000000000000000000123", "9000000000000000000123"},
        {"-12.9", "-12"},
        {"-0.5", "0"},
        {"+0010", "10"},
        {"1.5e+20", "150000000000000000000"},
        {"129e-1", "12"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(BigInt(text).toString(), expected) << text;
    for (const char* text : {"", "-", "0x10", "12万", "1e", "1e999999999"}) EXPECT_FALSE(BigInt::parse(text)) << text;
}

TEST(BigInt, TakesTheWholePartOfADouble) {
    EXPECT_EQ(BigInt(9e18).toString(), "9000000000000000000");
    EXPECT_EQ(BigInt(-2.9), -2);
    EXPECT_EQ(BigInt(-0.2), 0);
    EXPECT_EQ(BigInt(std::nan("")), 0);
}

TEST(BigInt, StaysExactBeyondSixtyFourBits) {
    const BigInt cap("9000000000000000000");
    EXPECT_EQ((cap + cap + 1).toString(), "18000000000000000001");
    EXPECT_EQ(cap * cap / cap - 1, BigInt("8999999999999999999"));
    // Twice the cap is 18000000000000000000, above INT64_MAX (9223372036854775807), so narrowing
    // stops at the limit instead of wrapping.
    EXPECT_EQ((cap * 2).toInt64(), INT64_MAX);
    EXPECT_LT(BigInt(99), BigInt(100));
    // Below zero the longer number is the smaller one.
    EXPECT_LT(-cap, BigInt(-1));
    EXPECT_EQ(BigInt(-305).digits(), (std::vector{3, 0, 5}));
}
