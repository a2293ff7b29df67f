// The desert expedition's hub and its treasure-map runs. The boss of the day runs on the server's clock, the local one
// stands until it falls to those who fight it, and the cross-server one then takes its place. A map opened by the
// player forms a team with two stand-in mates; a started run lasts a few minutes, then its members wait to go on or
// leave, and one mate leaves during the wait. Two teams of other players keep playing, and can be watched.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/dataModules.hpp"
#include "engine/core/text.hpp"

#include "server/chatRooms.hpp"
#include "server/claims.hpp"
#include "server/features/desertArab.hpp"
#include "server/features/desertBoss.hpp"
#include "server/features/desertTeam.hpp"
#include "server/me.hpp"
#include "server/periods.hpp"
#include "server/purse.hpp"
#include "server/teams.hpp"

namespace server {
namespace {

constexpr int bossBegins = desertBoss::fieldOpens, bossEnds = desertBoss::fieldCloses;

constexpr int choosing = 1, inLobby = 2, playing = 3, waiting = 4;
constexpr int continuationOff = 0, continuationOn = 1, continuationStopped = 2;
constexpr Count runSeconds = 180, waitSeconds = 30, mateLeavesAfter = 20;
/// The treasure maps of three, five and six stars.
constexpr int threeStarMap = 345, fiveStarMap = 346, mapItem = 237;
/// The others' games: two start in every round of `gameRound`, half a round apart, and each runs for `gameRuns`.
/// A game is offered to watch while a minute of it is left at least.
constexpr Count gameRound = 10 * 60, gameRuns = 8 * 60, lastOffered = 60;

constexpr int waitingToJoin = 1, refused = 2, joined = 3;
constexpr std::size_t maxMembers = 3;
/// The players' teams are numbered from here on, above those of the others.
constexpr Count firstTeamId = 100'001;
/// How many polls a captain takes to let a player in.
constexpr Count captainsDelay = 2;

Json maps() {
    return Json::array(
        {{{"id", 1}, {"item", item(threeStarMap, 1)}, {"mapName", "三星宝图"}, {"star", 3}, {"bossPower", 8'600'000}},
         {{"id", 2}, {"item", item(fiveStarMap, 1)}, {"mapName", "五星宝图"}, {"star", 5}, {"bossPower", "56000000"}},
         {{"id", 3}, {"item", item(mapItem, 1)}, {"mapName", "六星宝图"}, {"star", 6}, {"bossPower", 320'000'000}}});
}

Json mapById(int id) {
    const Json all = maps();
    for (const Json& map : all.items()) {
        if (map["id"] == id) return map;
    }
    return {};
}

/// One of the others as a member of a desert team.
Json mateRow(const Me& one) {
    return {{"userId", std::to_string(one.userId)},
            {"name", one.name},
            {"headId", one.headId},
            {"headMark", one.headMark},
            {"headWearId", 0},
            {"areaId", one.areaId},
            {"power", one.power}};
}

/// The two who join a team of the others, of those who are free at this moment.
Json mates(Call& call) {
    Json rows = Json::array();
    for (const Me& one : desertTeam::freeMates(call, 2)) rows.push(mateRow(one));
    return rows;
}

Json& desert(Call& call) {
    return call.state(
        "desert", {{"state", choosing},
                   {"team", nullptr},
                   {"rewards", Json::array()},
                   {"continuation", {{"isEnable", continuationOff}, {"maxUseMapValue", 0}, {"curUseMapValue", 0}}}});
}

// ---- The hub

Json bossData(Call& call) {
    const Count now = call.world.now();
    const Count start = calendar::dayStart(now) + bossBegins * calendar::minute;
    const Count end = calendar::dayStart(now) + bossEnds * calendar::minute;
    // A boss leaves the field when it falls, as its own screen says, or at the day's end.
    const auto side = [&](bool isCross, int icon) {
        const bool isKilled = desertBoss::isKilled(call, isCross);
        return Json{{"isOpenFunction", true},
                    {"isKilled", isKilled},
                    {"isDisappear", isKilled || now >= end},
                    {"bossIconId", icon}};
    };
    Json boss = {{"localBossData", side(false, desertBoss::localBossIcon(now))},
                 {"crossBossData", side(true, desertBoss::crossBossIcon)},
                 {"todayBossStartCd", start - now},
                 {"todayBossEndCd", end - now},
                 {"dailyBeginedOn", bossBegins},
                 {"dailyEndedOn", bossEnds}};
    const Count nextChange = now < start ? start : now < end ? end : calendar::dayStart(now) + calendar::day + 1;
    boss.set("nextBossRefreshCd", nextChange - now);
    // Only a boss that he struck, and that has fallen, has a result of his to tell.
    if (Json unseen = desertBoss::takeResult(call); unseen.exists()) boss.set("myBossRankData", std::move(unseen));
    return boss;
}

Json allDay() { return {{"dailyBeginOn", 0}, {"dailyEndOn", 24 * 60}}; }

/// The boss's reward window, with the player's place on each side's damage ranking; the kinds of cross-server box
/// follow the command's generation.
Json bossRewards(Call& call, bool isKillerCave) {
    const Json boxes = isKillerCave ? Json::array({{{"name", "金色秘境宝箱"},
                                                    {"boxIconId", 67113995},
                                                    {"isRandomAward", true},
                                                    {"awardList", desertBoss::secretBoxAwards(true)}},
                                                   {{"name", "银色秘境宝箱"},
                                                    {"boxIconId", 67113994},
                                                    {"awardList", desertBoss::secretBoxAwards(false)}}})
                                    : Json::array({{{"name", "金色秘境宝箱"},
                                                    {"boxIconId", 67113758},
                                                    {"minScore", 60},
                                                    {"award", desertBoss::secretBoxAwards(true)}},
                                                   {{"name", "银色秘境宝箱"},
                                                    {"boxIconId", 67113753},
                                                    {"minScore", 0},
                                                    {"award", desertBoss::secretBoxAwards(false)}}});
    const desertBoss::Standing local = desertBoss::standingOf(call, false), cross = desertBoss::standingOf(call, true);
    return {{"localReward",
             {{"myRank", local.rank}, {"myScore", local.damage}, {"rankReward", desertBoss::rankRewards(false)}}},
            {"crossReward",
             {{"myRank", cross.rank},
              {"myScore", cross.damage},
              {"rankReward", desertBoss::rankRewards(true)},
              {"crossBoxReward", boxes}}}};
}

// ---- The player's team and run

Json mate(const Json& row, bool isCaptain) {
    return Json(row).set("isMy", false).set("isExit", false).set("isCaptain", isCaptain);
}

Json& team(Call& call) { return desert(call).edit("team"); }
int stateOf(Call& call) { return desert(call)["state"].integer(choosing); }
void setState(Call& call, int state) { desert(call).set("state", state); }
Json& continuation(Call& call);

constexpr int teamChannel = 14, unionChannel = 2, friendChannel = 9;

/// The world's treasure-map teams by id, each one record that its members share: its captain (a player, or one of the
/// others for a team whose link stands in chat), its map, whom he invited, and its seats, each a player's or a stand-in
/// mate's who keeps a seat that no player took. A player's team ends when its captain leaves it, one of the others'
/// when its last player does; its room and its board end with it, and a player's team's id is never given again.
Json& worldTeams(Call& call) { return call.shared("desertTeams"); }
Json* worldTeam(Call& call, const std::string& teamId) {
    Json& all = worldTeams(call);
    return all[teamId].isObject() ? &all.edit(teamId) : nullptr;
}
std::string ownId(Call& call) { return std::to_string(me(call).userId); }
bool lists(const Json& list, const std::string& userId) { return std::ranges::count(list.items(), Json(userId)) > 0; }

bool isPlayersSeat(const Json& seat) { return seat.has("userId"); }
bool sitsIn(const Json& standing, const std::string& userId) {
    return std::ranges::any_of(standing["seats"].items(), [&](const Json& seat) { return seat["userId"] == userId; });
}
bool isCaptainOf(const Json& standing, const std::string& userId) { return standing["captain"].string() == userId; }

/// Who the world's team holds: its captain, the players in its seats and whom he invited. A team that the others
/// hold and no player joined yet holds none of them.
teams::Roster rosterOf(const Json& standing) {
    teams::Roster roster = teams::rosterOf(standing);
    for (const Json& seat : standing["seats"].items())
        if (isPlayersSeat(seat)) roster.members.push_back(seat["userId"].string());
    return roster;
}

/// Why he may not come into that team: it asked him in by its captain's invitation or by the link that one of its
/// members posted where he reads.
std::optional<std::string_view> joinRefusal(Call& call, const std::string& teamId) {
    return teams::refusalAt(call, rosterOf(worldTeams(call)[teamId]),
                            {.teamId = teamId, .linkTag = "desert_team", .linkPosition = 1}, "队伍不存在");
}

/// A team as the world first holds it. A player's own team holds him alone in the first seat: his mates come by his
/// invitation or his union's share. A team of the others is led and filled by the stand-in mates.
Json newTeam(Call& call, const Json& map, const std::string& captain) {
    Json seats = Json::array();
    if (!captain.empty()) {
        seats.push({{"slot", 1}, {"userId", captain}});
    } else {
        const Json others = mates(call);
        for (int slot = 1; const Json& row : others.items()) seats.push({{"slot", slot++}, {"mate", row}});
    }
    return {{"captain", captain}, {"map", map}, {"invited", Json::array()}, {"seats", seats}};
}

/// The first seat's number that nobody holds.
Count freeSlot(const Json& standing) {
    for (Count slot = 1;; ++slot) {
        if (std::ranges::none_of(standing["seats"].items(), [&](const Json& seat) { return seat["slot"] == slot; }))
            return slot;
    }
}

/// The seat that one more player would take: a free one, else the last that a mate keeps who is no captain.
std::optional<std::size_t> seatForOneMore(const Json& standing) {
    const Json& seats = standing["seats"];
    if (seats.size() < maxMembers) return seats.size();
    for (std::size_t index = seats.size(); index-- > 0;) {
        if (!isPlayersSeat(seats[index]) && index > 0) return index;
    }
    return std::nullopt;
}

/// The lobby's and the wait's entries of the team, as the calling player sees them.
Json lineup(Call& call, const Json& standing) {
    Json members = Json::array();
    const std::string self = ownId(call);
    for (const Json& seat : standing["seats"].items()) {
        const bool isCaptain = seat["slot"] == 1;
        if (!isPlayersSeat(seat)) {
            members.push(mate(seat["mate"], isCaptain).set("slot", seat["slot"]).set("isStandIn", true));
            continue;
        }
        const std::optional<Count> userId = wholeWithin(seat["userId"], 1, std::numeric_limits<Count>::max());
        const Json* record = userId ? recordOf(call, *userId) : nullptr;
        if (!record) continue;
        const Me one = meOf(*record);
        members.push({{"userId", seat["userId"]},
                      {"name", one.name},
                      {"headId", one.headId},
                      {"headMark", one.headMark},
                      {"headWearId", 0},
                      {"areaId", one.areaId},
                      {"power", one.power},
                      {"isMy", seat["userId"] == self},
                      {"isExit", false},
                      {"isCaptain", isCaptain},
                      {"slot", seat["slot"]}});
    }
    return members;
}

/// The player's team has ended for him: a captain's ends for all, with its room; a member only leaves it.
void leaveTeam(Call& call) {
    const Json held = team(call);
    if (held.isObject()) {
        const std::string teamId = held["teamId"].string();
        Json* standing = worldTeam(call, teamId);
        if (standing && !isCaptainOf(*standing, ownId(call))) {
            std::erase_if(standing->edit("seats").editItems(),
                          [&](const Json& seat) { return seat["userId"] == ownId(call); });
            teams::endSeat(call, *standing, ownId(call), teamChannel, teamId, false);
        }
        const bool isLast = standing && std::ranges::none_of(standing->edit("seats").items(), isPlayersSeat);
        if (standing && (isCaptainOf(*standing, ownId(call)) || isLast)) {
            worldTeams(call).erase(teamId);
            desertTeam::endTeamBoard(call, Json(teamId));
            endItsRoom(call, teamChannel, teamId);
        }
    }
    desert(call).set("team", nullptr);
    setState(call, choosing);
}

/// A team of the others, whose link stands in chat, lasts; a player's lasts while its captain leads it.
bool isStandIns(const Json& teamId) {
    return wholeWithin(teamId, 1, std::numeric_limits<Count>::max()).value_or(0) < firstTeamId;
}
bool stands(Call& call, const Json& teamId) {
    return isStandIns(teamId) || worldTeams(call)[teamId.string()].isObject();
}

}

void desertTeam::quitTreasureMapGame(Call& call, const Json& teamId) {
    if (team(call).isObject() && team(call)["teamId"].string() == teamId.string() && stateOf(call) >= playing)
        leaveTeam(call);
}

namespace {

/// Whether a run goes on to another map is the captain's to say, for the whole team.
Json& continuation(Call& call) {
    Json* standing = team(call).isObject() ? worldTeam(call, team(call)["teamId"].string()) : nullptr;
    if (!standing) return desert(call).edit("continuation");
    if (!(*standing)["continuation"].isObject())
        standing->set("continuation", {{"isEnable", continuationOff}, {"maxUseMapValue", 0}, {"curUseMapValue", 0}});
    return standing->edit("continuation");
}

/// He sits in the team: his own record of it, whose members, run and continuation are the world team's. One who joins
/// a team that has set out already takes no part in that run, nor in its end: he follows from its next run on.
void formTeam(Call& call, const Json& teamId, const Json& map, bool isCaptain) {
    const Json& standing = worldTeams(call)[teamId.string()];
    desert(call).set("team", {{"teamId", teamId},
                              {"roomId", teamId},
                              {"map", map},
                              {"isCaptain", isCaptain},
                              {"runStarted", standing["runStarted"].count()}});
    team(call).set("members", lineup(call, worldTeams(call)[teamId.string()]));
    keepToItsMembers(call, teamChannel, teamId.string());
    if (isCaptain) continuation(call) = {{"isEnable", continuationOff}, {"maxUseMapValue", 0}, {"curUseMapValue", 0}};
    setState(call, inLobby);
}

/// What a member of the lobby's team is as strong: each by his own strength.
Count memberPower(Call& call, const Json& member) {
    return member["isMy"].boolean() ? me(call).power : member["power"].count();
}

/// The members' average strength, which the start asks to reach.
Count averagePower(Call& call, const Json& members) {
    Count total = 0;
    for (const Json& member : members) total += memberPower(call, member);
    return members.empty() ? 0 : total / static_cast<Count>(members.size());
}
Count averagePower(Call& call) { return averagePower(call, team(call)["members"]); }

/// The lobby's rows of the members, each in his seat.
Json lobbyList(Call& call, const Json& members) {
    Json list = Json::array();
    for (int index = 1; const Json& member : members.items()) {
        const int slot = member["slot"].integer(index++);
        list.push({{"index", slot},
                   {"headMark", member["headId"].string()},
                   {"name", member["name"]},
                   {"areaId", member["isMy"].boolean() ? me(call).areaId : member["areaId"].integer(1)},
                   {"power", memberPower(call, member)},
                   {"isSelf", member["isMy"]}});
    }
    return list;
}

/// The team's link, which takes one who reads it to its lobby.
void postLink(Call& call, const ChatRoom& room) {
    const Json& held = team(call);
    const Me self = me(call);
    const std::string code = text::cat("[desert_team,", held["teamId"].string(), ",", self.name, ",", self.areaId, ",",
                                       held["map"]["star"].integer(), ",", held["map"]["mapName"].string(), "]");
    postChat(call, room, ChatType::player, code, Json{{"isRef", true}, {"refCode", code}}.dump());
}

/// The map that a treasure-map team plays, as the captain pays it when its game starts.
Json mapCost(const Json& map) {
    const Json& item = map["item"];
    return Json::array({item[Count{0}], item[Count{1}], item[Count{2}], -item[Count{3}].count()});
}

Json teamData(Call& call) {
    const Json& held = team(call);
    const Json& map = held["map"];
    return {{"teamId", held["teamId"]},
            {"roomId", held["roomId"]},
            {"isCaptain", held["isCaptain"]},
            {"mapName", map["mapName"]},
            {"star", map["star"]},
            {"bossPower", map["bossPower"]},
            // What the start takes of the captain's maps: the cost, as the client applies it.
            {"needTreasureMapItem", held["isCaptain"].boolean() ? mapCost(map) : Json()},
            {"averagePower", averagePower(call)},
            {"needPower", 5'000'000},
            {"teamList", held["members"]}};
}

/// The whole team sets out on the captain's word: those who sit in it now are the run's, and only they are paid its
/// end.
void startRun(Call& call) {
    team(call).set("runStarted", call.world.now()).set("waitStarted", nullptr);
    for (Json& member : team(call).edit("members").editItems()) member.set("isExit", false);
    if (Json* standing = worldTeam(call, team(call)["teamId"].string())) {
        Json runners = Json::array();
        for (const Json& seat : (*standing)["seats"].items())
            if (isPlayersSeat(seat)) runners.push(seat["userId"]);
        standing->set("runStarted", call.world.now()).set("waitStarted", nullptr).set("runners", runners);
    }
    setState(call, playing);
}

/// Whether he set out on the run that his team plays: a team of the world pays only those who sat in it then.
bool setOutOnRun(Call& call) {
    const Json* standing = worldTeam(call, team(call)["teamId"].string());
    return !standing ||
           ((*standing)["runStarted"] == team(call)["runStarted"] && lists((*standing)["runners"], ownId(call)));
}

/// The run ends for him, and the wait for the next map begins: he is paid its rewards once, and only for a run that he
/// set out on, however often he leaves and joins again.
void endRun(Call& call, Count waitStarted) {
    team(call).set("waitStarted", waitStarted);
    desertTeam::endGame(call);
    const Json rewards = Json::array({gold(120), item(mapItem, 1)});
    if (setOutOnRun(call) &&
        claims::take(call, "desertTreasureMapRun", team(call)["runStarted"].count(), team(call)["teamId"].string())) {
        const Json given = grant(call, rewards);
        for (const Json& award : given.items()) desert(call).edit("rewards").push(award);
    }
    setState(call, waiting);
}

/// A member follows his world team: its seats as they stand, the run that its captain started, and its end.
void followTeam(Call& call) {
    Json* standing = team(call).isObject() ? worldTeam(call, team(call)["teamId"].string()) : nullptr;
    if (!standing) return;
    team(call).set("members", lineup(call, *standing));
    const Count started = (*standing)["runStarted"].count();
    if (started > team(call)["runStarted"].count() && (stateOf(call) == inLobby || stateOf(call) == waiting)) {
        team(call).set("runStarted", started).set("waitStarted", nullptr);
        setState(call, playing);
    }
    if (stateOf(call) == playing && (*standing)["waitStarted"].exists() &&
        (*standing)["waitStarted"].count() >= team(call)["runStarted"].count())
        endRun(call, (*standing)["waitStarted"].count());
}

bool isLastMap(Call& call) {
    const Json& held = continuation(call);
    return held["curUseMapValue"].count() >= held["maxUseMapValue"].count();
}

/// A run ends by itself after a while, and its wait after a while more.
void advance(Call& call) {
    const Count now = call.world.now();
    // A member of a team whose captain ended it, or who was sent out of it, has no team any more.
    const Json* standing = team(call).isObject() ? worldTeam(call, team(call)["teamId"].string()) : nullptr;
    if (stateOf(call) != choosing && team(call).isObject() &&
        (!stands(call, team(call)["teamId"]) || (standing && !sitsIn(*standing, ownId(call))))) {
        if (standing) leaveItsRoom(call, teamChannel, team(call)["teamId"].string());
        desert(call).set("team", nullptr);
        setState(call, choosing);
    }
    followTeam(call);
    const bool isOver = stateOf(call) == playing && desertTeam::isBossDown(call, team(call)["teamId"]);
    if (stateOf(call) == playing && (isOver || now >= team(call)["runStarted"].count() + runSeconds)) {
        const Count waitStarted = isOver ? now : team(call)["runStarted"].count() + runSeconds;
        if (Json* shared = worldTeam(call, team(call)["teamId"].string())) shared->set("waitStarted", waitStarted);
        endRun(call, waitStarted);
    }
    if (stateOf(call) != waiting) return;
    const Count waited = now - team(call)["waitStarted"].count();
    if (waited >= mateLeavesAfter) {
        // The last stand-in mate leaves during the wait.
        Json::Array& members = team(call).edit("members").editItems();
        const auto leaver = std::ranges::find_if(members.rbegin(), members.rend(),
                                                 [](const Json& one) { return one["isStandIn"].boolean(); });
        if (leaver != members.rend() && !(*leaver)["isCaptain"].boolean()) leaver->set("isExit", true);
        if (continuation(call)["isEnable"] == continuationOn && !isLastMap(call))
            continuation(call).set("isEnable", continuationStopped);
    }
    if (waited >= waitSeconds && continuation(call)["isEnable"] != continuationOn) leaveTeam(call);
}

Json continueMapInfo(Call& call) {
    const Json& held = continuation(call);
    // The item's fourth field is how many of it the captain owns.
    return {{"isEnable", held["isEnable"]},
            {"mapProp", item(mapItem, owned(call, item(mapItem, 1)))},
            {"curUseMapValue", held["curUseMapValue"]},
            {"maxUseMapValue", held["maxUseMapValue"]},
            {"isLastMap", isLastMap(call) ? 1 : 0}};
}

Json gameData(Call& call) {
    const Json& held = team(call);
    const int mapDiff = held["map"]["star"].integer(3) + 1;
    // A team of the world plays one board, which its members share.
    Json record =
        worldTeam(call, held["teamId"].string())
            ? desertTeam::sharedGameRecord(call, held["teamId"], mapDiff, held["members"], held["runStarted"].count())
            : desertTeam::gameRecord(call, held["teamId"], mapDiff);
    return record.set("roomId", held["roomId"]).set("exitRoleInfo", Json::array());
}

/// The next map of a run that goes on by itself uses up one more map item.
bool goOn(Call& call) {
    if (stateOf(call) != waiting || continuation(call)["isEnable"] != continuationOn || isLastMap(call)) return false;
    // The captain's maps carry his team on; the others follow him.
    if (!team(call)["isCaptain"].boolean()) return false;
    if (!pay(call, item(mapItem, 1))) return false;
    Json& held = continuation(call);
    held.set("curUseMapValue", held["curUseMapValue"].count() + 1);
    startRun(call);
    return true;
}

Json enterMultiMap(Call& call) {
    advance(call);
    goOn(call);
    const int state = stateOf(call);
    Json body = {{"state", state}};
    if (state == choosing) body.set("treasureMapList", maps());
    if (state >= inLobby) body.set("teamData", teamData(call)).set("roomId", team(call)["roomId"]);
    if (state >= playing) {
        body.set("gameData", gameData(call))
            .set("continueMapInfo", continueMapInfo(call))
            .set("autoLootOptions",
                 {{"atkTrashMob", 1}, {"atkElite", 0}, {"handleRandomEvent", 1}, {"handleHerbFarmingEvent", 0}});
    }
    return ok(body);
}

// ---- The mall: desert score, and the points of the zombie war

/// What an emperor who reigned before this world began brought into it: the desert score and the zombie war's points
/// that he had won. One who begins here has won none.
constexpr Count scoreAtFirst = 650, zombiePointsAtFirst = 500;
bool isVeteran(Call& call) { return call.player()["daysPlayed"].count() > 0; }

Json mallEntries() {
    return Json::array(
        {{{"id", 1},
          {"award", item(mapItem, 1)},
          {"limit", 5},
          {"prices", {{{"id", 66}, {"dangWei", {100, 150, 200}}}}}},
         {{"id", 2}, {"award", item(227, 2)}, {"limit", 10}, {"prices", {{{"id", 66}, {"dangWei", {40}}}}}},
         {{"id", 3}, {"award", gold(100)}, {"limit", 3}, {"prices", {{{"id", 66}, {"dangWei", {80, 120}}}}}},
         {{"id", 4}, {"award", item(1005, 1)}, {"limit", 1}, {"prices", {{{"id", 66}, {"dangWei", {300}}}}}}});
}

Json& mall(Call& call) { return call.state("desertMall", {{"spent", 0}, {"bought", Json::object()}}); }

/// The desert score: what he brought, and what the bosses' results granted him, less what the mall took.
Count desertScore(Call& call) {
    return (isVeteran(call) ? scoreAtFirst : 0) + held(call, {1, 66, 0, 0}) - mall(call)["spent"].count();
}

Count tierPrice(const Json& tiers, Count index) {
    const auto& list = tiers.items();
    if (list.empty()) return 0;
    return list[static_cast<std::size_t>(std::clamp<Count>(index, 1, static_cast<Count>(list.size())) - 1)].count();
}

Json& zombie(Call& call) {
    const Count brought = isVeteran(call) ? zombiePointsAtFirst : 0;
    Json& held =
        call.state("desertZombie", {{"points", brought}, {"total", brought}, {"day", 0}, {"made", Json::object()}});
    const Count today = calendar::dayStart(call.world.now());
    if (held["day"].count() != today) held.set("day", today).set("made", Json::object());
    return held;
}

Count zombiePrice(Count base, Count made) {
    return static_cast<Count>(std::floor(static_cast<double>(base) * std::pow(1.1, static_cast<double>(made))));
}

const Json* zombieRow(int id) {
    const Json& rows = dataModule("server/configurations/ZombieExchange")["exchangeList"];
    for (const Json& row : rows.items()) {
        if (row["propId"] == id) return &row;
    }
    return nullptr;
}

// ---- The games of others

/// The teams of the others that play the desert's games in turn, each captain first, as the world casts them. None of
/// them is one whom the player's own teams find.
constexpr std::array<std::array<std::string_view, 3>, 3> watchedTeams = {{
    {"李长风", "秦无衣", "江暮云"},
    {"温如玉", "顾长风", "林晚照"},
    {"萧景行", "白若溪", "宋知秋"},
}};

/// One game of the others, from its start.
struct Watched {
    Count number = 0;
    Count start = 0;

