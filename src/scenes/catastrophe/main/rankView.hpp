// The event's rank list of players, by their event score.
#pragma once

#include "engine/display/view.hpp"
#include "scenes/catastrophe/records.hpp"

namespace catastrophe {

/// The player's rank, or "未上榜", and score, on a band centred at y.
Group addRankHeader(Group parent, double y, Count myRank, Count myScore);

class RankView : public View {
public:
    RankView(Group parent, const RankRecord& record);
};

}
