// What natural gifts add to a minister: his own, and those of others that reach the whole court.
#pragma once

#include "config/gEnum/ministerSkill.hpp"
#include "config/naturalGiftCfg.hpp"
#include "store/minister.hpp"

namespace ministerMod {

Bonus getUpgrateNaturalGiftAdd(int id, gEnum::UpgrateNaturalGiftEffectType effectType);
Bonus getNaturalGiftAdd(int id, naturalGiftCfg::GiftType type);
double getNaturalGiftAddValue(int id, double base, naturalGiftCfg::GiftType type);
/// How many gifts of a type the minister's star level has unlocked.
int countStarGifts(int id, naturalGiftCfg::GiftType type);

struct SpecialNaturalGift {
    int naturalSkillId = 0;
    naturalGiftCfg::Gift temp;
};
/// None when the server lists no special gifts for the minister.
std::optional<std::vector<SpecialNaturalGift>> getSpecialNaturalGifts(int id);

}  // namespace ministerMod
