// The contest's hub: which tripods are fought today, the contest's winner, the matched servers and the reissued gift.
#include "server/features/throne/contest.hpp"

namespace server::throne {
namespace {

const Feature throneEntrance([] {
    on("Throne.Enter", [](Call& call) {
        Json body = {{"activityState", 1},
                     {"strActivityDate", "每日10:00-22:00"},
                     {"groupingArea", Json::array()},
                     {"isShowPoint", 1},
                     {"isShowAreaRank", true},
                     {"achievementPoint", {{"damageAchievement", 1}, {"costAchievement", 0}}},
                     {"curFightTripodIdList", fightingToday(call)},
                     {"chatId", "throne_public"},
                     {"resultInfo",
                      {{"areaId", 2},
                       {"unionName", "凌烟阁"},
                       {"name", masterName},
                       {"ministerId", 1},
                       {"headMark", "3001_0_0_0_0"}}}};
        for (const int area : matchedAreas) body.edit("groupingArea").push(area);
        if (!contest(call)["reissued"].boolean()) {
            contest(call).set("reissued", true);
            body.set("reissueGift", grant(call, Json::array({gold(100)})));
        }
        return ok(body);
    });
});

}
}
