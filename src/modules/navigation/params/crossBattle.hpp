// What the expedition's screens are opened with.
#pragma once

#include <optional>
#include <string>

#include "engine/core/json.hpp"

/// The hub. A sortie's end brings `dialogType` (0 won, 1 every enemy beaten, 2 lost) with the minister who went out.
struct CrossBattleHubParams {
    bool isEnterAni = false;
    std::optional<int> dialogType{};
    std::optional<int> ministerId{};
};

/// The line-up screen: 1 to set it up from the sign-up screen, 2 the battle information of the hub. `from` is the path
/// to go back to; without it, the hub.
struct CrossBattleLineUpParams {
    int viewType = 1;
    std::string from{};
};

/// The pre-fight screen: from the challenge books, the challenger to fight.
struct CrossBattlePreFightParams {
    bool isHidePass = false;
    std::optional<Json> id{};
};

/// The rankings and the reward screens go back to `from`, or to the hub.
struct CrossBattleFromParams {
    std::string from{};
};

inline constexpr char crossBattleHubPath[] = "scenes.crossBattle.views.enter.scene";
inline constexpr char crossBattleSignUpPath[] = "scenes.crossBattle.views.signUp.scene";
inline constexpr char crossBattlePreFightPath[] = "scenes.crossBattle.views.preFight.scene";
inline constexpr char crossBattleChallengePath[] = "scenes.crossBattle.views.challenge.scene";
inline constexpr char crossBattleRankPath[] = "scenes.crossBattle.views.rank.scene";
inline constexpr char crossBattleBattleSetPath[] = "scenes.crossBattle.views.battleSet.scene";
inline constexpr char crossBattleActivityAwardPath[] = "scenes.crossBattle.views.activityAward.scene";
