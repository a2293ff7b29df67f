/*
 * Converts and calculates with counts without undefined or wrapped overflow, giving the nearest
 * end of the range instead.
 */
#include "engine/core/basics.hpp"

#include <cmath>
#include <limits>

Count toCount(double number) {
    constexpr double range = 0x1p63;
    if (std::isnan(number)) return 0;
    // The largest `Count` has no exact double, so the test is against 2^63 itself; casting that
    // would be undefined.
    if (number >= range) return std::numeric_limits<Count>::max();
    if (number <= -range) return std::numeric_limits<Count>::min();
    return static_cast<Count>(number);
}

Count saturatedSum(Count a, Count b) {
    Count result = 0;
    if (!__builtin_add_overflow(a, b, &result)) return result;
    // A sum overflows only when both signs agree, so one operand tells the direction.
    return b > 0 ? std::numeric_limits<Count>::max() : std::numeric_limits<Count>::min();
}

Count saturatedDifference(Count a, Count b) {
    Count result = 0;
    if (!__builtin_sub_overflow(a, b, &result)) return result;
    return b < 0 ? std::numeric_limits<Count>::max() : std::numeric_limits<Count>::min();
}

Count saturatedProduct(Count a, Count b) {
    Count result = 0;
    if (!__builtin_mul_overflow(a, b, &result)) return result;
    return (a < 0) == (b < 0) ? std::numeric_limits<Count>::max() : std::numeric_limits<Count>::min();
}
