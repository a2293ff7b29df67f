/*
 * Turns the server's JSON into the lobby's team and friend records and sends the team's commands.
 * The record is filled once by init, and its teamId then goes into nearly every command, so init
 * has to come first. The poll refreshes the state, the average power and the members in place.
 * Successful commands change the records before they call onSuccess, because the scene and the
 * view read the model again from inside that callback.
 */
#include "scenes/desertDungeon/treasureMap/model.hpp"

#include <array>

#include "lib/func/calls.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/system/timeMod.hpp"
#include "net/dataNetMod.hpp"
#include "net/mappings/readers.hpp"
#include "scenes/frame/outcomes.hpp"

namespace desertDungeon::treasureMap {
namespace {

// A row without an index counts as slot 1. readMembers uses the same default when it picks rows,
// and the two must agree or a row would be kept for one slot and shown in another.
LobbyMember readMember(const Json& row) {
    return {.index = row["index"].integer(1),
            .headMark = row["headMark"].string("1001"),
            .name = row["name"].string(),
            .areaId = row["areaId"].integer(1),
            .power = row["power"].optNumber().value_or(0),
            .isSelf = mappings::readFlag(row["isSelf"])};
}

/// A slot shows the last member listed at its index, and beyond the slots the list only tells whether the player is
/// in the team: those members are kept, in the order listed, and a list of any length is read no further.
std::vector<LobbyMember> readMembers(const Json& list) {
    // For rows with index 2, index 5 (the player) and index 2 again, lastAt[1] ends at row 2 and
    // lastSelf at row 1. Row 0 is dropped, kept becomes {2, 1}, and sorting gives rows 1 and 2.
    const Json::Array& rows = list.items();
    std::array<std::optional<std::size_t>, lobbySlots> lastAt;
    std::optional<std::size_t> lastSelf;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const int index = rows[k]["index"].integer(1);
        // Slots count from 1 and the array from 0. The range check comes first, since an index of
        // 0 or 5 would write outside the array.
        if (index >= 1 && index <= lobbySlots) lastAt[static_cast<std::size_t>(index - 1)] = k;
        if (mappings::readFlag(rows[k]["isSelf"])) lastSelf = k;
    }
    std::vector<std::size_t> kept;
    for (const auto& at : lastAt) {
        if (at) kept.push_back(*at);
    }
    // The player's row is added only if no slot has already kept it, so the result holds at most
    // lobbySlots + 1 members and none twice.
    if (lastSelf && std::ranges::find(kept, *lastSelf) == kept.end()) kept.push_back(*lastSelf);
    std::ranges::sort(kept);
    std::vector<LobbyMember> members;
    for (const std::size_t k : kept) members.push_back(readMember(rows[k]));
    return members;
}

// Keeps the order and the number of the rows. A missing userId becomes an empty string, so that
// the field always holds a value to compare and to send.
std::vector<Friend> readFriends(const Json& list) {
    std::vector<Friend> friends;
    for (const Json& row : list.items())
        friends.push_back({.userId = row["userId"].exists() ? row["userId"] : Json(""),
                           .name = row["name"].string(),
                           .areaId = row["areaId"].integer(1),
                           .headId = row["headId"].integer(1001),
                           .headWearId = row["headWearId"].integer(1),
                           .power = row["power"].optNumber().value_or(0),
                           .isInvited = mappings::readFlag(row["isInvited"])});
    return friends;
}

}

// Replaces the whole team record but leaves state and friendData as they were. The item is read
// only from an array; anything else leaves it empty, and request_startGame then has nothing to
// book.
void Model::init(const Json& data, const Json& hubRoomId) {
    teamData = {.teamId = data["teamId"].exists() ? data["teamId"] : Json(1),
                .mapName = data["mapName"].string(),
                .bossPower = data["bossPower"].optNumber().value_or(0),
                .isCaptain = mappings::readFlag(data["isCaptain"]),
                .averagePower = data["averagePower"].optNumber().value_or(0),
                .needPower = data["needPower"].optNumber().value_or(0),
                .needTreasureMapItem = data["needTreasureMapItem"].isArray()
                                           ? std::optional(readAward(data["needTreasureMapItem"]))
                                           : std::nullopt,
                .roomId = data["roomId"].exists() ? data["roomId"] : hubRoomId,
                .teamList = readMembers(data["teamList"])};
}

