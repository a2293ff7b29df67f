// The one random generator, so that a run can be repeated from its seed.
#pragma once

#include <utility>

#include "engine/core/basics.hpp"

namespace rng {

void seed(std::uint64_t value);

/// From 0 up to, but not including, 1.
double fraction();
/// Both ends included; `low` when the range is empty.
int between(int low, int high);
Count countBetween(Count low, Count high);

/// One element of a list that is not empty.
template <class List>
const auto& pick(const List& list) {
    return *std::next(std::begin(list), countBetween(0, std::ssize(list) - 1));
}

template <class List>
void shuffle(List& list) {
    for (Count last = std::ssize(list) - 1; last > 0; --last) std::swap(list[last], list[countBetween(0, last)]);
}

}
