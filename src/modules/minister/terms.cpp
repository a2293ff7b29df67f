/*
 * Works out the separate additions that the attribute formulas put on top of a minister's base
 * attribute. Most functions multiply the caller's base by a ratio from his groups, skills or
 * halos, and give 0 where the source does not apply, so that results can be summed without checks.
 * starAttribute and haremUpgradeAdd take no base and give flat amounts. Nothing is kept between
 * calls: switches, levels and configuration are read anew each time.
 */
#include "modules/minister/terms.hpp"

#include "config/haloInfo.hpp"
#include "lib/func/ministerValues.hpp"
#include "modules/minister/beastMod.hpp"
#include "modules/minister/groups.hpp"
#include "modules/minister/naturalGifts.hpp"
#include "modules/minister/replies.hpp"
#include "modules/minister/skills.hpp"
#include "modules/navigation/logicMod.hpp"
#include "store/harem.hpp"
#include "store/ministerRules.hpp"
#include "store/settings/harem.hpp"

namespace globalFunction::terms {
namespace {

// Ties a skill to the one minister for whom ownSkillAdds counts it.
struct OwnSkill {
    int ministerId = 0;
    int skillId = 0;
};
constexpr OwnSkill luBan{.ministerId = 92, .skillId = 11};
constexpr OwnSkill yudalong{.ministerId = 47, .skillId = 3};
constexpr OwnSkill liangHongYu{.ministerId = 106, .skillId = 14};

// Empty both when he does not hold the skill and when its level has no value, so callers need only
// one check.
std::optional<double> heldSkillValue(int id, int skillId) {
    const auto lv = ministerMod::getRareSkillLv(id, skillId);
    return lv ? ministerMod::getRareSkillValue(skillId, *lv) : std::nullopt;
}

}

GroupAdds groupAdds(int id, double base) {
    // The group checks gate the three halo terms only; the four skill terms take whatever ratio is
    // found for this id.
    const bool isQianGu = ministerMod::checkIsQianGu(id);
    const bool isXiaGu = ministerMod::checkIsXiaGu(id);
    return {.qingdi = ministerMod::checkIsQingDi(id) ? base * func::calcQingDiAdd() : 0,
            .qiangu = isQianGu ? base * func::calcQianGuAdd() : 0,
            .qianguSkill = base * func::calcQianGuSkillAdd(id),
            .xiagu = isXiaGu ? base * func::calcXiaGuAdd() : 0,
            .xiaguSkill = base * func::calcXiaGuSkillAdd(id),
            .zongHeng = base * func::calcZhongHengSkillAdd(id),
            .qianQiu = base * func::calcQianQiuSkillAdd(id)};
}

OwnSkillAdds ownSkillAdds(int id, Attribute attribute, double base) {
    // The skill's value is a ratio: a base of 1000 and a value of 0.05 add 50.
    const auto addOf = [&](OwnSkill skill) {
        return id == skill.ministerId ? base * heldSkillValue(id, skill.skillId).value_or(0) : 0;
    };
    // The other two skills count for each attribute; this one is tied to military and to a switch.
    const bool countsYudalong = attribute == Attribute::military && logicMod::isKgOn("pirateCancelPvp");
    return {.luBan = addOf(luBan), .yudalong = countsYudalong ? addOf(yudalong) : 0, .liangHongYu = addOf(liangHongYu)};
}

double starAttribute(const MinisterRecord& record) {
    const MinisterNaturalGifts* gifts = lookUp(gConfigure::ministerNaturalGiftCfg(), record.ministerIndex);
    const StarGift* star = gifts ? nth(gifts->starLvTemp, record.starLv) : nullptr;
    return star ? star->allAttribute : 0;
}

double upgradedGiftAdd(int id, double base) {
    const double ratio = ministerMod::getUpgrateNaturalGiftAdd(id, gEnum::UpgrateNaturalGiftEffectType::BASEATTR).ratio;
    return ratio > 0 ? base * ratio : 0;
}

double combinationSkillAdd(int id, double base) {
    // The first skill with a value ends the search, so the ids must come in ascending order for
    // the lowest to count.
    for (const int skillId : ministerMod::getMinisterRareSkillList(id).value_or(std::vector<int>{})) {
        if (skillId < ministerMod::rareSkill::firstCombination) continue;
        if (const auto value = heldSkillValue(id, skillId)) return base * *value;
    }
    return 0;
}

double conditionHaloAdd(int id, double base) {
    const haloInfo::Store& halos = ministerMod::getHaloInfo();
    const haloInfo::Halo* halo = halos.getHaloCfg(id);
    if (!halo) return 0;

    double sum = 0;
    for (const haloInfo::Detail& detail : halo->details) {
        const haloInfo::LevelConfigure* level = halos.getHaloConfigureDetail(
            {.ministerId = id, .conditionType = detail.conditionType, .level = detail.level});
        if (!level) continue;
        // The two kinds mix in one sum: with a base of 1000, a fraction of 0.1 and a flat 50 give
        // 150.
        if (level->effectType == haloInfo::EffectType::fractionOfBase) sum += base * level->addition;
        if (level->effectType == haloInfo::EffectType::flat) sum += level->addition;
    }
    return sum;
}

double beastAdd(int id, Attribute attribute, double base) {
    if (!logicMod::isKgOn("beast")) return 0;
    return beastMod::getBeastAddAttrValue({.ministerId = id, .attrType = attribute, .baseAttr = base});
}

double schoolBuffAdd(double base) {
    // The total is in whole percents: a base of 2000 and a total of 15 give 300.
    return ministerMod::isSchoolBuffInForce() ? base * ministerMod::getSchoolBuffTotal() / 100 : 0;
}

double haremUpgradeAdd(int kind) {
    for (const auto& [position, palace] : gSetting::haremUpgrade()) {
        // The position is the key of both tables: the setting gives the factor, the configuration
        // the level.
        if (palace.index == kind) return palace.factor * valueOr(gConfigure::haremUpgrade(), position).lv;
    }
    return 0;
}

bool isStrengthAdjusted() { return logicMod::getVersionKgState("strengthAdjust") == 1; }

}
