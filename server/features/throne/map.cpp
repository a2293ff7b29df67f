// The tripod map: the nine tripods as they stand today, the sign-up of the day, the way into a tripod and the master's
// tripod reward.
#include "server/claims.hpp"
#include "server/features/throne/contest.hpp"
#include "server/me.hpp"

namespace server::throne {
namespace {

Json regionAward() { return {gold(300), item(1, 2)}; }

/// The master's tripod reward is that tripod's reward of the week, whichever screen claims it.
bool isMasterAwardTaken(Call& call) {
    return claims::isTaken(call, weekRewards, contestWeek(call).begin, std::to_string(masteredTripod));
}

Json tripod(Call& call, int tripodId) {
    const int state = tripodState(call, tripodId);
    Json row = {{"tripodId", tripodId},
                {"state", state},
                {"isSignup", signedUpToday(call) == tripodId},
                {"openDate", dayOf(call, tripodId)}};
    if (const std::optional<Looks> master = looksOf(call, masterOf(call, tripodId))) {
        row.set("name", master->name);
        row.set("headId", master->headId);
        row.set("areaId", master->areaId);
    }
    // The master's tripod rewards those who held it on its day.
    if (tripodId == masteredTripod && state == ended)
        row.set("awardState", isMasterAwardTaken(call) ? 3 : occupiedBy(call, tripodId) > 0 ? 2 : -1);
    if (state == running) {
        if (const std::string holder = holderOf(call, tripodId); !holder.empty())
            row.set("occupyInfo", {{"name", holder}});
    }
    if (tripodId == watchedTripod) row.set("isCanWatch", 1);
    return row;
}

/// The map opens the final while one is to come or is being fought: the reward week's, once its first tripod has its
/// master, until it is over on the next week's first day. From then until that day's tripod has its master there is
/// none to open, and the map says that the final opens with the first master.
bool isFinalOpen(Call& call) {
    return hasMaster(call) && (rewardWeek(call).begin == contestWeek(call).begin || !isFinalOver(call));
}

}

const Feature throneMap([] {
    on("Throne.EnterMap", [](Call& call) {
        Json list = Json::array();
        for (int id = 1; id <= tripodCount; ++id) list.push(tripod(call, id));
        bool isContested = false;
        for (const Json& id : fightingToday(call)) isContested = isContested || !holderOf(call, id.integer()).empty();
        return ok({{"tripodList", list},
                   {"finalState", isFinalOpen(call) ? 1 : 0},
                   {"signUpCondition", signUpLevel},
                   {"stageState", isContested ? contestingStage : exploringStage},
                   {"cdTime", std::max<Count>(0, dayCloses(call) - call.world.now())}});
    });

    on("Throne.EnterSignup", [](Call& call) {
        return ok({{"curSignUpTripodId", signedUpToday(call)}, {"isWinTheThrone", isMaster(call) ? 1 : 0}});
    });

    on("Throne.Signup", [](Call& call) {
        const int tripodId = askedTripod(call);
        if (tripodState(call, tripodId) != running) return refuse("该州鼎不在报名时间");
        if (signedUpToday(call) != 0) return refuse("今日已报名");
        if (isMaster(call)) return refuse("已成为鼎主，无法报名");
        contest(call).set("signedUp", tripodId).set("signedOn", todayStart(call));
        return ok();
    });

    on("Throne.GetRegionState", [](Call& call) {
        // A tripod that lies open is explored until somebody occupies it.
        const int tripodId = askedTripod(call);
        const bool isFree = liesOpen(call, tripodId) && advance(call, tripodId)["phase"] == occupyFree;
        return ok({{"state", isFree ? regionFree : regionContested}});
    });

    on("Throne.RegionAward", [](Call& call) {
        const int tripodId = askedTripod(call);
        if (tripodId != masteredTripod || !earnedTripod(call, masteredTripod) ||
            !claims::take(call, weekRewards, contestWeek(call).begin, std::to_string(tripodId)))
            return refuse("暂无可领取的奖励");
        return ok({{"award", grant(call, regionAward())}});
    });
});

}
