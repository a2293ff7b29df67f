/*
 * Turns the achievement design data from JSON into typed records. The accessor goes through the
 * state holder to a Tables object, whose table is filled by passing rows to readAchievement, which
 * hands its tiers to readTier.
 */
#include "store/settings/achievement.hpp"

#include "engine/core/dataModules.hpp"
#include "engine/core/moduleState.hpp"

namespace gSetting {
namespace {

AchievementTier readTier(const Json& row) {
    return {.title = row["title"].string(),
            .factor = row["factor"].count(),
            .award = row["award"].string(),
            .awardType = row["awardType"].integers(),
            .factor1 = row["factor1"].counts()};
}

Achievement readAchievement(const Json& row) {
    return {.title = row["title"].string(),
            .conditionStr = row["conditionStr"].string(),
            .text = row["text"].list(readTier)};
}

struct Tables {
    // Has to stay the first member: members initialise in declaration order, and the table below
    // reads through this reference.
    const Json& data = dataModule("settings/achievement");
    IdTable<Achievement> achieve1 = readIdTable(data["achieve1"], readAchievement);
};
ModuleState<Tables> state{"gSetting", Until::restart};

}  // namespace

const IdTable<Achievement>& achieve1() { return state->achieve1; }

}  // namespace gSetting
