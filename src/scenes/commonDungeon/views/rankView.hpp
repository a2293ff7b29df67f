// The members of the player's group by the damage they dealt today.
#pragma once

#include "engine/display/view.hpp"
#include "scenes/commonDungeon/model.hpp"

namespace commonDungeon {

class DungeonRankView : public View {
public:
    DungeonRankView(Group parent, const std::vector<RankRow>& rankList, const std::string& txtName);
};

}
