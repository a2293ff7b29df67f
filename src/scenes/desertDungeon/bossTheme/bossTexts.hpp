// The boss screens' pictures; names, rank and damage texts and the box numbers come from the desert's shared widgets.
#pragma once

#include <string>

#include "engine/core/json.hpp"
#include "scenes/desertDungeon/component/component.hpp"

namespace desertDungeon::boss {

using component::bossName;
using component::getRankStr;
using component::getScoreStr;
using component::isShowCrossBoxView;

/// The picture number, 1 to 3, of a server box item as the replies send it; 1 for none.
int getClientBoxIconId(const Json& serverBoxIconId);
std::string boxPicture(const Json& serverBoxIconId, bool isOpen = false);

inline constexpr const char* fightBackground = "assets/unpack/bg/desert_dungeon_boss_fight.jpg";
inline constexpr const char* bossFolder = "assets/scene/desert_dungeon/boss_fight/";

}
