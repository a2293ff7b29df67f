// The dragon-vein boards have no scene id: a hub opens its board by path with the reply's `Body`. Both hunts play
// on one lighting board; the team hunt's is its variant.
#pragma once

#include "engine/core/json.hpp"

inline constexpr const char* dragonVeinLocalBoardPath = "scenes.dragonVeinLocal.game.scene";
inline constexpr const char* dragonVeinTeamBoardPath = "scenes.dragonVeinTeam.game.scene";

struct DragonVeinBody {
    Json body{};
};
