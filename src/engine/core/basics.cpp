#include "engine/core/basics.hpp"

#include <cmath>
#include <limits>

Count toCount(double number) {
    constexpr double range = 0x1p63;
    if (std::isnan(number)) return 0;
    if (number >= range) return std::numeric_limits<Count>::max();
    if (number <= -range) return std::numeric_limits<Count>::min();
    return static_cast<Count>(number);
}
