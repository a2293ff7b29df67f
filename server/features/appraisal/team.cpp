// Forming a team: making one, inviting friends and the union, applicants, open teams and invitations.
#include "server/features/appraisal/appraisal.hpp"

namespace server::appraisal {
namespace {

/// His friends of his own area, or of the others: each with whether he is in a team already and whether he was
/// invited. One who has made no friend has none.
Json friendsOf(Call& call, bool isLocal = true) {
    const int ownArea = me(call).areaId;
    Json list = Json::array();
    for (const Emperor& one : hisFriends(call)) {
        if ((one.me.areaId == ownArea) != isLocal) continue;
        const std::string userId = std::to_string(one.me.userId);
        const bool invited = std::ranges::count(game(call)["invited"].items(), Json(userId)) > 0;
        list.push({{"userId", userId},
                   {"headId", one.me.headId},
                   {"headFrameId", 1},
                   {"headWearId", 1},
                   {"name", one.me.name},
                   {"areaId", one.me.areaId},
                   {"state", stateOf(one, "doubleAppraisal")["team"].exists() ? 1 : 0},
                   {"inviteState", invited ? 1 : 0}});
    }
    return list;
}

/// The invitations that a player has had, as his record keeps them: none for one whom nobody invited.
Json invitationsTo(const Json& player) {
    const Json& had = player["doubleAppraisalInvitations"];
    return had.isArray() ? had : Json::array();
}

/// Only a friend of his is invited, and once: an invitation to one who plays here stands among his.
Json invite(Call& call) {
    // A team's invitations are its captain's.
    if (hasTeam(call))
        if (const auto why = notHisToChange(call)) return refuse(*why);
    const std::string userId = call["userId"].string();
    const std::vector<Emperor> friends = hisFriends(call);
    const auto invited =
        std::ranges::find_if(friends, [&](const Emperor& one) { return std::to_string(one.me.userId) == userId; });
    if (invited == friends.end()) return refuse("玩家不存在");
    Json& asked = game(call).edit("invited");
    if (std::ranges::count(asked.items(), Json(userId)) == 0) {
        asked.push(userId);
        // What he is asked to join is a team: an invitation sent before one stands is only marked as sent.
        for (auto& [key, record] : call.world.players) {
            if (!hasTeam(call)) break;
            if (!record["role"].exists() || meOf(record).userId != invited->me.userId) continue;
            const Me self = me(call);
            Json had = invitationsTo(record);
            had.push({{"headId", self.headId},
                      {"headWearId", 1},
                      {"areaId", self.areaId},
                      {"name", self.name},
                      {"teamId", team(call)["teamId"]},
                      {"state", 1}});
            record.set("doubleAppraisalInvitations", had);
        }
    }
    return ok({{"teamList", teamFields(call)["teamList"]}});
}

Json formTeamInfo(Call& call) {
    Json applicants = Json::array();
    const Json asking = applicantsOf(call);
    for (const Json& row : asking.items()) {
        applicants.push({{"userId", row["userId"]},
                         {"headId", headIdOf(row["headMark"].string())},
                         {"headFrameId", 1},
                         {"name", row["name"]},
                         {"area", areaName(row["areaId"].integer())}});
    }
    const Count cdEnd = game(call)["unionInviteEnd"].count();
    return ok({{"applyList", applicants},
               {"freeJoinState", hasTeam(call) ? team(call)["freeJoinState"] : Json(0)},
               {"friendList", friendsOf(call)},
               {"union",
                {{"hasUnion", me(call).unionName.empty() ? 0 : 1},
                 {"inviteCd", std::max<Count>(0, cdEnd - call.world.now())}}}});
}

Json dealApply(Call& call) {
    if (!hasTeam(call)) return refuse("圣上尚无队伍");
    const Json applicants = applicantsOf(call);
    const auto found =
        std::ranges::find_if(applicants.items(), [&](const Json& row) { return row["userId"] == call["userId"]; });
    if (found == applicants.items().end()) return refuse("申请已失效");
    const std::optional<Count> agreed = wholeWithin(call["dealResult"], 0, 1);
    if (!agreed) return refuse(wrongFigure);
    if (*agreed == 1) {
        team(call).edit("members").push(standIn(*found, false));
        game(call).set("partnerSince", call.world.now());
    } else {
        game(call).edit("refusedApplicants").push((*found)["userId"]);
    }
    return ok({{"teamList", membersOf(call)}});
}

Json teamList(Call& call) {
    Json list = Json::array();
    for (const Json& row : design()["openTeams"].items()) {
        const bool applied = std::ranges::count(game(call)["applied"].items(), row["teamId"]) > 0;
        list.push({{"teamId", row["teamId"]},
                   {"headId", headIdOf(row["captain"]["headMark"].string())},
                   {"headFrameId", 1},
                   {"teamName", row["teamName"]},
                   {"captainName", row["captain"]["name"]},
                   {"area", areaName(row["captain"]["areaId"].integer())},
                   {"freeJoinState", row["freeJoinState"]},
                   {"applyState", applied ? 1 : 0}});
    }
    return ok({{"teamList", list}});
}

/// A team of the others seats one player beside its captain: whoever sits in it this round fills it, and its room is
/// theirs.
bool isSeatTaken(Call& call, const Json& teamId) {
    for (const auto& [key, record] : call.world.players) {
        if (&record == &call.player() || !isOfRound(record["doubleAppraisal"], calendar::appraisal, call.world.now()))
            continue;
        if (const Json& held = record["doubleAppraisal"]["team"]; held.isObject() && held["teamId"] == teamId)
            return true;
    }
    return false;
}

Json applyJoin(Call& call) {
    if (hasTeam(call)) return refuse("圣上已有队伍");
    const Json* row = openTeam(call["teamId"]);
    if (!row) return refuse("队伍不存在");
    if (isSeatTaken(call, (*row)["teamId"])) return refuse("队伍已满");
    if ((*row)["freeJoinState"] == 1) {
        joinOpenTeam(call, *row);
    } else {
        game(call).edit("applied").push(call["teamId"]);
    }
    return ok(teamFields(call));
}

Json randomJoin(Call& call) {
    if (hasTeam(call)) return refuse("圣上已有队伍");
    for (const Json& row : design()["openTeams"].items()) {
        if (row["freeJoinState"] != 1 || isSeatTaken(call, row["teamId"])) continue;
        joinOpenTeam(call, row);
        return ok(teamFields(call));
    }
    return refuse("暂无可加入的队伍");
}

/// The team of a player who plays here, with his record: none for any other id.
struct PlayersTeam {
    Json* captainsRecord = nullptr;
    Json* team = nullptr;
};
PlayersTeam playersTeam(Call& call, const Json& teamId) {
    for (auto& [key, record] : call.world.players) {
        if (&record == &call.player() || !record["doubleAppraisal"]["team"].isObject()) continue;
        Json& block = record.edit("doubleAppraisal");
        if (!isOfRound(block, calendar::appraisal, call.world.now())) continue;
        Json& held = block.edit("team");
        if (held["teamId"].string() == teamId.string() && held["isCaptain"].boolean()) return {&record, &held};
    }
    return {};
}

/// An invitation that he holds, and that has not expired.
bool isInvitedTo(Call& call, const Json& teamId) {
    return std::ranges::any_of(invitationsTo(call.player()).items(), [&](const Json& had) {
        return had["teamId"].string() == teamId.string() && had["state"] == 1;
    });
}

/// A team's invitation through the chat link, or from the invitation list: only one whom its invitation reached, or
/// who reads the chat where one of its members posted its link, joins it, while it stands with a seat free.
Json accept(Call& call) {
    if (hasTeam(call)) return refuse("圣上已有队伍");
    const Json teamId = call["teamId"];
    const Json* row = openTeam(teamId);
    const PlayersTeam players = row ? PlayersTeam{} : playersTeam(call, teamId);
    teams::Roster roster = players.team ? rosterOf(*players.team) : teams::Roster{};
    if (isInvitedTo(call, teamId)) roster.invited.push_back(teams::ownId(call));
    const teams::Door door = {.teamId = teamId.string(), .linkTag = "double_appraisal", .linkPosition = 3};
    if (const auto why = teams::refusalAt(call, roster, door, "邀请已失效")) return refuse(*why);
    if (players.team) {
        if ((*players.team)["members"].size() >= 2) return refuse("队伍已满");
        // He sits in the captain's team as himself, and the captain leads his.
        const Me captain = meOf(*players.captainsRecord);
        Json joined = self(call, false).set("isMy", false);
        players.team->edit("members").push(joined);
        makeTeam(call, (*players.team)["teamName"].string(), false,
                 {{"headMark", captain.headMark},
                  {"userId", std::to_string(captain.userId)},
                  {"name", captain.name},
                  {"areaId", captain.areaId}},
                 teamId);
        return ok();
    }
    if (isSeatTaken(call, teamId)) return refuse("队伍已满");
    // A team of the others that its link took him to is led by the one who posted it.
    Json inviter = row ? (*row)["captain"] : design()["teammate"];
    const std::optional<std::string> poster = row ? std::nullopt : teams::linkedBy(call, roster, door);
    for (const Emperor& one : emperors(call))
        if (poster && std::to_string(one.me.userId) == *poster)
            inviter = {
                {"userId", *poster}, {"name", one.me.name}, {"headMark", one.me.headMark}, {"areaId", one.me.areaId}};
    makeTeam(call, row ? (*row)["teamName"].string() : "", false, inviter, teamId);
    return ok();
}

Json rename(Call& call) {
    if (const auto why = notHisToChange(call)) return refuse(*why);
    if (team(call)["isModifyTeamName"].boolean() && !pay(call, gold(design()["renameGold"].count())))
        return refuse("元宝不足");
    team(call).set("teamName", call["teamName"]).set("isModifyTeamName", true);
    return ok();
}

}

const Feature appraisalTeams([] {
    on("DoubleAppraisal.CreateTeam", [](Call& call) {
        if (hasTeam(call)) return refuse("圣上已有队伍");
        const std::optional<Count> freeJoin = wholeWithinOr(call["freeJoinState"], 0, 0, 1);
        if (!freeJoin) return refuse(wrongFigure);
        // Each team made here is one of its own, with its own room: the world counts them from the design's first id.
        Json& made = call.shared("appraisalTeamsMade", 0);
        const Count teamId = std::stoll(design()["newTeamId"].string()) + made.count();
        made = made.count() + 1;
        makeTeam(call, call["teamName"].string(), true, {}, std::to_string(teamId));
        team(call).set("freeJoinState", *freeJoin);
        return ok(
            merged(teamFields(call), {{"freeJoinState", team(call)["freeJoinState"]}, {"isModifyTeamName", false}}));
    });
    on("DoubleAppraisal.FormTeamInfo", formTeamInfo);
    on("DoubleAppraisal.InviteUnionMember", unionOnly([](Call& call) {
           if (!hasTeam(call)) return refuse("圣上尚无队伍");
           game(call).set("unionInviteEnd", call.world.now() + design()["unionInviteCd"].count());
           // The team's link in his union's chat, which those of his union may follow.
           const Me self = me(call);
           const std::string code =
               text::cat("[double_appraisal,", self.name, ",", self.areaId, ",", team(call)["teamId"].string(), "]");
           if (const std::optional<ChatRoom> room = roomOf(call, unionChannel))
               postChat(call, *room, ChatType::player, code, Json{{"isRef", true}, {"refCode", code}}.dump());
           return ok({{"inviteCd", design()["unionInviteCd"]}});
       }));
    on("DoubleAppraisal.DealApply", dealApply);
    on("DoubleAppraisal.ChangeFreeJoin", [](Call& call) {
        if (const auto why = notHisToChange(call)) return refuse(*why);
        const std::optional<Count> freeJoin = wholeWithin(call["freeJoinState"], 0, 1);
        if (!freeJoin) return refuse(wrongFigure);
        team(call).set("freeJoinState", *freeJoin);
        return ok();
    });
    on("DoubleAppraisal.QueryTeamList", [](Call& call) {
        letTeammateIn(call);
        return ok(merged(teamFields(call), {{"applyInfoRedPoint", isApplied(call)}}));
    });
    on("DoubleAppraisal.GetTeamList", teamList);
    on("DoubleAppraisal.ApplyJoin", applyJoin);
    on("DoubleAppraisal.RandomJoin", randomJoin);
    on("DoubleAppraisal.Accept", accept);
    on("DoubleAppraisal.Rename", rename);
    on("DoubleAppraisal.GetFriends", [](Call& call) {
        return ok({{"localFriend", friendsOf(call)}, {"crossFriend", friendsOf(call, false)}});
    });
    on("DoubleAppraisal.Invite", invite);
    on("DoubleAppraisal.EnterInviteInfo", [](Call& call) {
        return ok({{"inviteInfoList", invitationsTo(call.player())}});
    });
});

}
