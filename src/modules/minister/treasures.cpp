/*
 * Turns the treasure tables and a minister's treasureLv into unlocked halo steps, effect texts and
 * bonuses. The level selects the strength rows reached, the highest halo index in those rows tells
 * how many halo steps are unlocked, and the effects of these steps are matched against the
 * minister who asks. getMinisterTreasureAddValue takes only an owner's last unlocked step, while
 * getAllMinisterTreasureAdd merges all of them. For both, the switch "optimize8_5" decides whether
 * a step counts with its effect list or with its single effect.
 */
#include "modules/minister/treasures.hpp"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/core/search.hpp"
#include "engine/core/text.hpp"
#include "modules/minister/groups.hpp"
#include "modules/minister/ministerMod.hpp"
#include "modules/navigation/logicMod.hpp"
#include "store/settings/minister.hpp"

namespace ministerMod {
namespace {

using Kind = gEnum::MinisterTreasureHalo;
using Target = gEnum::MinisterTreasureHaloEffectTarget;
using enum gEnum::MinisterTreasureHalo;

// Both tables are read with the same attribute, so a kind must stand at the same place in each.
constexpr PerAttribute<Kind> flatKinds{BUSINESS_ADD_VALUE, AGRICULTURE_ADD_VALUE, POLITICS_ADD_VALUE,
                                       MILITARY_ADD_VALUE};
constexpr PerAttribute<Kind> percentKinds{BUSINESS_ADD_PERCENT_VALUE, AGRICULTURE_ADD_PERCENT_VALUE,
                                          POLITICS_ADD_PERCENT_VALUE, MILITARY_ADD_PERCENT_VALUE};
/// With the attribute kinds, those whose text also names a target other than the owner.
constexpr std::array kindsNamingAnyTarget{ATTACK_ADD_PERCENT_VALUE, BLOOD_ADD_PERCENT_VALUE, EVADE_ADD_PERCENT_VALUE,
                                          CRIT_ADD_PERCENT_VALUE, ALL_TALENT_ADD_VALUE};

bool isOneOf(Kind kind, const PerAttribute<Kind>& kinds) {
    return std::ranges::any_of(allAttributes, [&](Attribute attribute) { return kinds[attribute] == kind; });
}

// A minister without a record counts as one without a treasure.
int treasureLvOf(int id) {
    return getMinisterData(id, &MinisterRecord::treasureLv).value_or(MinisterRecord::noTreasure);
}

const TreasureHalo* haloOf(int id) {
    return findBy(gConfigure::ministerTreasureHaloInfo(), &TreasureHalo::ministerId, id);
}

// The level must match exactly; a level past the last row gives null.
const TreasureStrengthRow* rowAtLevel(int id, int lv) {
    return findBy(getMinisterTreasureStrengthData(id), &TreasureStrengthRow::strengthLv, lv);
}

std::span<const TreasureHaloEffect> effectsInForce(const TreasureHaloStep& step) {
    if (logicMod::isKgOn("optimize8_5")) return step.effect;
    // This span points into the step itself, so the step must outlive it.
    return {&step.single, 1};
}

// The owner matters only for SELF; ALL_QINGDI looks at the group of the minister who asks.
bool reaches(Target target, int owner, int id) {
    switch (target) {
        case Target::SELF: return owner == id;
        case Target::ALL_MINISTER: return true;
        case Target::ALL_QINGDI: return checkIsQingDi(id);
    }
    return false;
}

std::string_view targetPrefix(const TreasureHaloEffect& effect) {
    if (effect.target == Target::SELF) return "该大臣";
    const Kind kind = effect.haloType;
    // The check for SELF comes first, so that prefix goes with each kind, while the wider targets
    // are named only for the kinds listed above.
    if (!isOneOf(kind, flatKinds) && !isOneOf(kind, percentKinds) && !holds(kindsNamingAnyTarget, kind)) return "";
    if (effect.target == Target::ALL_MINISTER) return "全体大臣";
    return effect.target == Target::ALL_QINGDI ? "所有清帝" : "";
}

// Puts an effect into at most one part of the sum. The all-talent kinds count for whichever of the
// four attributes is asked, and percents become ratios: 5 adds 0.05.
void addAskedKinds(Bonus& sum, const TreasureHaloEffect& effect, const TreasureValueQuery& query) {
    const Kind kind = effect.haloType;
    if (kind == ALL_TALENT_ADD_VALUE) {
        if (isOneOf(query.valueEnumType, flatKinds)) sum.flat += effect.value;
    } else if (kind == ALL_TALENT_ADD_PERCENT_VALUE) {
        if (isOneOf(query.percentValueEnumType, percentKinds)) sum.ratio += effect.value / 100;
    } else if (kind == query.valueEnumType) {
        sum.flat += effect.value;
    } else if (kind == query.percentValueEnumType) {
        sum.ratio += effect.value / 100;
    }
}

/// The effect of a kind in an owner's unlocked steps: the target of its first appearance, the value of its last.
std::optional<TreasureHaloEffect> mergedEffect(int owner, Kind kind) {
    std::optional<TreasureHaloEffect> merged;
    for (const TreasureHaloStep& step : getUnlockMaxTreasureHalo(owner).unlockHaloList) {
        for (const TreasureHaloEffect& effect : effectsInForce(step)) {
            if (effect.haloType != kind) continue;
            // The first match copies the whole effect, and later ones change only the value: steps
            // worth 3 and then 5 give 5, not 8.
            if (!merged) merged = effect;
            merged->value = effect.value;
        }
    }
    return merged;
}

}

// Tells whether a treasure is configured for him, not whether he holds it.
bool isMinisterHaveTreasure(int id) { return logicMod::isKgOn("ministerTreasure") && haloOf(id); }

std::span<const TreasureStrengthRow> getMinisterTreasureStrengthData(int id) {
    for (const TreasureStrengthGroup& group : gConfigure::ministerTreasureStrengthInfo() | std::views::reverse) {
        if (holds(group.ministerIds, id)) return group.configs;
    }
    return {};
}

std::span<const TreasureStrengthRow> getReachedTreasureStrengthData(int id) {
    const auto rows = getMinisterTreasureStrengthData(id);
    const int lv = treasureLvOf(id);
    // Cuts at the first row above the level, which needs rows in ascending order: of levels 0, 1,
    // 2 and 3, a treasureLv of 2 keeps three rows.
    return {rows.begin(), std::ranges::find_if(rows, [lv](const auto& row) { return row.strengthLv > lv; })};
}

double getTreasureAddTalentByLv(int lv, int id) {
    const TreasureStrengthRow* row = rowAtLevel(id, lv);
    return row ? row->addMilitaryTalent : 0;
}

int getTreasureEffectUnlockLv(int effectIdx, int id) {
    const auto* row = findBy(getMinisterTreasureStrengthData(id), &TreasureStrengthRow::unlockHaloEffectIdx, effectIdx);
    // 0 also stands for an index that no row unlocks.
    return row ? row->strengthLv : 0;
}

// Holds for rows that start at level 0 and leave no gap: four rows end at level 3.
int getTreasureMaxStrengthLv(int id) { return static_cast<int>(getMinisterTreasureStrengthData(id).size()) - 1; }

Count getNeedMinisterTreasureDebrisNum(const TreasureUpgrade& upgrade) {
    const int id = upgrade.ministerId;
    // At the last level the next one has no row, and the answer is 0.
    const TreasureStrengthRow* row = rowAtLevel(id, upgrade.upgradeToLv.value_or(treasureLvOf(id) + 1));
    return row ? row->needPieceNum : 0;
}

std::span<const TreasureHaloStep> getTreasureHaloEffectList(int id) {
    const TreasureHalo* halo = haloOf(id);
    if (!halo) return {};
    return halo->effectList;
}

double getTreasureHaleEffectAdd(int id) {
    double sum = 0;
    for (const TreasureHaloStep& step : getTreasureHaloEffectList(id)) {
        // Goes by the level of the step itself, not by the halo index of the strength rows, and
        // takes the first listed effect whatever "optimize8_5" says.
        if (step.lv <= treasureLvOf(id) && !step.effect.empty()) sum += step.effect.front().value;
    }
    return sum;
}

UnlockedHalo getUnlockMaxTreasureHalo(int id) {
    int maxHaloIdx = 0;
    for (const TreasureStrengthRow& row : getReachedTreasureStrengthData(id)) {
        maxHaloIdx = std::max(maxHaloIdx, row.unlockHaloEffectIdx);
    }
    const auto steps = getTreasureHaloEffectList(id);
    // The index counts from 1, so 2 gives the first two steps and 0 gives none. The minimum is
    // needed because first() must not reach past the end of the list.
    return {maxHaloIdx, steps.first(std::min<std::size_t>(maxHaloIdx, steps.size()))};
}

std::string getTreasureEffect(const TreasureHaloEffect& effect) {
    const int kind = static_cast<int>(effect.haloType);
    const auto filled = [&](const std::string& pattern) {
        return text::replaceAll(pattern, "%s", text::number(effect.value));
    };
    const std::string* olderText = gSetting::ministerTreasureHaloStr().find(kind);
    // The older texts hold no target, so a prefix names it; the newer ones are stored by target
    // and kind and need none.
    if (olderText && effect.target <= Target::ALL_QINGDI) return text::cat(targetPrefix(effect), filled(*olderText));
    return filled(gSetting::ministerNewTreasureHaloStr().get(static_cast<int>(effect.target)).get(kind));
}

std::string getEffectStrNew(const HaloStepQuery& query) {
    const int unlockLv = getTreasureEffectUnlockLv(query.effectIdx, query.treasureId);
    std::string whole;
    for (const TreasureHaloStep& step : getTreasureHaloEffectList(query.treasureId)) {
        // Effects within a step are joined by a comma; should several steps share the level, their
        // texts follow each other directly.
        if (step.lv != unlockLv) continue;
        std::vector<std::string> texts;
        for (const TreasureHaloEffect& effect : step.effect) texts.push_back(getTreasureEffect(effect));
        whole += text::join(texts, "，");
    }
    return whole;
}

double getMinisterTreasureAddValue(const TreasureValueQuery& query) {
    if (logicMod::getKgState("ministerTreasure") == 0) return 0;

    Bonus sum;
    for (const TreasureHalo& halo : gConfigure::ministerTreasureHaloInfo()) {
        const int owner = halo.ministerId;
        // The minister asked about counts with his own treasure even when he is not owned; the
        // other owners must be.
        if (owner != query.ministerId && !chkMinisterIsOwn(owner)) continue;
        const auto steps = getUnlockMaxTreasureHalo(owner).unlockHaloList;
        if (steps.empty()) continue;
        // The last step stands for all before it, so earlier values are not added.
        for (const TreasureHaloEffect& effect : effectsInForce(steps.back())) {
            if (reaches(effect.target, owner, query.ministerId)) addAskedKinds(sum, effect, query);
        }
    }
    // Rounded once, after all treasures are in: shares of 0.6 and 0.6 give 1, where rounding each
    // would give 0.
    return std::floor(sum.on(query.baseValue));
}

double getMinisterTreasureAddByTalentIdx(const TreasureAttributeQuery& query) {
    const Attribute attribute = query.talentIndex;
    const TreasureValueQuery halos{.ministerId = query.ministerId,
                                   .baseValue = query.baseValue,
                                   .valueEnumType = flatKinds[attribute],
                                   .percentValueEnumType = percentKinds[attribute]};
    const double fromHalos = logicMod::isKgOn("ministerTreasure") ? getMinisterTreasureAddValue(halos) : 0;
    const MinisterRecord* record = getMinisterData(query.ministerId);
    const Bonus reiki = record ? record->reikiTreasureEffect.attributes[attribute] : Bonus{};
    // Halos and reiki are rounded apart: 10.6 and 5.6 give 15, not 16. The reiki part does not
    // depend on the treasure switch.
    return fromHalos + std::floor(reiki.on(query.baseValue));
}

double getAllMinisterTreasureAdd(const TreasureKindQuery& query) {
    double sum = 0;
    for (const auto& [owner, record] : gConfigure::minister()) {
        // Unlike in getMinisterTreasureAddValue, the minister who asks gets no exception here: his
        // record too must be unlocked and hold a treasure.
        const bool holdsTreasure = !record.isLock && record.treasureLv > MinisterRecord::noTreasure;
        if (!holdsTreasure || !isMinisterHaveTreasure(owner)) continue;
        const auto effect = mergedEffect(owner, query.haloType);
        if (effect && reaches(effect->target, owner, query.ministerId)) sum += effect->value;
    }
    // Not rounded; values of 3 and 5 give 8, or 0.08 as a ratio.
    return query.isPercent ? sum / 100 : sum;
}

}
