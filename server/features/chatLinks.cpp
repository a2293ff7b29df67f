// What the links in chat messages ask of other features. Every invitation holds.
#include "server/purse.hpp"

namespace server {
namespace {

constexpr int waiting = 1, joined = 3;
constexpr int mapInTeam = 2;
/// How many polls a captain takes to let a player in.
constexpr Count captainsDelay = 2;

const Feature chatLinks([] {
    on("Desert.JoinMultiMapTeam", [](Call& call) {
        call.state("desertJoin") = {{"teamId", call["teamId"]}, {"polls", 0}};
        return ok();
    });
    on("Desert.RefreshJoinState", [](Call& call) {
        Json& polls = call.state("desertJoin").edit("polls");
        polls = polls.count() + 1;
        return ok({{"state", polls.count() > captainsDelay ? joined : waiting}});
    });
    on("Desert.EnterMultiMap", [](Call& call) {
        const Json teamId = call.state("desertJoin")["teamId"];
        return ok({{"state", mapInTeam}, {"teamData", {{"teamId", teamId}}}, {"roomId", teamId}});
    });
    on("Desert.watching", [](Call& call) { return ok({{"gameData", {{"matchingTeamId", call["matchingTeamId"]}}}}); });

    for (const auto cmd : {"Enlightenment.Enter", "ExploreDesertCity.AcceptInvite"}) {
        on(cmd, [](Call&) { return ok(); });
    }
    on("PushPackage.GetSharePackage", [](Call&) {
        return ok({{"reuseId", 1}, {"awardList", {gold(60), item(1, 2), item(2, 2)}}});
    });
});

}
}
