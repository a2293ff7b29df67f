/*
 * Loads the rules of the boat race as one nested Dragon value. readDragon is the root: it reads
 * the plain fields itself and passes the artifact and tool lists to their readers, and
 * readArtifact in turn uses readCost for its prices. The result sits in shared state and is handed
 * out read-only.
 */
#include "store/settings/dragon.hpp"

#include "engine/core/dataModules.hpp"
#include "engine/core/moduleState.hpp"

namespace gSetting {
namespace {

// The pair is [currency, amount]: [1, 500] costs 500 silver and [2, 30] costs 30 gold.
DragonArtifact::Cost readCost(const Json& pair) { return {.currency = pair[0].integer(), .amount = pair[1].count()}; }

// The three tables are separate but share the level as their key, so a new level needs an entry in
// each.
DragonArtifact readArtifact(const Json& row) {
    return {.listIndex = row["listIndex"].integer(),
            .title = readTextTable(row["title"]),
            .addition = readNumberTable(row["addition"]),
            .cost = readIdTable(row["cost"], readCost)};
}

DragonTool readTool(const Json& row) {
    return {.listIndex = row["listIndex"].integer(),
            .title = row["title"].string(),
            .package = row["package"].count(),
            .cost = row["cost"].count(),
            .addition = row["addition"].number(),
            .time1 = row["time1"].count()};
}

Dragon readDragon(const Json& race) {
    return {.maxMemberNum = race["maxMemberNum"].integer(),
            .singleGameTime = race["singleGameTime"].count(),
            .coolTime = {.searchTeamCD = race["coolTime"]["searchTeamCD"].count(),
                         .refreshTeamCD = race["coolTime"]["refreshTeamCD"].count()},
            .notes = race["notes"].strings(),
            .artifact = race["artifact"].list(readArtifact),
            .tools = race["tools"].list(readTool)};
}

struct Tables {
    const Json& data = dataModule("settings/dragon");
    Dragon dragon = readDragon(data["dragon"]);
};
ModuleState<Tables> state{"gSetting", Until::restart};

}  // namespace

const Dragon& dragon() { return state->dragon; }

}  // namespace gSetting
