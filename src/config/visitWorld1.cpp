#include "config/visitWorld1.hpp"

#include "engine/core/dataModules.hpp"
#include "engine/core/moduleState.hpp"
#include "engine/core/text.hpp"

namespace visitWorld1 {
namespace {

const Json& table() { return dataModule("config/visitWorld1"); }

Settings readSettings(const Json& data) {
    const Json& factors = data["tFightFactor"];
    return {.nMaxPlayTimes = data["nMaxPlayTimes"].integer(),
            .settlementTime = data["settlementTime"].count(),
            .tLadyTitle = data["tLadyTitle"].strings(),
            .tUpShipNeed = data["tUpShipNeed"].counts(),
            .tFightFactor = {factors["nUniqueAdd"].number(), factors["nBalanceAdd"].number(),
                             factors["ntwoSpeAdd"].number(), factors["nNormalAdd"].number()}};
}

struct State {
    Settings settings = readSettings(table());
};
ModuleState<State> state{"config.visitWorld1", Until::restart};

}

const Settings& settings() { return state->settings; }

std::vector<double> skillAdditions(int skillKind) { return table()[text::cat("tSkill", skillKind, "Add")].numbers(); }

}
