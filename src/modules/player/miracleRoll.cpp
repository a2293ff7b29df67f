// The client's own roll for a miracle.
#include <algorithm>

#include "engine/core/rng.hpp"
#include "launch/rt.hpp"
#include "modules/minister/ministerMod.hpp"
#include "modules/player/miracleMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "store/immortals.hpp"
#include "store/settings/minister.hpp"

namespace miracleMod {
namespace {

using gConfigure::MiracleConfig;

// Both ends of the window count as open, and an entry that lacks a date or the probability cannot
// win. judgeMiracle may dereference the probability only because this check comes first.
bool canHappenToday(const MiracleConfig& entry) {
    return entry.StartTime && entry.EndTime && entry.LowerProbability && *entry.StartTime <= rt->netTotalDay &&
           rt->netTotalDay <= *entry.EndTime;
}

/// A single level is what the minister gains anyway, and no miracle.
std::optional<double> levelsGained(int ministerId, double levels) {
    const MinisterRecord* record = ministerMod::getMinisterData(ministerId);
    if (!record) return std::nullopt;
    const double highestLevel = gSetting::changeMinister().get(record->changeMinister).totalLv;
    // From level 10 with 3 levels on offer, a cap of 12 leaves a gain of 2, while a cap of 11
    // leaves 1 and so nothing.
    const double gain = std::min(record->lv + levels, highestLevel) - record->lv;
    return gain > 1 ? std::optional(gain) : std::nullopt;
}

std::optional<double> effectOf(const MiracleConfig& entry, int awardNum) {
    if (entry.EffectID == Effect::ministerLevels) return levelsGained(awardNum, entry.EffectValue);
    // The soldiers' value is configured in percent, so 30 becomes a share of 0.3.
    return entry.EffectID == Effect::soldiers ? entry.EffectValue / 100 : entry.EffectValue;
}

}

std::optional<Miracle> judgeMiracle(int skillID, int awardNum) {
    // Entries are walked from index 1, and the first index that is missing ends the walk.
    for (int index = 1; const MiracleConfig* entry = lookUp(roleRtUtils::getMiracleCfg(), index); ++index) {
        const bool wins =
            entry->EffectID == skillID && canHappenToday(*entry) && rng::between(1, 100) <= *entry->LowerProbability;
        if (!wins) continue;
        const auto effect = effectOf(*entry, awardNum);
        // The first entry to win settles the roll: if its effect comes to nothing, no later entry
        // is tried.
        return effect ? std::optional(Miracle{index, *effect, entry->MiracleID}) : std::nullopt;
    }
    return std::nullopt;
}

}
