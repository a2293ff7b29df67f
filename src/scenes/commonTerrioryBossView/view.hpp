// Replays the report of a territory boss fight in the stronghold fight view.
#pragma once

#include "engine/core/json.hpp"
#include "engine/display/object.hpp"

namespace commonTerrioryBossView {

struct FightViewOptions {
    Json fightInfo{};  ///< {`attackers`, `defenders`, `roundList`}
    bool isShowBg = false;
    bool isVictim = false;
    Fn<void()> funcShowResult{};
};

Group createFightView(Group parent, const FightViewOptions& options);
void destroy();

}
