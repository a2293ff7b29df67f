#include "config/pvpCfg.hpp"

#include "engine/core/dataModules.hpp"
#include "engine/core/moduleState.hpp"

namespace pvpCfg {
namespace {

Modes readModes(const Json& rows) {
    Modes modes;
    for (const auto& [name, row] : rows.members()) modes[name] = {row["sceneId"].integer(), row["bgPath"].strings()};
    return modes;
}

struct Tables {
    const Json& data = dataModule("config/pvpCfg");
    Modes sceneCfg = readModes(data["sceneCfg"]);
};
ModuleState<Tables> state{"config.pvpCfg", Until::restart};

}

const Modes& sceneCfg() { return state->sceneCfg; }

}
