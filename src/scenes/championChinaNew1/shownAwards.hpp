// The awards that a contest card shows of a list that a server sends: a card draws every award it holds, so a list of
// thousands is shown by its first ones.
#pragma once

#include "store/award.hpp"

namespace championChinaNew1 {

/// A card holds a few awards, four or five to a row; of a longer list, no more than these are shown. What a claim or
/// a purchase gives comes with its own reply.
inline constexpr std::size_t mostAwardsShown = 100;

/// The first awards of the list, read as `readAwards` reads them, no more than are shown.
inline Awards readShownAwards(const Json& tuples) {
    Awards awards;
    for (const Json& tuple : tuples) {
        if (awards.size() >= mostAwardsShown) break;
        if (tuple.nth(1).exists()) awards.push_back(readAward(tuple));
    }
    return awards;
}

}
