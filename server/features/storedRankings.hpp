// What other features read of the rankings that keep the form of their stored replies.
#pragma once

#include "server/feature.hpp"

namespace server::storedRankings {

/// The sender's place on that ranking, "sprint.EnterBeautyRank", as its `myRank` tells him: 0 while he is not on it.
Count placeOf(Call& call, std::string_view rankingCmd);

}