void Model::request_updateTreasureMap(Outcome<int> outcome) {
    // A silent poll: whatever ends it without a body, a refusal or no reply at all, fails it before its end.
    const Outcome<int> quiet = failingAtEnd(std::move(outcome));
    request({.data = command("Desert.RefreshMapTeam", {{"teamId", teamData.teamId}}),
             .noLoading = true,
             .noShowErr = true,
             .isNotPrint = true,
             .funcCallBack = onBody([this, onSuccess = quiet.onSuccess](const Json& body) {
                 // An answer without a state counts as still waiting, so the lobby stays open and
                 // polls on.
                 state = body["state"].integer(waitingToStart);
                 // A missing average keeps the last known one instead of dropping to 0, which
                 // would grey the start button. The member list is rebuilt from each answer.
                 teamData.averagePower = body["averagePower"].optNumber().value_or(teamData.averagePower);
                 teamData.teamList = readMembers(body["teamList"]);
                 onSuccess(state);
             })},
            quiet);
}

// Builds the parameters of the team game from gameData and its neighbours in the body. A missing
// gameData starts as an empty object so that the fields below can still be set.
void Model::request_enterTreasureMap(Outcome<Json> outcome) {
    request(command("Desert.EnterMultiMap"), outcome, [outcome](const Json& body) {
        Json game = body["gameData"].isObject() ? body["gameData"] : Json::object();
        // A roomId inside gameData wins over the body's. The two fields below work the other way
        // round: the body's object replaces one of the same name.
        if (!game.has("roomId")) game.set("roomId", body["roomId"]);
        if (body["continueMapInfo"].isObject()) game.set("continueMapInfo", body["continueMapInfo"]);
        if (body["autoLootOptions"].isObject()) game.set("autoLootOptions", body["autoLootOptions"]);
        func::tryCall(outcome.onSuccess, game);
    });
}

void Model::request_moveOutTeam(int index, Outcome<> outcome) {
    request(command("Desert.ExpelMultiMapUser", {{"teamId", teamData.teamId}, {"index", index}}), outcome,
            [this, index, outcome](const Json&) {
                // The others keep their indexes: with 1, 2 and 3 in the team, expelling 2 leaves 1
                // and 3, and the middle slot turns vacant.
                std::erase_if(teamData.teamList, [index](const LobbyMember& member) { return member.index == index; });
                func::tryCall(outcome.onSuccess);
            });
}

void Model::request_exitTeam(Outcome<> outcome) {
    request(command("Desert.ExitMultiMapTeam", {{"teamId", teamData.teamId}}), outcome,
            [outcome](const Json&) { func::tryCall(outcome.onSuccess); });
}

void Model::request_startGame(Outcome<> outcome) {
    request(command("Desert.StartMultiMapTeam", {{"teamId", teamData.teamId}}), outcome, [this, outcome](const Json&) {
        // Booked only after the server has accepted the start, so a refused start leaves the goods
        // untouched.
        if (teamData.needTreasureMapItem) goodsAwardMod::Award({*teamData.needTreasureMapItem});
        func::tryCall(outcome.onSuccess);
    });
}

void Model::request_enterInviteFriendList(Outcome<FriendData, UnixStamp> outcome) {
    request(command("Desert.GetTotalFriends", {{"teamId", teamData.teamId}}), outcome,
            [this, outcome](const Json& body) {
                friendData = {.localArea = readFriends(body["localArea"]), .crossArea = readFriends(body["crossArea"])};
                // The reply gives the seconds left, which become an end stamp: at time 1000 with
                // 30 left it is 1030. The view can then count down without asking again.
                func::tryCall(outcome.onSuccess, friendData, timeMod::getTime() + body["sendCdTime"].count());
            });
}

void Model::request_inviteFriend(const Json& userId, int friendType, Outcome<> outcome) {
    const Json invite = command("Desert.InviteMultiMapTeam",
                                {{"userId", userId}, {"friendType", friendType}, {"teamId", teamData.teamId}});
    // userId is captured by value, because the caller's reference may be gone when the reply
    // arrives.
    request(invite, outcome, [this, userId, outcome](const Json&) {
        // Both lists are searched, so a friend who stands in each is marked in each. friendType
        // matters only to the server.
        for (auto* list : {&friendData.localArea, &friendData.crossArea}) {
            for (Friend& row : *list) {
                if (row.userId == userId) row.isInvited = true;
            }
        }
        func::tryCall(outcome.onSuccess);
    });
}

void Model::request_inviteUnion(Outcome<UnixStamp> outcome) {
    // The same conversion as for the friend list: the seconds left become an end stamp.
    request(command("Desert.ShareToUnion", {{"teamId", teamData.teamId}}), outcome, [outcome](const Json& body) {
        func::tryCall(outcome.onSuccess, timeMod::getTime() + body["sendCdTime"].count());
    });
}

}
