/*
 * Loads the minister roster with its levels, group bonuses and halo texts, and holds a wardrobe
 * that starts empty. Most tables go through a shared table reader with a small row reader, while
 * the roster has a loop of its own. The roster, the default skins and the wardrobe are returned as
 * mutable references, so later server data can be merged into the same objects that other callers
 * read.
 */
#include "store/settings/minister.hpp"

#include "engine/core/dataModules.hpp"
#include "engine/core/moduleState.hpp"

namespace gSetting {
namespace {

// Loops by hand because Minister also stores its id, which is the key of the row and not part of
// what a row reader receives. Code that adds ministers later has to keep the key and Minister::id
// equal. Fields not named below, such as specialty, soundId and the Json skills, keep their
// defaults. `ver` is optional, so a missing version differs from an empty one.
IdTable<Minister> readRoster(const Json& rows) {
    IdTable<Minister> roster;
    for (const auto& [id, row] : rows.byId()) {
        roster.set(id, {.id = id,
                        .name = row["name"].string(),
                        .talent = readQuadruple(row["talent"]),
                        .speciality = row["speciality"].string(),
                        .ministerSound = row["ministerSound"].optInteger(),
                        .title = row["title"].string(),
                        .ver = row["ver"].optString(),
                        .url1 = row["url1"].string(),
                        .url3 = row["url3"].string()});
    }
    return roster;
}

MinisterDebris readDebris(const Json& row) {
    return {.title = row["title"].string(), .detail = row["detail"].string(), .from = row["from"].string()};
}

WorldMinister readWorldMinister(const Json& row) { return {.name = row["name"].string()}; }

MinisterTier readTier(const Json& row) { return {.totalLv = row["totalLv"].integer()}; }

// The row is [memberCount, percent]: [3, 5] stands for 5 percent with three members.
GroupAddition readGroupAddition(const Json& row) {
    return {.memberCount = row[0].integer(), .percent = row[1].number()};
}

struct Tables {
    const Json& data = dataModule("settings/minister");
    IdTable<Minister> minister = readRoster(data["minister"]);
    IdTable<MinisterDebris> ministerDebris = readIdTable(data["ministerDebris"], readDebris);
    IdTable<WorldMinister> worldMinister = readIdTable(data["worldMinister"], readWorldMinister);
    IdTable<MinisterTier> changeMinister = readIdTable(data["changeMinister"], readTier);
    // Keyed by the level being left: with entries for levels 1 to 3, the highest level that counts
    // is 4, which has no price.
    IdTable<Count> upgrade = readCountTable(data["upgrade"]);
    std::vector<GroupAddition> qingDiAdd = data["qingDiAdd"].list(readGroupAddition);
    std::vector<GroupAddition> qianGuAdd = data["qianGuAdd"].list(readGroupAddition);
    IdTable<int> defaultOwnSpineSkinMinisterCfg = readIntegerTable(data["defaultOwnSpineSkinMinisterCfg"]);
    IdTable<IdTable<MinisterSkin>> ministerDressInfo;
    IdTable<std::string> ministerTreasureHaloStr = readTextTable(data["ministerTreasureHaloStr"]);
    // Reusing readTextTable as the row reader gives the second level: the outer id is the target,
    // the inner one the kind.
    IdTable<IdTable<std::string>> ministerNewTreasureHaloStr =
        readIdTable(data["ministerNewTreasureHaloStr"], readTextTable);
};
// Held until restart, whereas the store's own sections use Until::login, so ministers and skins
// written here are not dropped at the next login.
ModuleState<Tables> state{"gSetting", Until::restart};

}  // namespace

IdTable<Minister>& minister() { return state->minister; }
const IdTable<MinisterDebris>& ministerDebris() { return state->ministerDebris; }
const IdTable<WorldMinister>& worldMinister() { return state->worldMinister; }
const IdTable<MinisterTier>& changeMinister() { return state->changeMinister; }
const IdTable<Count>& upgrade() { return state->upgrade; }
const std::vector<GroupAddition>& qingDiAdd() { return state->qingDiAdd; }
const std::vector<GroupAddition>& qianGuAdd() { return state->qianGuAdd; }
IdTable<int>& defaultOwnSpineSkinMinisterCfg() { return state->defaultOwnSpineSkinMinisterCfg; }
IdTable<IdTable<MinisterSkin>>& ministerDressInfo() { return state->ministerDressInfo; }
const IdTable<std::string>& ministerTreasureHaloStr() { return state->ministerTreasureHaloStr; }
const IdTable<IdTable<std::string>>& ministerNewTreasureHaloStr() { return state->ministerNewTreasureHaloStr; }

}  // namespace gSetting
