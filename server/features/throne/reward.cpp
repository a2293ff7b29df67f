// The contest's rewards: each tripod's occupation reward once its day is over, and the total reward once the week's
// final is over, by the places that the rankings give. A week's rewards are claimed until the first day of the next is
// over, so that those of its Sunday can be claimed for a whole day, and those of its final, fought that evening.
#include "server/claims.hpp"
#include "server/features/throne/contest.hpp"

namespace server::throne {
namespace {

constexpr int rewardLocked = -1, rewardOpen = 0, rewardClaimed = 1;

Json rankBands() {
    return Json::array({{{"firstRank", 1}, {"lastRank", 1}, {"award", Json::array({gold(500), item(1, 5)})}},
                        {{"firstRank", 2}, {"lastRank", 10}, {"award", Json::array({gold(300), item(1, 3)})}},
                        {{"firstRank", 11}, {"lastRank", 100}, {"award", Json::array({gold(100)})}}});
}

/// His place in the whole contest of the week that begins at `week`: none before its final is fought, then the one
/// that the final gives him, the place that its ranking shows; once it is over, after its holders, among the emperors
/// who play here, the strongest first, for one who held a tripod of the week but sat in no seat; 0 for one who held
/// none.
Count totalRankOf(Call& call, Count week) {
    if (!heldAny(call, call.player(), week)) return 0;
    if (const Count place = finalPlaceOf(call, week).first; place > 0) return place;
    if (!isFinalOver(call, week)) return 0;
    std::vector<Ranked> unseated;
    for (const Emperor& one : emperors(call))
        if (one.record && heldAny(call, *one.record, week) && !isFinalist(call, one.me.userId, week))
            unseated.push_back({.score = one.me.power, .isMine = one.me.userId == me(call).userId});
    const Count place = ranked(unseated).myRank;
    return finalistsOf(call, week) + (place > 0 ? place : Count(unseated.size()) + 1);
}

}

bool earnedTripod(Call& call, int tripodId, Count week) {
    return tripodState(call, tripodId, week) == ended && occupiedBy(call, call.player(), tripodId, week) > 0;
}

bool earnedTripod(Call& call, int tripodId) { return earnedTripod(call, tripodId, contestWeek(call).begin); }

namespace {

/// The total reward is his who held a tripod, by the place that the week's final settled: it waits until the final
/// is over.
bool earnedTotal(Call& call, Count week) { return heldAny(call, call.player(), week) && isFinalOver(call, week); }

int rewardState(Call& call, Count week, const std::string& key, bool isEarned) {
    if (!isEarned) return rewardLocked;
    return claims::isTaken(call, weekRewards, week, key) ? rewardClaimed : rewardOpen;
}

Json enterReward(Call& call) {
    const Count week = rewardWeek(call).begin;
    Json damage = Json::array(), redPoints = Json::array();
    for (int id = 1; id <= tripodCount; ++id) {
        const int state = rewardState(call, week, std::to_string(id), earnedTripod(call, id, week));
        damage.push({{"tripodId", id},
                     {"state", state},
                     {"myRank", regionRankOf(call, id, week)},
                     {"myOccupyTime", occupiedBy(call, call.player(), id, week)},
                     {"list", rankBands()}});
        redPoints.push(state == rewardOpen ? 1 : 0);
    }
    const int totalState = rewardState(call, week, "total", earnedTotal(call, week));
    return ok({{"cdTime", std::max<Count>(0, claimsClose(call) - call.world.now())},
               {"activityState", 2},
               {"totalRankRedPoint", totalState == rewardOpen ? 1 : 0},
               {"damageRedPoint", redPoints},
               {"damageReward", damage},
               {"totalReward",
                {{"state", totalState},
                 {"myRank", totalRankOf(call, week)},
                 {"fightRounds", finalPlaceOf(call, week).second},
                 {"list", rankBands()}}}});
}

Json regionExchange(Call& call) {
    const Count week = rewardWeek(call).begin;
    constexpr Count ofATripod = 1, total = 2;
    const std::optional<Count> getType = wholeWithin(call["getType"], ofATripod, total);
    if (!getType) return refuse(wrongFigure);
    const bool isTotal = *getType == total;
    const int tripodId = askedTripod(call);
    const std::string key = isTotal ? std::string("total") : std::to_string(tripodId);
    const bool isEarned = isTotal ? earnedTotal(call, week) : earnedTripod(call, tripodId, week);
    if (!isEarned || !claims::take(call, weekRewards, week, key)) return refuse("奖励不可领取");
    const Json band =
        bandOf(rankBands(), isTotal ? totalRankOf(call, week) : regionRankOf(call, tripodId, week))["award"];
    return ok({{"award", grant(call, band)}});
}

const Feature throneReward([] {
    on("Throne.EnterReward", enterReward);
    on("Throne.RegionExchange", regionExchange);
});

}
bool hasRewardWaiting(Call& call) {
    const Count week = rewardWeek(call).begin;
    for (int id = 1; id <= tripodCount; ++id)
        if (rewardState(call, week, std::to_string(id), earnedTripod(call, id, week)) == rewardOpen) return true;
    return rewardState(call, week, "total", earnedTotal(call, week)) == rewardOpen;
}

}
