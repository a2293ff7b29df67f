/*
 * Reads six groups of characters with one row reader and keeps each in its own table. An id has a
 * meaning only within its group, so a caller must know which table to ask.
 */
#include "config/dialogCfg.hpp"

#include "engine/core/dataModules.hpp"
#include "engine/core/moduleState.hpp"

namespace dialogCfg {
namespace {

// A scale left out of the row counts as 1, which keeps the picture's own size. `anchorY` stays
// empty when it is left out, so a caller can tell that from an anchor of 0.
Character readCharacter(const Json& row) {
    return {.name = row["name"].string(),
            .path = row["path"].string(),
            .paths = row["paths"].strings(),
            .x = row["x"].number(),
            .y = row["y"].number(),
            .xScale = row["xScale"].number(1),
            .yScale = row["yScale"].number(1),
            .anchorY = row["anchorY"].optNumber()};
}

struct Tables {
    const Json& data = dataModule("config/dialogCfg");
    IdTable<Character> npcs = readIdTable(data["npcs"], readCharacter);
    IdTable<Character> prisoners = readIdTable(data["prisoners"], readCharacter);
    IdTable<Character> foreigners = readIdTable(data["foreigners"], readCharacter);
    IdTable<Character> nation = readIdTable(data["nation"], readCharacter);
    IdTable<Character> desertNpcCfg = readIdTable(data["desertNpcCfg"], readCharacter);
    // These rows go through the same reader, though they serve for placement only; names and
    // portraits shouldn't be expected from them.
    IdTable<Character> beautyCfg = readIdTable(data["beautyCfg"], readCharacter);
};
ModuleState<Tables> state{"config.dialogCfg", Until::restart};

}

const IdTable<Character>& npcs() { return state->npcs; }
const IdTable<Character>& prisoners() { return state->prisoners; }
const IdTable<Character>& foreigners() { return state->foreigners; }
const IdTable<Character>& nation() { return state->nation; }
const IdTable<Character>& desertNpcCfg() { return state->desertNpcCfg; }
const IdTable<Character>& beautyCfg() { return state->beautyCfg; }

}
