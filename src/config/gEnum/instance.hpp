// Kinds of world instances.
#pragma once

namespace gEnum {

enum class Instance {
    WORLD_CRUSADE_WK = 3,
    WORLD_PIRATE_PVE = 5,
    WORLD_PIRATE_PVP = 6,
    CROSS_BATTLE = 8,
    UNION_ACMEWAR = 9,
    LOULAN_LANDMARK = 10,
    DESERT_DUNGEON_GOBI = 11,
    CHAMPION_CHINA = 12,
};

}  // namespace gEnum
