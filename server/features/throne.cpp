// The nine-tripod contest. A player signs up for one running tripod a day; tripod 1 has a master whose reward can be
// claimed once, tripod 2 is contested, tripod 5 lies open for exploration and tripod 6 can be watched.
#include "server/purse.hpp"

namespace server {
namespace {

constexpr int tripodCount = 9;
constexpr int notStarted = 1, running = 2, ended = 3, closing = 4;
constexpr int regionFree = 1, regionContested = 2;
constexpr int masteredTripod = 1, contestedTripod = 2, openTripod = 5, watchedTripod = 6;
constexpr int signUpLevel = 10;
constexpr int exploringStage = 2;
constexpr Count secondsPerDay = 24 * 60 * 60, zoneOffset = 8 * 60 * 60;
const std::vector<int> matchedAreas = {1, 2, 3, 4, 5, 6};

const char* const masterName = "慕容景行";
const char* const occupierName = "司马长风";

Json& contest(Call& call) {
    return call.state("throne", {{"signedUp", 0}, {"claimed", Json::object()}, {"reissued", false}});
}

/// Midnight of today, in the servers' zone.
Count todayStart(const Call& call) {
    const Count local = call.world.now() + zoneOffset;
    return local - local % secondsPerDay - zoneOffset;
}

int stateOf(int tripodId) {
    switch (tripodId) {
        case masteredTripod: return ended;
        case contestedTripod:
        case openTripod:
        case watchedTripod: return running;
        case 4:
        case 8: return closing;
        default: return notStarted;
    }
}

Json regionAward() { return {gold(300), item(1, 2)}; }

Json tripod(Call& call, int tripodId) {
    const int state = stateOf(tripodId);
    Json row = {{"tripodId", tripodId}, {"state", state}, {"isSignup", contest(call)["signedUp"] == tripodId}};
    if (state == running) row.set("openDate", todayStart(call));
    if (state == notStarted) row.set("openDate", todayStart(call) + secondsPerDay * (tripodId - 5));
    if (tripodId == masteredTripod) {
        row.set("name", masterName);
        row.set("headId", 3001);
        row.set("areaId", 2);
        row.set("awardState", contest(call)["claimed"].has("1") ? 3 : 2);
        row.set("openDate", todayStart(call) - secondsPerDay);
    }
    if (tripodId == contestedTripod || tripodId == watchedTripod) row.set("occupyInfo", {{"name", occupierName}});
    if (tripodId == watchedTripod) row.set("isCanWatch", 1);
    if (tripodId == 3) row.set("awardState", -1);
    return row;
}

const Feature throne([] {
    on("Throne.Enter", [](Call& call) {
        Json body = {{"activityState", 1},
                     {"strActivityDate", "每日10:00-22:00"},
                     {"groupingArea", Json::array()},
                     {"isShowPoint", 1},
                     {"isShowAreaRank", true},
                     {"achievementPoint", {{"damageAchievement", 1}, {"costAchievement", 0}}},
                     {"curFightTripodIdList", {contestedTripod, openTripod, watchedTripod}},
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

    on("Throne.EnterMap", [](Call& call) {
        Json list = Json::array();
        for (int id = 1; id <= tripodCount; ++id) list.push(tripod(call, id));
        const Count stageEnd = todayStart(call) + 22 * 60 * 60;
        return ok({{"tripodList", list},
                   {"finalState", 1},
                   {"signUpCondition", signUpLevel},
                   {"stageState", exploringStage},
                   {"cdTime", std::max<Count>(0, stageEnd - call.world.now())}});
    });

    on("Throne.EnterSignup", [](Call& call) {
        return ok({{"curSignUpTripodId", contest(call)["signedUp"].integer()}, {"isWinTheThrone", 0}});
    });

    on("Throne.Signup", [](Call& call) {
        const int tripodId = call["tripodId"].integer();
        if (stateOf(tripodId) != running) return refuse("该州鼎不在报名时间");
        if (contest(call)["signedUp"].integer() != 0) return refuse("今日已报名");
        contest(call).set("signedUp", tripodId);
        return ok();
    });

    on("Throne.GetRegionState", [](Call& call) {
        return ok({{"state", call["tripodId"] == openTripod ? regionFree : regionContested}});
    });

    on("Throne.RegionAward", [](Call& call) {
        const std::string id = call["tripodId"].string();
        if (call["tripodId"] != masteredTripod || contest(call)["claimed"].has(id)) return refuse("暂无可领取的奖励");
        contest(call).edit("claimed").set(id, true);
        return ok({{"award", grant(call, regionAward())}});
    });
});

}
}
