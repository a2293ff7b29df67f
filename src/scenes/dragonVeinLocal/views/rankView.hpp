// "积分榜": the hunt's personal score ranking, which the board and the hub both open with the rank reply.
#pragma once

#include "engine/display/view.hpp"
#include "scenes/dragonVeinLocal/game/model.hpp"

namespace dragonVeinLocal {

/// "我的排名: " and its colour: "-" for -1 and -2, "未上榜" for 0, the limit with "+" beyond it.
std::pair<std::string, std::string> rankText(Count myRank, Count limitRank);

class RankView : public View {
public:
    RankView(Group parent, const RankRecord& person);
};

}
