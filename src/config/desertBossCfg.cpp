/*
 * Keeps the boss names and two separate box-picture maps. Both maps are loaded whatever the state
 * of the switch, so the caller has to pick the one that fits.
 */
#include "config/desertBossCfg.hpp"

#include "engine/core/dataModules.hpp"
#include "engine/core/moduleState.hpp"

namespace desertBossCfg {
namespace {

struct Tables {
    const Json& data = dataModule("config/desertBossCfg");
    IdTable<std::string> BOSS_NAME = readTextTable(data["BOSS_NAME"]);
    // The members below `data` read from it, so it has to stay declared first.
    IdTable<int> SERVER_BOXICONID_MAP = readIntegerTable(data["SERVER_BOXICONID_MAP"]);
    IdTable<int> S2CMAP_BOXICONID = readIntegerTable(data["S2CMAP_BOXICONID"]);
};
ModuleState<Tables> state{"config.desertBossCfg", Until::restart};

}

const IdTable<std::string>& BOSS_NAME() { return state->BOSS_NAME; }
const IdTable<int>& SERVER_BOXICONID_MAP() { return state->SERVER_BOXICONID_MAP; }
const IdTable<int>& S2CMAP_BOXICONID() { return state->S2CMAP_BOXICONID; }

}
