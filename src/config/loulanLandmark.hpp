// What the landmark ruins call their events, skills and round phases on the wire.
#pragma once

#include <array>
#include <map>
#include <string_view>

namespace loulanLandmark {

enum class EVENT_BIG_TYPE {
    RAMDOM = 1,
    NORMAL_BATTLE,
    SPECIAL_BATTLE,
    HEAL,
    LOCK_BOX,
    JUMP,
    PROP_JIXINGFU,
    PROP_SUOLONGGOU,
    PROP_POWER,
    SCROLL_HEAL,
};

enum class RAMDOM_EVENT_SMALL_TYPE {
    BACKWARD = 1,
    TRAP,
    NORMAL_BATTLE,
    SPECIAL_BATTLE,
    SHOP,
    FREE_HEAL,
    FORWARD,
    NORMAL_TREASURE_BOX,
    SPECIAL_TREASURE_BOX,
    PROP_POWER,
};

enum class KUNLUN_LEVEL_SERVER_EFFECT_TYPE {
    POWER_STORE = 1,
    SKILL_FORWARD,
    BLOOD_CHANGE_BY_BASE,
    SKILL_HEAL,
    SKILL_REVIVE,
    SKILL_SHIELD,
};

enum class KUNLUN_SKILL_TITLE { SKILL_FORWARD = 1, SKILL_HEAL, SKILL_REVIVE, SKILL_SHIELD };
enum class CD_STATE { COMMAND = 1, EVENT_ANIMATION };
enum class PLAYER_STATE { NORMAL = 1 };
enum class COMMAND_TYPE { USE_SUOLONGGE = 1 };

/// The small type of the mirror's power among the resources.
inline constexpr int kunlunMirrorPowerPropId = 59;

inline constexpr std::array<std::string_view, 6> FIGHT_NPC_NAME = {"沙匪",     "毒蝎",     "沙狼",
                                                                   "石像守卫", "楼兰亡魂", "楼兰将军"};

/// The rounds left before each skill can be used again.
using SkillCdRoundList = std::map<KUNLUN_SKILL_TITLE, int>;

inline SkillCdRoundList getDefaultSkillCdRoundList() {
    using enum KUNLUN_SKILL_TITLE;
    return {{SKILL_FORWARD, 0}, {SKILL_HEAL, 0}, {SKILL_REVIVE, 0}, {SKILL_SHIELD, 0}};
}

}
