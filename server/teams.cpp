// One door to every team: the invitation, the link that a member posted, and the rules of union and server.
#include "server/teams.hpp"

#include <algorithm>
#include <limits>

#include "server/chatRooms.hpp"
#include "server/me.hpp"

namespace server::teams {
namespace {

/// One who has a record here: the others' teams take no link of his.
bool playsHere(Call& call, const std::string& userId) {
    const std::optional<Count> id = wholeWithin(Json(userId), 1, std::numeric_limits<Count>::max());
    return id && recordOf(call, *id);
}

}

std::string ownId(Call& call) { return std::to_string(me(call).userId); }

bool isMember(const Roster& team, std::string_view userId) {
    // An empty id is no member, even if the list should hold an empty one.
    return !userId.empty() && std::ranges::find(team.members, userId) != team.members.end();
}

bool isCaptain(Call& call, const Roster& team) { return !team.captain.empty() && team.captain == ownId(call); }

std::optional<std::string_view> notCaptain(Call& call, const Roster& team) {
    if (isCaptain(call, team)) return std::nullopt;
    return "只有队长可以操作";
}

std::optional<std::string> linkedBy(Call& call, const Roster& team, const Door& door) {
    const std::string self = ownId(call);
    // One who was sent out is refused before any link is looked at.
    if (door.linkPosition == 0 || std::ranges::find(team.sentOut, self) != team.sentOut.end()) return std::nullopt;
    // His own post never counts. With a captain, the poster must be a member; without one, a
    // poster who has no record here will do as well.
    return linkPoster(call, door.linkTag, door.linkPosition, door.teamId, [&](const std::string& poster) {
        if (poster.empty() || poster == self) return false;
        return team.captain.empty() ? isMember(team, poster) || !playsHere(call, poster) : isMember(team, poster);
    });
}

bool asksHim(Call& call, const Roster& team, const Door& door) {
    // The invitation is looked up first, so chat is searched only for those who have none.
    return std::ranges::find(team.invited, ownId(call)) != team.invited.end() || linkedBy(call, team, door);
}

std::optional<std::string_view> barredBy(Call& call, const Rules& rules) {
    const Me self = me(call);
    // An empty union name or an unset area is no rule. One who fails both is told of the union.
    if (!rules.unionName.empty() && self.unionName != rules.unionName) return "仅限本联盟成员加入";
    if (rules.area && self.areaId != *rules.area) return "仅可同服玩家进行组队，不可跨服组队";
    return std::nullopt;
}

std::optional<std::string_view> refusalAt(Call& call, const Roster& team, const Door& door, std::string_view notAsked) {
    // The rules come before everything else: neither an open team nor an invitation gets round
    // them.
    if (const auto barred = barredBy(call, door.rules)) return barred;
    if (door.isOpen || asksHim(call, team, door)) return std::nullopt;
    return notAsked;
}

Roster rosterOf(const Json& team) {
    const auto ids = [&](std::string_view list) {
        std::vector<std::string> all;
        for (const Json& userId : team[list].items()) all.push_back(userId.string());
        return all;
    };
    // The values fill `Roster` by position, so their order must follow its fields.
    return {team["captain"].string(), ids("members"), ids("invited"), ids("sentOut")};
}

namespace {

Json& listIn(Json& team, std::string_view name) {
    // A team that lacks the list gets an empty one, so that callers can edit it at once.
    if (!team[name].isArray()) team.set(name, Json::array());
    return team.edit(name);
}

}

void endSeat(Call& call, Json& team, const std::string& userId, int channel, const std::string& roomId,
             bool isSentOut) {
    // The invitation goes even when he leaves by himself, but only one sent out is barred from the
    // links. `members` is not touched here.
    std::erase(listIn(team, "invited").editItems(), Json(userId));
    if (isSentOut && std::ranges::count(team["sentOut"].items(), Json(userId)) == 0)
        listIn(team, "sentOut").push(userId);
    leaveItsRoom(call, channel, roomId, userId);
}

void invite(Json& team, const std::string& userId) {
    // While he is listed here `linkedBy` finds no link for him, so a new invitation opens the
    // links to him again as well.
    std::erase(listIn(team, "sentOut").editItems(), Json(userId));
    if (std::ranges::count(team["invited"].items(), Json(userId)) == 0) listIn(team, "invited").push(userId);
}

}
