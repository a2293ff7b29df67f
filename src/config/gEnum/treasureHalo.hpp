// What the halo of a minister's treasure raises, and for whom.
#pragma once

namespace gEnum {

/// The percent kinds carry whole percents.
enum class MinisterTreasureHalo {
    BUSINESS_ADD_VALUE = 1,
    AGRICULTURE_ADD_VALUE = 2,
    POLITICS_ADD_VALUE = 3,
    MILITARY_ADD_VALUE = 4,
    BUSINESS_ADD_PERCENT_VALUE = 5,
    AGRICULTURE_ADD_PERCENT_VALUE = 6,
    POLITICS_ADD_PERCENT_VALUE = 7,
    MILITARY_ADD_PERCENT_VALUE = 8,
    ALL_TALENT_ADD_VALUE = 9,
    ALL_TALENT_ADD_PERCENT_VALUE = 10,
    ATTACK_ADD_VALUE = 11,
    ATTACK_ADD_PERCENT_VALUE = 12,
    BLOOD_ADD_VALUE = 13,
    BLOOD_ADD_PERCENT_VALUE = 14,
    EVADE_ADD_PERCENT_VALUE = 15,
    CRIT_ADD_PERCENT_VALUE = 16,
    CRIT_DAMAGE_ADD_PERCENT_VALUE = 17,
    FENSHEN_ADD_PERCENT_VALUE = 18,
};

enum class MinisterTreasureHaloEffectTarget {
    SELF = 1,
    ALL_MINISTER = 2,
    ALL_QINGDI = 3,
};

}  // namespace gEnum
