// The counters of the legacy achievements by their names, and the judge that marks the tiers they reach.
#pragma once

#include <string_view>

#include "engine/core/basics.hpp"

namespace achieveJudgeMod {

/// The counter of the store's `achieveJudgeValue` of that name; null for a name it does not keep.
Count* counter(std::string_view name);

/// Marks as reached (1) every tier, of the achievements judged by that counter, whose threshold it meets; claimed
/// and reached tiers stay as they are.
void achieveJudge(std::string_view achieveStr);

/// The counter that achievement `number` judges, from 1; empty beyond the eighteen.
std::string_view achieveStrOf(int number);

}
