// What the player holds of the round, his team among it, and the hub that shows them.
#include "server/features/appraisal/appraisal.hpp"

namespace server::appraisal {
namespace {

constexpr int forming = 1, appraising = 2, rewardPeriod = 3;
constexpr int toEnd = 2, toRewardEnd = 3;

}

const Json& design() { return dataModule("server/doubleAppraisal"); }

/// What he holds of the round that holds now: each round begins him afresh, with no team, score or claim of the last.
Json& game(Call& call) {
    return stateOfRound(call, "doubleAppraisal", calendar::appraisal,
                        {{"team", nullptr},
                         {"queries", 0},
                         {"score", 0},
                         {"chapter", 1},
                         {"invited", Json::array()},
                         {"applied", Json::array()},
                         {"refusedApplicants", Json::array()},
                         {"gifts", Json::object()}});
}
namespace {

/// The end of the play of the round of the world's calendar that runs or gives its rewards now.
Count endsAt(Call& call) { return calendar::roundOf(calendar::appraisal, call.world.now()).end; }

}

/// The lucky pool opens at the same minute of every day of the servers' zone.
Count luckPoolBeginsOn(Call&) { return design()["luckPoolOpensOn"].count(12 * 60 + 2); }

const Json& vipCardOfToday(Call& call) {
    static const Json none;
    const Json& card = game(call)["vip"];
    return card.isObject() && calendar::dayOf(card["at"].count()) == calendar::dayOf(call.world.now()) ? card : none;
}
bool holdsVipCard(Call& call) { return vipCardOfToday(call).isObject(); }

bool isVipCardTime(Call& call) {
    const Count now = call.world.now();
    return now - calendar::dayStart(now) < design()["vipCardDailyEndOn"].count() * 60;
}

bool inRewardPeriod(Call& call) { return call.world.now() >= endsAt(call); }

Json self(Call& call, bool isCaptain) {
    const Me player = me(call);
    return {{"headMark", player.headMark}, {"userId", std::to_string(player.userId)},
            {"name", player.name},         {"isMy", true},
            {"areaId", player.areaId},     {"isInviting", false},
            {"isCaptain", isCaptain}};
}

Json standIn(const Json& row, bool isCaptain) {
    return {{"headMark", row["headMark"]}, {"userId", row["userId"]}, {"name", row["name"]},   {"isMy", false},
            {"areaId", row["areaId"]},     {"isInviting", false},     {"isCaptain", isCaptain}};
}

Json& team(Call& call) { return game(call).edit("team"); }
bool hasTeam(Call& call) { return game(call)["team"].exists(); }

teams::Roster rosterOf(const Json& held) {
    teams::Roster roster;
    for (const Json& member : held["members"].items()) {
        roster.members.push_back(member["userId"].string());
        if (member["isCaptain"].boolean()) roster.captain = member["userId"].string();
    }
    return roster;
}

std::optional<std::string_view> notHisToChange(Call& call) {
    if (!hasTeam(call)) return "圣上尚无队伍";
    return teams::notCaptain(call, rosterOf(team(call)));
}

/// The team's members, the player's own entry with the boxes that he has revealed on the board.
Json membersOf(Call& call) {
    if (!hasTeam(call)) return Json::array();
    Json members = team(call)["members"];
    for (Json& member : members.editItems())
        if (member["isMy"].boolean()) member.set("appraised", game(call)["board"]["reveals"].count());
    return members;
}

Json teamFields(Call& call) {
    if (!hasTeam(call)) return {{"teamList", Json::array()}, {"teamName", ""}, {"teamId", 0}};
    const Json& held = team(call);
    return {{"teamList", membersOf(call)}, {"teamName", held["teamName"]}, {"teamId", held["teamId"]}};
}

Json merged(Json body, const Json& more) { return body.merge(more); }

/// A lone captain who opened his team to all is joined at once by one of the others; a closed team takes only those
/// whom he lets in.
void letTeammateIn(Call& call) {
    if (!hasTeam(call) || team(call)["members"].size() >= 2 || !team(call)["isCaptain"].boolean()) return;
    if (team(call)["freeJoinState"] != 1) return;
    team(call).edit("members").push(standIn(design()["teammate"], false));
    game(call).set("partnerSince", call.world.now());
}

void makeTeam(Call& call, std::string name, bool isCaptain, const Json& captain, const Json& teamId) {
    if (name.empty()) name = self(call, isCaptain)["name"].string() + "的队伍";
    Json members =
        isCaptain ? Json::array({self(call, true)}) : Json::array({standIn(captain, true), self(call, false)});
    if (!isCaptain) game(call).set("partnerSince", call.world.now());
    game(call).set("team", {{"teamId", teamId},
                            {"madeAt", call.world.now()},
                            {"teamName", name},
                            {"members", members},
                            {"isCaptain", isCaptain},
                            {"freeJoinState", 0},
                            {"appraisalState", 0},
                            {"isModifyTeamName", false}});
    // The team lasts its round, and its room with it.
    keepToItsMembers(call, teamChannel, teamId.string(), roundGivesWayAt(calendar::appraisal, call.world.now()));
}
namespace {

/// Those who ask to join his team, the design's applicants one after another, ten minutes apart from its making: only
/// a captain's team with a seat free asks for them, and with free join the first comes in at once in their place. One
/// whom he turned away does not ask again.
constexpr Count applyEvery = calendar::hour / 6;

}

Json applicantsOf(Call& call) {
    Json list = Json::array();
    if (!hasTeam(call) || !team(call)["isCaptain"].boolean() || team(call)["members"].size() >= 2 ||
        team(call)["freeJoinState"] == 1)
        return list;
    const Count since = team(call)["madeAt"].count();
    const Json& refused = game(call)["refusedApplicants"];
    for (Count asked = 1; const Json& row : design()["applicants"].items()) {
        if (call.world.now() < since + asked++ * applyEvery) break;
        if (std::ranges::count(refused.items(), row["userId"]) == 0) list.push(row);
    }
    return list;
}
bool isApplied(Call& call) { return !applicantsOf(call).empty(); }

const Json* openTeam(const Json& id) {
    for (const Json& row : design()["openTeams"].items()) {
        if (row["teamId"] == id) return &row;
    }
    return nullptr;
}

void joinOpenTeam(Call& call, const Json& row) {
    makeTeam(call, row["teamName"].string(), false, row["captain"], row["teamId"]);
}
namespace {

Json enter(Call& call) {
    const Count now = call.world.now();
    Json& played = game(call);
    const bool started = hasTeam(call) && team(call)["appraisalState"] != 0;
    const int state = inRewardPeriod(call) ? rewardPeriod : started ? appraising : forming;
    const Count cd = state == rewardPeriod ? endsAt(call) + calendar::appraisal.claims - now : endsAt(call) - now;
    Json body = teamFields(call);
    return merged(body,
                  {{"state", state},
                   {"timeState", state == rewardPeriod ? toRewardEnd : toEnd},
                   {"cdTime", std::max<Count>(0, cd)},
                   {"todayChapter", played["chapter"]},
                   {"myScore", played["score"]},
                   {"myRank", myRankOf(call)},
                   {"vipCard", holdsVipCard(call)},
                   {"luckPoolDailyBeginedOn", luckPoolBeginsOn(call)},
                   {"modifyTeamNameGold", design()["renameGold"]},
                   {"isModifyTeamName", hasTeam(call) && team(call)["isModifyTeamName"].boolean()},
                   {"itemMappingList", Json::array({{{"itemId", keyItem}, {"num", owned(call, item(keyItem, 1))}}})},
                   {"appraisalState", hasTeam(call) ? team(call)["appraisalState"] : Json(0)},
                   {"freeJoinState", hasTeam(call) ? team(call)["freeJoinState"] : Json(0)},
                   {"applyInfoRedPoint", isApplied(call)},
                   {"rewardRedPoint", hasRewardWaiting(call)},
                   {"shopRedPoint", hasGiftWaiting(call)},
                   {"isPool", false}});
}

}

const Feature appraisalHub([] {
    on("DoubleAppraisal.Enter", [](Call& call) {
        letTeammateIn(call);
        return ok(enter(call));
    });
});

}
