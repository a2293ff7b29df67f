// The two hunts share one lighting board. What the team hunt's board does otherwise is in its variant.
#pragma once

#include "config/gEnum/activity.hpp"
#include "config/gEnum/scene.hpp"
#include "engine/core/basics.hpp"

namespace dragonVeinLocal {

struct Variant {
    std::string feature = "DragonGuardian";  ///< the word before the dot of the board's commands
    std::string historyCommand = "GetRewardRecord";
    Scene hub = Scene::SCENE_DRAGONVEINLOCAL;
    int ruleBook = 52;
    gEnum::ServerActivityIdEnum adActivity = gEnum::ServerActivityIdEnum::LONGMAITANBAO;
    Count defaultMaxPower = 1;
    /// No beast and no veil; a count of passed maps; a door that passes through a temporary background; a one-key
    /// result without its summary.
    bool isTeam = false;
};

inline const Variant localBoard{};
inline const Variant teamBoard{.feature = "TeamDragonVein",
                               .historyCommand = "UserRewardHistory",
                               .hub = Scene::SCENE_DRAGONVEINTEAM,
                               .ruleBook = 130,
                               .adActivity = gEnum::ServerActivityIdEnum::ZUDUILONGMAITANBAO,
                               .defaultMaxPower = 0,
                               .isTeam = true};

}
