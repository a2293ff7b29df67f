/*
 * Looks up a trophy's layout by type and level, and builds the names of its animation sprites.
 * Both lookups go to the data module on each call and keep no state here.
 */
#include "config/honorTrophyCfg.hpp"

#include "engine/core/dataModules.hpp"
#include "engine/core/search.hpp"
#include "engine/core/text.hpp"

namespace honorTrophyCfg {
namespace {

const Json& table() { return dataModule("config/honorTrophyCfg"); }

}

Trophy treasureTrophyCfg(int type, int level) {
    const Json& row = table()["treasureTrophyCfg"].nth(type).nth(level);
    return {.scale = row["scale"].number(1),
            .imgOffset = {row["imgOffsetX"].number(), row["imgOffsetY"].number()},
            .spriteOffset = {row["spriteOffsetX"].number(), row["spriteOffsetY"].number()}};
}

Animations animationsOf(int type, int level) {
    for (const Json& row : table()["animations"]) {
        // The first row that lists the type decides, even if it has no animation for this level.
        if (!holds(row["types"].integers(), type)) continue;
        const auto spriteFor = [&](const Json& levels, std::string_view phase) {
            // Type 2 at level 5 gives "trophy_2_5_start" for the start phase; a level missing from
            // the list gives an empty name.
            return holds(levels.integers(), level) ? text::cat("trophy_", type, "_", level, "_", phase) : "";
        };
        return {spriteFor(row["startLevels"], "start"), spriteFor(row["loopLevels"], "loop")};
    }
    return {};
}

}
