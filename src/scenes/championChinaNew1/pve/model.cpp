#include "scenes/championChinaNew1/pve/model.hpp"

#include <algorithm>

#include "engine/core/clocks.hpp"
#include "engine/core/text.hpp"
#include "lib/common/debugLog.hpp"
#include "lib/func/marks.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/player/roleRtUtils.hpp"

namespace championChinaNew1::pve {
namespace {

struct Guard {
    const char* name;
    int headId;
};
const std::map<int, Guard> npcHeadCfg = {{ORDINARY, {"普通守卫", 9065}}, {ELITE, {"精英守卫", 9024}}};

Area readArea(const Json& row) {
    return {.areaType = row["areaType"].integer(),
            .recommendFightValue = row["recommendFightValue"].count(),
            .stonesMax = row["stonesMax"].integer(),
            .stonesRemain = row["stonesRemain"].integer(),
            .stoneProbability = row["stoneProbability"].number() / 10,
            .ordinaryFightValue = row["ordinaryFightValue"].count(),
            .eliteFightValue = row["eliteFightValue"].count(),
            .exploreProgress = row["exploreProgress"].integer(),
            .exploreMaxProgress = row["exploreMaxProgress"].integer(1),
            .award = readAwards(row["award"])};
}

MyInfo readMyInfo(const Json& info) {
    const std::string headMark = info["headMark"].string("1001");
    return {.headMark = headMark,
            .headId = func::getHeadIdByHeadMark(headMark).id.value_or(func::defaultHeadId),
            .bloodCur = info["bloodCur"].count(),
            .bloodMax = info["bloodMax"].count(),
            .explorePoints = info["explorePoints"].integer(),
            .buyExplore = info["buyExplore"].integer(),
            .buyTreatment = info["buyTreatment"].integer(),
            .fightValue = info["fightValue"].count(),
            .unionName = info["unionName"].string()};
}

/// The gold of a cost tuple; nothing without one.
Count goldOf(const Json& cost) { return cost[3].count(); }

}

Json Model::command(std::string_view cmd, Json fields) const {
    Json data{{"cmd", cmd}, {"UserGuid", roleRtUtils::getRoleGuid()}, {"tripodId", tripodId}};
    for (const auto& [key, value] : fields.members()) data.set(key, value);
    return data;
}

void Model::takeRecoverCd(const Json& body) {
    nextRecoverCd = body["nextRecoverCd"].count();
    isCanCountDown = nextRecoverCd > 0;
}

Area* Model::area(int areaType) {
    for (Area& each : enterData.areaInfo)
        if (each.areaType == areaType) return &each;
    return nullptr;
}

const Area* Model::getRegionInfo(int areaType) const { return const_cast<Model*>(this)->area(areaType); }

void Model::request_enter(Outcome<> outcome) {
    request(command("Throne.EnterPVE"), outcome.onFail, [this, outcome](const Json& body) {
        EnterData data{
            .countDown = body["countDown"].count(),
            .stonesCur = body["stonesCur"].integer(),
            .stonesMax = body["stonesMax"].integer(),
            .areaInfo = body["areaInfo"].list(readArea),
            .myInfo = readMyInfo(body["myInfo"]),
            .requestInterval = body["requestInterval"].exists() ? body["requestInterval"].number() * 1000 : 2000,
            .exploreCd = body["exploreCd"].count(),
            .exploreRemainCd = body["exploreRemainCd"].count(),
            .buyExploreFirstCost = body["buyExploreFirstCost"].count(),
            .buyExploreCostAdd = body["buyExploreCostAdd"].count(),
            .buyExploreLimit = body["buyExploreLimit"].count()};
        std::ranges::stable_sort(data.areaInfo, {}, &Area::areaType);
        for (const Json& row : body["buyTreatmentCfg"])
            data.buyTreatmentCfg[row["buyNums"].integer()] = {.cost = goldOf(row["cost"]),
                                                              .percent = row["percent"].number()};
        enterData = std::move(data);
        maxExplorePoints = body["maxExplorePoints"].integer();
        addExplorePoint = body["addExplorePoint"].integer();
        takeRecoverCd(body);
        func::tryCall(outcome.onSuccess);
    });
}

void Model::request_loopEnter(LoopOptions options) {
    const Millis sentAt = clocks::uptime();
    NetParams params{.data = {{"cmd", "Throne.PVERefresh"}, {"tripodId", tripodId}}, .isNotPrint = true};
    countRefusals(params, enterData.continueErrorCount,
                  {.isFirstRequest = options.isFirstRequest, .onRepeat = options.repeatNetErrorFunc});
    params.funcCallBack = [this, sentAt, onSuccess = options.onSuccess](const Json& reply) {
        enterData.continueErrorCount = 0;
        if (sentAt <= enterData.lastGetEnterNetDataTime) {
            DLog("丢弃旧的进入数据请求");
            return;
        }
        enterData.lastGetEnterNetDataTime = sentAt;
        const Json& body = reply["Body"];
        enterData.tripodState = body["tripodState"].optInteger();
        enterData.unionName = body["unionName"].optString();
        enterData.areaId = body["areaId"].optInteger();
        enterData.roleName = body["roleName"].optString();
        enterData.stonesCur = body["stonesCur"].integer(enterData.stonesCur);
        for (const Json& row : body["areaInfo"]) {
            Area* known = area(row["areaType"].integer());
            if (!known) continue;
            known->stonesRemain = row["stonesRemain"].integer(known->stonesRemain);
            known->exploreProgress = row["exploreProgress"].integer(known->exploreProgress);
            known->exploreMaxProgress = row["exploreMaxProgress"].integer(known->exploreMaxProgress);
        }
        func::tryCall(onSuccess);
    };
    params.errorAfter = options.errorAfter;
    request(std::move(params));
}

void Model::request_explore(int areaType, Outcome<ExploreOutcome> outcome) {
    request({.data = command("Throne.Explore", {{"areaType", areaType}}),
             .funcCallBack = onBody([this, areaType, outcome](const Json& body) {
                 const Json& start = body["infoEventStart"];
                 const Json& end = body["infoEventEnd"];
                 ExploreOutcome result{.eventType = body["eventType"].integer(),
                                       .infoEventStart = {.bloodEnemy = start["bloodEnemy"].optCount(),
                                                          .bloodEnemyMax = start["bloodEnemyMax"].optCount(),
                                                          .detail = start["detail"].string()},
                                       .infoEventEnd = {.bloodMyEnd = end["bloodMyEnd"].optCount(),
                                                        .bloodEnemyEnd = end["bloodEnemyEnd"].optCount(),
                                                        .award = readAwards(end["award"]),
                                                        .getStones = end["getStones"].integer()}};
                 takeRecoverCd(body);
                 MyInfo& me = enterData.myInfo;
                 if (const auto guard = npcHeadCfg.find(result.eventType); guard != npcHeadCfg.end()) {
                     result.bloodCur = me.bloodCur;
                     result.bloodMax = me.bloodMax;
                     result.headId = me.headId;
                     result.headMark = me.headMark;
                     result.enemyName = guard->second.name;
                     result.enemyHeadId = guard->second.headId;
                 }
                 if (result.infoEventEnd.bloodMyEnd) me.bloodCur = *result.infoEventEnd.bloodMyEnd;
                 --me.explorePoints;
                 goodsAwardMod::Award(result.infoEventEnd.award);
                 if (result.infoEventEnd.getStones > 0) {
                     enterData.stonesCur += result.infoEventEnd.getStones;
                     // One stone lies in the area, whatever the count found.
                     if (Area* explored = area(areaType))
                         explored->stonesRemain = std::max(0, explored->stonesRemain - 1);
                 }
                 func::tryCall(outcome.onSuccess, result);
             }),
             .errorAfter = outcome.onFail,
             .uiTypeCallBack = [onFail = outcome.onFail](const Json&) { func::tryCall(onFail); }});
}

void Model::request_BuyExplore(int buyNums, Outcome<> outcome) {
    request(command("Throne.Relax", {{"buyNums", buyNums}}), outcome.onFail,
            [this, buyNums, outcome](const Json& body) {
                takeRecoverCd(body);
                roleRtUtils::addGoldNum(-goldOf(body["cost"]));
                enterData.myInfo.explorePoints = body["explorePoints"].integer(enterData.myInfo.explorePoints);
                enterData.myInfo.buyExplore += buyNums;
                func::tryCall(outcome.onSuccess);
            });
}

void Model::request_BuyTreatment(int buyNums, Outcome<> outcome) {
    request(command("Throne.Cure", {{"buyNums", buyNums}}), outcome.onFail, [this, buyNums, outcome](const Json& body) {
        roleRtUtils::addGoldNum(-goldOf(body["cost"]));
        enterData.myInfo.bloodCur = body["bloodCur"].count(enterData.myInfo.bloodCur);
        enterData.myInfo.buyTreatment += buyNums;
        func::tryCall(outcome.onSuccess);
    });
}

void Model::request_CheckExplore(Outcome<> outcome, Fn<void()> onQuiet) {
    const auto apply = onBody([this, outcome](const Json& body) {
        takeRecoverCd(body);
        enterData.myInfo.explorePoints = body["explorePoints"].integer();
        func::tryCall(outcome.onSuccess);
    });
    request({.data = command("Throne.CheckRecover"),
             .funcCallBack =
                 [apply, onQuiet](const Json& reply) {
                     apply(reply);
                     if (!reply.has("Body")) func::tryCall(onQuiet);
                 },
             .errorAfter = outcome.onFail,
             .uiTypeCallBack = [onQuiet](const Json&) { func::tryCall(onQuiet); }});
}

Count Model::getBuyExploreCost(int count) const {
    Count cost = 0;
    for (int i = 1; i <= count; ++i)
        cost += enterData.buyExploreFirstCost + (enterData.myInfo.buyExplore + i - 1) * enterData.buyExploreCostAdd;
    return cost;
}

Count Model::getBuyTreatmentCost(int count) const {
    Count cost = 0;
    int row = enterData.myInfo.buyTreatment + 1;
    for (int step = 0; step < count; ++step) {
        const auto found = enterData.buyTreatmentCfg.find(row);
        if (found == enterData.buyTreatmentCfg.end()) break;
        cost += found->second.cost;
        ++row;
    }
    return cost;
}

}
