/*
 * Loads two data modules, the campaign map and the flag positions, into two separate states, one
 * for each namespace. The map's readers nest, from the map to its chapters to their battles. The
 * flag table is also reachable from the first namespace, through an accessor that forwards to the
 * second.
 */
#include "config/newMap.hpp"

#include "config/rows.hpp"
#include "engine/core/dataModules.hpp"
#include "engine/core/moduleState.hpp"

namespace newMap {
namespace {

Battle readBattle(const Json& row) {
    return {.realName = row["realName"].string(),
            .name = row["name"].string(),
            .coordinate = configRows::readPoint(row["coordinate"]),
            .stronghold = row["stronghold"].integer(),
            .soldier = row["soldier"].count(),
            .increase = row["increase"].count(),
            .minitary = row["minitary"].count()};
}

Chapter readChapter(const Json& row) { return {row["name"].string(), row["battle"].list(readBattle)}; }

/// The chapters stand under their numbers, beside the named settings.
MapData readMap(const Json& data) {
    // The same object is read twice: by name for the three settings, and as an id table for the
    // chapters, whose keys are their numbers.
    return {.reward = data["reward"].integers(),
            .unlockMinister = data["unlockMinister"].integers(),
            .ministerDividingNum = data["ministerDividingNum"].integer(),
            .chapters = readIdTable(data, readChapter)};
}

struct Tables {
    const Json& data = dataModule("config/newMap");
    MapData mapData = readMap(data["mapData"]);
};
ModuleState<Tables> state{"config.newMap", Until::restart};

}

const MapData& mapData() { return state->mapData; }
// Forwards instead of holding a second table, so both names give the same object. The function it
// calls is declared in the header and defined further down.
const IdTable<std::vector<Point>>& t_newFlagPos() { return newMapFlagPos::flagPos(); }

}

namespace newMapFlagPos {
namespace {

// A chapter's flags are a plain list of points, so a flag is found by its place in the list.
std::vector<Point> readFlags(const Json& flags) { return flags.list(configRows::readPoint); }

struct Tables {
    IdTable<std::vector<Point>> flagPos = readIdTable(dataModule("config/newMapFlagPos"), readFlags);
};
ModuleState<Tables> state{"config.newMapFlagPos", Until::restart};

}

const IdTable<std::vector<Point>>& flagPos() { return state->flagPos; }

}
