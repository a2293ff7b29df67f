// The exploration of a tripod's three areas while nobody holds it: explore points, health, guards, chests and stones.
#include "server/features/throne/contest.hpp"

namespace server::throne {
namespace {

constexpr int stonesNeeded = 7;
constexpr Count pointsAtFirst = 3, pointsMax = 15, pointsRecovered = 2, recoverSeconds = 10;
constexpr Count bloodFull = 1100, bloodLostInFight = 300, lowestBlood = 1;
constexpr Count firstPointCost = 10, pointCostStep = 5;
constexpr int exploreCd = 5;
const int areaStones[] = {3, 2, 2};
const Json treatmentCosts = Json::array({50, 80, 120});

void setAt(Json& list, int index, Count value) { list.editItems()[index] = Json(value); }

/// What the player found in a tripod's areas this week: its stones, and the explorations that bring its elite guards.
Json weekFound(Count week) {
    return {{"week", week},
            {"stonesCur", 0},
            {"stonesRemain", Json::array({areaStones[0], areaStones[1], areaStones[2]})},
            {"progress", Json::array({0, 0, 0})},
            {"explores", 0}};
}

/// What he spends of himself today: his health and explore points, and the points and treatments that he bought.
/// Explore points, and with them what he bought, start again at the day's first moment.
Json dayDrawn(Count day) {
    return {{"day", day},      {"blood", bloodFull}, {"points", pointsAtFirst},
            {"buyExplore", 0}, {"buyTreatment", 0},  {"recoverFrom", 0}};
}

/// Explore points come back on the world's clock once he has spent one, `pointsRecovered` at the end of every
/// `recoverSeconds` from the moment that he spent it, as many batches as have passed, up to the most that recovery
/// fills: what he holds at a moment is the same whenever he asks.
void recover(Json& pve, Count now) {
    const Count points = pve["points"].count(), from = pve["recoverFrom"].count();
    if (points >= pointsMax) pve.set("recoverFrom", 0);
    if (points >= pointsMax || from == 0) return;
    const Count batches = (now - from) / recoverSeconds;
    if (batches <= 0) return;
    const Count recovered = std::min(pointsMax, points + batches * pointsRecovered);
    pve.set("points", recovered).set("recoverFrom", recovered >= pointsMax ? 0 : from + batches * recoverSeconds);
}

Json& exploration(Call& call) {
    const std::string key = "pve" + std::to_string(askedTripod(call));
    const Count week = contestWeek(call).begin, day = todayStart(call);
    Json& pve = call.state(key, Json::object());
    if (pve["week"].count() != week) pve.merge(weekFound(week));
    if (pve["day"].count() != day) pve.merge(dayDrawn(day));
    recover(pve, call.world.now());
    return pve;
}

/// How long until the next batch of points comes back, after what he spent or bought: none while he holds the most.
Count recoverCd(Call& call) {
    Json& pve = exploration(call);
    if (pve["points"].count() >= pointsMax || pve["recoverFrom"].count() == 0) return 0;
    return std::max<Count>(0, pve["recoverFrom"].count() + recoverSeconds - call.world.now());
}

Json areaList(Call& call, bool isWhole) {
    Json& pve = exploration(call);
    Json list = Json::array();
    for (int type = 1; type <= 3; ++type) {
        Json area = {{"areaType", type},
                     {"stonesRemain", pve["stonesRemain"][type - 1]},
                     {"exploreProgress", pve["progress"][type - 1]},
                     {"exploreMaxProgress", 3 + type}};
        if (isWhole) {
            area.set("stonesMax", areaStones[type - 1]);
            area.set("recommendFightValue", 2000 * type);
            area.set("stoneProbability", 50 * type);
            area.set("ordinaryFightValue", 1500 * type);
            area.set("eliteFightValue", 2500 * type);
            area.set("award", Json::array({item(type, 1), gold(10 * type)}));
        }
        list.push(area);
    }
    return list;
}

Json pveEnter(Call& call) {
    Json& pve = exploration(call);
    Json treatments = Json::array();
    for (std::size_t i = 0; i < treatmentCosts.size(); ++i)
        treatments.push(
            {{"buyNums", static_cast<int>(i) + 1}, {"cost", gold(treatmentCosts[i].count())}, {"percent", 0.5}});
    return ok({{"countDown", std::max<Count>(0, dayCloses(call) - call.world.now())},
               {"stonesCur", pve["stonesCur"]},
               {"stonesMax", stonesNeeded},
               {"requestInterval", 2},
               {"exploreCd", exploreCd},
               {"exploreRemainCd", 0},
               {"buyExploreFirstCost", firstPointCost},
               {"buyExploreCostAdd", pointCostStep},
               {"buyExploreLimit", 20},
               {"maxExplorePoints", pointsMax},
               {"nextRecoverCd", recoverCd(call)},
               {"addExplorePoint", pointsRecovered},
               {"areaInfo", areaList(call, true)},
               {"myInfo",
                {{"headMark", me(call).headMark},
                 {"bloodCur", pve["blood"]},
                 {"bloodMax", bloodFull},
                 {"explorePoints", pve["points"]},
                 {"buyExplore", pve["buyExplore"]},
                 {"buyTreatment", pve["buyTreatment"]},
                 {"fightValue", me(call).power},
                 {"unionName", me(call).unionName}}},
               {"buyTreatmentCfg", treatments}});
}

/// Ordinary guard, elite guard and chest take turns; an elite guard carries a stone while the area has one.
Json explore(Call& call) {
    Json& pve = exploration(call);
    const int type = static_cast<int>(wholeWithin(call["areaType"], 1, 3).value_or(0));
    if (type == 0) return refuse("区域不存在");
    if (pve["points"].count() < 1) return refuse("探索点不足");
    pve.set("points", pve["points"].count() - 1);
    if (pve["recoverFrom"].count() == 0) pve.set("recoverFrom", call.world.now());
    const Count turn = pve["explores"].count();
    pve.set("explores", turn + 1);
    Json& progress = pve.edit("progress");
    setAt(progress, type - 1, progress[type - 1].count() + 1);
    const int eventType = static_cast<int>(turn % 3) + 1;
    Json body = {{"eventType", eventType}, {"nextRecoverCd", recoverCd(call)}};
    if (eventType == 3) {
        body.set("infoEventStart", {{"detail", "你发现了一口宝箱，打开后获得了一些道具"}});
        body.set("infoEventEnd", {{"award", grant(call, Json::array({gold(20), item(type, 1)}))}});
        return ok(body);
    }
    const Count enemyMax = eventType == 2 ? 2000 : 1000;
    const bool wins = pve["blood"].count() > bloodLostInFight;
    const Count bloodEnd = std::max(lowestBlood, pve["blood"].count() - bloodLostInFight);
    pve.set("blood", bloodEnd);
    const Count enemyEnd = wins ? 0 : enemyMax / 2;
    countDamage(call, enemyMax - enemyEnd);
    Json end = {{"bloodMyEnd", bloodEnd}, {"bloodEnemyEnd", enemyEnd}, {"award", Json::array()}};
    if (wins) {
        end.set("award", grant(call, Json::array({gold(eventType * 15)})));
        Json& remain = pve.edit("stonesRemain");
        if (eventType == 2 && remain[type - 1].count() > 0) {
            setAt(remain, type - 1, remain[type - 1].count() - 1);
            pve.set("stonesCur", pve["stonesCur"].count() + 1);
            setAt(progress, type - 1, 0);
            end.set("getStones", 1);
        }
    }
    body.set("infoEventStart", {{"bloodEnemy", enemyMax}, {"bloodEnemyMax", enemyMax}});
    body.set("infoEventEnd", end);
    return ok(body);
}

/// A command of one tripod's exploration, which the contest's tripods alone have: another is refused before any
/// exploration of it is made.
void onTripod(std::string_view cmd, Handler handler) {
    on(cmd, [handler = std::move(handler)](Call& call) {
        return wholeWithin(call["tripodId"], 1, tripodCount) ? handler(call) : refuse("州鼎不存在");
    });
}

const Feature throneExploration([] {
    onTripod("Throne.EnterPVE", pveEnter);
    onTripod("Throne.Explore", explore);

    onTripod("Throne.PVERefresh", [](Call& call) {
        Json& pve = exploration(call);
        Json body = {{"stonesCur", pve["stonesCur"]}, {"tripodState", 1}, {"areaInfo", areaList(call, false)}};
        // Its explorers are told when the tripod that they explore is taken, and by whom once its fight is settled.
        const int tripodId = askedTripod(call);
        if (tripodState(call, tripodId) != running) return ok(body);
        const Json& pvp = advance(call, tripodId);
        body.set("tripodState", pvp["phase"]);
        if (pvp["phase"] == occupySettled) {
            const std::string occupier = pvp["occupier"].string();
            const std::optional<Me> emperor = emperorOf(call, occupier);
            body.set("roleName", nameOf(call, occupier));
            body.set("areaId", looksOf(call, occupier).value_or(Looks{}).areaId);
            body.set("unionName", emperor ? emperor->unionName : std::string());
        }
        return ok(body);
    });

    onTripod("Throne.Relax", [](Call& call) {
        Json& pve = exploration(call);
        const Count count = wholeWithin(call["buyNums"], 1, 20).value_or(0);
        if (count < 1 || count > 20) return refuse("购买数量有误");
        Count cost = 0;
        for (Count i = 1; i <= count; ++i) cost += firstPointCost + (pve["buyExplore"].count() + i - 1) * pointCostStep;
        if (!payInContest(call, Json::array({gold(cost)}))) return refuse("元宝不足");
        pve.set("buyExplore", pve["buyExplore"].count() + count);
        pve.set("points", pve["points"].count() + count);
        return ok({{"cost", gold(cost)}, {"explorePoints", pve["points"]}, {"nextRecoverCd", recoverCd(call)}});
    });

    onTripod("Throne.Cure", [](Call& call) {
        Json& pve = exploration(call);
        const Count bought = pve["buyTreatment"].count();
        if (bought >= static_cast<Count>(treatmentCosts.size())) return refuse("治疗次数已用完");
        const Count cost = treatmentCosts[bought].count();
        if (!payInContest(call, Json::array({gold(cost)}))) return refuse("元宝不足");
        pve.set("buyTreatment", bought + 1);
        pve.set("blood", std::min(bloodFull, pve["blood"].count() + bloodFull / 2));
        return ok({{"cost", gold(cost)}, {"bloodCur", pve["blood"]}});
    });

    onTripod("Throne.CheckRecover", [](Call& call) {
        const Count cd = recoverCd(call);
        return ok({{"nextRecoverCd", cd}, {"explorePoints", exploration(call)["points"]}});
    });
});

}
}
