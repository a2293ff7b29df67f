// The roles of an account on a merged server. Here every account owns both of the stand-in players.
#include "engine/core/dataModules.hpp"
#include "server/me.hpp"

namespace server {
namespace {

Json getRoleList(Call& call) {
    Json roles = Json::array();
    for (const auto& [mark, beginning] : dataModule("server/players").members()) {
        const Json* played = lookUp(call.world.players, mark);
        const Json& role = (played ? *played : beginning)["role"];
        roles.push({{"roleName", role["name"]},
                    {"userId", role["userId"]},
                    {"strength", powerOf(role)},
                    {"areaId", call["AreaType"]},
                    {"lastLoginTime", mark == call.world.latestPlayerKey ? call.world.now() : 0}});
    }
    return ok({{"RoleList", roles}, {"AreaList", Json::array({call["AreaType"]})}});
}

// The login scene asks for them before it holds a session, to offer the roles to enter with: they are what the login
// scene shows of either role and nothing of his own.
const Feature roleList([] { onBeforeSession("Old.GetRoleList", getRoleList); });

}
}
