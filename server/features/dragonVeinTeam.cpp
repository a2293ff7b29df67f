// The team dragon-vein hunt's hub: teams of five, formed by creating one, applying or a free join; join requests that
// the captain handles; raw crystal stones; the rankings and the rewards. A team is one record of the world, which its
// members share with their scores and crystals and its captain's join requests; the player keeps his stones and
// claims. The world's others hunt in the teams that the "team" block of "data/server/dragonVein.json" names, each of
// them in one, scoring as the round goes; its achievements and rewards are there too. The lighting board's commands
// are in dragonVein.cpp.
#include <algorithm>
#include <limits>
#include <map>
#include <optional>

#include "engine/core/dataModules.hpp"
#include "engine/core/text.hpp"
#include "server/chatRooms.hpp"
#include "server/claims.hpp"
#include "server/me.hpp"
#include "server/periods.hpp"
#include "server/purse.hpp"
#include "server/teams.hpp"

namespace server {
namespace {

constexpr int agree = 1, refuseRequest = 2;
constexpr std::size_t longestName = 6;

const Json& design() { return dataModule("server/dragonVein")["team"]; }

/// The start of the hunt's round of the world's calendar that holds now.
Count roundStart(Call& call) { return calendar::roundOf(calendar::dragonVeinTeam, call.world.now()).begin; }

bool hasTeam(Call& call);

/// What the hunt keeps of the player himself in this round: his raw stones, his requests, his claims. A member of a
/// team is given the round's stones once; one in no team has none.
Json& hub(Call& call) {
    const Json fresh = {{"round", roundStart(call)},
                        {"stones", 0},
                        {"applied", Json::array()},
                        {"crystalsOpened", 0},
                        {"stonesGiven", false}};
    Json& held = call.state("dragonVeinTeamHub", fresh);
    if (held["round"] != fresh["round"]) held = fresh;
    // A record kept before the stones were given on joining holds its round's stones already.
    if (!held.has("stonesGiven")) held.set("stonesGiven", true);
    if (!held["stonesGiven"].boolean() && hasTeam(call))
        held.set("stones", held["stones"].count() + design()["stones"].count()).set("stonesGiven", true);
    return held;
}

/// The world's teams of this round by id, each one record that its members share: the stand-in teams once somebody
/// joined one, and the teams that players made. A member who plays here is named by his `userId`, the stand-ins by
/// their own rows. Every round of the hunt forms its teams afresh.
constexpr int teamChannel = 10;
std::string roomOfTeam(const Json& round, const Json& teamId) {
    return "dragonVeinTeam" + round.string() + "-" + teamId.string();
}

Json& teams(Call& call) {
    Json& all = call.shared("dragonVeinTeams");
    if (all["round"].count() != roundStart(call)) {
        // The teams of a round gone by are gone, and their rooms with them.
        std::vector<std::string> rooms;
        for (const auto& [id, team] : all["teams"].members()) rooms.push_back(roomOfTeam(all["round"], team["id"]));
        all = {{"round", roundStart(call)}, {"teams", Json::object()}};
        for (const std::string& room : rooms) endItsRoom(call, teamChannel, room);
    }
    return call.shared("dragonVeinTeams").edit("teams");
}

bool holds(const Json& team, Count userId) {
    return std::ranges::any_of(team["members"], [&](const Json& mate) { return mate["userId"].count() == userId; });
}

/// The team whose members include the player; none while he has joined none.
Json* teamOf(Call& call, Count userId) {
    for (auto& [id, team] : teams(call).editMembers())
        if (holds(team, userId)) return &team;
    return nullptr;
}

bool hasTeam(Call& call) { return teamOf(call, me(call).userId) != nullptr; }
Json& team(Call& call) { return *teamOf(call, me(call).userId); }

/// The board's own record of the player, read without making it: none of a round gone by.
const Json& boardOf(const Json& block, Call& call) {
    static const Json none = Json::object();
    return isOfRound(block, calendar::dragonVeinTeam, call.world.now()) ? block : none;
}
/// The maps that a board has passed in the round that holds now.
Count passedOn(const Json& block, Call& call) { return std::max<Count>(0, boardOf(block, call)["map"].count(1) - 1); }
Count passedMaps(Call& call) { return passedOn(call.player()["dragonVeinTeam"], call); }

/// The hunt's round of the world's calendar is shown for a day before its play begins.
Count startsAt(Call& call) {
    return calendar::roundOf(calendar::dragonVeinTeam, call.world.now()).begin + calendar::day;
}
Count endsAt(Call& call) { return calendar::roundOf(calendar::dragonVeinTeam, call.world.now()).end; }

/// How the world's others hunt a round in their teams: what the best of them scores by opening stones, and the maps
/// that the best of them passes.
OthersPlay othersScoring(Call& call) {
    return {.activity = "dragonVeinTeam",
            .round = calendar::roundOf(calendar::dragonVeinTeam, call.world.now()),
            .most = 300,
            .step = design()["stoneScore"].count(10)};
}
OthersPlay othersPassing(Call& call) {
    return {.activity = "dragonVeinTeamMaps",
            .round = calendar::roundOf(calendar::dragonVeinTeam, call.world.now()),
            .most = 40};
}

/// What each of the others has done in his team in this round by now, by his id.
std::map<Count, Count> othersBy(Call& call, const OthersPlay& play) {
    std::map<Count, Count> figures;
    for (const Played& one : othersPlayed(call, play)) figures[one.who.userId] = one.score;
    return figures;
}
std::map<Count, Count> othersScores(Call& call) { return othersBy(call, othersScoring(call)); }

/// The members of the others' team of that place in the design: the world's others, strongest first, dealt in turn
/// to its teams, so that each of them hunts in one team; its first is its captain.
std::vector<Me> othersOfTeam(Call& call, std::size_t place) {
    const std::size_t count = design()["teams"].size();
    std::vector<Me> members;
    for (std::size_t at = 0; const Me& one : othersOfTheWorld(call))
        if (at++ % count == place) members.push_back(one);
    return members;
}

/// A stand-in's row, as the team keeps it: his score, and the crystals of the stones that it took, are what the round
/// has brought him by now.
Json standIn(const Me& one) {
    return {{"userId", one.userId}, {"isStandIn", true}, {"headId", one.headId}, {"name", one.name}};
}

/// The crystals that so many stones give, opened one after another, as a player's give him.
Json crystalsOf(Count stones) {
    const Json& crystals = design()["crystals"];
    std::map<Count, Count> byType;
    for (Count opened = 0; opened < stones && !crystals.empty(); ++opened)
        ++byType[crystals[opened % Count(crystals.size())]["type"].count()];
    Json owned = Json::array();
    for (const auto& [type, num] : byType) owned.push({{"type", type}, {"num", num}});
    return owned;
}

bool isPlayer(const Json& mate) { return mate["userId"].count() != 0 && !mate["isStandIn"].boolean(); }

/// A member's score in the round: a player's as the team keeps it, one of the others' as he has played by now.
Count mateScore(const std::map<Count, Count>& others, const Json& mate) {
    if (!mate["isStandIn"].boolean()) return mate["score"].count();
    const auto found = others.find(mate["userId"].count());
    return found == others.end() ? 0 : found->second;
}

/// The player's row, as the team keeps it.
Json self(Call& call) {
    const Me one = me(call);
    return {
        {"userId", one.userId}, {"score", 0}, {"name", one.name}, {"headId", one.headId}, {"crystals", Json::array()}};
}

/// The team's members as the asker sees them: each emperor who plays here as his record names him, the captain first
/// where a stand-in leads the team, and the asker marked.
Json teammates(Call& call, const Json& held) {
    Json list = Json::array();
    const Count asker = me(call).userId, captain = held["captainId"].count();
    const std::map<Count, Count> others = othersScores(call);
    for (const Json& mate : held["members"]) {
        const Count userId = mate["userId"].count();
        const Json* record = isPlayer(mate) ? recordOf(call, userId) : nullptr;
        const Me who = record ? meOf(*record) : Me{};
        list.push({{"index", static_cast<Count>(list.size()) + 1},
                   {"score", mateScore(others, mate)},
                   {"headId", record ? who.headId : mate["headId"].integer(1001)},
                   {"name", record ? Json(who.name) : mate["name"]},
                   {"isMe", userId != 0 && userId == asker},
                   {"isCaptain", captain != 0 ? userId == captain : list.empty()},
                   {"crystals",
                    mate["isStandIn"].boolean()
                        ? crystalsOf(mateScore(others, mate) / std::max<Count>(1, design()["stoneScore"].count(10)))
                        : mate["crystals"]}});
    }
    return list;
}

/// One of the others' teams as the world holds it before a player joins it: its row of the design, its members the
/// others whom it was dealt, its captain's name, head and area its own.
Json othersTeam(Call& call, std::size_t place) {
    const Json& row = design()["teams"][Count(place)];
    const std::vector<Me> members = othersOfTeam(call, place);
    Json seats = Json::array();
    for (const Me& one : members) seats.push(standIn(one));
    const Me captain = members.empty() ? Me{} : members.front();
    return {{"id", row["id"]},
            {"teamName", row["teamName"]},
            {"areaId", captain.areaId},
            {"headId", captain.headId},
            {"headFrameId", row["headFrameId"]},
            {"name", captain.name},
            {"isFreeJoin", row["isFreeJoin"]},
            {"captainId", 0},
            {"members", seats},
            {"applicants", Json::array()}};
}

/// The place in the design of the others' team of that id; none for another id.
std::optional<std::size_t> placeOfTeam(Count id) {
    for (std::size_t place = 0; const Json& row : design()["teams"].items()) {
        if (row["id"].count() == id) return place;
        ++place;
    }
    return std::nullopt;
}

/// The world's record of the team of that id: one of the others' teams begins as they stand; none for an unknown id.
Json* teamById(Call& call, Count id) {
    const std::string key = std::to_string(id);
    if (teams(call)[key].isObject()) return &teams(call).edit(key);
    const std::optional<std::size_t> place = placeOfTeam(id);
    if (!place) return nullptr;
    teams(call).set(key, othersTeam(call, *place));
    return &teams(call).edit(key);
}

bool isFull(const Json& held) {
    return held["members"].size() >= static_cast<std::size_t>(design()["maxMate"].count(5));
}

/// Who the team holds: the player who made it leads it, and a team of the others none of the players.
teams::Roster rosterOf(const Json& held) {
    teams::Roster roster;
    if (held["captainId"].count() != 0) roster.captain = held["captainId"].string();
    for (const Json& mate : held["members"])
        if (mate.has("userId")) roster.members.push_back(mate["userId"].string());
    return roster;
}

/// A team takes only the players of its own server.
teams::Rules rulesOf(const Json& held) { return {.area = held["areaId"].integer(1)}; }

/// The player joins that team, which all its members share, when it admits him.
Json joinTeam(Call& call, Json& held) {
    if (const auto why = teams::barredBy(call, rulesOf(held))) return refuse(*why);
    if (isFull(held)) return refuse("队伍已满");
    held.edit("members").push(self(call));
    hub(call).set("applied", Json::array());
    return ok({{"isJoinSuccess", true}});
}

bool isCaptain(Call& call) { return hasTeam(call) && teams::isCaptain(call, rosterOf(team(call))); }

Json& mine(Call& call) {
    const Count userId = me(call).userId;
    for (Json& mate : team(call).edit("members").editItems()) {
        if (mate["userId"].count() == userId) return mate;
    }
    return team(call).edit("members").editItems().front();
}

/// A team's score, the sum of what its members scored.
Count scoreOf(const std::map<Count, Count>& others, const Json& held) {
    Count total = 0;
    for (const Json& mate : held["members"]) total += mateScore(others, mate);
    return total;
}

Count teamScore(Call& call) { return hasTeam(call) ? scoreOf(othersScores(call), team(call)) : 0; }

/// The maps that a team has passed, the sum of what its members passed: a player by his own board, one of the others
/// as the ranking of passes shows him by now.
Count passesOf(Call& call, const Json& held) {
    const std::map<Count, Count> others = othersBy(call, othersPassing(call));
    Count total = 0;
    for (const Json& mate : held["members"]) {
        const Count userId = mate["userId"].count();
        if (mate["isStandIn"].boolean()) {
            const auto found = others.find(userId);
            total += found == others.end() ? 0 : found->second;
        } else if (const Json* record = userId != 0 ? recordOf(call, userId) : nullptr) {
            total += passedOn((*record)["dragonVeinTeam"], call);
        }
    }
    return total;
}

bool canClaimSomething(Call& call);

/// His team's room, which holds only what its members say; none while he is in no team.
std::string chatRoom(Call& call) {
    if (!hasTeam(call)) return {};
    const std::string room = roomOfTeam(call.shared("dragonVeinTeams")["round"], team(call)["id"]);
    // The team lasts its round, and its room with it, whether or not a request of the hunt comes after the round.
    keepToItsMembers(call, teamChannel, room, roundGivesWayAt(calendar::dragonVeinTeam, call.world.now()));
    return room;
}

Json enter(Call& call) {
    Json& held = hub(call);
    const Count start = startsAt(call), end = endsAt(call);
    // His board's power, with which the board begins him; one in no team has no board.
    const Count power = hasTeam(call) ? boardOf(call.player()["dragonVeinTeam"], call)["power"].count(
                                            dataModule("server/dragonVein")["power"].count())
                                      : 0;
    Json body = {{"teammateList", hasTeam(call) ? teammates(call, team(call)) : Json::array()},
                 {"applyRedDot", isCaptain(call) && !team(call)["applicants"].empty()},
                 {"stoneNum", hasTeam(call) ? held["stones"] : Json(0)},
                 {"power", power},
                 {"chatId", chatRoom(call)},
                 {"hasRedDot", canClaimSomething(call)},
                 {"picShowStamp", start - calendar::day},
                 {"picHideStamp", end + calendar::day},
                 {"startStamp", start},
                 {"endStamp", end},
                 {"dailyBeganOn", design()["dailyBeganOn"]},
                 {"dailyEndedOn", design()["dailyEndedOn"]},
                 {"isPool", false}};
    // The day's rewards come with the first Enter of a day, paid here.
    const Count today = calendar::dayOf(call.world.now());
    if (held["rewardedOn"].count() != today) {
        held.set("rewardedOn", today);
        body.set("firstRewards", grant(call, design()["firstRewards"]));
    }
    return ok(body);
}

/// The others' teams, as the world holds them once joined, and the teams that players made.
std::vector<Json> teamsToJoin(Call& call) {
    std::vector<Json> all;
    for (std::size_t place = 0; const Json& row : design()["teams"].items()) {
        const Json& held = teams(call)[row["id"].string()];
        all.push_back(held.isObject() ? held : othersTeam(call, place));
        ++place;
    }
    for (const auto& [id, held] : teams(call).members())
        if (held["captainId"].count() != 0) all.push_back(held);
    return all;
}

Json optionalTeams(Call& call) {
    Json list = Json::array();
    if (!hasTeam(call)) {
        // He is offered the teams of his own server, the only ones that take him.
        for (const Json& held : teamsToJoin(call)) {
            if (teams::barredBy(call, rulesOf(held))) continue;
            const bool isApplied =
                std::ranges::any_of(hub(call)["applied"], [&](const Json& id) { return id == held["id"]; });
            list.push({{"id", held["id"]},
                       {"areaId", held["areaId"]},
                       {"teamName", held["teamName"]},
                       {"headId", held["headId"]},
                       {"headFrameId", held["headFrameId"]},
                       {"name", held["name"]},
                       {"curMate", static_cast<Count>(held["members"].size())},
                       {"maxMate", design()["maxMate"]},
                       {"isApply", isApplied}});
        }
    }
    return ok({{"teamList", list}});
}

Json createTeam(Call& call) {
    if (hasTeam(call)) return refuse("圣上已有队伍");
    const std::string name = call["teamName"].string();
    if (name.empty()) return refuse("请输入队伍名称");
    if (text::characters(name).size() > longestName) return refuse("队名最长六个字");
    Count id = 900;
    while (teams(call)[std::to_string(id)].exists()) ++id;
    const Me one = me(call);
    teams(call).set(std::to_string(id), {{"id", id},
                                         {"teamName", name},
                                         {"areaId", one.areaId},
                                         {"headId", one.headId},
                                         {"headFrameId", 1},
                                         {"name", one.name},
                                         {"isFreeJoin", call["isFreeJoin"].boolean()},
                                         {"captainId", one.userId},
                                         {"members", Json::array({self(call)})},
                                         {"applicants", Json::array()}});
    hub(call).set("applied", Json::array());
    return ok();
}

Json applyTeam(Call& call) {
    if (hasTeam(call)) return refuse("圣上已有队伍");
    if (!call["id"].exists()) {
        // A random join takes the first team that anyone may join and has room.
        for (const Json& row : teamsToJoin(call)) {
            if (!row["isFreeJoin"].boolean() || isFull(row) || teams::barredBy(call, rulesOf(row))) continue;
            return joinTeam(call, *teamById(call, row["id"].count()));
        }
        return ok({{"isJoinSuccess", false}});
    }
    const std::optional<Count> id = wholeWithin(call["id"], 1, std::numeric_limits<Count>::max());
    Json* held = id ? teamById(call, *id) : nullptr;
    if (!held) return refuse("队伍不存在");
    if ((*held)["isFreeJoin"].boolean()) return joinTeam(call, *held);
    if (const auto why = teams::barredBy(call, rulesOf(*held))) return refuse(*why);
    if (isFull(*held)) return refuse("队伍已满");
    // A team that a player leads lists the request for its captain.
    const Me one = me(call);
    Json& applicants = held->edit("applicants");
    if ((*held)["captainId"].count() != 0 &&
        std::ranges::none_of(applicants, [&](const Json& row) { return row["id"].count() == one.userId; }))
        applicants.push({{"id", one.userId},
                         {"headId", one.headId},
                         {"headFrameId", 1},
                         {"strength", one.power},
                         {"name", one.name}});
    if (std::ranges::none_of(hub(call)["applied"], [&](const Json& id) { return id == (*held)["id"]; }))
        hub(call).edit("applied").push((*held)["id"]);
    return ok({{"isJoinSuccess", false}});
}

Json teamInfo(Call& call) {
    if (!hasTeam(call)) return refuse("圣上尚未加入队伍");
    const Json& held = team(call);
    return ok({{"maxMate", design()["maxMate"]},
               {"teammateList", teammates(call, held)},
               {"isHasApply", isCaptain(call) && !held["applicants"].empty()},
               {"isFreeJoin", held["isFreeJoin"]},
               {"teamName", held["teamName"]},
               {"areaId", held["areaId"]}});
}

Json handleApply(Call& call) {
    if (!isCaptain(call)) return refuse("仅队长可处理申请");
    const std::optional<Count> type = wholeWithin(call["type"], 0);
    if (type != agree && type != refuseRequest) return refuse(wrongFigure);
    const std::optional<Count> id = wholeWithin(call["id"], 1, std::numeric_limits<Count>::max());
    Json& held = team(call);
    Json::Array& applicants = held.edit("applicants").editItems();
    const auto found = std::ranges::find_if(applicants, [&](const Json& row) { return id == row["id"].count(); });
    if (found == applicants.end()) return refuse("申请已失效");
    if (type == agree) {
        if (isFull(held)) return refuse("队伍已满");
        const Count userId = (*found)["id"].count();
        // One who plays here joins as himself, unless he has found another team meanwhile.
        if (recordOf(call, userId)) {
            if (teamOf(call, userId)) {
                applicants.erase(found);
                return refuse("该玩家已加入其他队伍");
            }
            held.edit("members").push({{"userId", userId},
                                       {"score", 0},
                                       {"name", (*found)["name"]},
                                       {"headId", (*found)["headId"]},
                                       {"crystals", Json::array()}});
        } else {
            // One who asked from elsewhere joins by the row of his request, having hunted nothing yet.
            held.edit("members").push({{"score", 0},
                                       {"name", (*found)["name"]},
                                       {"headId", (*found)["headId"]},
                                       {"crystals", Json::array()}});
        }
    }
    applicants.erase(found);
    return ok();
}

Json openStone(Call& call) {
    if (!hasTeam(call)) return refuse("圣上尚未加入队伍");
    Json& held = hub(call);
    if (held["stones"].count() <= 0) return refuse("龙晶原石不足");
    held.set("stones", held["stones"].count() - 1);
    const Count opened = held["crystalsOpened"].count();
    held.set("crystalsOpened", opened + 1);
    const Json& crystals = design()["crystals"];
    const Json& crystal = crystals[static_cast<std::size_t>(opened) % crystals.size()];
    Json& me = mine(call);
    me.set("score", me["score"].count() + design()["stoneScore"].count());
    Json& owned = me.edit("crystals");
    Json::Array& kinds = owned.editItems();
    const auto kind = std::ranges::find_if(kinds, [&](const Json& row) { return row["type"] == crystal["type"]; });
    if (kind == kinds.end())
        owned.push({{"type", crystal["type"]}, {"num", 1}});
    else
        kind->set("num", (*kind)["num"].count() + 1);
    return ok({{"type", crystal["type"]}, {"name", crystal["name"]}, {"personScore", design()["stoneScore"]}});
}

/// Among the ranking's players by maps passed, once he has passed one: below those who passed more.
/// Every emperor who has passed a map, by the maps that his own record has passed, among the design's players.
Ranking personalRanking(Call& call) {
    Json others = Json::array();
    for (const Played& one : othersPlayed(call, othersPassing(call)))
        others.push(
            {{"name", one.who.name}, {"userId", one.who.userId}, {"areaId", one.who.areaId}, {"score", one.score}});
    Ranking ranking = rankWorld(call, others, [&call](const Emperor& one) {
        const Count passed = std::max<Count>(0, boardOf(stateOf(one, "dragonVeinTeam"), call)["map"].count(1) - 1);
        return Json{{"name", one.me.name}, {"areaId", one.me.areaId}, {"score", passed}};
    });
    ranking.rows = numbered(std::move(ranking.rows), "rank");
    return ranking;
}

Count personalRank(Call& call) { return personalRanking(call).myRank; }

/// The teams' ranking, the same whoever asks: every team of the world that an emperor who plays here belongs to, by
/// the scores that its shared record holds, and the others' teams; a stand-in team that players joined stands by its
/// record instead of its own row.
Ranking teamRanking(Call& call) {
    const Count mine = hasTeam(call) ? team(call)["id"].count() : -1;
    std::vector<Ranked> rows;
    const auto add = [&rows](const Json& name, const Json& areaId, Count score, bool isMine) {
        rows.push_back({{{"name", name}, {"areaId", areaId}, {"score", score}}, score, isMine});
    };
    const std::map<Count, Count> others = othersScores(call);
    for (const auto& [id, held] : teams(call).members()) {
        if (std::ranges::none_of(held["members"], isPlayer)) continue;
        add(held["teamName"].string(), held["areaId"], scoreOf(others, held), held["id"].count() == mine);
    }
    // The others' teams that no player joined stand by what their members scored, once they have.
    for (std::size_t place = 0; place < design()["teams"].size(); ++place) {
        const Json& stored = teams(call)[design()["teams"][Count(place)]["id"].string()];
        const Json held = stored.isObject() ? stored : othersTeam(call, place);
        const Count score = scoreOf(others, held);
        if (std::ranges::none_of(held["members"], isPlayer) && score > 0)
            add(held["teamName"].string(), held["areaId"], score, false);
    }
    return ranked(std::move(rows), "rank");
}

Json rank(Call& call) {
    const Count passed = passedMaps(call);
    const Ranking ranking = personalRanking(call);
    const Ranking teams = teamRanking(call);
    return ok({{"list", ranking.rows},
               {"myRank", ranking.myRank},
               {"myPassed", passed},
               {"teamRank", {{"myTeamRank", teams.myRank}, {"myTeamScore", teamScore(call)}, {"list", teams.rows}}},
               {"seasonChoice", 0}});
}

/// Progress of an achievement: the team's maps passed for the first (his own while he has no team), the team's score
/// for the others.
Count progressOf(Call& call, const Json& achievement) {
    if (achievement["id"].integer() != 1) return teamScore(call);
    return hasTeam(call) ? passesOf(call, team(call)) : passedMaps(call);
}

std::string claimKey(const Json& id, const Json& progress) { return id.string() + ":" + progress.string(); }

/// The hunt's claims of the round: its team achievements' levels, and the rank reward.
constexpr std::string_view levelClaim = "dragonVeinTeamLevels", rankClaim = "dragonVeinTeamRank";
bool isLevelTaken(Call& call, const Json& row, const Json& level) {
    return claims::isTaken(call, levelClaim, roundStart(call), claimKey(row["id"], level["progress"]));
}

/// The rank reward waits for one who passed a map, from the end of the play to the end of the round's day of rewards.
int personState(Call& call) {
    if (claims::isTaken(call, rankClaim, roundStart(call), "rank")) return 2;
    return call.world.now() >= endsAt(call) && passedMaps(call) > 0 ? 1 : 0;
}

/// The reward button's dot: a reached level not yet claimed, or the rank reward.
bool canClaimSomething(Call& call) {
    if (personState(call) == 1) return true;
    for (const Json& row : design()["achievements"]) {
        for (const Json& level : row["levels"]) {
            if (progressOf(call, row) >= level["progress"].count() && !isLevelTaken(call, row, level)) return true;
        }
    }
    return false;
}

Json enterReward(Call& call) {
    Json achievements = Json::array();
    for (const Json& row : design()["achievements"]) {
        Json levels = Json::array();
        for (const Json& level : row["levels"]) {
            Json shown = level;
            shown.set("isGet", isLevelTaken(call, row, level) ? 1 : 0);
            levels.push(shown);
        }
        achievements.push({{"id", row["id"]},
                           {"title", row["title"]},
                           {"currentProgress", progressOf(call, row)},
                           {"levels", levels}});
    }
    const Count passed = passedMaps(call);
    return ok({{"teamAchievement", achievements},
               {"personRewards",
                {{"myRank", personalRank(call)},
                 {"myPassed", passed},
                 {"state", personState(call)},
                 {"list", design()["rankBands"]},
                 {"rewardsLazy", Json::array()}}},
               {"seasonChoice", 0}});
}

Json claimAchievement(Call& call, const Json& row, const Json& level) {
    if (progressOf(call, row) < level["progress"].count()) return Json();
    if (!claims::take(call, levelClaim, roundStart(call), claimKey(row["id"], level["progress"]))) return Json();
    return level["rewards"];
}

Json receiveAchievement(Call& call) {
    for (const Json& row : design()["achievements"]) {
        if (row["id"] != call["id"]) continue;
        for (const Json& level : row["levels"]) {
            if (level["progress"] != call["progress"]) continue;
            const Json rewards = claimAchievement(call, row, level);
            if (!rewards.exists()) return refuse("暂不可领取");
            return ok({{"rewards", grant(call, rewards)}});
        }
    }
    return refuse("成就不存在");
}

Json receiveAllAchievements(Call& call) {
    Json rewards = Json::array();
    for (const Json& row : design()["achievements"]) {
        for (const Json& level : row["levels"]) {
            for (const Json& award : claimAchievement(call, row, level)) rewards.push(award);
        }
    }
    if (rewards.empty()) return refuse("暂无可领取的奖励");
    return ok({{"rewards", grant(call, rewards)}});
}

Json receiveRankReward(Call& call) {
    if (personState(call) != 1 || !claims::take(call, rankClaim, roundStart(call), "rank"))
        return refuse(personState(call) == 2 ? "奖励已领取" : "暂不可领取");
    return ok({{"rewards", grant(call, bandOf(design()["rankBands"], personalRank(call))["award"])}});
}

const Feature dragonVeinTeam([] {
    on("TeamDragonVein.Enter", enter);
    on("TeamDragonVein.GetOptionalTeams", optionalTeams);
    on("TeamDragonVein.CreateTeam", createTeam);
    on("TeamDragonVein.ApplyTeam", applyTeam);
    on("TeamDragonVein.GetTeamInfo", teamInfo);
    on("TeamDragonVein.SetFreeJoin", [](Call& call) {
        if (!isCaptain(call)) return refuse("仅队长可设置");
        team(call).set("isFreeJoin", !team(call)["isFreeJoin"].boolean());
        return ok();
    });
    on("TeamDragonVein.GetApplyList", [](Call& call) {
        if (!isCaptain(call)) return refuse("仅队长可查看申请");
        return ok({{"applyList", team(call)["applicants"]}});
    });
    on("TeamDragonVein.HandleApply", handleApply);
    on("TeamDragonVein.OpenDragonVeinBox", openStone);
    on("TeamDragonVein.Rank", rank);
    on("TeamDragonVein.EnterReward", enterReward);
    on("TeamDragonVein.ReceiveAchievementReward", receiveAchievement);
    on("TeamDragonVein.OneKeyReceiveAchievementReward", receiveAllAchievements);
    on("TeamDragonVein.ReceiveRankReward", receiveRankReward);
});

}
}
