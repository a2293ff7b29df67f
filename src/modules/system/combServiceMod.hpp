// On a server into which others were merged, an account may own several roles: the list, and the choice among them.
#pragma once

#include "engine/display/object.hpp"

namespace combServiceMod {

struct Role {
    std::string roleName;
    Count userId = 0;
    double strength = 0;
    int areaId = 0;  ///< of the server on which it was created, before any merge
    double lastLoginTime = 0;
    /// The strength as the server wrote it: a number of that size would lose digits on its way through `double`.
    std::string strengthText{};
};
using Roles = std::vector<Role>;

struct RoleListBody {
    Roles RoleList;
    std::vector<int> AreaList;  ///< the old area ids that were merged into the current server
};

struct RoleListQuery {
    std::optional<std::string> userGuid;  ///< by default the platform account's uid
    Fn<void(const RoleListBody&)> funcCallBack;
};
void request_GetRoleList(RoleListQuery query);

/// The roles to choose among: all of them, whatever the area.
Roles getSelectRoleData(int areaId, Roles roles);

using SortKey = double Role::*;
/// Largest first.
void sortRoleList(Roles& roles, SortKey key);

struct RoleChoice {
    Roles tRoleListData;
    std::vector<int> tAreaListData;
    Fn<void(const Role&)> enterListner;  ///< the dialog is gone by then
};
Group selectRoleBox(RoleChoice choice);

}
