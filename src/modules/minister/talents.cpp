/*
 * Works out ministers' qualifications and attributes. A qualification is summed in
 * talentBeforeAvatarShare from the record and several bonuses, then multiplied by avatarFactor; a
 * negative id stands for the avatar of the minister with the positive one. Most bonuses are
 * computed on each call, but the grey wolf's share is stored in the record and changes only when
 * updateGreyWolfTalent runs. Attributes come from globalFunction and are arranged here into one
 * common breakdown.
 */
#include "modules/minister/talents.hpp"

#include <cmath>
#include <ranges>

#include "engine/core/search.hpp"
#include "modules/minister/beastMod.hpp"
#include "modules/minister/formulas.hpp"
#include "modules/minister/ministerMod.hpp"
#include "modules/minister/skills.hpp"
#include "modules/minister/specialties.hpp"
#include "modules/minister/treasures.hpp"
#include "modules/navigation/logicMod.hpp"
#include "store/court.hpp"
#include "store/settings/minister.hpp"

namespace ministerMod {
namespace {

using std::floor;

constexpr int wuyiId = 42;
constexpr int wuyiTalentEffect = 14;
constexpr int greyWolfId = 95;
constexpr double greyWolfShare = 0.03;

// The total is always taken from the four values, so the two cannot disagree.
Totals summed(const Quadruple& values) { return {values.sum(), values}; }

double spiritTalent(int id, Attribute attribute) {
    return logicMod::isKgOn("spirit") ? getMinisterSpiritAttributeBonus(id, attribute) : 0;
}

// The beast's bonus is based on the talent in the settings, not on the trained one.
double beastTalent(int id, Attribute attribute) {
    return beastMod::getBeastAddQualification({.ministerId = id,
                                               .qualificationType = attribute,
                                               .baseQualification = gSetting::minister().get(id).talent[attribute]});
}

/// The share of their qualifications that minister 42 adds to the members of his combination.
double wuyiRatioFor(int id) {
    if (!chkMinisterIsOwn(wuyiId) || !logicMod::isKgOn("optimize8_5")) return 0;
    const auto& skills = ministerSkillCfg::tSkillInfo();
    if (!holds(skills.get(rareSkill::wuyiCombination).ministerCombine, id)) return 0;

    // If minister 42 has no readable level of this skill, the share of level 1 counts.
    const int lv = getRareSkillLv(wuyiId, rareSkill::wuyiReinforce).value_or(1);
    // A level that does not list the effect gives 0.
    return valueOr(skills.get(rareSkill::wuyiReinforce).skillLvInfo.get(lv).valueByEffect, wuyiTalentEffect);
}

/// An avatar has its minister's record, but none of what is looked up by id.
double talentBeforeAvatarShare(int id, Attribute attribute) {
    const MinisterRecord* record = getMinisterData(std::abs(id));
    if (!record) return 0;
    // The rebirth percentage still reaches an avatar, because that function drops the sign itself.
    // The last two shares are rounded up together: 2.4 and 1.3 give 4, whereas rounding each would
    // give 5.
    return record->trainedTalent(attribute) + getRebornTalentPercentAdd(id, attribute) + beastTalent(id, attribute) +
           spiritTalent(id, attribute) + std::ceil(record->talentGreyWolf[attribute] + getWuyiTalentAdd(id)[attribute]);
}

double avatarFactor(int id) {
    if (id >= 0) return 1;
    // The halo is looked up under the minister's positive id. A result of 0.2 makes the factor
    // 1.2.
    return 1 + getAllMinisterTreasureAdd({.ministerId = -id,
                                          .haloType = gEnum::MinisterTreasureHalo::FENSHEN_ADD_PERCENT_VALUE,
                                          .isPercent = true});
}

void updateGreyWolfTalentOf(int id) {
    if (!isGreyWolfEffectTalent(id)) return;
    // The check above has established that the minister is owned, and this line relies on an owned
    // minister having a record.
    MinisterRecord& record = *getMinisterData(id);
    // Replaces the stored share, so repeated calls do not pile up. A total of 1000 gives 30,
    // unrounded; the rounding up happens when the qualification is summed.
    record.talentGreyWolf = perAttribute([&](Attribute attribute) {
        const double total = record.trainedTalent(attribute) + beastTalent(id, attribute) + spiritTalent(id, attribute);
        return total * greyWolfShare;
    });
}

// Only the total and the base are rounded down. The other parts keep their fractions, so they need
// not add up to the total shown.
AttrBreakdown breakdownOf(const globalFunction::PrinceAttr& parts) {
    return {.totalValue = floor(parts.total),
            .baseAttr = floor(parts.base),
            .officeAttr = parts.office,
            .buildAddAttr = parts.building,
            .bookAdd = parts.book,
            .buffAdd = parts.buff,
            .beautyAdd = parts.beauty};
}

// Here the total and the king's talent are rounded down, and the base is passed on as it is. Two
// parts share almightyRareSkillLvAdd, so that field is a sum.
AttrBreakdown breakdownOf(const globalFunction::HanlinAttr& parts) {
    return {.totalValue = floor(parts.total),
            .baseAttr = parts.baseAttr,
            .officeAttr = parts.officeAttr,
            .buildAddAttr = parts.buildAdd,
            .bookAdd = parts.bookAdd,
            .qingDiAdd = parts.qingdiAdd,
            .starLvAdd = parts.starAttribute,
            .qianGuAdd = parts.qianguAdd,
            .qianguSkillAdd = parts.qianguSkillAdd,
            .xiaGuAdd = parts.xiaguAdd,
            .xiaguSkillAdd = parts.xiaguSkillAdd,
            .skinAdd = parts.skinAdd,
            .onHookMilitary = parts.territoryOnHookMilitary,
            .ministerTreasureAdd = parts.ministerTreasureAdd,
            .beautyAdd = parts.beautyAdd,
            .luBanSkillAdd = parts.luBanSkillAdd,
            .kingsTalentAdd = floor(parts.kingsTalent),
            .ordinaryMinisterAdd = parts.ordinaryMinisterAdd,
            .yudalongSkillAdd = parts.yudalongSkillAdd,
            .zongHengSkillAdd = parts.zongHengSkillAdd,
            .liangHongYuAdd = parts.liangHongYuAdd,
            .almightyRareSkillLvAdd = parts.almightyRareSkillLvAdd + parts.beautyRebronSkillAdd,
            .beastAdd = parts.beastAdd,
            .conditionHaloAdd = parts.conditionHaloAdd,
            .qianQiuAdd = parts.qianQiuAdd};
}

}

std::optional<Quadruple> getMinisterBornTalents(int id) {
    const auto cfg = getMinisterCfg(id);
    return cfg ? std::optional{cfg->talent} : std::nullopt;
}

Totals getMinisterBornAttributes(int id) {
    const auto born = getMinisterBornTalents(id);
    if (!born) return {};
    return summed(
        perAttribute([&](Attribute attribute) { return globalFunction::getMinisterAttribute(1, (*born)[attribute]); }));
}

Totals getMinisterTalent(int id) {
    // The factor multiplies the sum and each part alike and nothing is rounded afterwards, so an
    // avatar's qualifications can be fractions.
    const Quadruple own = perAttribute([&](Attribute attribute) { return talentBeforeAvatarShare(id, attribute); });
    const double factor = avatarFactor(id);
    return {own.sum() * factor, perAttribute([&](Attribute attribute) { return own[attribute] * factor; })};
}

double getMinisterTalent(int id, Attribute attribute) {
    return talentBeforeAvatarShare(id, attribute) * avatarFactor(id);
}

double getRebornTalentPercentAdd(int id, Attribute attribute) {
    const MinisterRecord* record = getMinisterData(std::abs(id));
    // The percentage applies to the trained talent alone and is rounded up: 10 percent of 205 is
    // 20.5, which gives 21.
    return record ? std::ceil(record->trainedTalent(attribute) * record->rebornTalentPercentAdd[attribute] / 100) : 0;
}

// Left unrounded, since the caller adds the grey wolf's share before rounding. With 200 trained,
// 20 from the spirit and a ratio of 0.05, the share is 11. It is zero for everyone outside the
// combination.
Quadruple getWuyiTalentAdd(int id) {
    const MinisterRecord* record = getMinisterData(std::abs(id));
    const double ratio = wuyiRatioFor(id);
    if (!record || ratio == 0) return {};
    return perAttribute(
        [&](Attribute attribute) { return (record->trainedTalent(attribute) + spiritTalent(id, attribute)) * ratio; });
}

// The speciality is matched as text, so the setting must hold exactly this word. Both the grey
// wolf and the minister have to be owned.
bool isGreyWolfEffectTalent(int id) {
    return chkMinisterIsOwn(greyWolfId) && chkMinisterIsOwn(id) && gSetting::minister().get(id).speciality == "无双";
}

void updateGreyWolfTalent(std::optional<int> id) {
    if (id) return updateGreyWolfTalentOf(*id);
    // The ids up to the number of records, across any gap: those without a record are not owned and are passed by.
    for (int each = 1; each <= getAllMinisterNum(); ++each) updateGreyWolfTalentOf(each);
}

std::string getTalentGradeName(int talentGrade) {
    // Read from the end, so the last row wins when several carry the same grade.
    for (const auto& row : gConfigure::KunlunArea().gradeCfg | std::views::reverse) {
        if (row.talentGrade == talentGrade) return row.grade;
    }
    return "";
}

// The crown prince has a formula of his own with fewer parts; fields that it does not supply keep
// their defaults.
AttrBreakdown getMinisterAttr(int id, Attribute attribute) {
    if (isCrownPrinceId(id)) return breakdownOf(globalFunction::getPrinceAttribute(attribute));
    return breakdownOf(globalFunction::getHanlinAttr(id, attribute));
}

Totals getMnisterAttributes(int id) {
    // Adds totals that are already rounded down: 10.7 and 5.6 count as 10 and 5, giving 15 and not
    // 16.
    return summed(perAttribute([&](Attribute attribute) { return getMinisterAttr(id, attribute).totalValue; }));
}

}
