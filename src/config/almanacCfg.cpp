#include "config/almanacCfg.hpp"

#include "engine/core/dataModules.hpp"
#include "engine/core/moduleState.hpp"

namespace almanacCfg {
namespace {

SolarTerm readTerm(const Json& row) {
    return {.id = row["id"].integer(),
            .name = row["name"].string(),
            .C = row["C"].number(),
            .season = row["season"].string()};
}

struct Tables {
    const Json& data = dataModule("config/almanacCfg");
    IdTable<SolarTerm> ST_INFO = readIdTable(data["ST_INFO"], readTerm);
    IdTable<std::string> solarTermsDetails = readTextTable(data["solarTermsDetails"]);
};
ModuleState<Tables> state{"config.almanacCfg", Until::restart};

}

const IdTable<SolarTerm>& ST_INFO() { return state->ST_INFO; }
const IdTable<std::string>& solarTermsDetails() { return state->solarTermsDetails; }

}
