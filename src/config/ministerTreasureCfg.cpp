/*
 * Reads the whole data module as one table of treasures and serves it by reference from one shared
 * state.
 */
#include "config/ministerTreasureCfg.hpp"

#include "engine/core/dataModules.hpp"
#include "engine/core/moduleState.hpp"

namespace ministerTreasureCfg {
namespace {

// The fallback for "from" is taken from a default Treasure, so the text is written only once, in
// the struct.
Treasure readTreasure(const Json& row) {
    return {
        .title = row["title"].string(), .detail = row["detail"].string(), .from = row["from"].string(Treasure{}.from)};
}

struct Tables {
    const Json& data = dataModule("config/ministerTreasureCfg");
    IdTable<Treasure> treasures = readIdTable(data, readTreasure);
};
ModuleState<Tables> state{"config.ministerTreasureCfg", Until::restart};

}  // namespace

const IdTable<Treasure>& treasures() { return state->treasures; }

}  // namespace ministerTreasureCfg
