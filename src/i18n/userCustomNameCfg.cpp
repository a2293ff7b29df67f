#include "i18n/userCustomNameCfg.hpp"

#include "engine/core/dataModules.hpp"
#include "engine/core/moduleState.hpp"

namespace {

struct LoadedNames : UserCustomNames {
    LoadedNames() {
        const Json& table = dataModule("i18n/userCustomNameCfg");
        for (const auto& [id, name] : table["minister"].byId()) minister[id] = name.string();
        for (const auto& [id, name] : table["beauty"].byId()) beauty[id] = name.string();
        duplicationCheckOrder = table["duplicationCheckOrder"].string();
    }
};
ModuleState<LoadedNames> names{"i18n.userCustomNameCfg", Until::restart};

}

const UserCustomNames& userCustomNameCfg() { return *names; }
