#include "config/vipCfg.hpp"

#include "engine/core/dataModules.hpp"
#include "engine/core/moduleState.hpp"

namespace vipCfg {
namespace {

using gEnum::VipPrivilege;

std::vector<VipPrivilege> readPrivileges(const Json& list) {
    std::vector<VipPrivilege> privileges;
    for (const auto& [position, privilege] : list.byId()) privileges.push_back(privilege.as(VipPrivilege{}));
    return privileges;
}

Medal readMedal(const Json& row) {
    return {.title = row["title"].string(), .desc = row["desc"].string(), .vip = row["vip"].integer()};
}

struct Tables {
    const Json& data = dataModule("config/vipCfg");
    IdTable<std::vector<VipPrivilege>> privileges = readIdTable(data["tVIP_S"], readPrivileges);
    IdTable<std::string> captions = readTextTable(data["tVIP_M"]);
    IdTable<Medal> medals = readIdTable(data["tMetal"], readMedal);
    int envoyLimit = data["envoyLimit"].integer();
};
ModuleState<Tables> state{"config.vipCfg", Until::restart};

}

const IdTable<std::vector<VipPrivilege>>& tVIP_S() { return state->privileges; }
const IdTable<std::string>& tVIP_M() { return state->captions; }
const IdTable<Medal>& tMetal() { return state->medals; }
int envoyLimit() { return state->envoyLimit; }

}
