#include "config/dialogCfg.hpp"

#include "engine/core/dataModules.hpp"
#include "engine/core/moduleState.hpp"

namespace dialogCfg {
namespace {

IdTable<Character> readCast(const Json& rows) {
    IdTable<Character> cast;
    for (const auto& [id, row] : rows.byId()) {
        cast.set(id, {.name = row["name"].string(),
                      .path = row["path"].string(),
                      .x = row["x"].number(),
                      .y = row["y"].number(),
                      .xScale = row["xScale"].number(1),
                      .yScale = row["yScale"].number(1)});
    }
    return cast;
}

struct State {
    IdTable<Character> npcs = readCast(dataModule("config/dialogCfg")["npcs"]);
};
ModuleState<State> state{"config.dialogCfg", Until::restart};

}

const IdTable<Character>& npcs() { return state->npcs; }

}
