/*
 * Keeps three id tables and one caption from a single JSON module, read together when Tables is
 * built. The row readers copy just the fields that their structs declare. The accessors return
 * const references into the shared object, so callers read it in place.
 */
#include "store/settings/activities.hpp"

#include "engine/core/dataModules.hpp"
#include "engine/core/moduleState.hpp"

namespace gSetting {
namespace {

RaceKind readRaceKind(const Json& row) { return {.growthName = row["growthName"].string()}; }

LimitAward readLimitAward(const Json& row) { return {.title = row["title"].string()}; }

// Both hours are copied as plain integers; their range and order are whatever the data gives.
WorldBossData readWorldBoss(const Json& row) {
    return {.name = row["name"].string(), .beginHour = row["beginHour"].integer(), .endHour = row["endHour"].integer()};
}

struct Tables {
    // Declared above the tables because their initialisers use it.
    const Json& data = dataModule("settings/activities");
    IdTable<RaceKind> allWholeRunCfg = readIdTable(data["allWholeRunCfg"], readRaceKind);
    std::string commonRunTitle = data["commonRunTitle"].string();
    IdTable<LimitAward> limitAward = readIdTable(data["limitAward"], readLimitAward);
    IdTable<WorldBossData> worldBossData = readIdTable(data["worldBossData"], readWorldBoss);
};
ModuleState<Tables> state{"gSetting", Until::restart};

}  // namespace

const IdTable<RaceKind>& allWholeRunCfg() { return state->allWholeRunCfg; }
const std::string& commonRunTitle() { return state->commonRunTitle; }
const IdTable<LimitAward>& limitAward() { return state->limitAward; }
const IdTable<WorldBossData>& worldBossData() { return state->worldBossData; }

}  // namespace gSetting
