// The ranking table of one race.
#pragma once

#include "engine/display/object.hpp"
#include "scenes/wholeRun/model.hpp"

namespace wholeRun {

/// It covers the screen until its close button removes it.
void addRankingView(Group parent, int kind, const Ranking& ranking);

}
