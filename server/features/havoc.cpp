// The catastrophe event: its stages, the pillars and their repair stones, the beasts and the ministers that fight
// them, the server's progress boxes, ranks and achievements, the merge vote and the return to the old servers.
#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <ranges>
#include <vector>

#include "engine/core/text.hpp"
#include "server/claims.hpp"
#include "server/me.hpp"
#include "server/periods.hpp"
#include "server/purse.hpp"

namespace server {
namespace {

constexpr int repairStoneId = 124;
constexpr int fightingStage = 3;
constexpr Count pillars = 3;
/// The server's boxes, by the players of his server who have repaired all three pillars: a server of this world holds
/// a handful of players, its others and the emperors who play here.
constexpr Count boxThresholds[] = {1, 3, 5};
constexpr Count boxGold[] = {40, 70, 100};

/// The dates of the event are its days of fighting; its day of publicity follows them.
std::string period(Call& call) {
    const Period fighting = calendar::roundOf(calendar::catastrophe, call.world.now());
    return inServersZone(fighting.begin, "%Y.%-m.%-d") + " ~ " + inServersZone(fighting.end - 1, "%Y.%-m.%-d");
}

Json stone(Count num) { return {1, repairStoneId, 0, num}; }

Json& havoc(Call& call) {
    // The player's own ministers take the field, the strongest first, each as strong as his level makes him.
    constexpr std::size_t fielded = 5;
    constexpr Count powerPerLevel = 2000;
    std::vector<std::pair<Count, int>> byLevel;
    for (const Json& minister : call.player()["ministers"].items())
        byLevel.emplace_back(std::max<Count>(minister["lv"].count(), 1), minister["id"].integer());
    std::ranges::stable_sort(byLevel, std::greater<>(), &std::pair<Count, int>::first);
    Json ministers = Json::array();
    for (const auto& [level, id] : byLevel | std::views::take(fielded)) {
        ministers.push({{"ministerId", id},
                        {"state", 1},
                        {"power", level * powerPerLevel},
                        {"reviveCost", 20},
                        {"maxRevive", 3},
                        {"remainRevive", 3}});
    }
    // Each week's event begins him afresh; only his first visit, which the opening follows, is kept. Repair stones come
    // only with the rewards that a fight or the rank earned, and stay in his purse until a repair takes them; a record
    // may bring some of its own into the week.
    return stateOfRound(call, "havoc", calendar::catastrophe,
                        {{"kills", 0},
                         {"score", 0},
                         {"repaired", Json::array({false, false, false})},
                         {"ministers", ministers},
                         {"goblins", {{"1", -1}, {"2", 30}, {"3", 12}, {"4", 2}}}},
                        {"seen"});
}

/// The event's claims of its week: the server's boxes by their thresholds, the achievements and the rank reward.
constexpr std::string_view boxClaim = "catastropheBoxes", achievementClaim = "catastropheAchievements",
                           rankClaim = "catastropheRank";
Count week(Call& call) { return calendar::roundOf(calendar::catastrophe, call.world.now()).begin; }

/// His repair stones: those that his record brought into the event's week, and those in his purse, which the claims
/// paid him; a repair takes the ones he brought first.
Count stones(Call& call) { return havoc(call)["stones"].count() + owned(call, stone(1)); }
bool spendStone(Call& call) {
    Json& mine = havoc(call);
    if (mine["stones"].count() > 0) {
        mine.set("stones", mine["stones"].count() - 1);
        return true;
    }
    return pay(call, stone(1));
}

/// How the others of his server play the week's event: `havoc`, the score of their kills; `havocRepair`, the repair
/// stones that they have brought to the pillars, three of which repair them all.
std::vector<Played> othersOfHisServer(Call& call, std::string_view activity, Count most, Count step) {
    std::vector<Played> played =
        othersPlayed(call, {.activity = activity,
                            .round = calendar::roundOf(calendar::catastrophe, call.world.now()),
                            .most = most,
                            .step = step});
    std::erase_if(played, [area = me(call).areaId](const Played& one) { return one.who.areaId != area; });
    return played;
}

/// The event's ranking by score: the fighters of his server, and the player among them once he has scored.
Ranking havocRanking(Call& call) {
    Json others = Json::array();
    for (const Played& one : othersOfHisServer(call, "havoc", 3000, 10))
        others.push({{"name", one.who.name}, {"userId", one.who.userId}, {"score", one.score}});
    const int area = me(call).areaId;
    Ranking ranking = rankWorld(call, others, [now = call.world.now(), area](const Emperor& one) {
        if (one.me.areaId != area) return Json{{"name", one.me.name}, {"score", 0}};
        const Json& held = stateOf(one, "havoc");
        return Json{{"name", one.me.name},
                    {"score", isOfRound(held, calendar::catastrophe, now) ? held["score"] : Json(0)}};
    });
    ranking.rows = numbered(std::move(ranking.rows), "rank");
    return ranking;
}

Json rankBands() {
    return Json::array({{{"firstRank", 1}, {"lastRank", 1}, {"award", Json::array({gold(500)})}},
                        {{"firstRank", 2}, {"lastRank", 10}, {"award", Json::array({gold(200)})}}});
}

bool repairedAll(const Json& held) { return std::ranges::count(held["repaired"].items(), Json(true)) == pillars; }

/// The players of his server who have repaired all three pillars of the week's event by now: the others of his server
/// as they play the week, and the emperors of his server who play here by their own pillars.
Count repairedByHisServer(Call& call) {
    Count players = 0;
    for (const Played& one : othersOfHisServer(call, "havocRepair", 2 * pillars, 1))
        if (one.score >= pillars) ++players;
    const int area = me(call).areaId;
    const Count now = call.world.now();
    for (const Emperor& one : emperors(call)) {
        const Json& held = stateOf(one, "havoc");
        if (one.playsHere && one.me.areaId == area && isOfRound(held, calendar::catastrophe, now) && repairedAll(held))
            ++players;
    }
    return players;
}

constexpr int publicityStage = 4;

/// The week's fighting, then its day of publicity, as the calendar has them.
int stage(Call& call) {
    return call.world.now() < calendar::roundOf(calendar::catastrophe, call.world.now()).end ? fightingStage
                                                                                             : publicityStage;
}
/// Until the stage that comes next: the publicity at the end of the fighting, the next week's fighting after it.
Count untilNextStage(Call& call) {
    const Period week = calendar::roundOf(calendar::catastrophe, call.world.now());
    return (stage(call) == fightingStage ? week.end : week.end + calendar::catastrophe.claims) - call.world.now();
}

/// Once the event is over, the band of his place waits for one whom the ranking places in it.
bool rankRewardWaits(Call& call) {
    return stage(call) == publicityStage && bandOf(rankBands(), havocRanking(call).myRank).exists();
}

/// The beasts' powers by grade: the least of them falls to a minister of the first level.
constexpr Count goblinPowers[] = {2000, 60000, 150000, 280000};

Json goblinRow(Call& call, int id) {
    const Count power = id >= 1 && id <= 4 ? goblinPowers[id - 1] : 0;
    return {
        {"id", id}, {"power", power}, {"score", 10 * id}, {"remainNums", havoc(call)["goblins"][std::to_string(id)]}};
}

Json columns(Call& call) {
    Json list = Json::array();
    for (int index = 1; const Json& repaired : havoc(call)["repaired"])
        list.push({{"index", index++}, {"isMyRepair", repaired}});
    return list;
}

Json boxAwards(std::size_t box) { return Json::array({gold(boxGold[box]), item(5, 1)}); }

struct Achievement {
    int id;
    const char* title;
    const char* counter;
    Count aim;
};
constexpr Achievement achievements[] = {
    {1, "击杀妖兽1只", "kills", 1}, {2, "击杀妖兽10只", "kills", 10}, {3, "累计积分达到100", "score", 100}};

Json achievementRows(Call& call) {
    Json rows = Json::array();
    for (const Achievement& entry : achievements) {
        const Count progress = havoc(call)[entry.counter].count();
        const bool isClaimed = claims::isTaken(call, achievementClaim, week(call), std::to_string(entry.id));
        rows.push({{"id", entry.id},
                   {"title", entry.title},
                   {"progress", std::min(progress, entry.aim)},
                   {"maxProgress", entry.aim},
                   {"state", isClaimed               ? -1
                             : progress >= entry.aim ? 1
                                                     : 0},
                   {"rewards", Json::array({stone(1), gold(20)})}});
    }
    return rows;
}

bool hasClaimable(Call& call) {
    return std::ranges::any_of(achievementRows(call).items(),
                               [](const Json& row) { return row["state"].integer() == 1; });
}

/// The goblin, 1 to 4, or the minister that a command names; 0, which is none, for one that is not a whole number of
/// them.
int askedGoblin(const Call& call) { return static_cast<int>(wholeWithin(call["id"], 1, 4).value_or(0)); }
int askedMinister(const Call& call) {
    return static_cast<int>(wholeWithin(call["ministerId"], 1, std::numeric_limits<int>::max()).value_or(0));
}

Json* minister(Call& call, int id) {
    for (Json& entry : havoc(call).edit("ministers").editItems())
        if (entry["ministerId"].integer() == id) return &entry;
    return nullptr;
}

/// A minister takes the field against a beast only while he stands and is as strong as it: the list marks a weaker one
/// too weak, and a fight with him is refused.
bool fitsTheFight(const Json& entry, Count enemyPower) {
    return entry["state"].integer() == 1 && entry["power"].count() >= enemyPower;
}

// ---- The merge vote: each week's event holds one, which ends a day before the week does, the same moment at every
// opening, and shows its result on the last day. The areas' votes and those who cast them are the world's, each
// player's votes his own. A server stands as a candidate once its three pillars are repaired, two or more by its own
// players: his own server, whose pillars he repairs, gives him a vote for each pillar that he repaired there, and the
// candidates that he votes for are the other servers of the zone, whose pillars their own players repaired, to be
// merged into his. His own server is no candidate to be merged into itself. The others of his server vote as the
// round goes, each with no more votes than his pillars give and all of them for one candidate.
constexpr Count otherServersOfTheZone = 2;

Count voteEnds(Call& call) { return calendar::roundOf(calendar::catastrophe, call.world.now()).end; }
std::string voteRound(Call& call) { return std::to_string(voteEnds(call)); }
Json& voteCount(Call& call) {
    return call.sharedOfRound("havocVote", voteEnds(call), {{"byArea", Json::object()}, {"voters", Json::object()}});
}
/// The pillars of his server that he repaired, once its three are repaired: of the emperors of his server who play
/// here, each pillar by one of them at least.
Count myVotes(Call& call) {
    const int area = me(call).areaId;
    const Count now = call.world.now();
    std::array<bool, pillars> isRepaired{};
    for (const Emperor& one : emperors(call)) {
        const Json& held = stateOf(one, "havoc");
        if (!one.playsHere || one.me.areaId != area || !isOfRound(held, calendar::catastrophe, now)) continue;
        for (std::size_t index = 0; index < pillars; ++index)
            isRepaired[index] |= held["repaired"][Count(index)].boolean();
    }
    if (!std::ranges::all_of(isRepaired, std::identity())) return 0;
    return std::ranges::count(havoc(call)["repaired"].items(), Json(true));
}
Count myVotesLeft(Call& call) {
    return std::max<Count>(0, myVotes(call) - call.state("havocVote")[voteRound(call)].count());
}
/// The servers of the zone beside his own, which he may vote to merge into his.
std::vector<int> candidates(Call& call) {
    std::vector<int> areas;
    for (int next = 1; next <= otherServersOfTheZone; ++next) areas.push_back(me(call).areaId + next);
    return areas;
}
/// Where his record keeps the votes that he has given an area in this round.
std::string myVotesFor(Call& call, const std::string& area) { return text::cat(voteRound(call), "@", area); }
/// The others of his server who have voted in this round by now, and how many votes each has cast.
std::vector<Played> othersVoted(Call& call) {
    const Count ends = voteEnds(call);
    return othersPlayed(call,
                        {.activity = "havocVote", .round = {ends - calendar::catastrophe.runs, ends}, .most = pillars});
}
/// The candidate that one of the others votes for.
int choiceOf(Call& call, const Played& voter) {
    const std::vector<int> areas = candidates(call);
    return areas[std::size_t(voter.who.userId) % areas.size()];
}
/// The votes that an area has been given in this round: the others' and those of the emperors who play here.
Count votesFor(Call& call, int areaId) {
    Count votes = voteCount(call)["byArea"][std::to_string(areaId)].count();
    for (const Played& voter : othersVoted(call))
        if (choiceOf(call, voter) == areaId) votes += voter.score;
    return votes;
}
Count joinPerson(Call& call) {
    return std::ssize(othersVoted(call)) + static_cast<Count>(voteCount(call)["voters"].size());
}

// ---- The return to the old servers
constexpr int comebackVip = 6;
constexpr std::string_view notBackYet = "未达成重返条件";

/// Of the conditions of the return, only his VIP level can be met in this world.
bool mayGoBack(Call& call) { return me(call).vip >= comebackVip; }

const Feature havocFeature([] {
    on("Havoc.Enter", [](Call& call) {
        Json& mine = havoc(call);
        const bool isFirst = !mine["seen"].boolean();
        mine.set("seen", true);
        Json received = Json::array();
        Json cfgs = Json::array();
        Json thresholds = Json::array();
        for (std::size_t box = 0; box < std::size(boxThresholds); ++box) {
            if (claims::isTaken(call, boxClaim, week(call), text::cat(boxThresholds[box])))
                received.push(boxThresholds[box]);
            thresholds.push(boxThresholds[box]);
            cfgs.push(boxAwards(box));
        }
        return ok({{"isFirstEnter", isFirst},
                   {"activityState", stage(call)},
                   {"activityNextStageTime", untilNextStage(call)},
                   {"activityTime", period(call)},
                   {"publicityResult", repairedAll(mine)},
                   {"repairStone", stone(stones(call))},
                   {"killMonsterCount", mine["kills"]},
                   {"rewardRedPoint", hasClaimable(call)},
                   {"columnInfo", columns(call)},
                   {"rewardProgress",
                    {{"progress", thresholds},
                     {"currentProgress", repairedByHisServer(call)},
                     {"receiveRewardProgress", received},
                     {"rewardCfgs", cfgs}}}});
    });
    on("Havoc.Exchange", [](Call& call) {
        const Count threshold = wholeWithin(call["id"]).value_or(0);
        Json& mine = havoc(call);
        const auto box = std::ranges::find(boxThresholds, threshold);
        if (box == std::end(boxThresholds)) return refuse("宝箱不存在");
        if (claims::isTaken(call, boxClaim, week(call), text::cat(threshold))) return refuse("宝箱已领取");
        if (repairedByHisServer(call) < threshold) return refuse("修复人数未达到");
        // The server's boxes are for those of its players who repaired all three pillars themselves.
        if (!repairedAll(mine)) return refuse("修复全部石柱后方可领取");
        if (!claims::take(call, boxClaim, week(call), text::cat(threshold))) return refuse("宝箱已领取");
        return ok({{"rewards", grant(call, boxAwards(std::size_t(box - std::begin(boxThresholds))))}});
    });
    on("Havoc.GetHavocRank", [](Call& call) {
        const Ranking ranking = havocRanking(call);
        return ok(
            {{"personRank", {{"myRank", ranking.myRank}, {"myScore", havoc(call)["score"]}, {"list", ranking.rows}}}});
    });
    on("Havoc.GetRankReward", [](Call& call) {
        const Count score = havoc(call)["score"].count();
        // Claiming begins with the day of publicity for everyone; one whom the ranking does not place finds his
        // button grey, not a claim still to come.
        const int state = claims::isTaken(call, rankClaim, week(call), "rank") ? 1
                          : stage(call) == publicityStage                      ? 0
                                                                               : -1;
        return ok({{"rewardState", state},
                   {"myRank", havocRanking(call).myRank},
                   {"myScore", score},
                   {"personList", rankBands()},
                   {"achievementList", achievementRows(call)}});
    });
    on("Havoc.RankAward", [](Call& call) {
        if (!rankRewardWaits(call) || !claims::take(call, rankClaim, week(call), "rank")) return refuse("奖励不可领取");
        return ok({{"rewards", grant(call, bandOf(rankBands(), havocRanking(call).myRank)["award"])}});
    });
    on("Havoc.MonsterAward", [](Call& call) {
        for (const Json& row : achievementRows(call)) {
            if (wholeWithin(call["id"]) != row["id"].count()) continue;
            if (row["state"].integer() != 1 || !claims::take(call, achievementClaim, week(call), row["id"].string()))
                return refuse("奖励不可领取");
            return ok({{"rewards", grant(call, row["rewards"])}});
        }
        return refuse("成就不存在");
    });
    on("Havoc.EnterHavoc", [](Call& call) {
        if (stage(call) != fightingStage) return refuse("未处于活动期");
        Json goblins = Json::array();
        for (int id = 1; id <= 4; ++id) goblins.push(goblinRow(call, id));
        return ok({{"goblinInfo", goblins}, {"requestInterval", 5}, {"rewardRedPoint", hasClaimable(call)}});
    });
    on("Havoc.EnterFight", [](Call& call) {
        const int id = askedGoblin(call);
        if (id == 0) return refuse("妖兽不存在");
        Json& mine = havoc(call);
        const int chosen = mine["chosen"].integer();
        const Json* entry = chosen ? minister(call, chosen) : nullptr;
        const bool isReady = entry && fitsTheFight(*entry, goblinRow(call, id)["power"].count());
        return ok({{"ministerId", isReady ? chosen : 0},
                   {"enemyPower", goblinRow(call, id)["power"]},
                   {"ministerPower", isReady ? (*entry)["power"].count() : 0},
                   {"remainNums", goblinRow(call, id)["remainNums"]}});
    });
    on("Havoc.GetMinisterList", [](Call& call) {
        const Count enemy = goblinRow(call, askedGoblin(call))["power"].count();
        Json list = Json::array();
        for (Json entry : havoc(call)["ministers"]) {
            if (entry["state"].integer() == 1 && !fitsTheFight(entry, enemy)) entry.set("state", 3);
            list.push(entry);
        }
        return ok(list);
    });
    on("Havoc.Fight", [](Call& call) {
        const int id = askedGoblin(call);
        if (id == 0) return refuse("妖兽不存在");
        const int ministerId = askedMinister(call);
        Json* fighter = minister(call, ministerId);
        if (!fighter || (*fighter)["state"].integer() != 1) return refuse("该大臣无法出战");
        if (!fitsTheFight(*fighter, goblinRow(call, id)["power"].count())) return refuse("该大臣战力不足，无法出战");
        Json& mine = havoc(call);
        Json& left = mine.edit("goblins").edit(std::to_string(id));
        if (left.count() == 0) return refuse("妖兽已全部清除");
        if (left.count() > 0) left = left.count() - 1;
        fighter->set("state", 2);
        mine.set("chosen", ministerId);
        mine.set("kills", mine["kills"].count() + 1);
        const Count score = 10 * id;
        mine.set("score", mine["score"].count() + score);
        return ok({{"award", grant(call, Json::array({item(id, 1)}))}, {"addScore", score}});
    });
    on("Havoc.Revive", [](Call& call) {
        Json* fallen = minister(call, askedMinister(call));
        if (!fallen || (*fallen)["state"].integer() != 2 || (*fallen)["remainRevive"].count() <= 0)
            return refuse("该大臣无法复活");
        if (!pay(call, gold((*fallen)["reviveCost"].count()))) return refuse("元宝不足");
        fallen->set("state", 1).set("remainRevive", (*fallen)["remainRevive"].count() - 1);
        return ok();
    });
    on("Havoc.Repair", [](Call& call) {
        Json& mine = havoc(call);
        if (!spendStone(call)) return refuse("修复石不足");
        Json::Array& repaired = mine.edit("repaired").editItems();
        const auto next = std::ranges::find(repaired, Json(false));
        if (next != repaired.end()) *next = true;
        return ok({{"rewards", grant(call, Json::array({item(6, 1)}))}});
    });

    // ---- The merge vote
    on("Havoc.GetCandidates", [](Call& call) {
        Json info = Json::array();
        for (const int areaId : candidates(call))
            info.push({{"areaId", areaId},
                       {"voteNums", votesFor(call, areaId)},
                       {"votedNums", call.state("havocVote")[myVotesFor(call, std::to_string(areaId))].count()}});
        const Count left = std::max<Count>(0, voteEnds(call) - call.world.now());
        return ok({{"voteCountDown", left},
                   {"remainVotes", myVotesLeft(call)},
                   {"isCanVote", left > 0 ? 1 : 0},
                   {"joinPerson", joinPerson(call)},
                   {"voteInfo", info}});
    });
    on("Havoc.Vote", [](Call& call) {
        if (call.world.now() >= voteEnds(call)) return refuse("投票已结束");
        if (myVotesLeft(call) <= 0) return refuse("票数不足");
        const std::optional<Count> areaId = wholeWithin(call["areaId"], 1, std::numeric_limits<int>::max());
        const std::vector<int> areas = candidates(call);
        if (!areaId || std::ranges::find(areas, *areaId) == areas.end()) return refuse("区服不存在");
        const std::string area = std::to_string(*areaId);
        Json& mine = call.state("havocVote");
        mine.set(voteRound(call), mine[voteRound(call)].count() + 1);
        mine.set(myVotesFor(call, area), mine[myVotesFor(call, area)].count() + 1);
        Json& votes = voteCount(call);
        votes.edit("byArea").set(area, votes["byArea"][area].count() + 1);
        const std::string voter = std::to_string(me(call).userId);
        if (!votes["voters"].has(voter)) votes.edit("voters").set(voter, true);
        return ok({{"joinPerson", joinPerson(call)}});
    });

    // ---- Back to the old servers: what he has met of the conditions, from his record. No card of the month or
    // year is in effect in this world, and no day's activity is counted in it.
    on("Havoc.Comeback", [](Call& call) {
        return ok({{"vipAchieve", mayGoBack(call)},
                   {"isGod", false},
                   {"activeAchieveDay", 0},
                   {"needActive", 70},
                   {"minActiveDay", 1}});
    });
    on("Havoc.Migrate", [](Call& call) {
        if (!mayGoBack(call)) return refuse(notBackYet);
        return ok({{"areaId", 2}, {"areaLv", 84}, {"oldAreaId", 1}});
    });
    on("Havoc.Confirm", [](Call& call) { return mayGoBack(call) ? ok() : refuse(notBackYet); });
});

}
}
