/*
 * Reads the talent table once and serves it from memory until a restart.
 */
#include "config/kingsTalentCfg.hpp"

#include "engine/core/dataModules.hpp"
#include "engine/core/moduleState.hpp"

namespace kingsTalentCfg {
namespace {

// The data gives a cell as a pair, pos, with the column first and the row second.
TalentCell readTalent(const Json& row) {
    return {.iconPath = row["iconPath"].string(),
            .column = row["pos"].nth(1).integer(),
            .row = row["pos"].nth(2).integer()};
}

struct Tables {
    const Json& data = dataModule("config/kingsTalentCfg");
    IdTable<TalentCell> Talent = readIdTable(data["Talent"], readTalent);
};
ModuleState<Tables> state{"config.kingsTalentCfg", Until::restart};

}

const IdTable<TalentCell>& Talent() { return state->Talent; }

}
