// The contest's rewards: each tripod's occupation reward once its day is over, and the total reward once the week's
// final is over, by the places that the rankings give.
#include "server/features/throne/contest.hpp"

namespace server::throne {
namespace {

constexpr int rewardLocked = -1, rewardOpen = 0, rewardClaimed = 1;

Json rankBands() {
    return Json::array({{{"firstRank", 1}, {"lastRank", 1}, {"award", Json::array({gold(500), item(1, 5)})}},
                        {{"firstRank", 2}, {"lastRank", 10}, {"award", Json::array({gold(300), item(1, 3)})}},
                        {{"firstRank", 11}, {"lastRank", 100}, {"award", Json::array({gold(100)})}}});
}

/// His place in the whole contest, once he has held a tripod: after the seven who outlasted every emperor who plays
/// here, among whom the strongest stands first; 0 for one who held none.
Count totalRankOf(Call& call) {
    if (!heldAny(call, call.player())) return 0;
    // Once the final has been fought, his place is the one that it gave him.
    if (const Count place = finalPlaceOf(call).first; place > 0) return place;
    Count place = 7;
    for (const Emperor& one : emperors(call)) {
        if (!one.record || !heldAny(call, *one.record)) continue;
        ++place;
        if (one.me.userId == me(call).userId) return place;
    }
    return place + 1;
}

}

bool earnedTripod(Call& call, int tripodId) {
    return tripodState(call, tripodId) == ended && occupiedBy(call, tripodId) > 0;
}

namespace {

/// The total reward is his who held a tripod, by the place that the week's final settled: it waits until the final
/// is over.
bool earnedTotal(Call& call) { return heldAny(call, call.player()) && isFinalOver(call); }

int rewardState(Call& call, const std::string& key, bool isEarned) {
    if (!isEarned) return rewardLocked;
    return thisWeek(call)["rewardsClaimed"].has(key) ? rewardClaimed : rewardOpen;
}

Json enterReward(Call& call) {
    Json damage = Json::array(), redPoints = Json::array();
    for (int id = 1; id <= tripodCount; ++id) {
        const int state = rewardState(call, std::to_string(id), earnedTripod(call, id));
        damage.push({{"tripodId", id},
                     {"state", state},
                     {"myRank", regionRankOf(call, id)},
                     {"myOccupyTime", occupiedBy(call, id)},
                     {"list", rankBands()}});
        redPoints.push(state == rewardOpen ? 1 : 0);
    }
    const int totalState = rewardState(call, "total", earnedTotal(call));
    // The rewards of the week's tripods are claimed while the week lasts.
    return ok({{"cdTime", std::max<Count>(0, contestWeek(call).end - call.world.now())},
               {"activityState", 2},
               {"totalRankRedPoint", totalState == rewardOpen ? 1 : 0},
               {"damageRedPoint", redPoints},
               {"damageReward", damage},
               {"totalReward",
                {{"state", totalState},
                 {"myRank", totalRankOf(call)},
                 {"fightRounds", finalPlaceOf(call).second},
                 {"list", rankBands()}}}});
}

Json regionExchange(Call& call) {
    const bool isTotal = call["getType"] == 2;
    const std::string key = isTotal ? std::string("total") : call["tripodId"].string();
    const bool isEarned = isTotal ? earnedTotal(call) : earnedTripod(call, call["tripodId"].integer());
    if (rewardState(call, key, isEarned) != rewardOpen) return refuse("奖励不可领取");
    thisWeek(call).edit("rewardsClaimed").set(key, true);
    const Json band =
        bandOf(rankBands(), isTotal ? totalRankOf(call) : regionRankOf(call, call["tripodId"].integer()))["award"];
    return ok({{"award", grant(call, band)}});
}

const Feature throneReward([] {
    on("Throne.EnterReward", enterReward);
    on("Throne.RegionExchange", regionExchange);
});

}
bool hasRewardWaiting(Call& call) {
    for (int id = 1; id <= tripodCount; ++id)
        if (rewardState(call, std::to_string(id), earnedTripod(call, id)) == rewardOpen) return true;
    return rewardState(call, "total", earnedTotal(call)) == rewardOpen;
}

}
