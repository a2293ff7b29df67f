#include "scenes/desertDungeon/treasureMap/model.hpp"

#include "lib/func/calls.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/system/timeMod.hpp"
#include "net/dataNetMod.hpp"

namespace desertDungeon::treasureMap {
namespace {

bool flag(const Json& value) { return value.isBool() ? value.boolean() : value.integer() != 0; }

std::vector<LobbyMember> readMembers(const Json& list) {
    std::vector<LobbyMember> members;
    for (const Json& row : list.items())
        members.push_back({.index = row["index"].integer(1),
                           .headMark = row["headMark"].string("1001"),
                           .name = row["name"].string(),
                           .areaId = row["areaId"].integer(1),
                           .power = row["power"].optNumber().value_or(0),
                           .isSelf = flag(row["isSelf"])});
    return members;
}

std::vector<Friend> readFriends(const Json& list) {
    std::vector<Friend> friends;
    for (const Json& row : list.items())
        friends.push_back({.userId = row["userId"].exists() ? row["userId"] : Json(""),
                           .name = row["name"].string(),
                           .areaId = row["areaId"].integer(1),
                           .headId = row["headId"].integer(1001),
                           .headWearId = row["headWearId"].integer(1),
                           .power = row["power"].optNumber().value_or(0),
                           .isInvited = flag(row["isInvited"])});
    return friends;
}

}

void Model::init(const Json& data, const Json& hubRoomId) {
    teamId = data["teamId"].exists() ? data["teamId"] : Json(1);
    mapName = data["mapName"].string();
    bossPower = data["bossPower"].optNumber().value_or(0);
    isCaptain = flag(data["isCaptain"]);
    averagePower = data["averagePower"].optNumber().value_or(0);
    needPower = data["needPower"].optNumber().value_or(0);
    if (data["needTreasureMapItem"].isArray()) needTreasureMapItem = readAward(data["needTreasureMapItem"]);
    roomId = data["roomId"].exists() ? data["roomId"] : hubRoomId;
    teamList = readMembers(data["teamList"]);
}

void Model::request_updateTreasureMap(Fn<void(std::optional<int> state)> funcCallBack) {
    auto answered = std::make_shared<bool>(false);
    request({.data = command("Desert.RefreshMapTeam", {{"teamId", teamId}}),
             .noLoading = true,
             .noShowErr = true,
             .isNotPrint = true,
             .funcCallBack = onBody([this, funcCallBack, answered](const Json& body) {
                 *answered = true;
                 state = body["state"].integer(waitingToStart);
                 averagePower = body["averagePower"].optNumber().value_or(averagePower);
                 teamList = readMembers(body["teamList"]);
                 func::tryCall(funcCallBack, std::optional(state));
             }),
             .finallyCallBack = [funcCallBack, answered] {
                 if (!*answered) func::tryCall(funcCallBack, std::optional<int>());
             }});
}

void Model::request_enterTreasureMap(Fn<void(const Json& gameData)> funcCallBack, Fn<void()> onFail) {
    request(command("Desert.EnterMultiMap"), onFail, [funcCallBack](const Json& body) {
        Json game = body["gameData"].isObject() ? body["gameData"] : Json::object();
        if (!game.has("roomId")) game.set("roomId", body["roomId"]);
        if (body["continueMapInfo"].isObject()) game.set("continueMapInfo", body["continueMapInfo"]);
        if (body["autoLootOptions"].isObject()) game.set("autoLootOptions", body["autoLootOptions"]);
        func::tryCall(funcCallBack, game);
    });
}

void Model::request_moveOutTeam(int index, Fn<void()> funcCallBack) {
    request(command("Desert.ExpelMultiMapUser", {{"teamId", teamId}, {"index", index}}), {},
            [this, index, funcCallBack](const Json&) {
                std::erase_if(teamList, [index](const LobbyMember& member) { return member.index == index; });
                func::tryCall(funcCallBack);
            });
}

void Model::request_exitTeam(Fn<void()> funcCallBack) {
    request(command("Desert.ExitMultiMapTeam", {{"teamId", teamId}}), {},
            [funcCallBack](const Json&) { func::tryCall(funcCallBack); });
}

void Model::request_startGame(Fn<void()> funcCallBack) {
    request(command("Desert.StartMultiMapTeam", {{"teamId", teamId}}), {}, [this, funcCallBack](const Json&) {
        if (needTreasureMapItem) goodsAwardMod::Award({*needTreasureMapItem});
        func::tryCall(funcCallBack);
    });
}

void Model::request_enterInviteFriendList(Fn<void(const FriendData&, UnixStamp cooldownEnd)> funcCallBack) {
    request(command("Desert.GetTotalFriends", {{"teamId", teamId}}), {}, [this, funcCallBack](const Json& body) {
        friendData = {.localArea = readFriends(body["localArea"]), .crossArea = readFriends(body["crossArea"])};
        func::tryCall(funcCallBack, friendData, timeMod::getTime() + body["sendCdTime"].count());
    });
}

void Model::request_inviteFriend(const Json& userId, int friendType, Fn<void()> funcCallBack) {
    request(command("Desert.InviteMultiMapTeam", {{"userId", userId}, {"friendType", friendType}, {"teamId", teamId}}),
            {}, [this, userId, funcCallBack](const Json&) {
                for (auto* list : {&friendData.localArea, &friendData.crossArea}) {
                    for (Friend& row : *list) {
                        if (row.userId == userId) row.isInvited = true;
                    }
                }
                func::tryCall(funcCallBack);
            });
}

void Model::request_inviteUnion(Fn<void(UnixStamp cooldownEnd)> funcCallBack) {
    request(command("Desert.ShareToUnion", {{"teamId", teamId}}), {}, [funcCallBack](const Json& body) {
        func::tryCall(funcCallBack, timeMod::getTime() + body["sendCdTime"].count());
    });
}

}
