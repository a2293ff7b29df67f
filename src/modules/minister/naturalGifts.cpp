/*
 * Adds up the natural gifts that act on a minister, keeping ratios and flat amounts apart in a
 * Bonus. getNaturalGiftAdd runs the same collector over two sources, star gifts and special gifts,
 * and then adds the upgraded gift skills for attack and health. The collector also visits the
 * other owned ministers, because some of their gifts reach everybody, so one minister's result can
 * change when another is unlocked or gains stars.
 */
#include "modules/minister/naturalGifts.hpp"

#include <algorithm>
#include <cmath>

#include "modules/minister/ministerMod.hpp"
#include "store/ministerRules.hpp"

namespace ministerMod {
namespace {

using gEnum::UpgrateNaturalGiftEffectType;
using naturalGiftCfg::GiftTarget;
using naturalGiftCfg::GiftType;
using GiftIds = std::vector<int>;

const MinisterNaturalGifts* giftsOf(int id) { return lookUp(gConfigure::ministerNaturalGiftCfg(), id); }

// Each star level opens one more gift in list order: level 2 with five listed gifts gives the
// first two, and level 0 gives none.
GiftIds unlockedStarGifts(int id) {
    GiftIds unlocked;
    const MinisterNaturalGifts* gifts = giftsOf(id);
    if (!gifts) return unlocked;

    const int starLv = getMinisterData(id, &MinisterRecord::starLv).value_or(0);
    for (const StarGift& star : gifts->starLvTemp) {
        if (std::ssize(unlocked) >= starLv) break;
        unlocked.push_back(star.naturalGiftId);
    }
    return unlocked;
}

GiftIds specialGifts(int id) {
    const MinisterNaturalGifts* gifts = giftsOf(id);
    return gifts ? gifts->specialNaturalGift.value_or(GiftIds{}) : GiftIds{};
}

/// Adds the minister's own gifts of one source, then those of the other owned ministers that reach everybody.
void addGifts(Bonus& sum, int id, GiftType type, GiftIds (*source)(int id)) {
    const auto addFrom = [&](int giver) {
        for (const int giftId : source(giver)) {
            const naturalGiftCfg::Gift* gift = naturalGiftCfg::gifts().find(giftId);
            if (!gift || gift->type != type) continue;
            // A gift aimed at its owner counts only when the giver is the minister asked about;
            // one for all ministers counts from any giver.
            if (gift->target == GiftTarget::allMinisters || (gift->target == GiftTarget::self && giver == id)) {
                sum.add({.ratio = gift->percentValue, .flat = gift->value});
            }
        }
    };
    // The minister's own gifts are added whether or not he is locked; the others must be owned.
    // The loop skips his id, or his gifts would count twice.
    addFrom(id);
    for (const auto& [other, record] : gConfigure::minister()) {
        if (other != id && !record.isLock) addFrom(other);
    }
}

}

Bonus getUpgrateNaturalGiftAdd(int id, UpgrateNaturalGiftEffectType effectType) {
    Bonus sum;
    const MinisterRecord* record = getMinisterData(id);
    if (!record) return sum;

    for (const auto& [skillId, skill] : record->upgrateNaturalGiftSkill) {
        for (const SkillEffect& effect : skill.curLvEffects) {
            if (effect.effectType != static_cast<int>(effectType)) continue;
            (effect.isRatio ? sum.ratio : sum.flat) += effect.effectValue;
        }
    }
    return sum;
}

Bonus getNaturalGiftAdd(int id, GiftType type) {
    Bonus sum;
    const MinisterNaturalGifts* gifts = giftsOf(id);
    // Without a gift entry the result is empty, so even gifts for all ministers do not reach him.
    if (!gifts) return sum;

    // A minister who has no star gifts of his own shares in nobody else's.
    if (!gifts->starLvTemp.empty()) addGifts(sum, id, type, unlockedStarGifts);
    // Runs even when the star list is empty, so special gifts for everybody still arrive.
    addGifts(sum, id, type, specialGifts);
    if (type == GiftType::attack) sum.add(getUpgrateNaturalGiftAdd(id, UpgrateNaturalGiftEffectType::ATTACK));
    if (type == GiftType::health) sum.add(getUpgrateNaturalGiftAdd(id, UpgrateNaturalGiftEffectType::BLOOD));
    return sum;
}

double getNaturalGiftAddValue(int id, double base, GiftType type) {
    // Rounded down once, after all gifts are summed, so fractions from single gifts can add up to
    // a whole point.
    return std::floor(getNaturalGiftAdd(id, type).on(base));
}

// Counts only the minister's own unlocked gifts, whatever their target.
int countStarGifts(int id, GiftType type) {
    return static_cast<int>(std::ranges::count_if(unlockedStarGifts(id), [type](int giftId) {
        const naturalGiftCfg::Gift* gift = naturalGiftCfg::gifts().find(giftId);
        return gift && gift->type == type;
    }));
}

std::optional<std::vector<SpecialNaturalGift>> getSpecialNaturalGifts(int id) {
    const MinisterNaturalGifts* gifts = giftsOf(id);
    // An absent list gives no value, while a list whose gifts are all unknown gives an empty
    // vector.
    if (!gifts || !gifts->specialNaturalGift) return std::nullopt;

    std::vector<SpecialNaturalGift> list;
    for (const int giftId : *gifts->specialNaturalGift) {
        if (const naturalGiftCfg::Gift* gift = naturalGiftCfg::gifts().find(giftId)) list.push_back({giftId, *gift});
    }
    return list;
}

}
