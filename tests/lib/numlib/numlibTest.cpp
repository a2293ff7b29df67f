/*
 * Pins down the text forms of numbers: short forms with large units, numerals in Chinese and small
 * formatting helpers. The checks are mostly tables of input and expected text, with values picked
 * at the borders where a unit or a digit changes.
 */
#include "lib/numlib/numlib.hpp"

#include <gtest/gtest.h>

#include "engine/core/bigInt.hpp"

using namespace numlib;

TEST(ShortNumbers, AreCutAndNeverRounded) {
    // Digits past the second decimal are dropped: 99999 is 9.9999万 and becomes 9.99万. In binary
    // 0.29 times 100 falls just under 29, hence 0.28. A positive value too small to show becomes
    // 0.01 and not 0, and a negative one is not shortened.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},       {0.004, "0.01"},   {0.29, "0.28"},        {12.345, "12.34"}, {9999, "9999"},
        {10000, "1万"}, {99999, "9.99万"}, {123456789, "1.23亿"}, {1e12, "1万亿"},   {-20000, "-20000"}};
    for (const auto& [number, expected] : cases) EXPECT_EQ(formatYiWanNZNew(number), expected);

    // 1.5e12 is 1.5万亿, with letters standing in for the point and the units.
    EXPECT_EQ(numToAutoAdjustWidthStr(1.5e12), "1d5wy");
    EXPECT_EQ(formatYiNZ_U(123456789, 3).value, 1.234);
    // One below 1亿 gets no unit, even though it is far above 1万.
    EXPECT_EQ(formatYiNZ_U(99999999, 3).unit, Unit::none);
}

TEST(ShortNumbers, BigIntegersClimbTheLongLadder) {
    // Unlike the form above, negative values are shortened too. The units multiply: 万亿京 is 10^4 *
    // 10^8 * 10^16 = 10^28, so 1e33 leaves 100000 in front of it.
    const std::pair<const char*, const char*> cases[] = {{"0", "0"},
                                                         {"-9999", "-9999"},
                                                         {"-120000", "-12万"},
                                                         {"12345678", "1234.56万"},
                                                         {"105000000", "1.05亿"},
                                                         {"1e18", "100京"},
                                                         {"1e33", "100000万亿京"}};
    for (const auto& [digits, expected] : cases) EXPECT_EQ(formatWan(BigInt(digits)), expected);

    // The number has eight digits, so a minimum of 9 prints it in full and a minimum of 8 lets it
    // be shortened.
    EXPECT_EQ(formatBigInteger(12345678, {.minUnitPos = 9}), "12345678");
    EXPECT_EQ(formatBigInteger(12345678, {.savePointPos = 0, .minUnitPos = 8}), "1234万");
}

TEST(Numerals, ReadAsTheyAreSpoken) {
    // A leading ten drops its 一, as in 十五, but keeps it after a hundred, as in 一百一十. A run of
    // zeros inside is read as a single 零, and zeros at the end are silent.
    const std::pair<Count, const char*> cases[] = {{0, "零"},
                                                   {10, "十"},
                                                   {15, "十五"},
                                                   {20, "二十"},
                                                   {105, "一百零五"},
                                                   {110, "一百一十"},
                                                   {1001, "一千零一"},
                                                   {1010, "一千零一十"},
                                                   {10001, "一万零一"},
                                                   {100000, "十万"},
                                                   {123456, "十二万三千四百五十六"},
                                                   {100000000, "一亿"}};
    for (const auto& [number, expected] : cases) EXPECT_EQ(numToCH(number), expected);

    // A negative number counts as one digit, whatever its size.
    EXPECT_EQ(getNumDigit(-500), 1);
    EXPECT_EQ(getNumDigit(100), 3);
    EXPECT_EQ(numToTypeStr(2, 0.07), "+7%");
}
