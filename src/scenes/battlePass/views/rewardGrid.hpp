// The grids of the level purchase and the collector unlock: the rewards of many levels added up, kind by kind.
#pragma once

#include "engine/display/view.hpp"
#include "scenes/battlePass/records.hpp"

namespace battlePass {

/// Tuples of the same kind and id add up their counts; `attribute` is not compared, so the first one's stays.
void mergeRewards(Awards& into, const Awards& more);

struct RewardGridOptions {
    Point center{};
    Size window{};
    int itemBgType = 1;
};

/// Icons 95 wide, four to a row, in a window that scrolls up and down; fewer than four move right to stand centred.
void drawRewardGrid(Group parent, const Awards& rewards, const RewardGridOptions& options);

}
