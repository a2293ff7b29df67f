/*
 * Works out numbers for a minister or the crown prince: the share that minister groups add, the
 * fight value, and what travel skills add to it. Most of the group functions end in one of two
 * lookups, a row chosen by the number of members owned or the value of a rare skill at some level,
 * and both give 0 where nothing is found. A fight value goes from the role to its record, whose
 * level, military talent and attribute are joined by one formula. Nothing is cached here, so each
 * call reads the stores afresh.
 */
#include "lib/func/ministerValues.hpp"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "config/visitWorld1.hpp"
#include "engine/core/logging.hpp"
#include "engine/core/search.hpp"
#include "lib/func/ministerBooks.hpp"
#include "modules/media/musicMod.hpp"
#include "modules/minister/beastMod.hpp"
#include "modules/minister/formulas.hpp"
#include "modules/minister/groups.hpp"
#include "modules/minister/ministerMod.hpp"
#include "modules/minister/skills.hpp"
#include "modules/minister/specialties.hpp"
#include "modules/minister/talents.hpp"
#include "store/beauty.hpp"
#include "store/ministerRules.hpp"
#include "store/settings/minister.hpp"

namespace func {
namespace {

namespace rareSkill = ministerMod::rareSkill;
constexpr Attribute military = Attribute::military;

// Without a row for this number of members the group adds nothing.
double groupFraction(const std::vector<gSetting::GroupAddition>& rows, int ownedMembers) {
    const auto* row = findBy(rows, &gSetting::GroupAddition::memberCount, ownedMembers);
    return row ? row->percent / 100 : 0;
}

double skillValue(int skillId, int lv) { return ministerMod::getRareSkillValue(skillId, lv).value_or(0); }

// The unlock test comes first because the record is dereferenced right after it. Skills not marked
// as adding to an attribute are left out of the sum.
double attributeSkillSum(int id) {
    if (!ministerMod::isMinisterUnlockById(id)) return 0;
    double sum = 0;
    for (const auto& [skillId, skill] : ministerMod::getMinisterData(id)->skillList) {
        if (ministerSkillCfg::tSkillInfo().get(skillId).isAddAttribute) sum += skillValue(skillId, skill.lv);
    }
    return sum;
}

// Grey wolf and Wuyi talent are added before they are rounded up: 1.25 and 1.5 make 3, where
// rounding each alone would make 4. The other parts go in as they come.
double fightTalent(const MinisterRecord& record) {
    const int id = record.ministerIndex;
    return record.trainedTalent(military) +
           std::ceil(record.talentGreyWolf.military + ministerMod::getWuyiTalentAdd(id).military) +
           ministerMod::getRebornTalentPercentAdd(id, military) +
           ministerMod::getMinisterSpiritAttributeBonus(id, military) +
           beastMod::getBeastAddQualification({id, military, record.talent.military});
}

FightValue fightValue(int lv, double talent, double attribute) {
    const Count soldiers = globalFunction::GGetMaxSoldier(lv);
    return {.fightValue = std::floor(static_cast<double>(soldiers) * talent + attribute), .soldiers = soldiers};
}

// The two named specialities get their own factor only with all four types; with fewer they fall
// through to the choice by count.
double travelFactor(std::string_view speciality, std::size_t typeCount) {
    const auto& factors = visitWorld1::settings().tFightFactor;
    constexpr std::size_t allTypes = 4;
    if (speciality == "无双" && typeCount == allTypes) return factors.nUniqueAdd;
    if (speciality == "平衡" && typeCount == allTypes) return factors.nBalanceAdd;
    return typeCount == 2 ? factors.ntwoSpeAdd : factors.nNormalAdd;
}

/// What all levels of a travel skill add up to.
double travelSkillSum(int skillKind, Attribute type) {
    const int level = valueOr(valueOr(gConfigure::visitWorld().tSkill, skillKind), numberOf(type)).level;
    const std::vector<double> perLevel = visitWorld1::skillAdditions(skillKind);
    double sum = 0;
    // Level 3 of the additions 1, 2, 3, 4 gives 6. A level past the end takes the whole list, and
    // a negative one is raised to 0 because take needs a count that is not negative.
    for (const double addition : perLevel | std::views::take(std::max(level, 0))) sum += addition;
    return sum;
}

}

double calcQingDiAdd() {
    if (!ministerMod::isRareSkillOpen(rareSkill::qingDiHalo)) return 0;
    return groupFraction(gSetting::qingDiAdd(), ministerMod::getQingdingNum());
}

double calcQianGuAdd() { return groupFraction(gSetting::qianGuAdd(), ministerMod::getQianGuNum()); }
// The number of members owned serves as the skill's level here.
double calcXiaGuAdd() { return skillValue(rareSkill::xiaGuHalo, ministerMod::getXiaGuNum()); }
double calcXiaGuSkillAdd(int id) { return ministerMod::checkIsXiaGu(id) ? attributeSkillSum(id) : 0; }
double calcZhongHengSkillAdd(int id) { return ministerMod::checkIsZongHeng(id) ? attributeSkillSum(id) : 0; }
double calcQianQiuSkillAdd(int id) { return ministerMod::checkIsQianQiu(id) ? attributeSkillSum(id) : 0; }
double calcMingYuSkillAdd(int id) { return skillValue(rareSkill::mingYuHalo, ministerMod::getHaloLv(id)); }

double calcQianGuSkillAdd(int id) {
    constexpr int skillId = rareSkill::qianGuStrength;
    if (!ministerMod::checkIsQianGu(id)) return 0;
    const int lv = ministerMod::getRareSkillLv(id, skillId).value_or(0);
    // A level above the skill's maximum is cut to it, so 12 counts as 10 where the maximum is 10;
    // a skill without a maximum keeps its level.
    return skillValue(skillId, std::min(lv, ministerSkillCfg::tSkillInfo().get(skillId).maxLv.value_or(lv)));
}

FightValue getRoleFightValue(Role role) {
    if (role.kind == Role::Kind::crownPrince) {
        const CrownPrince* prince = globalFunction::getCrownPrince();
        if (!prince) return {};
        return fightValue(prince->lv, prince->trainedTalent(military),
                          globalFunction::getPrinceAttribute(military).total);
    }
    const MinisterRecord* record = lookUp(gConfigure::minister(), role.id);
    if (!record) return {};
    return fightValue(record->level(), fightTalent(*record), globalFunction::getHanlinAttr(role.id, military).total);
}

double getCrownPrinceFightValue() { return getRoleFightValue({.kind = Role::Kind::crownPrince}).fightValue; }

double getQiqiaoFightAdd(Role role, int skillKind) {
    // The crown prince has no id of his own in a Role, so the first prince's configuration stands
    // for him and role.id is ignored.
    const auto cfg = ministerMod::getMinisterCfg(role.kind == Role::Kind::crownPrince ? firstCrownPrinceId : role.id);
    if (!cfg) return 0;

    const std::vector<Attribute> types = getSpecialityId(cfg->speciality).types;
    const double factor = travelFactor(cfg->speciality, types.size());
    double total = 0;
    for (const Attribute type : types) total += travelSkillSum(skillKind, type) * factor;
    // Rounded down once, after all types are added: two types of 7.5 make 15, not 14.
    return std::floor(total);
}

double getTotalTalent(int id) { return ministerMod::getMinisterTalent(id).total; }

void playMinsterSound(int id) {
    if (isCrownPrinceId(id) || gSetting::minister().get(id).ministerSound) return;
    const AlmightyMinister* configured = lookUp(gConfigure::almightyMinister(), id);
    musicMod::playMusic("minister", text::cat(configured ? configured->soundId : id));
}

void ministerOpJudge(int id, int roleType) { logging::print("ministerOpJudge ", id, " ", roleType); }

}
