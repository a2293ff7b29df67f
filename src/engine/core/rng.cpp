#include "engine/core/rng.hpp"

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
    return high <= low ? low : std::uniform_int_distribution<Count>(low, high)(*generator);
}

}
