// Natural gifts: the passive bonuses that ministers unlock by star level or hold as special gifts.
#pragma once

#include "config/gEnum/ministerSkill.hpp"
#include "store/idTable.hpp"

namespace naturalGiftCfg {

enum class GiftType { attack = 1, health, critRate, critDamage, dodge, business, agriculture, politics, military };
enum class GiftTarget { self = 1, allMinisters };

struct Gift {
    gEnum::Skill id = gEnum::Skill::ATTACT_A;  ///< Not the key of the table.
    std::string name;
    std::string details;
    GiftType type = GiftType::attack;
    GiftTarget target = GiftTarget::self;
    double value = 0;
    double percentValue = 0;  ///< A fraction.
    bool isSpecialNaturalGift = false;
};

/// By natural-gift id.
const IdTable<Gift>& gifts();

}  // namespace naturalGiftCfg
