/*
 * Computes a minister's attack, health and critical hits, combines them into one power figure, and
 * reports the rates of a talent breakthrough. Attack and health share a path: each getter works
 * out its own base and fills a `Sources`, and `withAdditions` turns the two into a `CombatValue`
 * whose parts add up to its total. `getMinisterPVPPower` builds on those totals. No result is kept
 * here, so a changed record shows at the next call.
 */
#include "modules/minister/combat.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/logging.hpp"
#include "engine/core/search.hpp"
#include "modules/minister/ministerMod.hpp"
#include "modules/minister/naturalGifts.hpp"
#include "modules/minister/skills.hpp"
#include "modules/minister/specialties.hpp"
#include "modules/minister/talents.hpp"
#include "modules/minister/treasures.hpp"
#include "modules/navigation/logicMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "store/immortals.hpp"
#include "store/settings/ministerPK.hpp"
#include "store/strength.hpp"

namespace ministerMod {
namespace {

using naturalGiftCfg::GiftType;
using enum gEnum::MinisterTreasureHalo;

constexpr double attackLevelBonus = 200;
constexpr double baseHealth = 2000;
constexpr double baseCritRate = 0.05;
constexpr double baseCritDamage = 1.5;
constexpr double powerPerDodgeGift = 0.15;
constexpr double powerDivisor = 100000;

// Percentage points of a breakthrough's odds.
constexpr int firstTryRate = 20;
// Failures raise the base rate in steps: 20 with none, 80 after three, and 120 after five, since
// nothing here stops at 100.
constexpr int ratePerFailure = 20;
constexpr int breakthroughSkillRate = 20;
constexpr int singleSpecialityRate = 40;
constexpr int widerSpecialityRate = 20;

/// What adds to attack, or to health.
struct Sources {
    // `bondRatio` is a share of the base, while `kingsTalent`, `spirit` and `swordsman` are
    // finished amounts that are added as they stand.
    GiftType gift;
    gEnum::MinisterTreasureHalo haloPercent, haloFlat;
    Bonus reiki;
    double kingsTalent, bondRatio, spirit, swordsman;
};

double haloRatio(int id, gEnum::MinisterTreasureHalo kind) {
    return getAllMinisterTreasureAdd({.ministerId = id, .haloType = kind, .isPercent = true});
}

// Percentages are taken of `base` itself, not of the running sum, so one addition does not raise
// another.
CombatValue withAdditions(int id, double base, const Sources& sources) {
    CombatValue value{.base = base};
    // The crown prince skips every addition, so his total equals his base.
    if (!isCrownPrinceId(id)) {
        value.naturalGifts = getNaturalGiftAddValue(id, base, sources.gift);
        // The percentage halo and the reiki bonus are rounded down separately, and the flat halo
        // is added as it comes. A ratio of 0.0255 on a base of 1000 adds 25.
        value.treasures = std::floor(haloRatio(id, sources.haloPercent) * base) +
                          getAllMinisterTreasureAdd({.ministerId = id, .haloType = sources.haloFlat}) +
                          std::floor(sources.reiki.on(base));
        value.kingsTalent = sources.kingsTalent;
        // The manual and the spirit each depend on their own switch. While it is off the part is
        // 0, whatever the caller passed in.
        value.bondManual = logicMod::isKgOn("trammelsManual") ? std::floor(base * sources.bondRatio) : 0;
        value.spirit = logicMod::isKgOn("spirit") ? sources.spirit : 0;
        value.swordsman = sources.swordsman;
    }
    value.total = value.base + value.naturalGifts + value.fate + value.treasures + value.kingsTalent +
                  value.bondManual + value.spirit + value.swordsman;
    return value;
}

// Multiplies the mean talent of the covered attributes by a factor of the skill level, then adds a
// term for the minister's level. With skill level 2, talents of 100 and 140 and level 50, that is
// 600 * 240 / 2 + 50 * 75 = 75750.
double getSkillAttack(int id) {
    const MinisterRecord* record = getMinisterData(id);
    const auto baseSkill = getMinisterData(id, &MinisterRecord::baseSkill);
    const std::vector<Attribute> covered = getMinisterSpecialtyCombination(id);
    // An empty list of attributes has to leave here, because its size is the divisor below.
    if (!record || !baseSkill || covered.empty()) return 0;

    double talent = 0;
    for (const Attribute attribute : covered) talent += getMinisterTalent(id, attribute);
    const double skillLv = baseSkill->lv;
    return (120 * skillLv + 360) * talent / static_cast<double>(covered.size()) + record->level() * (15 * skillLv + 45);
}

// The gift and the halo are added to the base as fractions, without a cap. The crown prince gets 0
// for both rate and damage, which makes his critical factor in the power formula exactly 1.
double critValue(int id, double base, GiftType gift, gEnum::MinisterTreasureHalo haloKind) {
    return isCrownPrinceId(id) ? 0 : base + getNaturalGiftAdd(id, gift).ratio + haloRatio(id, haloKind);
}

}

CombatValue getMinisterAttack(int id) {
    const MinisterRecord* record = getMinisterData(id);
    if (!record) return {};

    // The bonus is added to the level before the talent multiplies it, so a talent total of 50 at
    // level 100 gives 50 * 300 = 15000.
    const double base = getMinisterTalent(id).total * (record->level() + attackLevelBonus);
    const CombatValue attack = withAdditions(id, base,
                                             {.gift = GiftType::attack,
                                              .haloPercent = ATTACK_ADD_PERCENT_VALUE,
                                              .haloFlat = ATTACK_ADD_VALUE,
                                              .reiki = record->reikiTreasureEffect.attack,
                                              .kingsTalent = record->kingsTalentAdd.attack,
                                              .bondRatio = gConfigure::trammelsManual().actBuff,
                                              .spirit = getMinisterSpiritAttackBonus(id),
                                              .swordsman = record->swordsmanEffect.attack});
    logging::print("面板总攻击:", attack.total, " 基础攻击:", attack.base, " 天赋攻击加成:", attack.naturalGifts,
                   " 缘分攻击加成:", attack.fate, " 大臣宝物攻击加成:", attack.treasures,
                   " 君王天赋攻击加成:", attack.kingsTalent, " 羁绊天赋加成:", attack.bondManual,
                   " 元神加成:", attack.spirit, " 侠客加成:", attack.swordsman);
    return attack;
}

CombatValue getMinisterHp(int id) {
    const MinisterRecord* record = getMinisterData(id);
    // An unknown id gives zeros, so its health lacks even the fixed 2000 that the base below
    // starts from.
    if (!record) return {};

    const double base = getMnisterAttributes(id).total + baseHealth;
    const CombatValue health = withAdditions(id, base,
                                             {.gift = GiftType::health,
                                              .haloPercent = BLOOD_ADD_PERCENT_VALUE,
                                              .haloFlat = BLOOD_ADD_VALUE,
                                              .reiki = record->reikiTreasureEffect.blood,
                                              .kingsTalent = record->kingsTalentAdd.blood,
                                              .bondRatio = gConfigure::trammelsManual().bloodBuff,
                                              .spirit = getMinisterSpiritBloodBonus(id),
                                              .swordsman = record->swordsmanEffect.blood});
    logging::print("总血量:", health.total, " 基础血量:", health.base, " 天赋血量加成:", health.naturalGifts,
                   " 大臣宝物血量加成:", health.treasures, " 君王天赋血量加成:", health.kingsTalent,
                   " 羁绊加成:", health.bondManual, " 元神加成:", health.spirit, " 侠客加成:", health.swordsman);
    return health;
}

double getCritPercent(int id) { return critValue(id, baseCritRate, GiftType::critRate, CRIT_ADD_PERCENT_VALUE); }

double getCritDamage(int id) {
    return critValue(id, baseCritDamage, GiftType::critDamage, CRIT_DAMAGE_ADD_PERCENT_VALUE);
}

// All factors are worked out before the switch is read, so the log shows them even when the short
// formula gives the result. An unknown minister ends at 0, as both totals are 0.
double getMinisterPVPPower(int id) {
    const double attack = getMinisterAttack(id).total;
    const double health = getMinisterHp(id).total;
    const double skillAttack = getSkillAttack(id);
    const double critFactor = 1 + getCritPercent(id) * getCritDamage(id);
    const double dodgeFactor = 1 + powerPerDodgeGift * countStarGifts(id, GiftType::dodge);
    logging::print("pvp强度 (", attack, " + ", skillAttack, ") * ", critFactor, " * ", health, " * ", dodgeFactor);

    // With attack 60000, health 5000, skill attack 15000, a critical factor of 1.15 and two dodge
    // gifts (1.3), the short formula gives 3000. The full one gives 5606.25, rounded up to 5607.
    if (logicMod::getKgState("newPvpPower") == 0) return std::ceil(attack * health / powerDivisor);
    return std::ceil((attack + skillAttack) * critFactor * health * dodgeFactor / powerDivisor);
}

int getMiniterBreakThroughAdd(int id, Attribute attribute) {
    // A minister without a configuration falls back to a default `MinisterCfg`. A speciality text
    // that matches no specialty adds nothing.
    const auto specialty = gEnum::specialtyOfText(getMinisterCfg(id).value_or(MinisterCfg{}).speciality);
    if (!specialty) return 0;

    const std::vector<int> covered = gEnum::MinisterSpecialtyInfo(*specialty).combination;
    if (!holds(covered, numberOf(attribute))) return 0;
    // A speciality in this attribute alone earns 40 points, and one that covers it among others
    // earns 20.
    return covered.size() == 1 ? singleSpecialityRate : widerSpecialityRate;
}

BreakthroughInfo getTbInfo(int id, Attribute attribute) {
    const MinisterRecord* record = getMinisterData(id);
    // An unknown minister gets zeros throughout, including a base rate of 0 instead of the usual
    // first 20.
    if (!record) return {};

    const TalentTraining& training = record->talentTb[attribute];
    const auto& costs = gSetting::ministerPK().ministerDetail;
    // Having the skill is enough: its level does not change the rate.
    const bool hasSkill = record->skillList.contains(rareSkill::breakthroughSpirit);
    const bool countsSpeciality = logicMod::getKgState("optimize6_1") != 0;
    // The cost rises by one step per success until it meets the ceiling. With a step of 100 and a
    // ceiling of 500, two successes ask for 300, and four or more ask for 500.
    return {.sucTimes = training.breakthrough,
            .nowExp = training.points,
            .needExp = std::min(costs.BreakThroughConsume * (training.breakthrough + 1), costs.MaxBreakThroughConsume),
            .baseRate = training.failures * ratePerFailure + firstTryRate,
            .skillAddRate = hasSkill ? breakthroughSkillRate : 0,
            .immortalAddRate = roleRtUtils::getluXingEffect(&gConfigure::LuXingLevel::breakChance),
            .specialAdditionalRate = countsSpeciality ? getMiniterBreakThroughAdd(id, attribute) : 0};
}

}
