// The privileges that VIP levels grant.
#pragma once

namespace gEnum {

// Numbers the privileges from 1 to 18 without gaps, with each value written out, so that a new
// entry or a change of order leaves the existing numbers alone.
enum class VipPrivilege {
    CHILD_DEFAULT_FAMILY_NAME = 1,
    ONE_KEY_LOOK_FOR = 2,
    AUTO_MENTALHALL_TRAIN = 3,
    AUTO_LOOK_FOR = 4,
    ONE_KEY_READ_PAPER = 5,
    CUSTOM_MEDAL = 6,
    CUSTOM_HEADWEAR = 7,
    CUSTOM_BEAUTY = 8,
    CUSTOM_SENIOR_MEDAL = 9,
    CUSTOM_MINISTER = 10,
    CUSTOM_SPECIAL_MEDAL = 11,
    CUSTOM_TITLE = 12,
    VIP_REDBOX_S = 13,
    VIP_REDBOX_M = 14,
    EFFECT_VIP20_HEADWEAR = 15,
    CUSTOM_MINISTER_SPINE = 16,
    VIP_REDBOX_L = 17,
    EFFECT_VIP21_HEADWEAR = 18,
};

}  // namespace gEnum
