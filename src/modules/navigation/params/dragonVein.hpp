// The dragon-vein boards have no scene id: a hub opens its board by path with the reply's `Body`.
#pragma once

#include "engine/core/json.hpp"

inline constexpr const char* dragonVeinLocalBoardPath = "scenes.dragonVeinLocal.game.scene";

struct DragonVeinBody {
    Json body{};
};
