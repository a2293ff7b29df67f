// The two hunts share one lighting board. What the team hunt's board does otherwise is in its variant.
#pragma once

#include "config/gEnum/activity.hpp"
#include "config/gEnum/scene.hpp"
#include "engine/core/basics.hpp"

namespace dragonVeinLocal {

/// The board's commands, as each hunt names them.
struct BoardCommands {
    std::string lightVein = "DragonGuardian.LightVein";
    std::string autoLightVein = "DragonGuardian.AutoLightVein";
    std::string selectStrategy = "DragonGuardian.SelectStrategy";
    std::string rewardHistory = "DragonGuardian.GetRewardRecord";
    std::string previewMapRewards = "DragonGuardian.PreviewMapRewards";
    std::string rank = "DragonGuardian.RankV86";
};

struct Variant {
    BoardCommands commands{};
    Scene hub = Scene::SCENE_DRAGONVEINLOCAL;
    int ruleBook = 52;
    gEnum::ServerActivityIdEnum adActivity = gEnum::ServerActivityIdEnum::LONGMAITANBAO;
    Count defaultMaxPower = 1;
    /// No beast and no veil; a count of passed maps; a door that passes through a temporary background; a one-key
    /// result without its summary.
    bool isTeam = false;
};

inline const Variant localBoard{};
inline const Variant teamBoard{.commands = {.lightVein = "TeamDragonVein.LightVein",
                                            .autoLightVein = "TeamDragonVein.AutoLightVein",
                                            .selectStrategy = "TeamDragonVein.SelectStrategy",
                                            .rewardHistory = "TeamDragonVein.UserRewardHistory",
                                            .previewMapRewards = "TeamDragonVein.PreviewMapRewards",
                                            .rank = "TeamDragonVein.Rank"},
                               .hub = Scene::SCENE_DRAGONVEINTEAM,
                               .ruleBook = 130,
                               .adActivity = gEnum::ServerActivityIdEnum::ZUDUILONGMAITANBAO,
                               .defaultMaxPower = 0,
                               .isTeam = true};

}
