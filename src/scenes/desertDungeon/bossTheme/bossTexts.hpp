// The boss screens' shared words and pictures: names, rank and damage texts, box pictures, and whether the treasure
// boxes follow the rankings.
#pragma once

#include <string>

#include "engine/core/json.hpp"

namespace desertDungeon::boss {

std::string bossName(int bossIconId);
/// "未上榜" (or "无" in the reward window) for no rank.
std::string getRankStr(Count rank, bool isActivityAward = false);
std::string getScoreStr(double score);
/// Both bosses were beaten: the treasure boxes come before the rankings.
bool isShowCrossBoxView(const Json& localBossData, const Json& crossBossData);
/// The picture number, 1 to 3, of a server box item; the table follows "desertBossKillerCave".
int getClientBoxIconId(const Json& serverBoxIconId);
std::string boxPicture(const Json& serverBoxIconId, bool isOpen = false);

inline constexpr const char* fightBackground = "assets/unpack/bg/desert_dungeon_boss_fight.jpg";
inline constexpr const char* bossFolder = "assets/scene/desert_dungeon/boss_fight/";

}
