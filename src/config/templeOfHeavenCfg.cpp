#include "config/templeOfHeavenCfg.hpp"

#include "engine/core/dataModules.hpp"
#include "engine/core/moduleState.hpp"

namespace templeOfHeavenCfg {
namespace {

Event readEvent(const Json& row) {
    return {.npcType = row["npcType"].integer(),
            .title = row["title"].string(),
            .tAsks = row["tAsks"].strings(),
            .tAnswers = row["tAnswers"].strings(),
            .tConfirm = row["tConfirm"].strings()};
}

struct Tables {
    const Json& data = dataModule("config/templeOfHeavenCfg");
    std::vector<std::string> tTipStr = data["tTipStr"].strings();
    std::vector<Event> tEvents = data["tEvents"].list(readEvent);
};
ModuleState<Tables> state{"config.templeOfHeavenCfg", Until::restart};

}

const std::vector<std::string>& tTipStr() { return state->tTipStr; }
const std::vector<Event>& tEvents() { return state->tEvents; }

}
