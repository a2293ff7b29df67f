// The profiles of other players, who are the speakers of the chat, and friendship with them.
#include "engine/core/dataModules.hpp"
#include "engine/core/search.hpp"
#include "server/me.hpp"
#include "server/purse.hpp"

namespace server {
namespace {

constexpr int requestSent = 0, alreadyFriends = 1, alreadyRequested = 3;
constexpr Count flowersForEffect = 10, intimacyPerLevel = 50;
/// The flowers that a friend may be given; any other item, a red envelope say, is no gift.
constexpr Count firstFlower = 178, lastFlower = 183;

/// One of the cast whom the activities list beside those who reign here, by his id, as the cast gives him.
const Json* castOf(const Json& roleId, std::string* name = nullptr) {
    for (const auto& [named, cast] : dataModule("server/otherPlayers")["elsewhere"].members()) {
        if (cast["userId"].count() != roleId.count()) continue;
        if (name) *name = named;
        return &cast;
    }
    return nullptr;
}

/// In the form of a speaker. Whoever neither plays here nor speaks in chat, nor is one of the cast, is a stranger.
Json findPlayer(Call& call, const Json& roleId) {
    if (const Json* record = recordOf(call, roleId.count())) {
        const Json& role = (*record)["role"];
        return {{"UserId", role["userId"]},
                {"Id", role["gUid"]},
                {"Nick", role["name"]},
                {"extra", {{"vip", role["curVipLv"]}}}};
    }
    const auto idOf = [](const Json& speaker) { return speaker["UserId"].count(); };
    const Json* speaker = findBy(dataModule("server/chat")["speakers"], idOf, roleId.count());
    if (speaker) return *speaker;
    std::string name;
    if (const Json* cast = castOf(roleId, &name))
        return {{"UserId", (*cast)["userId"]},
                {"Nick", name},
                {"AreaId", (*cast)["areaId"]},
                {"extra", {{"logo", (*cast)["headId"]}, {"vip", 0}}}};
    return Json{{"UserId", roleId}, {"Nick", "远方来客"}};
}

/// His own server, whichever the card was asked for: a stranger's is the one that the request names.
Json areaOf(Call& call, const Json& player) {
    if (const Json* record = recordOf(call, player["UserId"].count())) return meOf(*record).areaId;
    return player.has("AreaId") ? player["AreaId"] : call["AreaId"];
}

std::string headMarkOf(const Json& player) { return player["extra"]["logo"].string("1001") + "_0_0_0_0"; }

/// What a card says of a player's standing. One who plays here has it from his record, so that his card agrees with
/// his header; another player from his entry.
Json standingOf(Call& call, const Json& player) {
    const Json* record = recordOf(call, player["UserId"].count());
    if (const Json* cast = record ? nullptr : castOf(player["UserId"])) return {{"Strength", (*cast)["power"]}};
    if (!record) return othersStanding(call, player["UserId"].count());
    const Me one = meOf(*record);
    return {{"Strength", one.power},
            {"UnionName", one.unionName},
            {"UnionId", one.unionPost},
            {"likeNum", (*record)["profile"]["likeNum"].count()},
            {"Declaration", (*record)["profile"]["Declaration"]}};
}

/// Among everyone who reigns here: after each other emperor who is stronger.
Count rankOf(Call& call, Count userId, Count strength) {
    return 1 + std::ranges::count_if(emperors(call), [&](const Emperor& one) {
               return one.me.userId != userId && one.me.power > strength;
           });
}

/// What of a card a player earns himself.
constexpr std::array<const char*, 4> ownHonours = {"Titles", "MedalInfos", "honorTrophy", "treasureList"};

Json profile(Call& call) {
    const Json player = findPlayer(call, call["id"].exists() ? call["id"] : call["UserId"]);
    const Json& looks = player["extra"];
    Json body = dataModule("server/otherPlayers")["profile"];
    body.merge(standingOf(call, player));
    // One who plays here has the honours that his record holds, and with none the card shows none.
    if (const Json* record = recordOf(call, player["UserId"].count())) {
        for (const char* honours : ownHonours) {
            const Json& his = (*record)["profile"][honours];
            body.set(honours, his.exists() ? his : Json::array());
        }
    }
    body.set("Rank", rankOf(call, player["UserId"].count(), body["Strength"].count()));
    return body.merge({{"Id", player["Id"].string("guid-" + player["UserId"].string())},
                       {"UserId", player["UserId"]},
                       {"Name", player["Nick"]},
                       {"Vip", looks["vip"].integer()},
                       {"LogoIndex", looks["logo"]},
                       {"headMark", headMarkOf(player)},
                       {"activityBadge", looks["activityBadge"]},
                       {"location", player["location"]},
                       {"AreaId", areaOf(call, player)},
                       {"isFriend", friendships(call).has(player["UserId"].string()) ? 1 : 0}});
}

/// The card's summary: the four attributes and the power, which add up to the strength of the player's profile. Those
/// of one who plays here are his record's, whose power is all in his attributes, so that the card agrees with his
/// header; another player's strength is split by the sample's shares.
constexpr std::array<std::string_view, 4> attributes = {"business", "agriculture", "politics", "military"};
constexpr Count firstAttribute = 3, vipAt = 7, powerAt = 9;

Json summary(Call& call, const Json& roleId) {
    const Json player = findPlayer(call, roleId);
    const Json& shared = dataModule("server/otherPlayers");
    Json values = shared["summary"];
    Json::Array& cells = values.editItems();
    cells.front() = player["Nick"];
    const Json* record = recordOf(call, player["UserId"].count());
    if (record) cells[powerAt] = 0;
    double sampleTotal = 0;
    for (std::size_t i = 0; i < attributes.size(); ++i) sampleTotal += cells[firstAttribute + i].number();
    const Count total = standingOf(call, player)["Strength"].count() - cells[powerAt].count();
    Count handedOut = 0;
    for (std::size_t i = 0; i < attributes.size(); ++i) {
        Json& cell = cells[firstAttribute + i];
        const bool isLast = i + 1 == attributes.size();
        const Count part = isLast ? total - handedOut : toCount(total * cell.number() / sampleTotal);
        handedOut += part;
        cell = record ? (*record)["role"]["strength"][attributes[i]].count() : part;
    }
    cells[vipAt] = record ? meOf(*record).vip : player["extra"]["vip"].integer();
    const Json& titles = record ? (*record)["profile"]["Titles"] : shared["profile"]["Titles"];
    return okLegacy({{"HS", titles.exists() ? titles : Json::array()}, {"UM", values}});
}

Json applyForFriendship(Call& call) {
    const std::string id = call["id"].string();
    if (friendships(call).has(id)) return ok({{"applyState", alreadyFriends}});
    if (call.state("friendRequests").has(id)) return ok({{"applyState", alreadyRequested}});
    call.state("friendRequests").set(id, true);
    return ok({{"applyState", requestSent}});
}

Json sendFlowers(Call& call) {
    const std::string id = call["friendId"].string();
    const std::optional<Count> num = wholeWithin(call["num"]);
    const std::optional<Count> flower = wholeWithin(call["flowerId"], firstFlower, lastFlower);
    if (!num || !flower) return refuse(wrongFigure);
    if (!friendships(call).has(id)) return refuse("对方还不是您的友邦");
    if (!pay(call, item(static_cast<int>(*flower), *num))) return refuse("鲜花不足");
    const Count intimacy = friendships(call)[id].count() + *num;
    friendships(call).set(id, intimacy);
    const Json player = findPlayer(call, call["friendId"]);
    return ok({{"friendName", player["Nick"]},
               {"friendHeadMark", headMarkOf(player)},
               {"num", *num},
               {"flowerId", *flower},
               {"text", call["text"]},
               {"isEffect", *num >= flowersForEffect ? 1 : 0},
               {"intimacyNum", intimacy},
               {"intimacyLv", 1 + intimacy / intimacyPerLevel}});
}

const Feature otherPlayers([] {
    on("Basic.GetUser", [](Call& call) { return ok(profile(call)); });
    for (const auto cmd : {"4557", "GetUser"})
        on(cmd, [](Call& call) { return okLegacy({{"Content", profile(call)}}); });
    on("4553", [](Call& call) { return summary(call, call["sideUserId"]); });
    // As the older chat server, which the client asks without its session.
    onBeforeSession("1304", [](Call& call) { return summary(call, call["UserID"]); });

    on("YouBang.ApplyAddFriend", applyForFriendship);
    on("YouBang.SendFlower", sendFlowers);
    on("YouBang.DelFriend", [](Call& call) {
        friendships(call).erase(call["id"].string());
        return ok();
    });
    on("Mail.Write", [](Call&) { return ok(); });
});

}
}
