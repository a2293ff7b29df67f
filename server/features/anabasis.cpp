// The cross-server expedition. Each player has a cycle of his own, which the login's block and every enter state
// as countdowns: sign-up ended and the battle began a day before the first look at it, and it lasts six days more.
#include "server/purse.hpp"

namespace server {
namespace {

constexpr Count day = 24 * 60 * 60;
constexpr int myAreaId = 1, enemyAreaId = 208;
constexpr int noticesInAll = 23, noticesPerPage = 10;
constexpr Count enemyGainPerLook = 12;

Json& cycle(Call& call) {
    const Count now = call.world.now();
    return call.state("anabasis", {{"isEnter", 1},
                                   {"activityState", 1},
                                   {"joinStart", now - 2 * day},
                                   {"joinEnd", now - day},
                                   {"start", now - day},
                                   {"end", now + 6 * day},
                                   {"awardEnd", now + 7 * day},
                                   {"myScore", 360},
                                   {"enemyScore", 240},
                                   {"hasBuy", 0},
                                   {"fightNum", 3},
                                   {"freeNum", 2},
                                   {"fightState", 0},
                                   {"challengeState", 0}});
}

/// The moments of the cycle, as countdowns from now.
Json countdowns(Call& call) {
    Json& state = cycle(call);
    const Count now = call.world.now();
    const auto cd = [&](std::string_view key) { return state[key].count() - now; };
    return {{"activityState", state["activityState"]},
            {"joinStartCd", cd("joinStart")},
            {"joinEndCd", cd("joinEnd")},
            {"startCd", cd("start")},
            {"endCd", cd("end")},
            {"awardEndCd", cd("awardEnd")}};
}

Json prices() { return Json::array({10, 20, 50}); }

Json fightNumInfo(Call& call) {
    Json& state = cycle(call);
    return {{"fightPrice", prices()},
            {"hasBuy", state["hasBuy"]},
            {"fightNum", state["fightNum"]},
            {"freeNum", state["freeNum"]}};
}

Json notice(int index, Count now) {
    const int type = index % 3 + 1;
    Json row = {{"noteType", type},
                {"strArea", index % 2 == 0 ? "君临天下" : "208区"},
                {"name", "远征将军" + std::to_string(index)},
                {"areaType", index % 2 == 0 ? myAreaId : enemyAreaId},
                {"wintimes", 2 + index % 5},
                {"noteTime", now - index * 600},
                {"isMyArea", index % 2 == 0 ? 1 : 0}};
    if (type == 2) row.set("strArea2", "208区").set("name2", "铁骑校尉");
    return row;
}

bool isAwardPeriod(Call& call) {
    Json& state = cycle(call);
    const Count now = call.world.now();
    return state["end"].count() <= now && now < state["awardEnd"].count();
}

Json enter(Call& call) {
    Json& state = cycle(call);
    state.set("enemyScore", state["enemyScore"].count() + enemyGainPerLook);
    Json body = countdowns(call);
    body.merge({{"isJoin", 1},
                {"enemyAreaId", enemyAreaId},
                {"myAreaId", myAreaId},
                {"enemyScore", state["enemyScore"]},
                {"myScore", state["myScore"]},
                {"fightState", state["fightState"]},
                {"challengeState", state["challengeState"]},
                {"fightNumInfo", fightNumInfo(call)},
                {"notices", Json::array({notice(1, call.world.now())})},
                {"defendFlag", 1},
                {"activityAwardFlag", 1},
                {"chatId", "anabasis-1"}});
    if (state.has("fightId")) body.set("fightId", state["fightId"]);
    if (isAwardPeriod(call)) {
        const bool hasWon = state["myScore"].count() >= state["enemyScore"].count();
        body.set("isWin", hasWon ? 1 : 4);
        body.set("mvpInfo", {{"strArea", "君临天下"}, {"headId", 1001}, {"name", "远征将军1"}});
    }
    // A grade change is announced once.
    if (state.has("gradeInfo")) {
        body.set("gradeInfo", state["gradeInfo"]);
        state.erase("gradeInfo");
    }
    return ok(body);
}

const Feature anabasis([] {
    extend("Old.Enter", [](Call& call, Json& body) {
        body.set("crossBattle", countdowns(call).merge({{"isEnter", cycle(call)["isEnter"]},
                                                        {"startHourCd", -day},
                                                        {"endHourCd", 6 * day},
                                                        {"startTime", cycle(call)["joinStart"]},
                                                        {"endTime", cycle(call)["awardEnd"]}}));
    });

    on("Anabasis.Enter", enter);

    on("Anabasis.BuyFightCount", [](Call& call) {
        Json& state = cycle(call);
        const Json list = prices();
        const Count position = std::min<Count>(state["hasBuy"].count() + 1, static_cast<Count>(list.size()));
        const Json cost = gold(list[position - 1].count());
        if (!pay(call, cost)) return refuse("元宝不足");
        state.set("hasBuy", state["hasBuy"].count() + 1).set("freeNum", state["freeNum"].count() + 1);
        state.set("fightState", 0);
        return ok({{"consume", cost}, {"fightNumInfo", fightNumInfo(call)}});
    });

    on("Anabasis.GetNotices", [](Call& call) {
        const int totalPage = (noticesInAll + noticesPerPage - 1) / noticesPerPage;
        const int page = std::clamp(call["pageIndex"].integer(1), 1, totalPage);
        Json notices = Json::array();
        for (int index = (page - 1) * noticesPerPage + 1; index <= std::min(page * noticesPerPage, noticesInAll);
             ++index)
            notices.push(notice(index, call.world.now()));
        return ok({{"totalPage", totalPage}, {"currentPage", page}, {"notices", notices}});
    });
});

}
}
