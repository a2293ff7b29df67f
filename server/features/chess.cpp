// The dice board game. Its boards, achievements and rank awards are in "data/server/chess.json".
#include <algorithm>

#include "engine/core/dataModules.hpp"
#include "engine/core/rng.hpp"
#include "server/advertising.hpp"
#include "server/claims.hpp"
#include "server/features/chess.hpp"
#include "server/me.hpp"
#include "server/periods.hpp"
#include "server/purse.hpp"

namespace server {
namespace {

constexpr int activityId = 1;
constexpr int diceId = 27, pointsId = 28;
constexpr int doubleRing = 4;
constexpr int topGrade = 3;
constexpr Count pointsPerPip = 2, pointsPerChest = 20;
constexpr std::size_t chestPicks = 3;
constexpr int noticesInAll = 24, noticesInPage = 10, rareNoticeType = 3;
/// Ids of achievements. Those of the faces begin at 0.
constexpr int throwsMade = 6, levelReached = 7, chestsReached = 9, pointCellsReached = 10, ringsReached = 11,
              playersOnTopBoard = 12, pointsOfAll = 13, firstServerFace = 14;
constexpr int topBoard = 3;

constexpr int open = 1, ended = -1;

const Json& design() { return dataModule("server/chess"); }

/// The board's round on the world's calendar that holds now: its week of throws, then its day of claims.
Period roundNow(const World& world) { return calendar::roundOf(calendar::boardGame, world.now()); }
/// How the others throw in the round that holds now.
OthersPlay othersThrow(const World& world) {
    return {.activity = "chess", .round = roundNow(world), .most = 2'000, .step = 10};
}
/// The points that the others have thrown in the round that holds now.
std::vector<Played> rivalsOfRound(Call& call) { return othersPlayed(call, othersThrow(call.world)); }

/// Whether the round's throws run now, as every reply tells it: 1 while they do, -1 on its day of claims. The round
/// that holds now has always begun.
int openingOf(const World& world) { return world.now() < roundNow(world).end ? open : ended; }
bool isRunning(const World& world) { return openingOf(world) == open; }

/// What the player holds of the round that holds now: each round begins him afresh, with no die but those that its
/// days and adverts give him; only his first visit, which the guided tour follows, is kept across rounds. `loadedDice`
/// lists the faces that come next, before chance takes over.
Json& game(Call& call) {
    return stateOfRound(call, "chess", calendar::boardGame,
                        {{"dice", 0}, {"level", 1}, {"step", 0}, {"point", 0}, {"records", Json::array()}}, {"toured"});
}

void raise(Json& block, std::string_view key, Count amount = 1) { block.set(key, block[key].count() + amount); }
void advance(Call& call, int achievement, Count amount = 1) {
    raise(game(call).edit("progress"), std::to_string(achievement), amount);
}

const Json& boardOf(Call& call) { return design()["boards"].nth(game(call)["level"].count()); }
bool isPoints(const Json& award) { return award[0] == 1 && award[1] == pointsId; }

Count nextLv(Call& call) {
    const Json& goal = boardOf(call)["goal"];
    return goal.exists() ? std::max<Count>(0, goal.count() - game(call)["point"].count()) : -1;
}

/// The board's round on the world's calendar, the same whoever asks and whenever: from its first moment of throws to
/// its last, as its board writes their days; its pictures stay for its day of claims.
Json window(const World& world) {
    const Period round = roundNow(world);
    return {{"beginTime", round.begin},
            {"endTime", round.end - 1},
            {"picShowTime", round.begin},
            {"picHideTime", round.end + calendar::boardGame.claims}};
}

/// Grants what a landing or a chest gives, and notes it in the history, newest first.
void win(Call& call, const Json& awards, Count point) {
    Count points = point;
    for (const Json& award : grant(call, awards)) points += isPoints(award) ? award[3].count() : 0;
    raise(game(call), "point", points);
    advance(call, pointsOfAll, points);
    Json::Array& records = game(call).edit("records").editItems();
    records.insert(records.begin(), Json({{"point", point}, {"awards", awards}, {"time", call.world.now()}}));
}

// ---- Achievements

/// The throws that one of the others made for his points, and how many of them showed a face: his throws go round the
/// faces from one of his own.
constexpr Count othersPointsPerThrow = 10;
Count facesThrown(const Played& rival, int face) {
    const Count throws = rival.score / othersPointsPerThrow;
    const Count first = (face - 1 - rival.who.userId % 6 + 6) % 6;
    return throws > first ? (throws - first + 5) / 6 : 0;
}

/// What a server-wide achievement has reached in the round that holds now, the same whoever asks: what the others of
/// the ranking threw, and what every emperor who plays here did in this round. The points are those that the ranking
/// shows, the players on the third board those of it whose points opened that board or who reached it, and the throws
/// of a face those that the rivals made for their points and those of every emperor.
Count serverWideProgress(Call& call, const Json& achievement) {
    const Count id = achievement["id"].count(), round = roundNow(call.world).begin;
    const Count thirdBoardGoal = design()["boards"].nth(topBoard - 1)["goal"].count();
    const bool isFace = id >= firstServerFace && id < firstServerFace + 6;
    Count reached = 0;
    if (id == pointsOfAll || id == playersOnTopBoard || isFace) {
        for (const Played& rival : rivalsOfRound(call)) {
            if (isFace)
                reached += facesThrown(rival, static_cast<int>(id - firstServerFace + 1));
            else
                reached += id == pointsOfAll ? rival.score : rival.score >= thirdBoardGoal ? 1 : 0;
        }
    } else {
        reached = achievement["currentProgress"].count();
    }
    for (const Emperor& one : emperors(call)) {
        const Json& held = stateOf(one, "chess");
        if (held["round"] != round) continue;
        if (id == pointsOfAll)
            reached += held["point"].count();
        else if (id == playersOnTopBoard)
            reached += held["level"].count() >= topBoard ? 1 : 0;
        else if (isFace)
            reached += held["progress"][std::to_string(id - firstServerFace)].count();
    }
    return reached;
}

Json achievementsOf(Call& call, std::string_view kind) {
    Json list = design()[kind];
    const bool isServerWide = kind == "servers";
    for (Json& achievement : list.editItems()) {
        const std::string id = achievement["id"].string();
        if (isServerWide)
            achievement.set("currentProgress", serverWideProgress(call, achievement));
        else
            raise(achievement, "currentProgress", game(call)["progress"][id].count());
        for (Json& level : achievement.edit("levels").editItems())
            level.set("isGet", claims::isTaken(call, "boardGameLevels", game(call)["round"].count(),
                                               id + ":" + level["progress"].string())
                                   ? 1
                                   : 0);
    }
    return list;
}

struct Claim {
    std::string id;
    std::string progress;
    Json rewards;
};

std::vector<Claim> openClaims(Call& call, std::string_view kind) {
    std::vector<Claim> claims;
    for (const Json& achievement : achievementsOf(call, kind)) {
        for (const Json& level : achievement["levels"]) {
            if (level["isGet"] == 0 && level["progress"].count() <= achievement["currentProgress"].count())
                claims.push_back({achievement["id"].string(), level["progress"].string(), level["rewards"]});
        }
    }
    return claims;
}

Json settle(Call& call, const Claim& claim) {
    claims::take(call, "boardGameLevels", game(call)["round"].count(), claim.id + ":" + claim.progress);
    return grant(call, claim.rewards);
}

Json isCanGet(Call& call) {
    return {openClaims(call, "persons").empty() ? 0 : 1, openClaims(call, "servers").empty() ? 0 : 1};
}

Json claimLevel(Call& call) {
    for (const char* kind : {"persons", "servers"}) {
        for (const Claim& claim : openClaims(call, kind)) {
            if (claim.id != call["Id"].string() || claim.progress != call["Progress"].string()) continue;
            settle(call, claim);
            return ok();
        }
    }
    return refuse("奖励不可领取");
}

Json claimAll(Call& call) {
    // 1 his own achievements, 2 the server's.
    const std::optional<Count> getType = wholeWithin(call["getType"], 1, 2);
    if (!getType) return refuse(wrongFigure);
    Json rewards = Json::array();
    for (const Claim& claim : openClaims(call, *getType == 2 ? "servers" : "persons")) {
        for (const Json& award : settle(call, claim)) rewards.push(award);
    }
    return ok({{"rewards", rewards}});
}

// ---- Notices and ranks

/// The others' big wins of the round, the higher its id the newer: each is dated at its own moment, spread over the
/// round's days of throws, and none is told before its moment has come. Each names one who had thrown by then, so
/// that he stands on the round's ranking.
Count noticeMoment(const World& world, int id) { return calendar::spreadMoment(roundNow(world), id, noticesInAll); }

/// How many of them have been made by now: all of them once the throws are over.
int noticesMade(const World& world) { return calendar::spreadSoFar(roundNow(world), noticesInAll, world.now()); }

Json notice(Call& call, int id) {
    if (id < 1 || id > noticesMade(call.world)) return Json();
    const std::vector<Played> throwers = othersPlayed(call, othersThrow(call.world), noticeMoment(call.world, id));
    if (throwers.empty()) return Json();
    // A win of a grade is a prize of that grade's chest.
    const int grade = id % topGrade + 1;
    const Json& prizes = design()["chests"].nth(grade);
    return {{"id", id},
            {"name", throwers[std::size_t(id) % throwers.size()].who.name},
            {"award", Json::array({prizes[id % prizes.size()]})},
            {"awardLv", grade},
            {"time", noticeMoment(call.world, id)}};
}

Json noticePage(Call& call) {
    const int made = noticesMade(call.world);
    // 0 asks for the newest notices.
    const std::optional<Count> asked = askedPage(call["Id"], 0, made + 1, 0);
    // 2 all the wins, 3 the rare ones alone.
    const std::optional<Count> type = wholeWithinOr(call["Type"], 2, 2, rareNoticeType);
    if (!asked || !type) return refuse(wrongFigure);
    const int after = static_cast<int>(*asked);
    Json notices = Json::array();
    for (int id = after > 0 ? after - 1 : made; id > 0 && notices.size() < noticesInPage; --id) {
        const Json next = notice(call, id);
        if (!next.exists()) continue;
        if (*type != rareNoticeType || next["awardLv"] == topGrade) notices.push(next);
    }
    // The newest of the rarest wins.
    int rare = made;
    while (rare > 0 && rare % topGrade + 1 != topGrade) --rare;
    return ok({{"notices", notices.empty() ? Json(0) : notices}, {"rare", notice(call, rare)}});
}

constexpr int notEntitled = -1, claimable = 0, claimed = 1;

/// The round's ranking by its points: an emperor stands on it only with points of the round that holds now.
Ranking rankingOfRound(Call& call) {
    return rankWorld(call, playedRows(rivalsOfRound(call)), [now = call.world.now()](const Emperor& one) {
        const Json& held = stateOf(one, "chess");
        const bool isOfNow = isOfRound(held, calendar::boardGame, now);
        return Json{{"name", one.me.name}, {"score", isOfNow ? held["point"] : Json(0)}, {"vip", one.me.vip}};
    });
}

/// The award of the row that his place reaches; none below the last row, nor for one who stands nowhere.
Json rankAwardOf(Count rank) { return rank > 0 ? bandOf(design()["rankAwards"], rank)["award"] : Json(); }

/// A rank award is claimed on the round's day of claims, by one whose place reaches a row, once.
int rankAwardState(Call& call, Count rank) {
    if (claims::isTaken(call, "boardGameRank", game(call)["round"].count(), "rank")) return claimed;
    return openingOf(call.world) == ended && !rankAwardOf(rank).empty() ? claimable : notEntitled;
}

Json ranking(Call& call) {
    const Count point = game(call)["point"].count();
    const Ranking ranking = rankingOfRound(call);
    return {{"myRank", ranking.myRank},
            {"myPoint", point},
            {"isGet", rankAwardState(call, ranking.myRank)},
            {"rank", ranking.rows},
            {"rewards", design()["rankAwards"]}};
}

Json claimRankAward(Call& call) {
    const Count rank = rankingOfRound(call).myRank;
    switch (rankAwardState(call, rank)) {
        case claimed: return refuse("奖励已领取");
        case notEntitled: return refuse(isRunning(call.world) ? "尚未开始领奖" : "未获得排名奖励");
        default: break;
    }
    claims::take(call, "boardGameRank", game(call)["round"].count(), "rank");
    return ok(grant(call, rankAwardOf(rank)));
}

bool isDayDieWaiting(Call& call) {
    return isRunning(call.world) && game(call)["day"] != calendar::dayOf(call.world.now());
}

// ---- Playing

Json enter(Call& call) {
    Json& state = game(call);
    const bool isFirst = !state["toured"].boolean();
    state.set("toured", true);
    // The day's die comes on his first visit of each day of throws; on the day of claims nobody throws.
    const bool isNewDay = isDayDieWaiting(call);
    if (isRunning(call.world)) state.set("day", calendar::dayOf(call.world.now()));
    if (isNewDay) raise(state, "dice");

    // The column as the player left it: every award of every landing, the last of a landing on top.
    Json won = Json::array();
    for (const Json& record : state["records"]) {
        const Json::Array& awards = record["awards"].items();
        for (auto award = awards.rbegin(); award != awards.rend(); ++award) won.push(*award);
    }
    return ok(
        window(call.world)
            .merge({
                {"beginClock", 0},
                {"endClock", 24},
                {"isOpen", openingOf(call.world)},
                {"isFirst", isFirst ? 1 : 0},
                {"isGet", isNewDay ? 1 : 0},
                {"diceCount", state["dice"]},
                {"currentLoc", {state["level"], state["step"]}},
                {"awards", design()["boards"].list([](const Json& board) { return board["cells"]; })},
                {"getAwards", won},
                {"lastAward", state["chest"].items()},
                {"point", state["point"]},
                {"nextLv", nextLv(call)},
                {"notice", notice(call, noticesMade(call.world))},
                {"isCanGet", isCanGet(call)},
                // An advert's die only while there are throws to make with it.
                {"advertisingGift",
                 isRunning(call.world) ? advertisingGift(call, activityId, Json::array({{1, diceId, 0, 1}})) : Json()},
            }));
}

int stepAfter(Call& call, Count step, int distance) {
    return (step + distance - 1) % boardOf(call)["cells"].size() + 1;
}

int nextFace(Call& call) {
    Json::Array& loaded = game(call).edit("loadedDice").editItems();
    if (loaded.empty()) return rng::between(1, 6);
    const int face = loaded.front().integer();
    loaded.erase(loaded.begin());
    return face;
}

/// A chest is only offered here, and the double ring gives nothing of its own.
Json landOn(Call& call, int step, int dice) {
    const Json& cell = boardOf(call)["cells"].nth(step);
    Json entry = {{"dice", dice}, {"location", {game(call)["level"], step}}, {"awardLv", 0}, {"point", 0}};
    if (cell.isArray()) {
        entry.merge({{"award", Json::array({cell})}, {"point", dice * pointsPerPip}});
        win(call, entry["award"], dice * pointsPerPip);
        if (isPoints(cell)) advance(call, pointCellsReached);
    } else if (cell == doubleRing) {
        entry.merge({{"award", Json::array()}, {"awardLv", topGrade}});
        advance(call, ringsReached);
    } else {
        entry.merge({{"award", design()["chests"].nth(cell.count())}, {"awardLv", cell}});
        game(call).set("chest", entry["award"]);
        advance(call, chestsReached);
    }
    return entry.set("nextLv", nextLv(call));
}

/// Two hops, each to a cell with a plain award.
void addBonusHops(Call& call, int step, Json& entries) {
    for (int hop = 0; hop < 2; ++hop) {
        int distance = rng::between(1, 5);
        while (!boardOf(call)["cells"].nth(stepAfter(call, step, distance)).isArray()) ++distance;
        step = stepAfter(call, step, distance);
        entries.push(landOn(call, step, distance));
    }
}

Json throwDice(Call& call) {
    if (!isRunning(call.world)) return refuse("活动已结束");
    if (game(call)["dice"].count() < 1) return refuse("骰子数不足");
    const int face = nextFace(call), step = stepAfter(call, game(call)["step"].count(), face);
    raise(game(call).set("step", step), "dice", -1);
    advance(call, throwsMade);
    advance(call, face - 1);

    Json entries = Json::array({landOn(call, step, face)});
    const bool isLuck = boardOf(call)["cells"].nth(step) == doubleRing;
    if (isLuck) addBonusHops(call, step, entries);
    return ok({{"isLuck", isLuck ? 1 : 0},
               {"nextLv", nextLv(call)},
               {"notice", 0},
               {"award", entries},
               {"isCanGet", isCanGet(call)}});
}

Json openChest(Call& call) {
    Json::Array awards = game(call)["chest"].items();
    if (awards.empty() || call["Index"].size() != chestPicks) return refuse("没有可开启的宝箱");
    game(call).erase("chest");
    rng::shuffle(awards);
    awards.resize(chestPicks);
    win(call, awards, pointsPerChest);
    return ok({{"point", pointsPerChest}, {"awards", awards}});
}

Json describeChest(Call& call) {
    const Json& place = call["Position"];
    const Json& candidates =
        design()["chests"].nth(design()["boards"].nth(place[0].count())["cells"].nth(place[1].count()).count());
    return candidates.exists() ? ok(candidates) : refuse("此处没有宝箱");
}

Json levelUp(Call& call) {
    if (!isRunning(call.world)) return refuse("活动已结束");
    if (nextLv(call) != 0) return refuse("积分不足");
    raise(game(call).set("step", 0), "level");
    advance(call, levelReached);
    return ok({{"nextLv", nextLv(call)}});
}

const Feature chess([] {
    extend("Old.Enter", [](Call& call, Json& body) {
        const Json& state = game(call);
        body.set("chess", window(call.world)
                              .merge({{"theme", "Default"},
                                      {"point", state["point"]},
                                      {"dice", state["dice"]},
                                      {"isShowUpgrade", true}}));
    });
    // A die is given only while throws run.
    offerAdvertsWhile(activityId, isRunning);
    extend("Advertising.Award", [](Call& call, Json&) {
        if (wholeWithin(call["activityId"], 0) == activityId) raise(game(call), "dice");
    });

    on("Checkerboard.Enter", enter);
    on("Checkerboard.ThrowDice", throwDice);
    on("Checkerboard.ReceiveTreasureChestRewards", openChest);
    on("Checkerboard.CheckTreasureChest", describeChest);
    on("Checkerboard.LevelUp", levelUp);
    on("Checkerboard.GetAllNotices", noticePage);
    on("Checkerboard.GetPersonalRecords", [](Call& call) { return ok(game(call)["records"]); });
    on("Checkerboard.PersonalRank", [](Call& call) { return ok(ranking(call)); });
    on("Checkerboard.ReceiveRankRewards", claimRankAward);
    on("Checkerboard.GetLevelReward", claimLevel);
    on("Checkerboard.OneKeyAchievementReward", claimAll);
    on("Checkerboard.FindAchievementReward", [](Call& call) {
        return ok({{"persons", achievementsOf(call, "persons")},
                   {"servers", achievementsOf(call, "servers")},
                   {"personReward", ranking(call)}});
    });
});

}
namespace chess {

bool hasSomethingToDo(Call& call) {
    if (isDayDieWaiting(call)) return true;
    for (const char* kind : {"persons", "servers"})
        if (!openClaims(call, kind).empty()) return true;
    return rankAwardState(call, rankingOfRound(call).myRank) == claimable;
}

}
}
