// The rankings of the round, the rank reward and the suits' achievements.
#include "server/claims.hpp"
#include "server/features/appraisal/appraisal.hpp"

namespace server::appraisal {
namespace {

/// How the others appraise the round: the most of them reaches this many points.
OthersPlay othersAppraising(Call& call) {
    return {.activity = "doubleAppraisal",
            .round = calendar::roundOf(calendar::appraisal, call.world.now()),
            .most = 3'000,
            .step = 10};
}

Json rankRow(const std::string& name, Count score, const Json& roleId, int areaId) {
    return Json{{"roleId", roleId},
                {"name", name},
                {"area", areaName(areaId)},
                {"areaId", areaId},
                {"score", score},
                {"scoreDetails", {{"original", std::to_string(score)}, {"constellation", "0"}}},
                {"title", 0},
                {"vip", 0}};
}

Json rankRowOf(const Played& one) {
    return rankRow(one.who.name, one.score, text::cat("guid-", one.who.userId), one.who.areaId);
}

/// The appraisers of the world's cast, each by what he has appraised this round, and every emperor who plays here by
/// his own score.
Ranking appraisalRanking(Call& call) {
    static constexpr std::string_view others[] = {"沈怀远", "苏听雪", "陆青崖", "温如玉", "陆明轩", "秦无衣", "柳含烟"};
    Json rows = Json::array();
    for (const Played& one : castPlayed(others, othersAppraising(call), call.world.now())) rows.push(rankRowOf(one));
    Ranking ranking = rankWorld(call, rows, [&](const Emperor& one) {
        const Json& held = stateOf(one, "doubleAppraisal");
        const Count score = isOfRound(held, calendar::appraisal, call.world.now()) ? held["score"].count() : 0;
        return rankRow(one.me.name, score, text::cat("guid-", one.me.userId), one.me.areaId);
    });
    ranking.rows = numbered(std::move(ranking.rows), "rank");
    return ranking;
}

}

Count myRankOf(Call& call) { return appraisalRanking(call).myRank; }
namespace {

/// The second ranking is that of the emperors who visit from the next area, whom the first does not hold and who
/// appraise among themselves, each by what he has appraised this round; no one who plays here stands on it.
Json secondRanking(Call& call) {
    const int ownArea = me(call).areaId;
    std::vector<Ranked> rows;
    for (const Played& one : othersPlayed(call, othersAppraising(call)))
        if (one.who.areaId != ownArea) rows.push_back({rankRowOf(one), one.score});
    Json list = ranked(std::move(rows), "rank", 7).rows;
    for (Json& row : list.editItems()) row.set("isLazy", 0);
    return list;
}

Json enterRank(Call& call) {
    Json first = appraisalRanking(call).rows;
    for (Json& row : first.editItems()) row.set("isLazy", 0);
    return ok({{"myRank", myRankOf(call)},
               {"myScore", game(call)["score"]},
               {"seasonChoice", 0},
               {"rankList", first},
               {"rankLazy", secondRanking(call)}});
}

constexpr int notRanked = 0, rankRewardWaits = 1, rankRewardTaken = 2;

/// The rank reward waits, once the days of play are over, for one whom the ranking places in one of its bands.
int rankRewardState(Call& call, const Json& bands) {
    if (claims::isTaken(call, "appraisal", game(call)["round"].count(), "rank")) return rankRewardTaken;
    const Count rank = myRankOf(call);
    return rank > 0 && inRewardPeriod(call) && bandOf(bands, rank).exists() ? rankRewardWaits : notRanked;
}

std::string suitKey(const Json& suitId, const Json& needCount) {
    return "suit" + suitId.string() + ":" + needCount.string();
}

}

/// The whole sets of a suit's gems, which are items, that the player holds: what its achievements count.
Count setsOf(Call& call, const Json& suit) {
    if (suit["needSuitProp"].empty()) return 0;
    Count sets = std::numeric_limits<Count>::max();
    for (const Json& need : suit["needSuitProp"])
        sets = std::min(sets, call.player()["items"][need[1].string()].count());
    return sets;
}
namespace {

/// The stored reward bands and suits, with the player's own rank and score, whether his rank reward waits and which
/// of the suits' achievements he has claimed.
Json rewardBody(Call& call) {
    Json body = storedReplies::find("DoubleAppraisal.EnterReward")->envelope["Body"];
    Json& score = body.edit("scoreRewardData");
    score.merge({{"myRank", myRankOf(call)},
                 {"myScore", game(call)["score"]},
                 {"state", rankRewardState(call, score["list"])}});
    for (Json& suit : body.edit("suitData").edit("suitAchievementList").editItems()) {
        for (Json& achievement : suit.edit("list").editItems())
            achievement.set("isGet", claims::isTaken(call, "appraisal", game(call)["round"].count(),
                                                     suitKey(suit["suitId"], achievement["needCount"])));
    }
    return body;
}

Json enterReward(Call& call) { return ok(rewardBody(call)); }

}

/// His rank reward waits, or an achievement of a suit that he has reached and not claimed.
bool hasRewardWaiting(Call& call) {
    const Json body = rewardBody(call);
    if (body["scoreRewardData"]["state"].integer() == rankRewardWaits) return true;
    return std::ranges::any_of(body["suitData"]["suitAchievementList"].items(), [&](const Json& suit) {
        return std::ranges::any_of(suit["list"].items(), [&](const Json& achievement) {
            return !achievement["isGet"].boolean() && setsOf(call, suit) >= achievement["needCount"].count();
        });
    });
}
namespace {

const Json* suitOf(const Json& body, const Json& suitId) {
    for (const Json& suit : body["suitData"]["suitAchievementList"].items())
        if (suit["suitId"].string() == suitId.string()) return &suit;
    return nullptr;
}

Json claimRankReward(Call& call) {
    const Json body = rewardBody(call);
    const Json& score = body["scoreRewardData"];
    const int state = score["state"].integer();
    if (state == rankRewardTaken) return refuse("奖励已领取");
    if (state != rankRewardWaits) return refuse(inRewardPeriod(call) ? "未上榜，无排名奖励" : "活动结束后方可领取");
    claims::take(call, "appraisal", game(call)["round"].count(), "rank");
    return ok({{"rewards", grant(call, bandOf(score["list"], score["myRank"].count())["award"])}});
}

/// One achievement of a suit, reached by the sets that the player holds and not yet claimed.
Json claimSuitAchievement(Call& call) {
    const Json body = rewardBody(call);
    const Json* suit = suitOf(body, call["suitId"]);
    if (!suit) return refuse("成就不存在");
    for (const Json& achievement : (*suit)["list"]) {
        if (wholeWithin(call["curProgress"], 0) != achievement["needCount"].count()) continue;
        if (achievement["isGet"].boolean()) return refuse("奖励已领取");
        if (setsOf(call, *suit) < achievement["needCount"].count()) return refuse("未达成条件");
        claims::take(call, "appraisal", game(call)["round"].count(),
                     suitKey((*suit)["suitId"], achievement["needCount"]));
        return ok({{"rewards", grant(call, achievement["rewards"])}});
    }
    return refuse("成就不存在");
}

/// Every achievement of a suit that the sets he holds reach and that he has not claimed.
Json claimSuitAchievements(Call& call) {
    const Json body = rewardBody(call);
    const Json* suit = suitOf(body, call["suitId"]);
    if (!suit) return refuse("成就不存在");
    const Count sets = setsOf(call, *suit);
    Json rewards = Json::array();
    for (const Json& achievement : (*suit)["list"]) {
        if (achievement["isGet"].boolean() || sets < achievement["needCount"].count()) continue;
        claims::take(call, "appraisal", game(call)["round"].count(),
                     suitKey((*suit)["suitId"], achievement["needCount"]));
        for (const Json& reward : achievement["rewards"]) rewards.push(reward);
    }
    if (rewards.empty()) return refuse("暂无可领取的奖励");
    return ok({{"rewards", grant(call, rewards)}});
}

}

const Feature appraisalRankings([] {
    on("DoubleAppraisal.EnterRank", enterRank);
    on("DoubleAppraisal.EnterReward", enterReward);
    on("DoubleAppraisal.Award", claimRankReward);
    on("DoubleAppraisal.EnterAchievement", [](Call& call) {
        const Json body = rewardBody(call);
        return ok({{"suitAchievementList", body["suitData"]["suitAchievementList"]},
                   {"suitRuleData", body["suitData"]["suitRuleData"]}});
    });
    on("DoubleAppraisal.GetAchievementReward", claimSuitAchievement);
    on("DoubleAppraisal.OneKeyAwardAchievement", claimSuitAchievements);
});

}
