// The point ranking under the player's own line.
#pragma once

#include "host/kit/uiMod.hpp"
#include "scenes/chess/records.hpp"

namespace chess {

/// The player's place, or a dim word for having none.
RichSegment myRankSegment(const Rank& rank);

void addRankView(Group parent, Rect area, std::shared_ptr<const Rank> rank);

}
