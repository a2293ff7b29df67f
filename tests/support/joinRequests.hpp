// Players of the stand-in who ask to join the team that the player leads, their requests kept where the world keeps
// them: a team that he has just made has none until someone asks.
#pragma once

#include "support/testServer.hpp"

namespace joinRequests {

/// Three boatmen ask to join his dragon boat.
inline void toHisBoat(TestServer& server) {
    const std::string no = server.player()["dragonBoat"]["team"].string();
    server.world()
        .shared.edit("dragonTeams")
        .edit(no)
        .set("applicants",
             Json::array({{{"userId", "30201"}, {"name", "渔舟唱晚"}, {"force", "128万"}, {"lastScore", "3200"}},
                          {{"userId", "30202"}, {"name", "龙门跃鲤"}, {"force", "96万"}, {"lastScore", "2800"}},
                          {{"userId", "30203"}, {"name", "江上清风"}, {"force", "45万"}, {"lastScore", "0"}}}));
}

/// Two hunters ask to join his dragon-vein team.
inline void toHisHuntingTeam(TestServer& server) {
    const Count self = server.player()["role"]["userId"].count();
    for (auto& [id, team] : server.world().shared.edit("dragonVeinTeams").edit("teams").editMembers()) {
        if (team["captainId"].count() != self) continue;
        team.set("applicants",
                 Json::array(
                     {{{"id", 2001}, {"headId", 1007}, {"headFrameId", 1}, {"strength", 1860000}, {"name", "蒙挚"}},
                      {{"id", 2002}, {"headId", 1008}, {"headFrameId", 2}, {"strength", 935000}, {"name", "夏冬"}}}));
    }
}

}
