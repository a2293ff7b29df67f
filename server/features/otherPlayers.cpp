// The profiles of other players, who are the speakers of the chat, and friendship with them.
#include "engine/core/dataModules.hpp"
#include "engine/core/search.hpp"
#include "server/purse.hpp"

namespace server {
namespace {

constexpr int requestSent = 0, alreadyFriends = 1, alreadyRequested = 3;
constexpr Count flowersForEffect = 10, intimacyPerLevel = 50;

/// In the form of a speaker. Whoever is neither the sender nor a speaker is a stranger.
Json findPlayer(Call& call, const Json& roleId) {
    const Json& role = call.player()["role"];
    if (roleId.count() == role["userId"].count()) {
        return {{"UserId", role["userId"]},
                {"Id", role["gUid"]},
                {"Nick", role["name"]},
                {"extra", {{"vip", role["curVipLv"]}}}};
    }
    const auto idOf = [](const Json& speaker) { return speaker["UserId"].count(); };
    const Json* speaker = findBy(dataModule("server/chat")["speakers"], idOf, roleId.count());
    return speaker ? *speaker : Json{{"UserId", roleId}, {"Nick", "远方来客"}};
}

std::string headMarkOf(const Json& player) { return player["extra"]["logo"].string("1001") + "_0_0_0_0"; }

/// Intimacy by role id.
Json& friends(Call& call) { return call.state("friends", dataModule("server/otherPlayers")["friends"]); }

Json profile(Call& call) {
    const Json player = findPlayer(call, call["id"].exists() ? call["id"] : call["UserId"]);
    const Json& looks = player["extra"];
    Json body = dataModule("server/otherPlayers")["profile"];
    return body.merge({{"Id", player["Id"].string("guid-" + player["UserId"].string())},
                       {"UserId", player["UserId"]},
                       {"Name", player["Nick"]},
                       {"Vip", looks["vip"].integer()},
                       {"LogoIndex", looks["logo"]},
                       {"headMark", headMarkOf(player)},
                       {"activityBadge", looks["activityBadge"]},
                       {"location", player["location"]},
                       {"AreaId", call["AreaId"]},
                       {"isFriend", friends(call).has(player["UserId"].string()) ? 1 : 0}});
}

Json summary(Call& call, const Json& roleId) {
    const Json player = findPlayer(call, roleId);
    const Json& shared = dataModule("server/otherPlayers");
    Json values = shared["summary"];
    values.editItems().front() = player["Nick"];
    return okLegacy({{"HS", shared["profile"]["Titles"]}, {"UM", values}});
}

Json applyForFriendship(Call& call) {
    const std::string id = call["id"].string();
    if (friends(call).has(id)) return ok({{"applyState", alreadyFriends}});
    if (call.state("friendRequests").has(id)) return ok({{"applyState", alreadyRequested}});
    call.state("friendRequests").set(id, true);
    return ok({{"applyState", requestSent}});
}

Json sendFlowers(Call& call) {
    const std::string id = call["friendId"].string();
    const Count num = call["num"].count();
    if (!friends(call).has(id)) return refuse("对方还不是您的友邦");
    if (!pay(call, item(call["flowerId"].integer(), num))) return refuse("鲜花不足");
    const Count intimacy = friends(call)[id].count() + num;
    friends(call).set(id, intimacy);
    const Json player = findPlayer(call, call["friendId"]);
    return ok({{"friendName", player["Nick"]},
               {"friendHeadMark", headMarkOf(player)},
               {"num", num},
               {"flowerId", call["flowerId"]},
               {"text", call["text"]},
               {"isEffect", num >= flowersForEffect ? 1 : 0},
               {"intimacyNum", intimacy},
               {"intimacyLv", 1 + intimacy / intimacyPerLevel}});
}

const Feature otherPlayers([] {
    on("Basic.GetUser", [](Call& call) { return ok(profile(call)); });
    for (const auto cmd : {"4557", "GetUser"})
        on(cmd, [](Call& call) { return okLegacy({{"Content", profile(call)}}); });
    on("4553", [](Call& call) { return summary(call, call["sideUserId"]); });
    on("1304", [](Call& call) { return summary(call, call["UserID"]); });

    on("YouBang.ApplyAddFriend", applyForFriendship);
    on("YouBang.SendFlower", sendFlowers);
    on("YouBang.DelFriend", [](Call& call) {
        friends(call).erase(call["id"].string());
        return ok();
    });
    on("Mail.Write", [](Call&) { return ok(); });
});

}
}
