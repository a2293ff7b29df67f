// "排行榜": the players ranked by maps passed, in one list or two, and the teams. The hub and the lighting board
// both open it with the record of "TeamDragonVein.Rank".
#pragma once

#include "engine/display/view.hpp"
#include "scenes/dragonVeinTeam/main/records.hpp"

namespace dragonVeinTeam {

class RankView : public View {
public:
    RankView(Group parent, const RankRecord& record);
};

/// "我的排名：" with the rank, or "未上榜", and its colour.
std::pair<std::string, std::string> rankText(Count rank);

}
