// The team dragon-vein hunt's hub: teams of five, formed by creating one, applying or a free join; join requests that
// the captain handles; raw crystal stones; the rankings and the rewards. The player's team, stand-in teammates and
// applicants are kept per player; the teams to join, the achievements and the rankings are in the "team" block of
// "data/server/dragonVein.json". The lighting board's commands are in dragonVein.cpp.
#include <algorithm>

#include "engine/core/dataModules.hpp"
#include "server/me.hpp"
#include "server/periods.hpp"
#include "server/purse.hpp"

namespace server {
namespace {

constexpr Count secondsPerDay = 24 * 60 * 60;
constexpr int agree = 1, refuseRequest = 2;
constexpr std::size_t longestName = 6;

const Json& design() { return dataModule("server/dragonVein")["team"]; }

Json& hub(Call& call) {
    return call.state("dragonVeinTeamHub", {{"team", nullptr},
                                            {"stones", design()["stones"]},
                                            {"applied", Json::array()},
                                            {"applicants", design()["applicants"]},
                                            {"claimed", Json::object()},
                                            {"rankClaimed", false},
                                            {"crystalsOpened", 0}});
}

bool hasTeam(Call& call) { return hub(call)["team"].exists(); }
Json& team(Call& call) { return hub(call).edit("team"); }

/// The board's own record of the player, read without making it.
Count passedMaps(Call& call) { return std::max<Count>(0, call.player()["dragonVeinTeam"]["map"].count(1) - 1); }

/// The hunt's round of the world's calendar is shown for a day before its play begins.
Count startsAt(Call& call) {
    return calendar::roundOf(calendar::dragonVeinTeam, call.world.now()).begin + secondsPerDay;
}
Count endsAt(Call& call) { return calendar::roundOf(calendar::dragonVeinTeam, call.world.now()).end; }

Count utf8Length(const std::string& text) {
    return std::ranges::count_if(text, [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; });
}

Json member(const Json& row, int index, bool isCaptain, const Json& crystals) {
    return {{"index", index},
            {"score", row["score"].count()},
            {"headId", row["headId"].integer(1001)},
            {"name", row["name"]},
            {"isMe", false},
            {"isCaptain", isCaptain},
            {"crystals", crystals}};
}

Json self(Call& call, int index, bool isCaptain) {
    return {{"index", index},           {"score", 0},   {"headId", me(call).headId},
            {"name", me(call).name},    {"isMe", true}, {"isCaptain", isCaptain},
            {"crystals", Json::array()}};
}

const Json* findTeam(Count id) {
    for (const Json& row : design()["teams"]) {
        if (row["id"].count() == id) return &row;
    }
    return nullptr;
}

/// The player joins one of the stand-in teams.
void joinTeam(Call& call, const Json& row) {
    Json members = Json::array();
    for (const Json& mate : row["members"]) {
        members.push(member(mate, static_cast<int>(members.size()) + 1, members.empty(), design()["standInCrystals"]));
    }
    members.push(self(call, static_cast<int>(members.size()) + 1, false));
    hub(call).set("team", {{"id", row["id"]},
                           {"teamName", row["teamName"]},
                           {"areaId", row["areaId"]},
                           {"isFreeJoin", row["isFreeJoin"]},
                           {"isCaptain", false},
                           {"members", members}});
    hub(call).set("applied", Json::array());
}

bool isCaptain(Call& call) { return hasTeam(call) && team(call)["isCaptain"].boolean(); }

Json& mine(Call& call) {
    for (Json& mate : team(call).edit("members").editItems()) {
        if (mate["isMe"].boolean()) return mate;
    }
    return team(call).edit("members").editItems().front();
}

Count teamScore(Call& call) {
    Count total = 0;
    if (hasTeam(call)) {
        for (const Json& mate : team(call)["members"]) total += mate["score"].count();
    }
    return total;
}

bool canClaimSomething(Call& call);

Json enter(Call& call) {
    Json& held = hub(call);
    const Count start = startsAt(call), end = endsAt(call);
    Json body = {
        {"teammateList", hasTeam(call) ? team(call)["members"] : Json::array()},
        {"applyRedDot", isCaptain(call) && !held["applicants"].empty()},
        {"stoneNum", hasTeam(call) ? held["stones"] : Json(0)},
        {"power", call.player()["dragonVeinTeam"]["power"].count(dataModule("server/dragonVein")["power"].count())},
        {"chatId", hasTeam(call) ? Json("dragonVeinTeam" + team(call)["id"].string()) : Json("")},
        {"hasRedDot", canClaimSomething(call)},
        {"picShowStamp", start - secondsPerDay},
        {"picHideStamp", end + secondsPerDay},
        {"startStamp", start},
        {"endStamp", end},
        {"dailyBeganOn", design()["dailyBeganOn"]},
        {"dailyEndedOn", design()["dailyEndedOn"]},
        {"isPool", false}};
    // The day's rewards come with the first Enter of a day, paid here.
    const Count today = (call.world.now() + 8 * 3600) / secondsPerDay;
    if (held["rewardedOn"].count() != today) {
        held.set("rewardedOn", today);
        body.set("firstRewards", grant(call, design()["firstRewards"]));
    }
    return ok(body);
}

Json optionalTeams(Call& call) {
    Json list = Json::array();
    if (!hasTeam(call)) {
        for (const Json& row : design()["teams"]) {
            const bool isApplied =
                std::ranges::any_of(hub(call)["applied"], [&](const Json& id) { return id == row["id"]; });
            list.push({{"id", row["id"]},
                       {"areaId", row["areaId"]},
                       {"teamName", row["teamName"]},
                       {"headId", row["headId"]},
                       {"headFrameId", row["headFrameId"]},
                       {"name", row["name"]},
                       {"curMate", static_cast<Count>(row["members"].size())},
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
    if (static_cast<std::size_t>(utf8Length(name)) > longestName) return refuse("队名最长六个字");
    hub(call).set("team", {{"id", 900},
                           {"teamName", name},
                           {"areaId", 1},
                           {"isFreeJoin", call["isFreeJoin"].boolean()},
                           {"isCaptain", true},
                           {"members", Json::array({self(call, 1, true)})}});
    hub(call).set("applied", Json::array());
    return ok();
}

Json applyTeam(Call& call) {
    if (hasTeam(call)) return refuse("圣上已有队伍");
    if (!call["id"].exists()) {
        // A random join takes the first team that anyone may join.
        for (const Json& row : design()["teams"]) {
            if (row["isFreeJoin"].boolean()) return joinTeam(call, row), ok({{"isJoinSuccess", true}});
        }
        return ok({{"isJoinSuccess", false}});
    }
    const Json* row = findTeam(call["id"].count());
    if (!row) return refuse("队伍不存在");
    if ((*row)["isFreeJoin"].boolean()) return joinTeam(call, *row), ok({{"isJoinSuccess", true}});
    hub(call).edit("applied").push((*row)["id"]);
    return ok({{"isJoinSuccess", false}});
}

Json teamInfo(Call& call) {
    if (!hasTeam(call)) return refuse("圣上尚未加入队伍");
    const Json& held = team(call);
    return ok({{"maxMate", design()["maxMate"]},
               {"teammateList", held["members"]},
               {"isHasApply", isCaptain(call) && !hub(call)["applicants"].empty()},
               {"isFreeJoin", held["isFreeJoin"]},
               {"teamName", held["teamName"]},
               {"areaId", held["areaId"]}});
}

Json handleApply(Call& call) {
    if (!isCaptain(call)) return refuse("仅队长可处理申请");
    const int type = call["type"].integer();
    if (type != agree && type != refuseRequest) return refuse("参数错误");
    Json::Array& applicants = hub(call).edit("applicants").editItems();
    const auto found = std::ranges::find_if(applicants, [&](const Json& row) { return row["id"] == call["id"]; });
    if (found == applicants.end()) return refuse("申请已失效");
    if (type == agree) {
        Json& members = team(call).edit("members");
        if (members.size() >= static_cast<std::size_t>(design()["maxMate"].count(5))) return refuse("队伍已满");
        members.push(member(*found, static_cast<int>(members.size()) + 1, false, Json::array()));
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
    Ranking ranking = rankWorld(call, design()["personRanks"], [](const Emperor& one) {
        const Count passed = std::max<Count>(0, stateOf(one, "dragonVeinTeam")["map"].count(1) - 1);
        return Json{{"name", one.me.name}, {"areaId", one.me.areaId}, {"score", passed}};
    });
    for (int place = 0; Json & row : ranking.rows.editItems()) row.set("rank", ++place);
    return ranking;
}

Count personalRank(Call& call) { return personalRanking(call).myRank; }

/// The teams' ranking, the same whoever asks: the others' teams, and every team of an emperor who plays here by the
/// scores of its members as his record holds them; a team that he joined stands by his record instead of its own row.
Ranking teamRanking(Call& call) {
    struct Row {
        std::string name;
        Json areaId;
        Count score;
    };
    std::vector<Row> rows;
    for (const Emperor& one : emperors(call)) {
        const Json& held = stateOf(one, "dragonVeinTeamHub")["team"];
        if (!held.isObject() || std::ranges::find(rows, held["teamName"].string(), &Row::name) != rows.end()) continue;
        Count total = 0;
        for (const Json& mate : held["members"]) total += mate["score"].count();
        rows.push_back({held["teamName"].string(), held["areaId"], total});
    }
    for (const Json& row : design()["teamRanks"]) {
        if (std::ranges::find(rows, row["name"].string(), &Row::name) == rows.end())
            rows.push_back({row["name"].string(), row["areaId"], row["score"].count()});
    }
    std::ranges::stable_sort(rows, std::greater<>(), &Row::score);
    const std::string mine = hasTeam(call) ? team(call)["teamName"].string() : std::string();
    Ranking ranking;
    for (const Row& row : rows) {
        ranking.rows.push({{"rank", static_cast<Count>(ranking.rows.size()) + 1},
                           {"name", row.name},
                           {"areaId", row.areaId},
                           {"score", row.score}});
        if (row.name == mine) ranking.myRank = static_cast<Count>(ranking.rows.size());
    }
    return ranking;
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

/// Progress of an achievement: maps passed for the first, the team's score for the others.
Count progressOf(Call& call, const Json& achievement) {
    return achievement["id"].integer() == 1 ? passedMaps(call) : teamScore(call);
}

std::string claimKey(const Json& id, const Json& progress) { return id.string() + ":" + progress.string(); }

int personState(Call& call) {
    if (hub(call)["rankClaimed"].boolean()) return 2;
    return passedMaps(call) > 0 ? 1 : 0;
}

/// The reward button's dot: a reached level not yet claimed, or the rank reward.
bool canClaimSomething(Call& call) {
    if (personState(call) == 1) return true;
    for (const Json& row : design()["achievements"]) {
        for (const Json& level : row["levels"]) {
            if (progressOf(call, row) >= level["progress"].count() &&
                !hub(call)["claimed"].has(claimKey(row["id"], level["progress"])))
                return true;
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
            shown.set("isGet", hub(call)["claimed"].has(claimKey(row["id"], level["progress"])) ? 1 : 0);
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
    const std::string key = claimKey(row["id"], level["progress"]);
    if (hub(call)["claimed"].has(key)) return Json();
    hub(call).edit("claimed").set(key, true);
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
    if (personState(call) != 1) return refuse(personState(call) == 2 ? "奖励已领取" : "暂不可领取");
    hub(call).set("rankClaimed", true);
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
        return ok({{"applyList", hub(call)["applicants"]}});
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
