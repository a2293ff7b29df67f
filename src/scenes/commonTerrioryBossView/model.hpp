// Turns the report of a territory boss fight into the rounds that the fight view plays.
#pragma once

#include "engine/core/json.hpp"
#include "host/scenes/bossView.hpp"

namespace commonTerrioryBossView {

/// There is one sequence for the whole client, kept until the next is built.
void initFightSequence(const Json& fightInfo);
/// Nothing before the first is built.
const std::optional<std::vector<bossView::Round>>& getFightSequence();
/// Counts from 1.
std::optional<bossView::Round> getFightSequence(int index);

}
