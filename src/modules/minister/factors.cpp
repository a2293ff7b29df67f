// The small formulas that the attributes of ministers, of the crown prince and of the empire are built from.
#include <cmath>

#include "lib/func/areas.hpp"
#include "lib/func/ministerBooks.hpp"
#include "modules/minister/formulas.hpp"
#include "modules/minister/specialties.hpp"
#include "modules/minister/terms.hpp"
#include "modules/navigation/logicMod.hpp"
#include "modules/player/beautyMod.hpp"
#include "store/beauty.hpp"
#include "store/settings/harem.hpp"
#include "store/settings/treasure.hpp"
#include "store/settings/union.hpp"
#include "store/strength.hpp"
#include "store/union.hpp"

namespace globalFunction {
namespace {

constexpr Count soldiersPerLevel = 5000;
constexpr std::array destinySlots{1, 2};

/// The kind of harem upgrade that feeds each kind of skill, until the king's talent takes their place.
const std::map<int, int> haremUpgradeKinds{{skillKind::strength(Attribute::business), 10},
                                           {skillKind::strength(Attribute::agriculture), 11},
                                           {skillKind::strength(Attribute::politics), 12},
                                           {skillKind::strength(Attribute::military), 13},
                                           {8, 8},
                                           {skillKind::books, 9}};

/// What the levels above the first add to an attribute.
double growth(double lv, double talent) { return (lv - 1) * (lv + 2) / 2 * talent * 0.2; }

// Walks the designs and skips beauties the player lacks. A skill counts in full once intimacy
// reaches its threshold, and several skills of the same kind add up.
double beautySkillSum(int kind) {
    double sum = 0;
    for (const auto& [id, design] : gSetting::harem()) {
        const gConfigure::Beauty* beauty = lookUp(gConfigure::beauty(), id);
        if (!beauty) continue;
        for (const gSetting::BeautySkill& skill : design.skill) {
            if (skill.index == kind && beauty->intimacy >= skill.factor.intimacy) sum += skill.factor.value;
        }
    }
    return sum;
}

double haremSum(int kind) {
    // While the switch is off, beauty skills and harem upgrades are added together, and a kind
    // missing from the map has no upgrade part.
    if (!logicMod::isKgOn("kingsTalent")) {
        const int* upgradeKind = lookUp(haremUpgradeKinds, kind);
        return beautySkillSum(kind) + (upgradeKind ? terms::haremUpgradeAdd(*upgradeKind) : 0);
    }
    for (const Attribute attribute : allAttributes) {
        // With the switch on, this percentage stands alone for the four strength kinds: beauty
        // skills of those kinds no longer count. Other kinds keep their beauty skills but lose the
        // upgrades.
        if (kind == skillKind::strength(attribute)) return gConfigure::kingsTalent().strengthAdd.percent[attribute];
    }
    return beautySkillSum(kind);
}

// The field is passed as a member pointer, so that force and intimacy share one loop.
double beautyTotal(Count gConfigure::Beauty::*field) {
    double total = 0;
    for (const auto& [id, beauty] : gConfigure::beauty()) total += static_cast<double>(beauty.*field);
    return total;
}

}

// The growth factor is the sum of the levels from 2 up to `lv`, so it is 0 at level 1 and 2 + 3 +
// 4 = 9 at level 4. A talent of 50 at level 4 gives 9 * 50 * 0.2 + 100 + 10 = 200.
double getMinisterAttribute(double lv, double talent) { return std::floor(growth(lv, talent) + talent * 2 + 10); }

Count GGetMaxSoldier(int lv) { return lv * soldiersPerLevel; }

// `haremSum` works in percent, so 25 becomes 0.25. Ladies-in-waiting are a head count and stay
// undivided.
double getFactor(int kind) { return kind == skillKind::ladiesInWaiting ? haremSum(kind) : haremSum(kind) / 100; }

double getBeautySkillAdd(Attribute attribute) {
    const int kind = skillKind::flatAttribute(attribute);
    // The switch covers the beauty skills alone; destiny skills count either way.
    return (logicMod::isKgOn("beautySkill_1k") ? beautySkillSum(kind) : 0) + getBeautyRebornSkillAdd(kind);
}

double getBeautyRebornSkillAdd(int kind) {
    if (!func::isOpenRebornZoneSystem()) return 0;

    double sum = 0;
    for (int id = 1; id <= gSetting::harem().length(); ++id) {
        for (const int slot : destinySlots) {
            const gConfigure::DestinySkill* skill = beautyMod::getBeautyReBronSkillInfo(id, slot);
            // A slot may hold no skill, or one that is not confirmed yet; neither counts.
            const bool isConfirmed = skill && skill->confirmState == gConfigure::DestinyState::confirmed;
            if (isConfirmed && skill->skillType == kind) sum += skill->addValue;
        }
    }
    // This relies on the numbering of `skillKind`: kinds from the first flat one upwards are plain
    // amounts, and those below are percentages, except ladies-in-waiting. A new kind must be
    // numbered on the right side of that border.
    const bool isFraction = kind < skillKind::flatAttribute(Attribute::business) && kind != skillKind::ladiesInWaiting;
    return isFraction ? sum / 100 : sum;
}

double getBuildPercent(Attribute attribute) {
    // With the switch on, the percentage comes from the union's science. Otherwise the level of
    // the attribute's building picks a row of the contribution table.
    if (logicMod::isKgOn("union_optimize8_1")) return ministerMod::getUnionScienceAddPercent().attributes[attribute];
    const int level = valueOr(gConfigure::union_().buildInfo.lev, numberOf(attribute));
    return gSetting::unionContribute().get(level).percent;
}

double getBuildAddition(Attribute attribute) { return getBuildPercent(attribute) / 100; }

double getKingsTalentTreasureAddPercent() { return gConfigure::kingsTalent().treasureAdd.percent / 100; }

double getYxdAddFactor(int itemId) {
    const int* position = gSetting::bookIds().find(itemId);
    // The effect is looked up for one star more than `getTypeStar` reports.
    return position ? logicMod::booksUpgradeEffect(func::getTypeStar(*position).star + 1) : 0;
}

double getNewTerritoryOnHookMilitary() { return gConfigure::territoryOnHookMilitary(); }

double getTotalStrength() { return gConfigure::serverStrength(); }
void setTotalStrength(double) {}
double getBeautyForce() { return beautyTotal(&gConfigure::Beauty::force); }
double getTotalIntimacy() { return beautyTotal(&gConfigure::Beauty::intimacy); }

CrownPrince* getCrownPrince() {
    auto& prince = gConfigure::crownPrince();
    // Points into the store, so a change made through it alters the stored prince. Do not keep it
    // beyond a point where the prince may be replaced or removed.
    return prince ? &*prince : nullptr;
}

PrinceAttr getPrinceAttribute(Attribute attribute, bool isAddBuff) {
    const CrownPrince* prince = getCrownPrince();
    if (!prince) return {};

    PrinceAttr parts{.base = prince->attribute[attribute]};
    // Before the assessment the prince has his plain attribute alone, and the other parts stay 0.
    if (prince->isAssessment == CrownPrince::assessed) {
        const double talent = prince->trainedTalent(attribute);
        const double extra = terms::isStrengthAdjusted() ? 2 * talent : 0;
        // Uses the ministers' growth without their fixed 10, and twice the talent only while the
        // strength is adjusted. An attribute of 300 with talent 50 at level 4 becomes 390, or 490
        // when adjusted.
        parts.base = std::floor(parts.base + growth(prince->lv, talent) + extra);
        // The building and the school buff are shares of the raised base, so they have to come
        // after it.
        parts.building = std::floor(parts.base * getBuildAddition(attribute));
        parts.buff = isAddBuff ? std::floor(terms::schoolBuffAdd(parts.base)) : 0;
        parts.book = std::floor(func::getCrownPrinceBookAdd(attribute));
        parts.office = std::floor(prince->officeAttr[attribute]);
    }
    parts.total = parts.base + parts.building + parts.office + parts.book + parts.buff + parts.beauty;
    return parts;
}

PrinceAttr getCrownPrinceAttr(Attribute attribute) { return getPrinceAttribute(attribute); }

}
