// The player's option flags, which the server keeps.
#pragma once

#include "engine/core/json.hpp"

namespace oneKeyRecordMod {

// The options, spelt letter for letter as the server spells them.
inline constexpr auto MENTALLHALL_SKIPFIGHT = "MENTALLHALL_SKIPFIGHT";
inline constexpr auto DRILLGROUND_QUICKFIGHT = "DRILLGROUND_QUICKFIGHT";
inline constexpr auto LOOKFOR_QUICKANIMATION = "LOOKFOR_QUICKANIMATION";
inline constexpr auto LOOKFOR_AUTOSTRENGTH = "LOOKFOR_AUTOSTRENGTH";
inline constexpr auto LOOKFOR_ONEKEY = "LOOKFOR_ONEKEY";
inline constexpr auto LOOKFOR_LUCK = "LOOKFOR_LUCK";
inline constexpr auto LOOKFOR_AUTOFOOD = "LOOKFOR_AUTOFOOD";
inline constexpr auto LOOKFOR_AUTOMONEY = "LOOKFOR_AUTOMONEY";
inline constexpr auto FOREIGNOFFICE_SKIPDIALOG = "FOREIGNOFFICE_SKIPDIALOG";
inline constexpr auto PAPER_ONEKEY = "PAPER_ONEKEY";
inline constexpr auto MAPNEW_QUICKANIMATION = "MAPNEW_QUICKANIMATION";
inline constexpr auto TERRITORY_CROSS_ATTACK_STAGE1_ONEKEY = "TERRITORY_CROSS_ATTACK_STAGE1_ONEKEY";
inline constexpr auto UNIONACMEWAR_REVIVE_AUTO_DISPATCH = "UNIONACMEWAR_REVIVE_AUTO_DISPATCH";
inline constexpr auto UNIONACMEWAR_REVIVE_NO_GOLD_TIP = "UNIONACMEWAR_REVIVE_NO_GOLD_TIP";
inline constexpr auto DESERTDUNGEON_BOSS_REVEICE_NO_GOLD_TIP = "DESERTDUNGEON_BOSS_REVEICE_NO_GOLD_TIP";
inline constexpr auto MAIN_GAME_LEVEL_SPEED_BOOST = "MAIN_GAME_LEVEL_SPEED_BOOST";
inline constexpr auto MINI_GAME_TASK_TIP = "MINI_GAME_TASK_TIP";
inline constexpr auto CHAMPION_CHINA_NEW_NO_GOLD_TIP = "CHAMPION_CHINA_NEW_NO_GOLD_TIP";
inline constexpr auto PIRATE_UNIONBOSS_NO_GOLD_TIP = "PIRATE_UNIONBOSS_NO_GOLD_TIP";
inline constexpr auto MENTALLHALL_RECOVER_TYPE = "MENTALLHALL_RECOVER_TYPE";
inline constexpr auto PIRATE_MAP_SKIP = "PIRATE_MAP_SKIP";
inline constexpr auto BUOY_SETTING = "BUOY_SETTING";
inline constexpr auto EXPLORELOURNAL_LOG = "EXPLORELOURNAL_LOG";
inline constexpr auto WEEKSINGLEVS_SKIPFIGHT = "WEEKSINGLEVS_SKIPFIGHT";
inline constexpr auto HANLIN_MINISTER_SHOW_TYPE = "HANLIN_MINISTER_SHOW_TYPE";
inline constexpr auto HANLIN_MINISTER_SORT_TYPE = "HANLIN_MINISTER_SORT_TYPE";
inline constexpr auto HAREM_BEAUTY_SORT_TYPE = "HAREM_BEAUTY_SORT_TYPE";
inline constexpr auto DIAMOND_CLOSE_USE_TIPS = "DIAMOND_CLOSE_USE_TIPS";
inline constexpr auto DRILLGROUND_GUIDE = "DRILLGROUND_GUIDE";
inline constexpr auto NEW_UNION_BATTLE_GUIDE = "NEW_UNION_BATTLE_GUIDE";

/// Takes over the options of the enter reply.
void init(const Json& oneKeySet);

/// Whether the value is 1.
bool getCheckBoxSelect(std::string_view name);
int getValue(std::string_view name);
/// On this device alone, until the next login.
void setCheckBoxSelect(std::string_view name, int value);

struct SaveRequest {
    std::string name;
    bool flag = false;
    std::optional<int> value{};  ///< in place of the flag
    Fn<void()> listener{};
    Fn<void()> netErrorCallBack{};
};
/// The option changes only once the server has confirmed it.
void requestSaveCheckBox(const SaveRequest& request);

}

namespace logicMod {

/// Notes that the player has just ticked "not again today" in the desert boss's revive box.
void setDesertDungeonBossGoldTipTime();
/// True while that reminder is switched *off* for today. Every call saves the answer as the option.
bool isShowDesertDungeonBossGoldTip();

}
