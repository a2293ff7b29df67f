#include "engine/core/rng.hpp"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/core/moduleState.hpp"

namespace rng {
namespace {
ModuleState<std::mt19937_64> generator{"engine.rng", Until::process};
}

void seed(std::uint64_t value) { generator->seed(value); }

double fraction() { return static_cast<double>((*generator)() >> 11) * 0x1p-53; }

int between(int low, int high) { return static_cast<int>(countBetween(low, high)); }

Count countBetween(Count low, Count high) {
    if (high <= low) return low;
    // A wide range with an end beyond 32 bits is drawn as a fraction of its width, so its two ends are half as likely.
    const double width = static_cast<double>(high) - static_cast<double>(low);
    const bool fits32Bits = std::in_range<int>(low) && std::in_range<int>(high);
    if (!fits32Bits && width >= std::numeric_limits<int>::max()) {
        return std::clamp(toCount(std::round(static_cast<double>(low) + width * fraction())), low, high);
    }
    return std::uniform_int_distribution<Count>(low, high)(*generator);
}

}