    std::string teamId() const { return std::to_string(9000 + number % 1000); }
    std::string roomId() const { return "r" + teamId(); }
    /// Two games that run at one moment are played by two teams.
    const auto& team() const { return watchedTeams[std::size_t(number % 3)]; }
    Count remainMaps() const { return 1 + number % 3; }
};

/// The others' games that run now, the first begun first.
std::vector<Watched> runningGames(const World& world) {
    constexpr Count half = gameRound / 2;
    std::vector<Watched> games;
    const Count now = world.now();
    for (Count number = now / half - gameRuns / half - 1; number <= now / half; ++number) {
        const Watched game{number, number * half};
        if (number >= 0 && game.start <= now && now < game.start + gameRuns) games.push_back(game);
    }
    return games;
}

/// The running game of that team, while it runs.
std::optional<Watched> runningGame(const World& world, std::string_view teamId) {
    for (const Watched& game : runningGames(world))
        if (game.teamId() == teamId) return game;
    return std::nullopt;
}

/// The games that the list offers: those that run with a minute left at least.
std::vector<Watched> offered(const World& world) {
    std::vector<Watched> games = runningGames(world);
    std::erase_if(games, [&](const Watched& game) { return world.now() >= game.start + gameRuns - lastOffered; });
    return games;
}

}

std::vector<Me> desertTeam::freeMates(Call& call, std::size_t count) {
    std::set<Count> seated;
    for (const auto& team : watchedTeams)
        for (const std::string_view name : team) seated.insert(castMember(name)["userId"].count());
    for (const auto& [id, standing] : worldTeams(call).members())
        for (const Json& seat : standing["seats"].items())
            if (!isPlayersSeat(seat)) seated.insert(seat["mate"]["userId"].count());
    desertTeam::seatedInTeamGames(call, seated);
    // Those of his own area first, the cast's and the world's, then the world's visitors, then the cast elsewhere.
    const int area = me(call).areaId;
    std::vector<Me> free = castOfArea(area);
    const std::vector<Me> world = othersOfTheWorld(call);
    std::ranges::copy_if(world, std::back_inserter(free), [&](const Me& one) { return one.areaId == area; });
    std::ranges::copy_if(world, std::back_inserter(free), [&](const Me& one) { return one.areaId != area; });
    for (const auto& [name, cast] : dataModule("server/otherPlayers")["elsewhere"].members())
        if (cast["areaId"].integer(1) != area) free.push_back(castOne(name));
    std::erase_if(free, [&](const Me& one) { return seated.contains(one.userId); });
    if (free.size() > count) free.resize(count);
    return free;
}

namespace {

Json watchedTeam(const World& world, const Watched& game) {
    Json members = Json::array();
    for (const std::string_view name : game.team())
        members.push({{"isCaptain", members.empty()},
                      {"name", name},
                      {"headId", castMember(name)["headId"].integer(1002)},
                      {"headWearId", 0}});
    return {{"matchingTeamId", game.teamId()},         {"roomId", game.roomId()},
            {"remainContinueMaps", game.remainMaps()}, {"mapProp", item(mapItem, 1)},
            {"gameTime", world.now() - game.start},    {"teamList", members}};
}

/// Whether the player has taken the chest of that game: every game has its own.
/// The chests of watched games, of the day on which each began, one for every game.
constexpr std::string_view watchChest = "desertWatchChest";
std::string chestOf(const Watched& game) { return text::cat(game.teamId(), "@", game.start); }
bool hasTakenChest(Call& call, const Watched& game) {
    return claims::isTaken(call, watchChest, calendar::dayStart(game.start), chestOf(game));
}

Json watch(Call& call) {
    if (const std::optional<Watched> running = runningGame(call.world, call["matchingTeamId"].string())) {
        const Watched& game = *running;
        call.state("desertChest").set("watchedRound", game.start).set("watchedTeam", game.teamId());
        const Json shown = watchedTeam(call.world, game);
        // The watched team opens a cell every few seconds; its members stand on the cells they opened last.
        const Count opened = shown["gameTime"].count() / 5;
        Json members = Json::array();
        for (int index = 1; const Json& member : shown["teamList"].items()) {
            const int row = index - 1;
            ++index;
            members.push(Json(member)
                             .set("index", row + 1)
                             .set("roleId", castMember(member["name"].string())["userId"].string())
                             .set("areaId", castMember(member["name"].string())["areaId"].integer(1))
                             .set("blood", castMember(member["name"].string())["power"].count() * 4 / 5)
                             .set("maxBlood", castMember(member["name"].string())["power"])
                             .set("originPos", Json::array({9, 0}))
                             .set("curPos", Json::array({9 - static_cast<int>(opened / 8 % 10), row})));
        }
        return ok({{"gameData",
                    {{"matchingTeamId", game.teamId()},
                     {"roomId", game.roomId()},
                     {"teamDataList", members},
                     {"mapDiff", 7},
                     {"killEliteMonster", 0},
                     {"allEliteMonster", 3},
                     {"mapData", desertTeam::watchedMap(0, opened)}}},
                   // On its first map the team has used none of the maps that it goes on to, as the list says.
                   {"continueMapInfo",
                    {{"isEnable", 1},
                     {"mapProp", item(mapItem, 1)},
                     {"curUseMapValue", 0},
                     {"maxUseMapValue", game.remainMaps()},
                     {"isLastMap", 0}}},
                   {"treasureChestState", hasTakenChest(call, game) ? 2 : 1},
                   {"maxTreasureChest", 3}});
    }
    return refuse("副本已结束");
}

const Feature desertFeature([] {
    on("Desert.Enter", [](Call& call) {
        advance(call);
        // The hub sets his maps to the count of the list and then adds the rewards that it shows, which his record
        // holds already: the list counts his maps without them, so that the hub comes to what his record holds.
        const Json& rewards = desert(call)["rewards"];
        Count maps = owned(call, item(mapItem, 1));
        for (const Json& award : rewards.items())
            if (award[0] == 2 && award[1] == mapItem) maps -= award[3].count();
        Json body = {{"bossData", bossData(call)},
                     {"arabData", Json(allDay()).set("curChapterId", desertArab::chapterShown(call))},
                     {"gobiData", allDay()},
                     {"treasureMapData",
                      {{"rewards", rewards}, {"propList", Json::array({item(mapItem, std::max<Count>(maps, 0))})}}}};
        desert(call).set("rewards", Json::array());
        return ok(body);
    });
    on("DesertBoss.CrossAreas", [](Call&) {
        Json areas = Json::array();
        for (const int area : desertBoss::crossAreas) areas.push(area);
        return ok({{"areaList", areas}});
    });
    on("DesertBoss.RewardInfo", [](Call& call) { return ok(bossRewards(call, true)); });
    on("DesertBoss.RewardResponse", [](Call& call) { return ok(bossRewards(call, false)); });

    on("Desert.EnterMultiMap", enterMultiMap);
    on("Desert.GenMultiMapTeam", [](Call& call) {
        const Json map = mapById(static_cast<int>(wholeWithin(call["id"]).value_or(0)));
        if (!map.exists()) return refuse("宝图不存在");
        if (stateOf(call) != choosing) return refuse("已在队伍中");
        // The map is used when the game starts: a team left before it keeps the map where it was.
        if (owned(call, map["item"]) < map["item"][Count{3}].count()) return refuse("道具不足");
        Json& made = call.shared("desertTeamsMade", 0);
        made = made.count() + 1;
        const std::string teamId = std::to_string(firstTeamId + made.count() - 1);
        worldTeams(call).set(teamId, newTeam(call, map, ownId(call)));
        formTeam(call, Json(teamId), map, true);
        return ok({{"teamData", teamData(call)}, {"roomId", team(call)["roomId"]}});
    });
    on("Desert.StartMultiMapTeam", [](Call& call) {
        if (advance(call); stateOf(call) != inLobby) return refuse("队伍不存在");
        // The team sets out on its captain's word, and on his map.
        if (!team(call)["isCaptain"].boolean()) return refuse("只有队长可以开始游戏");
        if (!pay(call, team(call)["map"]["item"])) return refuse("道具不足");
        startRun(call);
        return ok({{"gameData", gameData(call)}});
    });
    // The lobby of a treasure map: its poll, the captain's expel, leaving, the friends and the union share.
    on("Desert.RefreshMapTeam", [](Call& call) {
        // One whom the captain sent out sees the team without him once, then has none.
        const Json* standing = team(call).isObject() ? worldTeam(call, team(call)["teamId"].string()) : nullptr;
        if (stateOf(call) == inLobby && standing && !sitsIn(*standing, ownId(call))) {
            const Json shown = lineup(call, *standing);
            advance(call);
            return ok(
                {{"state", 2}, {"averagePower", averagePower(call, shown)}, {"teamList", lobbyList(call, shown)}});
        }
        advance(call);
        const int state = stateOf(call);
        if (state == choosing || !team(call).isObject()) return ok({{"state", 1}});
        if (state >= playing) return ok({{"state", 3}});
        const Json& members = team(call)["members"];
        return ok(
            {{"state", 2}, {"averagePower", averagePower(call, members)}, {"teamList", lobbyList(call, members)}});
    });
    on("Desert.ExpelMultiMapUser", [](Call& call) {
        if (advance(call); stateOf(call) != inLobby) return refuse("队伍不存在");
        Json* standing = worldTeam(call, team(call)["teamId"].string());
        if (!standing || !team(call)["isCaptain"].boolean()) return refuse("队伍不存在");
        const Count index = wholeWithin(call["index"]).value_or(0);
        Json::Array& seats = standing->edit("seats").editItems();
        const auto seat = std::ranges::find_if(seats, [&](const Json& one) { return one["slot"].count() == index; });
        if (index < 2 || seat == seats.end()) return refuse("该位置没有队员");
        // One whom he sends out has no seat, no room and no invitation of the team any more.
        const std::string expelled = isPlayersSeat(*seat) ? (*seat)["userId"].string() : "";
        seats.erase(seat);
        if (!expelled.empty())
            teams::endSeat(call, *standing, expelled, teamChannel, team(call)["teamId"].string(), true);
        followTeam(call);
        return ok();
    });
    on("Desert.ExitMultiMapTeam", [](Call& call) {
        leaveTeam(call);
        return ok();
    });
    on("Desert.GetTotalFriends", [](Call& call) {
        Json local = Json::array(), cross = Json::array();
        // Whom he invited to this team.
        const Json* standing = team(call).isObject() ? worldTeam(call, team(call)["teamId"].string()) : nullptr;
        const Json invited = standing ? (*standing)["invited"] : Json::array();
        // His own friends, those of his area apart from those of others.
        const int ownArea = me(call).areaId;
        for (const Emperor& one : hisFriends(call)) {
            const std::string userId = std::to_string(one.me.userId);
            (one.me.areaId == ownArea ? local : cross)
                .push({{"userId", userId},
                       {"name", one.me.name},
                       {"areaId", one.me.areaId},
                       {"headId", one.me.headId},
                       {"headWearId", 1},
                       {"power", one.me.power},
                       {"isInvited", lists(invited, userId)}});
        }
        const Count left = std::max<Count>(0, call.state("desertShare")["until"].count() - call.world.now());
        return ok({{"localArea", local}, {"crossArea", cross}, {"sendCdTime", left}});
    });
    // A captain invites his friends: the team keeps whom he invited, and the invitation's link stands in his private
    // talk with the friend, which the friend reads and nobody else.
    on("Desert.InviteMultiMapTeam", [](Call& call) {
        if (advance(call); stateOf(call) != inLobby || !team(call)["isCaptain"].boolean()) return refuse("队伍不存在");
        Json* standing = worldTeam(call, team(call)["teamId"].string());
        if (!standing) return refuse("队伍不存在");
        const std::string userId = call["userId"].string();
        const std::vector<Emperor> friends = hisFriends(call);
        if (std::ranges::none_of(friends, [&](const Emperor& one) { return std::to_string(one.me.userId) == userId; }))
            return refuse("玩家不存在");
        if (lists((*standing)["invited"], userId)) return ok();
        teams::invite(*standing, userId);
        if (const std::optional<ChatRoom> talk = roomOf(call, friendChannel, {}, Json(userId))) postLink(call, *talk);
        return ok();
    });
    on("Desert.ShareToUnion", unionOnly([](Call& call) {
           Json& share = call.state("desertShare");
           if (!share.isObject()) share = Json::object();
           if (share["until"].count() > call.world.now()) return refuse("分享冷却中");
           if (stateOf(call) != inLobby || !team(call)["isCaptain"].boolean()) return refuse("队伍不存在");
           share.set("until", call.world.now() + 30);
           // The team's link in his union's chat, which those of his union may follow.
           if (const std::optional<ChatRoom> room = roomOf(call, unionChannel)) postLink(call, *room);
           return ok({{"sendCdTime", 30}});
       }));
    on("Desert.Waiting", [](Call& call) {
        advance(call);
        if (stateOf(call) != waiting) return refuse("队伍已解散");
        const Count left = team(call)["waitStarted"].count() + waitSeconds - call.world.now();
        return ok({{"teamDataList", team(call)["members"]},
                   {"waitCd", std::max<Count>(0, left)},
                   {"isEnable", continuation(call)["isEnable"]}});
    });
    on("Desert.Proceed", [](Call& call) {
        if (stateOf(call) != waiting) return refuse("队伍已解散");
        // Whether the team goes on is its captain's to say.
        if (const Json* standing = worldTeam(call, team(call)["teamId"].string()))
            if (const auto why = teams::notCaptain(call, rosterOf(*standing))) return refuse(*why);
        // He turns the continuation off or on; only the server stops it.
        const std::optional<Count> isEnable = wholeWithin(call["isEnable"], continuationOff, continuationOn);
        if (!isEnable) return refuse(wrongFigure);
        const Count most = std::min(wholeWithin(call["maxUseValue"]).value_or(0), owned(call, item(mapItem, 1)));
        if (most < 1) return refuse("宝图不足");
        continuation(call) = {{"isEnable", *isEnable}, {"maxUseMapValue", most}, {"curUseMapValue", 0}};
        return ok();
    });
    on("Desert.Leave", [](Call& call) {
        desertTeam::endGame(call);
        leaveTeam(call);
        return ok();
    });

    on("DesertBoss.Mall", [](Call& call) {
        Json list = Json::array();
        const Json entries = mallEntries();
        for (const Json& entry : entries.items())
            list.push(Json(entry).set("hasBuy", mall(call)["bought"][entry["id"].string()].count()));
        return ok({{"myScore", desertScore(call)}, {"curShopPropList", list}});
    });
    on("DesertBoss.Exchange", [](Call& call) {
        const Json entries = mallEntries();
        for (const Json& entry : entries.items()) {
            if (entry["id"] != call["id"]) continue;
            const Count num = wholeWithin(call["num"]).value_or(0);
            const Count bought = mall(call)["bought"][entry["id"].string()].count();
            if (num < 1 || bought + num > entry["limit"].count()) return refuse("兑换次数不足");
            Count cost = 0;
            for (Count step = 1; step <= num; ++step) cost += tierPrice(entry["prices"][0]["dangWei"], bought + step);
            if (cost > desertScore(call)) return refuse("积分不足");
            mall(call).set("spent", mall(call)["spent"].count() + cost);
            mall(call).edit("bought").set(entry["id"].string(), bought + num);
            Json award = entry["award"];
            award.editItems()[3] = award[3].count() * num;
            grant(call, Json::array({award}));
            return ok();
        }
        return refuse("商品不存在");
    });
    on("Desert.ZombieEnter", [](Call& call) {
        Json pairs = Json::array();
        for (const auto& [id, count] : zombie(call)["made"].members()) pairs.push({std::stoi(id), count});
        return ok({{"CurlZombieIntegral", zombie(call)["points"]},
                   {"totalZombieIntegral", zombie(call)["total"]},
                   {"UserExchange", pairs}});
    });
    on("Desert.ZombieExchange", [](Call& call) {
        const Json* row = zombieRow(static_cast<int>(wholeWithin(call["PropsID"]).value_or(0)));
        if (!row) return refuse("道具不存在");
        const std::string key = (*row)["propId"].string();
        const Count made = zombie(call)["made"][key].count(), num = wholeWithin(call["Num"]).value_or(0);
        const Count limit = (*row)["limitTime"].count(1);
        if (num < 1 || (limit > 0 && made + num > limit)) return refuse("今日兑换次数已达上限!");
        Count cost = 0;
        for (Count step = 0; step < num; ++step) cost += zombiePrice((*row)["integral"].count(), made + step);
        if (wholeWithin(call["Integral"], 0) != cost || cost > zombie(call)["points"].count())
            return refuse("积分不足");
        zombie(call).set("points", zombie(call)["points"].count() - cost);
        zombie(call).edit("made").set(key, made + num);
        grant(call, Json::array({item((*row)["propId"].integer(), num)}));
        return ok();
    });

    on("Desert.Seeking", [](Call& call) { return ok({{"display", offered(call.world).empty() ? 0 : 1}}); });
    on("Desert.Overview", [](Call& call) {
        Json list = Json::array();
        for (const Watched& game : offered(call.world)) list.push(watchedTeam(call.world, game));
        return ok(list);
    });
    on("Desert.Scramble", [](Call& call) {
        // The chest is a watched game's, for one who watches it while it runs.
        Json& chest = call.state("desertChest");
        const std::string teamId = chest["watchedTeam"].string();
        const std::optional<Watched> game = runningGame(call.world, teamId);
        if (!game || chest["watchedRound"].count() != game->start ||
            (call["matchingTeamId"].exists() && call["matchingTeamId"].string() != teamId))
            return refuse("副本已结束");
        if (!claims::take(call, watchChest, calendar::dayStart(game->start), chestOf(*game)))
            return refuse("观战宝箱已领取");
        return ok({{"rewards", grant(call, Json::array({gold(20), item(mapItem, 1)}))}});
    });
    on("Desert.Watching", watch);
    on("Desert.watching", watch);

    // An invitation: the captain's own, or his team's link in a chat that the player reads. The captain lets him in
    // after a few polls, while the team stands with a seat that no other player took; a team that never reached him
    // takes him not.
    on("Desert.JoinMultiMapTeam", [](Call& call) {
        const std::string teamId = call["teamId"].string();
        if (advance(call); stateOf(call) != choosing) return refuse("已在队伍中");
        const Json standing = worldTeams(call)[teamId];
        if (!stands(call, Json(teamId))) return refuse("队伍不存在");
        if (const auto why = joinRefusal(call, teamId)) return refuse(*why);
        if (standing.isObject() && !seatForOneMore(standing)) return refuse("队伍已满");
        call.state("desertJoin") = {{"teamId", teamId}, {"polls", 0}};
        return ok();
    });
    on("Desert.RefreshJoinState", [](Call& call) {
        Json& asked = call.state("desertJoin");
        const std::string teamId = asked["teamId"].string();
        if (!asked.has("teamId") || asked["teamId"].string() != call["teamId"].string(teamId))
            return ok({{"state", refused}});
        Json& polls = asked.edit("polls");
        polls = polls.count() + 1;
        if (polls.count() <= captainsDelay) return ok({{"state", waitingToJoin}});
        call.state("desertJoin") = Json::object();
        // The captain lets in only one whom his team still asks: not one whom he has sent out meanwhile.
        if (advance(call); !stands(call, Json(teamId)) || stateOf(call) != choosing || joinRefusal(call, teamId))
            return ok({{"state", refused}});
        // A team of the others is one team for all the players who join it, from the first one on.
        if (!worldTeams(call)[teamId].isObject())
            worldTeams(call).set(teamId, newTeam(call, maps().items().back(), ""));
        Json& standing = worldTeams(call).edit(teamId);
        const std::optional<std::size_t> seat = seatForOneMore(standing);
        if (!seat) return ok({{"state", refused}});
        Json::Array& seats = standing.edit("seats").editItems();
        const Json taken = {{"slot", *seat < seats.size() ? seats[*seat]["slot"].count() : freeSlot(standing)},
                            {"userId", ownId(call)}};
        if (*seat < seats.size())
            seats[*seat] = taken;
        else
            seats.push_back(taken);
        formTeam(call, Json(teamId), standing["map"], false);
        return ok({{"state", joined}});
    });
});

}
}
