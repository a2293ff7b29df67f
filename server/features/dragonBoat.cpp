// The dragon-boat race, in both wires: "DragonBoat." with `Body`, and the overlay's numeric commands with flat
// replies. Its teams, applicants, tiers and shop are in "data/server/dragonBoat.json"; the overlay's tiers and goods
// are the configuration "PropsDragonStr". The race `Version` is shared, and a test may change it.
#include <algorithm>
#include <map>
#include <variant>

#include "engine/core/dataModules.hpp"
#include "server/claims.hpp"
#include "server/me.hpp"
#include "server/periods.hpp"
#include "server/purse.hpp"
#include "server/teams.hpp"

namespace server {
namespace {

constexpr int firstTeamNo = 201;
constexpr int refusedState = 2;

const Json& design() { return dataModule("server/dragonBoat"); }
const Json& overlayDesign() { return dataModule("server/configurations/PropsDragonStr"); }

/// The princes who row beside him, his record's own: his crown prince, and none for one who has no prince.
Json princesOf(Call& call) {
    Json princes = Json::array();
    if (const Json& crown = call.player()["progress"]["crownPrinceInfo"]; crown.isObject())
        princes.push({{"imageNum", crown["imageNum"].integer(1000)}, {"boyOrGirl", 1}});
    return princes;
}

/// What his princes add to his boat's speed, in metres a second: nothing without a prince.
double princeAdd(Call& call) { return princesOf(call).empty() ? 0 : design()["princeAdd"].number(); }

/// What the player holds of the week's race on the world's calendar: each week's race begins him afresh, with no team,
/// score, claim or purchase of the week before. His record may hold the cheers that he bought in this week's. His races
/// are counted by the servers' day.
Json& race(Call& call) {
    const Count today = calendar::dayOf(call.world.now());
    Json initial = {
        {"myTimes", design()["rowingNum"]},      {"day", today}, {"artifact", {{"1", 1}, {"2", 1}, {"3", 1}}},
        {"treasure", design()["startTreasure"]}, {"score", 0},   {"dragonBoatScore", 0}};
    Json& mine = stateOfRound(call, "dragonBoat", calendar::dragonBoat, initial);
    if (mine["day"] != today) mine.set("day", today).set("myTimes", design()["rowingNum"]);
    return mine;
}

/// The teams of the week's race: a new week begins with none but the world's own, in whose seats the others who reign
/// here row, the strongest first.
Json& teams(Call& call) {
    const Count round = calendar::roundOf(calendar::dragonBoat, call.world.now()).begin;
    if (call.shared("dragonTeamsRound", 0) != round) {
        call.shared("dragonTeamsRound") = round;
        call.shared("dragonTeams") = Json::object();
    }
    Json& all = call.shared("dragonTeams", Json::object());
    if (all.empty()) {
        const std::vector<Me> rowers = othersOfTheWorld(call);
        std::size_t seated = 0;
        for (const Json& team : design()["teams"]) {
            Json made = team;
            made.erase("seats");
            Json members = Json::array();
            for (Count seat = 0; seat < team["seats"].count() && seated < rowers.size(); ++seat, ++seated)
                members.push({{"name", rowers[seated].name}, {"userId", std::to_string(rowers[seated].userId)}});
            made.set("members", members).set("applicants", Json::array());
            all.set(team["no"].string(), made);
        }
    }
    return all;
}

/// How far the others row in the week's race: the best of them some forty kilometres by its end.
OthersPlay othersRow(Call& call) {
    return {.activity = "dragonBoat",
            .round = calendar::roundOf(calendar::dragonBoat, call.world.now()),
            .most = 40'000,
            .step = 10};
}

/// What each member of a team has rowed in the week: one who plays here as his own record has it in the team, each of
/// the others as the world has him by now.
std::vector<Count> rowedBy(Call& call, const Json& team) {
    std::map<std::string, Count> others;
    for (const Played& one : othersPlayed(call, othersRow(call))) others[std::to_string(one.who.userId)] = one.score;
    std::vector<Count> rowed;
    for (const Json& member : team["members"]) {
        const auto other = others.find(member["userId"].string());
        rowed.push_back(member.has("score") ? member["score"].count() : other != others.end() ? other->second : 0);
    }
    return rowed;
}

/// A team's distance, the sum of what its members rowed.
Count scoreOf(Call& call, const Json& team) {
    Count sum = 0;
    for (const Count rowed : rowedBy(call, team)) sum += rowed;
    return sum;
}

Json& version(Call& call) { return call.shared("dragonVersion", 1); }

Json* teamOf(Call& call) {
    const Json& no = race(call)["team"];
    if (!no.exists()) return nullptr;
    Json& all = teams(call);
    return all.has(no.string()) ? &all.edit(no.string()) : nullptr;
}

std::string myName(Call& call) { return me(call).name; }

/// Who the team holds: the player who made it leads it; a team of the world's own is led by none of the players.
teams::Roster rosterOf(const Json& team) {
    teams::Roster roster{.captain = team["captainId"].string()};
    for (const Json& member : team["members"]) roster.members.push_back(member["userId"].string());
    return roster;
}

/// The team that he leads, or why he may not change it.
std::variant<Json*, std::string_view> ledTeam(Call& call) {
    Json* team = teamOf(call);
    if (!team) return std::string_view("圣上尚未加入队伍");
    if (const auto why = teams::notCaptain(call, rosterOf(*team))) return *why;
    return team;
}
bool isFull(const Json& team) { return static_cast<Count>(team["members"].size()) >= design()["maxMemberNum"].count(); }

Json membersOf(Call& call, const Json& team, bool isListed) {
    Json rows = Json::array();
    const std::string mine = std::to_string(me(call).userId);
    const std::vector<Count> rowed = rowedBy(call, team);
    for (std::size_t at = 0; const Json& member : team["members"]) {
        // A team is shared: the row is his own only for the member whom it names.
        const int isMy = member["userId"].string() == mine ? 1 : 0;
        const Count score = rowed[at++];
        rows.push(isListed ? Json::array({member["name"], score, isMy})
                           : Json({{"name", member["name"]}, {"score", score}, {"isMy", isMy}}));
    }
    return rows;
}

Count unfullCount(Call& call) {
    Count unfull = 0;
    for (const auto& [no, team] : teams(call).members()) unfull += isFull(team) ? 0 : 1;
    return unfull;
}

/// One more sits in the team: a team that he fills closes its random join, as its switch tells.
void seat(Json& team, Json member) {
    team.edit("members").push(std::move(member));
    if (isFull(team)) team.set("randomJoin", 0);
}

void addMe(Call& call, Json& team) {
    seat(team, {{"name", myName(call)}, {"score", race(call)["score"]}, {"userId", std::to_string(me(call).userId)}});
    race(call).set("team", team["no"]);
}

/// The record of the emperor of that id who plays here, to be written; none for anyone else.
Json* playingRecord(Call& call, const std::string& userId) {
    for (auto& [key, record] : call.world.players)
        if (record["role"].exists() && std::to_string(meOf(record).userId) == userId) return &record;
    return nullptr;
}

Json pairsOf(const Json& table) {
    Json pairs = Json::array();
    for (const auto& [id, value] : table.byId()) pairs.push(Json::array({id, value}));
    return pairs;
}

// ---- What both wires do

Json createTeam(Call& call) {
    if (teamOf(call)) return refuse("圣上已有队伍");
    const Count no = firstTeamNo + static_cast<Count>(teams(call).size());
    Json team = {{"no", no},
                 {"name", call["TeamName"]},
                 {"randomJoin", 0},
                 {"members", Json::array()},
                 {"applicants", Json::array()},
                 {"captain", true},
                 {"captainId", teams::ownId(call)}};
    addMe(call, team);
    teams(call).set(std::to_string(no), team);
    race(call).set("isCaptain", true);
    return Json(no);
}

/// Free join on or off, as its captain turns it.
void switchJoinState(Json& team) { team.set("randomJoin", team["randomJoin"].integer() == 1 ? 0 : 1); }

/// The artifact, tool or tier that a command names by its number; 0, which names none, for one that is not whole.
int askedListIndex(const Call& call) {
    return static_cast<int>(wholeWithin(call["ListIndex"], 1, std::numeric_limits<int>::max()).value_or(0));
}

/// He asks to join, on either wire: with no number, a team that its captain opened to all takes him at once; a team
/// chosen by its number takes his request, once, for its captain to answer. Whether he sits in a team now tells which.
std::optional<std::string> join(Call& call, Count no) {
    if (teamOf(call)) return "圣上已有队伍";
    Json& all = teams(call);
    if (no == 0) {
        for (auto& [key, team] : all.editMembers()) {
            if (team["randomJoin"].integer() == 1 && !isFull(team)) return addMe(call, team), std::nullopt;
        }
        return "暂无可随机加入的队伍";
    }
    if (!all.has(std::to_string(no))) return "队伍不存在";
    Json& applicants = all.edit(std::to_string(no)).edit("applicants");
    const Me self = me(call);
    const std::string userId = std::to_string(self.userId);
    if (std::ranges::none_of(applicants, [&](const Json& row) { return row["userId"].string() == userId; }))
        applicants.push({{"userId", userId},
                         {"userOldId", userId},
                         {"name", self.name},
                         {"force", std::to_string(self.power)},
                         {"lastScore", race(call)["score"].string()}});
    return std::nullopt;
}

std::optional<std::string> audit(Call& call, const std::string& userId, bool isAccepted) {
    Json* team = teamOf(call);
    if (!team || !teams::isCaptain(call, rosterOf(*team))) return "圣上不是队长";
    Json::Array& applicants = team->edit("applicants").editItems();
    if (userId.empty()) {
        applicants.clear();
        return std::nullopt;
    }
    const auto found =
        std::ranges::find_if(applicants, [&](const Json& row) { return row["userId"].string() == userId; });
    if (found == applicants.end()) return "该玩家已撤回申请";
    // A full team keeps the request for a seat that may yet come free.
    if (isAccepted && isFull(*team)) return "队伍人数已满";
    const Json applicant = *found;
    applicants.erase(found);
    if (!isAccepted) return std::nullopt;
    // One who plays here sits in the team as himself, and knows it; one who has joined another meanwhile does not.
    Json* record = playingRecord(call, userId);
    if (record) {
        if (!record->has("dragonBoat")) record->set("dragonBoat", Json::object());
        Json& his = record->edit("dragonBoat");
        if (teams(call).has(his["team"].string())) return "该玩家已加入其他队伍";
        his.set("team", (*team)["no"]);
    }
    seat(*team, {{"name", applicant["name"]}, {"score", 0}, {"userId", userId}});
    return std::nullopt;
}

std::optional<std::string> upgrade(Call& call, int index) {
    Json& levels = race(call).edit("artifact");
    const Count level = levels[std::to_string(index)].count(1);
    const Json& costs = design()["artifactCost"];
    if (index < 1 || index > 3) return "神器不存在";
    if (level >= static_cast<Count>(costs.size())) return "神器已满级";
    const Json& cost = costs.nth(level + 1);
    if (cost[0].integer() != 1 && !pay(call, gold(cost[1].count()))) return "元宝不足";
    levels.set(std::to_string(index), level + 1);
    return std::nullopt;
}

std::optional<std::string> buyTool(Call& call, int index) {
    const Json& tool = design()["tools"][std::to_string(index)];
    if (!tool.exists()) return "道具不可购买";
    if (!pay(call, gold(tool["cost"].count()))) return "元宝不足";
    Json& stock = race(call).edit("treasure");
    stock.set(std::to_string(index), stock[std::to_string(index)].count() + tool["package"].count());
    return std::nullopt;
}

Count now2010(Call& call) { return calendar::on2010Clock(call.world.now()); }

/// What the race lets each tool spend in one race; tool 7 is free and always rows with its 60.
const std::map<Count, Count> mostARace = {{4, 7}, {5, 12}, {6, 30}, {7, 60}};

/// The result of a race, as {tool, count} pairs from the request: the tools are spent, and the distance counts for the
/// player and the team. A tool that the race does not know, or a count that is not whole or lies beyond what one race
/// spends, makes the whole result void.
std::optional<std::string> calculate(Call& call, const std::vector<std::pair<Json, Json>>& asked) {
    if (race(call)["myTimes"].count() <= 0) return "今日次数已用完";
    std::map<Count, Count> used;
    for (const auto& [type, num] : asked) {
        const std::optional<Count> tool = wholeWithin(type, mostARace.begin()->first, mostARace.rbegin()->first);
        const std::optional<Count> count = tool ? wholeWithin(num, 0, mostARace.at(*tool)) : std::nullopt;
        if (!count || (used[*tool] += *count) > mostARace.at(*tool)) return "数据异常，请重新比赛";
    }
    Json& stock = race(call).edit("treasure");
    for (const auto& [tool, count] : used) {
        if (tool != 7 && stock[std::to_string(tool)].count() < count) return "道具不足";
    }
    Count distance = 0;
    const Count level = race(call)["artifact"]["1"].count(1);
    const double speed = design()["boatSpeed"].nth(level).number(10) + princeAdd(call);
    double sum = 72;
    for (const auto& [tool, count] : used) {
        if (tool == 7) continue;
        stock.set(std::to_string(tool), stock[std::to_string(tool)].count() - count);
        sum += (tool == 4 ? 30 : tool == 5 ? 18 : 4.8) * static_cast<double>(count);
    }
    distance = static_cast<Count>(speed * sum);
    Json& mine = race(call);
    mine.set("myTimes", mine["myTimes"].count() - 1);
    mine.set("score", mine["score"].count() + distance);
    mine.set("dragonBoatScore", mine["dragonBoatScore"].count() + distance / 10);
    if (Json* team = teamOf(call)) {
        for (Json& member : team->edit("members").editItems()) {
            if (member["userId"].string() == std::to_string(me(call).userId)) member.set("score", mine["score"]);
        }
    }
    return std::nullopt;
}

Count teamScore(Call& call) {
    const Json* team = teamOf(call);
    return team ? scoreOf(call, *team) : 0;
}

// ---- The tiers, which both wires pay from one ledger: a tier is the distance that it asks, personal or the team's,
// and is paid once in the week's race, whichever wire claims it.

std::string tierClaim(bool isTeam) { return isTeam ? "dragonBoatTeamTiers" : "dragonBoatPersonalTiers"; }
Count week(Call& call) { return calendar::roundOf(calendar::dragonBoat, call.world.now()).begin; }
bool isTierTaken(Call& call, bool isTeam, Count distance) {
    return claims::isTaken(call, tierClaim(isTeam), week(call), std::to_string(distance));
}
/// Pays the tier of that distance when he has rowed it and it is not taken yet; the reason when not.
std::optional<std::string> takeTier(Call& call, bool isTeam, Count distance, Count progress, const Json& rewards) {
    if (progress < distance) return "成绩未达到";
    if (!claims::take(call, tierClaim(isTeam), week(call), std::to_string(distance))) return "奖励已领取";
    grant(call, rewards);
    return std::nullopt;
}

// ---- The current wire's records

Json trackOf(Call& call, std::string_view kind, Count progress) {
    Json list = Json::array();
    for (const Json& tier : design()[kind]) {
        const bool isClaimed = isTierTaken(call, kind == "teamTiers", tier["maxProgress"].count());
        const int state = isClaimed ? 2 : progress >= tier["maxProgress"].count() ? 1 : 0;
        list.push({{"rewards", tier["rewards"]}, {"state", state}, {"maxProgress", tier["maxProgress"]}});
    }
    return {{"currentProgress", progress}, {"list", list}};
}

bool hasClaimable(Call& call) {
    for (const auto& kind : {"personalTiers", "teamTiers"}) {
        const Count progress = std::string_view(kind) == "teamTiers" ? teamScore(call) : race(call)["score"].count();
        for (const Json& row : trackOf(call, kind, progress)["list"]) {
            if (row["state"].integer() == 1) return true;
        }
    }
    return false;
}

Json mallOf(Call& call) {
    Json goods = Json::array();
    for (Json good : design()["mall"])
        goods.push(good.set("hasBuy", race(call)["bought"][good["id"].string()].count()));
    return goods;
}

Json enterBody(Call& call) {
    const Json& mine = race(call);
    const Period week = calendar::roundOf(calendar::dragonBoat, call.world.now());
    Json body = {{"myTimes", mine["myTimes"]},
                 {"teamCount", teams(call).size()},
                 {"unFullCount", unfullCount(call)},
                 {"artifact", pairsOf(mine["artifact"])},
                 {"treasure", pairsOf(mine["treasure"])},
                 {"redDot", hasClaimable(call) ? 1 : 0},
                 {"isCaptain", mine["isCaptain"].boolean() ? 1 : 0},
                 {"renameGold", design()["renameGold"]},
                 {"rowingNum", design()["rowingNum"]},
                 {"activityData",
                  {{"beginTime", week.begin},
                   {"endTime", week.end - 1},
                   {"startHour", design()["startHour"]},
                   {"endHour", design()["endHour"]},
                   {"timeText", calendar::daysText(week)}}},
                 {"Version", version(call)}};
    if (const Json* team = teamOf(call)) {
        body.set("teamMessage", {{"no", (*team)["no"]},
                                 {"name", (*team)["name"]},
                                 {"score", scoreOf(call, *team)},
                                 {"randomJoin", (*team)["randomJoin"]}});
        body.set("teamMembers", membersOf(call, *team, false));
    }
    return body;
}

Json fail(const std::optional<std::string>& why) { return refuse(*why); }

// ---- The overlay's records

Json teamMessage(Call& call, const Json& team) {
    return {team["no"], team["name"], scoreOf(call, team), team["randomJoin"]};
}

/// The positions, from 1, of the overlay's tiers that are taken, on either wire.
Json tierClaimed(Call& call, bool isTeam, const Json& tiers) {
    Json claimed = Json::array();
    for (int position = 1; const Json& tier : tiers) {
        if (isTierTaken(call, isTeam, tier[1].count())) claimed.push(position);
        ++position;
    }
    return claimed;
}

std::optional<std::string> claimTier(Call& call, bool isTeam, const Json& tiers, Count progress, int nowLv) {
    for (const Json& tier : tiers) {
        if (tier[0].integer() == nowLv) return takeTier(call, isTeam, tier[1].count(), progress, tier[2]);
    }
    return "奖励不存在";
}

/// The overlay's award sign: a tier of its own lists that the distance reaches and that is not claimed yet.
bool overlayHasClaimable(Call& call) {
    const struct {
        bool isTeam;
        std::string_view tiers;
        Count progress;
    } lists[] = {{false, "DragonPlayerReward", race(call)["score"].count()}, {true, "DragonReward", teamScore(call)}};
    for (const auto& [isTeam, tiers, progress] : lists) {
        for (const Json& tier : overlayDesign()[tiers]) {
            if (progress >= tier[1].count() && !isTierTaken(call, isTeam, tier[1].count())) return true;
        }
    }
    return false;
}

const Feature dragonBoat([] {
    on("DragonBoat.Enter", [](Call& call) { return ok(enterBody(call)); });
    on("DragonBoat.CreateTeam", [](Call& call) {
        const Json made = createTeam(call);
        return made.isNumber() ? ok({{"teamId", made}}) : made;
    });
    on("DragonBoat.Join", [](Call& call) {
        const std::optional<Count> asked = wholeWithinOr(call["teamNo"], 0, 0);
        if (!asked) return refuse("队伍不存在");
        if (const auto why = join(call, *asked)) return fail(why);
        // A request that waits for the captain tells of no team.
        if (!teamOf(call)) return ok();
        const Json& team = *teamOf(call);
        return ok({{"teamMessage",
                    {{"no", team["no"]},
                     {"name", team["name"]},
                     {"score", scoreOf(call, team)},
                     {"randomJoin", team["randomJoin"]}}},
                   {"teamMembers", membersOf(call, team, false)}});
    });
    on("DragonBoat.Rename", [](Call& call) {
        const auto led = ledTeam(call);
        if (const auto* why = std::get_if<std::string_view>(&led)) return refuse(*why);
        if (!pay(call, gold(design()["renameGold"].count()))) return refuse("元宝不足");
        std::get<Json*>(led)->set("name", call["TeamName"]);
        return ok();
    });
    on("DragonBoat.SetTeamJoinState", [](Call& call) {
        const auto led = ledTeam(call);
        if (const auto* why = std::get_if<std::string_view>(&led)) return refuse(*why);
        switchJoinState(*std::get<Json*>(led));
        return ok();
    });
    on("DragonBoat.ApplyResponse", [](Call& call) {
        const Json* team = teamOf(call);
        return ok({{"reqMember", team ? (*team)["applicants"] : Json::array()}});
    });
    on("DragonBoat.Audit", [](Call& call) {
        // 1 lets him in, 0 turns him away.
        const std::optional<Count> agree = wholeWithin(call["agree"], 0, 1);
        if (!agree) return refuse(wrongFigure);
        const auto why = audit(call, call["userId"].string(), *agree == 1);
        return why ? fail(why) : ok();
    });
    on("DragonBoat.UpGodWeapon", [](Call& call) {
        const auto why = upgrade(call, askedListIndex(call));
        return why ? fail(why) : ok();
    });
    on("DragonBoat.BuyEncouraging", [](Call& call) {
        const auto why = buyTool(call, askedListIndex(call));
        return why ? fail(why) : ok();
    });
    on("DragonBoat.EnterGame", [](Call& call) {
        return ok({{"CD", now2010(call) - 1}, {"princeInfoList", princesOf(call)}, {"princeAdd", princeAdd(call)}});
    });
    on("DragonBoat.Calculate", [](Call& call) {
        if (wholeWithin(call["Version"], 0) != version(call).count())
            return okLegacy(
                {{"State", refusedState}, {"Message", "比赛已更新，本场成绩作废"}, {"Version", version(call)}});
        std::vector<std::pair<Json, Json>> used;
        for (const Json& entry : call["encouraging"]) used.emplace_back(entry["type"], entry["num"]);
        if (const auto why = calculate(call, used)) return fail(why);
        return okLegacy({{"State", 1}, {"Version", version(call)}, {"Body", Json::object()}});
    });
    on("DragonBoat.RewardResponse", [](Call& call) {
        return ok({{"personalAchievement", trackOf(call, "personalTiers", race(call)["score"].count())},
                   {"teamAchievement", trackOf(call, "teamTiers", teamScore(call))},
                   {"mall", mallOf(call)},
                   {"dragonBoatScore", race(call)["dragonBoatScore"]}});
    });
    on("DragonBoat.Award", [](Call& call) {
        constexpr Count personal = 145, ofTheTeam = 146;
        const std::optional<Count> type = wholeWithin(call["type"], personal, ofTheTeam);
        if (!type) return refuse(wrongFigure);
        const bool isTeam = *type == ofTheTeam;
        const std::string kind = isTeam ? "teamTiers" : "personalTiers";
        const Count progress = isTeam ? teamScore(call) : race(call)["score"].count();
        for (const Json& tier : design()[kind]) {
            if (tier["maxProgress"] != call["progress"]) continue;
            if (takeTier(call, isTeam, tier["maxProgress"].count(), progress, tier["rewards"]))
                return refuse("奖励不可领取");
            return ok({{"rewards", call.given}});
        }
        return refuse("奖励不存在");
    });
    on("DragonBoat.MallExchange", [](Call& call) {
        for (const Json& good : design()["mall"]) {
            if (good["id"] != call["id"]) continue;
            Json& bought = race(call).edit("bought");
            const Count made = bought[good["id"].string()].count();
            if (made >= good["limit"].count()) return refuse("已达最大兑换次数");
            const Count price = good["prices"].nth(made + 1).count();
            if (race(call)["dragonBoatScore"].count() < price) return refuse("积分不足");
            race(call).set("dragonBoatScore", race(call)["dragonBoatScore"].count() - price);
            bought.set(good["id"].string(), made + 1);
            return ok({{"awards", grant(call, Json::array({good["award"]}))}});
        }
        return refuse("商品不存在");
    });

    // ---- The overlay
    on("4540", [](Call& call) {
        const Json body = enterBody(call);
        Json reply = {{"MyTimes", body["myTimes"]},
                      {"UnFullCount", {body["unFullCount"], body["teamCount"]}},
                      {"Artifact", body["artifact"]},
                      {"Treasure", body["treasure"]},
                      {"RedDot", overlayHasClaimable(call) ? 1 : 0},
                      {"IsCaptain", body["isCaptain"]},
                      {"Version", version(call)}};
        if (const Json* team = teamOf(call)) {
            reply.set("TeamMessage", teamMessage(call, *team));
            reply.set("TeamMembers", membersOf(call, *team, true));
        }
        return okLegacy(reply);
    });
    on("4541", [](Call& call) {
        const Json made = createTeam(call);
        return made.isNumber() ? okLegacy({{"TeamID", made}}) : made;
    });
    on("4542", [](Call& call) {
        const auto led = ledTeam(call);
        if (const auto* why = std::get_if<std::string_view>(&led)) return refuse(*why);
        if (!pay(call, gold(overlayDesign()["DragonBoat"].nth(5).count()))) return refuse("元宝不足");
        std::get<Json*>(led)->set("name", call["TeamName"]);
        return okLegacy();
    });
    on("4543", [](Call& call) {
        const auto led = ledTeam(call);
        if (const auto* why = std::get_if<std::string_view>(&led)) return refuse(*why);
        switchJoinState(*std::get<Json*>(led));
        return okLegacy();
    });
    on("4544", [](Call& call) {
        // The overlay lets him in with 1 and turns him away with 2.
        const std::optional<Count> status = wholeWithin(call["Status"], 1, 2);
        if (!status) return okLegacy({{"State", refusedState}, {"Message", wrongFigure}});
        const auto why = audit(call, call["RequestID"].string(), *status == 1);
        return why ? okLegacy({{"State", refusedState}, {"Message", *why}}) : okLegacy({{"State", 1}});
    });
    on("4545", [](Call& call) {
        if (const auto why = join(call, wholeWithinOr(call["ListIndex"], 0, 0).value_or(-1)))
            return okLegacy({{"State", refusedState}, {"Message", *why}});
        // A request that waits for the captain tells of no team.
        if (!teamOf(call)) return okLegacy({{"State", 1}, {"UnFullCount", {unfullCount(call), teams(call).size()}}});
        const Json& team = *teamOf(call);
        return okLegacy({{"State", 1},
                         {"TeamMessage", teamMessage(call, team)},
                         {"TeamMembers", membersOf(call, team, true)},
                         {"UnFullCount", {unfullCount(call), teams(call).size()}}});
    });
    on("4547", [](Call& call) {
        const auto why = audit(call, "", false);
        return why ? fail(why) : okLegacy();
    });
    on("4548", [](Call& call) {
        return okLegacy(
            {{"CD", now2010(call) - 1}, {"princeInfoList", princesOf(call)}, {"princeAdd", princeAdd(call)}});
    });
    on("4549", [](Call& call) {
        Json rows = Json::array();
        if (const Json* team = teamOf(call)) {
            for (const Json& row : (*team)["applicants"])
                rows.push(Json::array({row["userId"], row["name"], row["force"], row["lastScore"]}));
        }
        return okLegacy({{"ReqMember", rows}});
    });
    on("45410", [](Call& call) {
        const auto why = upgrade(call, askedListIndex(call));
        return why ? fail(why) : okLegacy();
    });
    on("45411", [](Call& call) {
        for (const Json& row : overlayDesign()["DragonExchange"]) {
            if (row[0] != call["ListIndex"]) continue;
            Json& bought = race(call).edit("overlayBought");
            const Count made = bought[row[0].string()].count();
            if (made >= row[3].count()) return refuse("已达最大兑换次数");
            const Count price = row[1].count() + row[2].count() * made;
            if (race(call)["dragonBoatScore"].count() < price) return refuse("积分不足");
            race(call).set("dragonBoatScore", race(call)["dragonBoatScore"].count() - price);
            bought.set(row[0].string(), made + 1);
            grant(call, Json::array({item(row[0].integer(), 1)}));
            return okLegacy();
        }
        return refuse("商品不存在");
    });
    on("45412", [](Call& call) {
        const auto why = buyTool(call, askedListIndex(call));
        return why ? fail(why) : okLegacy();
    });
    on("45413", [](Call& call) {
        return okLegacy(
            {{"Exchange", {race(call)["dragonBoatScore"], pairsOf(race(call)["overlayBought"])}},
             {"Award", {teamScore(call), tierClaimed(call, true, overlayDesign()["DragonReward"])}},
             {"PlayerAward", {race(call)["score"], tierClaimed(call, false, overlayDesign()["DragonPlayerReward"])}}});
    });
    on("45414", [](Call& call) {
        const auto why = claimTier(call, true, overlayDesign()["DragonReward"], teamScore(call), askedListIndex(call));
        return why ? fail(why) : okLegacy();
    });
    on("45416", [](Call& call) {
        const auto why = claimTier(call, false, overlayDesign()["DragonPlayerReward"], race(call)["score"].count(),
                                   askedListIndex(call));
        return why ? fail(why) : okLegacy();
    });
    on("45415", [](Call& call) {
        if (wholeWithin(call["Version"], 0) != version(call).count())
            return okLegacy(
                {{"State", refusedState}, {"Message", "比赛已更新，本场成绩作废"}, {"Version", version(call)}});
        const auto pairs = Json::parse(call["ShenqiNum"].string());
        std::vector<std::pair<Json, Json>> used;
        if (pairs) {
            for (const Json& pair : *pairs) used.emplace_back(pair[0], pair[1]);
        }
        if (const auto why = calculate(call, used)) return fail(why);
        return okLegacy({{"State", 1}, {"Version", version(call)}});
    });
});

}
}
