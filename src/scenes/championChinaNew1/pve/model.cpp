/*
 * Turns the server's replies for one tripod into a local record and builds the requests that
 * change it. Entering replaces the record as a whole, while polls, explorations, purchases and
 * recovery checks patch single fields of it. Polls are matched against the areas of that record,
 * so they bring no area data before the first successful enter. The recovery count is shared by
 * several replies and is set from each through takeRecoverCd. Success callbacks run after the
 * record has been updated, so a caller can read the new values from inside them.
 */
#include "scenes/championChinaNew1/pve/model.hpp"

#include <algorithm>
#include <array>

#include "engine/core/clocks.hpp"
#include "engine/core/text.hpp"
#include "lib/common/bounded.hpp"
#include "lib/common/debugLog.hpp"
#include "lib/func/marks.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "scenes/championChinaNew1/shownAwards.hpp"

namespace championChinaNew1::pve {
namespace {

struct Guard {
    const char* name;
    int headId;
};
// Keyed by event type, and the lookup in request_explore also decides whether an event is a guard
// fight. A type without an entry, such as TREASURE_CHEST, leaves the fighters' fields of the
// outcome at their defaults.
const std::map<int, Guard> npcHeadCfg = {{ORDINARY, {"普通守卫", 9065}}, {ELITE, {"精英守卫", 9024}}};

int areaTypeOf(const Json& row) { return row["areaType"].integer(); }
int buyNumsOf(const Json& row) { return row["buyNums"].integer(); }

// The probability arrives in tenths of a percent: 125 becomes 12.5. A missing exploreMaxProgress
// reads as 1, so a progress share has a usable divisor.
Area readArea(const Json& row) {
    return {.areaType = areaTypeOf(row),
            .recommendFightValue = row["recommendFightValue"].count(),
            .stonesMax = row["stonesMax"].integer(),
            .stonesRemain = row["stonesRemain"].integer(),
            .stoneProbability = row["stoneProbability"].number() / 10,
            .ordinaryFightValue = row["ordinaryFightValue"].count(),
            .eliteFightValue = row["eliteFightValue"].count(),
            .exploreProgress = row["exploreProgress"].integer(),
            .exploreMaxProgress = row["exploreMaxProgress"].integer(1),
            .award = readShownAwards(row["award"])};
}

MyInfo readMyInfo(const Json& info) {
    // The head id is derived from the mark and not read from the reply, so the two agree; a mark
    // without an id of its own falls back to the default one.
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

/// One area of each type, in ascending type. Every type comes once; of a type that comes again, the last row
/// stands, as it is the one drawn on top. Only the rows that stand are read.
std::vector<Area> readAreas(const Json& rows) {
    std::vector<Area> areas;
    // For rows of types 2, 1, 2 only the second and third are read. The sort below then puts them
    // in the order 1, 2, so the order of the indices doesn't matter.
    for (const std::size_t index : common::lastOfEach(rows.items(), areaTypeOf))
        areas.push_back(readArea(rows.items()[index]));
    std::ranges::sort(areas, {}, &Area::areaType);
    return areas;
}

/// The gold of a cost tuple; nothing without one.
Count goldOf(const Json& cost) { return cost[3].count(); }

}

Json Model::command(std::string_view cmd, Json fields) const {
    Json data{{"cmd", cmd}, {"UserGuid", roleRtUtils::getRoleGuid()}, {"tripodId", tripodId}};
    // The extra fields are set after the common ones, so a field of the same name would replace
    // the common value.
    for (const auto& [key, value] : fields.members()) data.set(key, value);
    return data;
}

// The flag records whether the reply started a count, and it stays true while the scene ticks that
// count down to zero. Zero with the flag set therefore means a count that has run out and must be
// asked about; zero without it means there is nothing to wait for.
void Model::takeRecoverCd(const Json& body) {
    nextRecoverCd = body["nextRecoverCd"].count();
    isCanCountDown = nextRecoverCd > 0;
}

Area* Model::area(int areaType) {
    // The pointer leads into the record's own vector, so it must not be kept across a
    // request_enter, which replaces that vector.
    for (Area& each : enterData.areaInfo)
        if (each.areaType == areaType) return &each;
    return nullptr;
}

const Area* Model::getRegionInfo(int areaType) const { return const_cast<Model*>(this)->area(areaType); }

void Model::request_enter(Outcome<> outcome) {
    request(command("Throne.EnterPVE"), outcome, [this, outcome](const Json& body) {
        // The record is built aside and moved in whole, which also resets the refusal count, the
        // time of the last applied poll and the optional fields that polls fill. The request
        // interval comes in seconds and is kept in milliseconds: 3 becomes 3000, and a missing one
        // gives 2000.
        EnterData data{
            .countDown = body["countDown"].count(),
            .stonesCur = body["stonesCur"].integer(),
            .stonesMax = body["stonesMax"].integer(),
            .areaInfo = readAreas(body["areaInfo"]),
            .myInfo = readMyInfo(body["myInfo"]),
            .requestInterval = body["requestInterval"].exists() ? body["requestInterval"].number() * 1000 : 2000,
            .exploreCd = body["exploreCd"].count(),
            .exploreRemainCd = body["exploreRemainCd"].count(),
            .buyExploreFirstCost = body["buyExploreFirstCost"].count(),
            .buyExploreCostAdd = body["buyExploreCostAdd"].count(),
            .buyExploreLimit = body["buyExploreLimit"].count()};
        // A row stands under its number, a later one in the place of an earlier: only the last of each is read.
        const Json& prices = body["buyTreatmentCfg"];
        for (const std::size_t index : common::lastOfEach(prices.items(), buyNumsOf)) {
            const Json& row = prices.items()[index];
            data.buyTreatmentCfg[buyNumsOf(row)] = {.cost = goldOf(row["cost"]), .percent = row["percent"].number()};
        }
        enterData = std::move(data);
        maxExplorePoints = body["maxExplorePoints"].integer();
        addExplorePoint = body["addExplorePoint"].integer();
        takeRecoverCd(body);
        func::tryCall(outcome.onSuccess);
    });
}

void Model::request_loopEnter(Outcome<> outcome, LoopOptions options) {
    // Taken at sending, because replies are ordered by when they were asked for and not by when
    // they arrive. With polls sent at 1000 and 3000, if the second is answered first, the first is
    // dropped on arrival, as 1000 <= 3000.
    const Millis sentAt = clocks::uptime();
    NetParams params{.data = {{"cmd", "Throne.PVERefresh"}, {"tripodId", tripodId}}, .isNotPrint = true};
    countRefusals(params, enterData.continueErrorCount,
                  {.isFirstRequest = options.isFirstRequest, .onRepeat = options.repeatNetErrorFunc});
    params.funcCallBack = [this, sentAt, onSuccess = outcome.onSuccess](const Json& reply) {
        // Stands before the age check, so even an outdated reply ends a run of refusals.
        enterData.continueErrorCount = 0;
        if (sentAt <= enterData.lastGetEnterNetDataTime) {
            DLog("丢弃旧的进入数据请求");
            // Leaves before onSuccess, so a dropped reply causes no redraw.
            return;
        }
        enterData.lastGetEnterNetDataTime = sentAt;
        const Json& body = reply["Body"];
        // These four are overwritten by each applied poll, and a field it lacks becomes empty.
        // stonesCur below keeps its old value instead.
        enterData.tripodState = body["tripodState"].optInteger();
        enterData.unionName = body["unionName"].optString();
        enterData.areaId = body["areaId"].optInteger();
        enterData.roleName = body["roleName"].optString();
        enterData.stonesCur = body["stonesCur"].integer(enterData.stonesCur);
        mergePolledAreas(body["areaInfo"]);
        func::tryCall(onSuccess);
    };
    request(std::move(params), outcome);
}

void Model::mergePolledAreas(const Json& rows) {
    // The last row that gives a field of an area gives its value. The rows are read from the end, each field of an
    // area taken from the first that gives it, and no further once every area has had all of them.
    constexpr std::array fields{&Area::stonesRemain, &Area::exploreProgress, &Area::exploreMaxProgress};
    constexpr std::array keys{"stonesRemain", "exploreProgress", "exploreMaxProgress"};
    std::map<int, std::array<bool, fields.size()>> taken;
    // Counts the fields still to be filled, three for each area: three areas start at 9. Reaching
    // 0 relies on readAreas keeping each type once, since the marks are held by type.
    std::size_t open = enterData.areaInfo.size() * fields.size();
    // If two rows of one area give stonesRemain 4 and then 2, the later row is read first and 2
    // stays. The earlier row can still supply an exploreProgress that the later one left out.
    for (auto row = rows.items().rbegin(); row != rows.items().rend() && open > 0; ++row) {
        Area* known = area(areaTypeOf(*row));
        if (!known) continue;
        // The first access creates the entry with all marks false, so nothing has to be prepared
        // for each area.
        std::array<bool, fields.size()>& done = taken[known->areaType];
        for (std::size_t field = 0; field < fields.size(); ++field) {
            if (done[field]) continue;
            const std::optional<int> given = (*row)[keys[field]].optInteger();
            if (!given) continue;
            known->*fields[field] = *given;
            done[field] = true;
            --open;
        }
    }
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
                     // The player's blood is copied before the end value is written to the record
                     // further down. In the other order the playback would start with the bar
                     // already dropped.
                     result.bloodCur = me.bloodCur;
                     result.bloodMax = me.bloodMax;
                     result.headId = me.headId;
                     result.headMark = me.headMark;
                     result.enemyName = guard->second.name;
                     result.enemyHeadId = guard->second.headId;
                 }
                 if (result.infoEventEnd.bloodMyEnd) me.bloodCur = *result.infoEventEnd.bloodMyEnd;
                 // One point is spent whatever the event was; the count is kept here, as this
                 // reply's own points are not read.
                 --me.explorePoints;
                 goodsAwardMod::Award(result.infoEventEnd.award);
                 if (result.infoEventEnd.getStones > 0) {
                     // A find of 3 adds 3 to the player's stones but takes 1 from the area. Both
                     // are local sums that stand until a poll gives its own numbers.
                     enterData.stonesCur += result.infoEventEnd.getStones;
                     // One stone lies in the area, whatever the count found.
                     if (Area* explored = area(areaType))
                         explored->stonesRemain = std::max(0, explored->stonesRemain - 1);
                 }
                 func::tryCall(outcome.onSuccess, result);
             }),
             .uiTypeCallBack = [onFail = outcome.onFail](const Json&) { func::tryCall(onFail); }},
            outcome);
}

void Model::request_BuyExplore(int buyNums, Outcome<> outcome) {
    request(command("Throne.Relax", {{"buyNums", buyNums}}), outcome, [this, buyNums, outcome](const Json& body) {
        takeRecoverCd(body);
        // The gold taken is the price in the reply, negated: a cost of 50 adds -50. The estimate
        // of getBuyExploreCost plays no part here.
        roleRtUtils::addGoldNum(-goldOf(body["cost"]));
        enterData.myInfo.explorePoints = body["explorePoints"].integer(enterData.myInfo.explorePoints);
        // Raising the number of purchases also raises the starting price of the next one in
        // getBuyExploreCost.
        enterData.myInfo.buyExplore += buyNums;
        func::tryCall(outcome.onSuccess);
    });
}

void Model::request_BuyTreatment(int buyNums, Outcome<> outcome) {
    request(command("Throne.Cure", {{"buyNums", buyNums}}), outcome, [this, buyNums, outcome](const Json& body) {
        // Unlike the purchase of explore points, a treatment leaves the recovery count alone. The
        // raised buyTreatment moves getBuyTreatmentCost on to the next price row.
        roleRtUtils::addGoldNum(-goldOf(body["cost"]));
        enterData.myInfo.bloodCur = body["bloodCur"].count(enterData.myInfo.bloodCur);
        enterData.myInfo.buyTreatment += buyNums;
        func::tryCall(outcome.onSuccess);
    });
}

void Model::request_CheckExplore(Outcome<> outcome, Fn<void()> onQuiet) {
    const auto apply = onBody([this, outcome](const Json& body) {
        takeRecoverCd(body);
        enterData.myInfo.explorePoints = body["explorePoints"].integer(enterData.myInfo.explorePoints);
        func::tryCall(outcome.onSuccess);
    });
    request({.data = command("Throne.CheckRecover"),
             .funcCallBack =
                 [apply, onQuiet](const Json& reply) {
                     // The record is updated before the test for `Body`. A reply that has one
                     // skips onQuiet, and the caller hears of it through onSuccess.
                     apply(reply);
                     if (!reply.has("Body")) func::tryCall(onQuiet);
                 },
             .uiTypeCallBack = [onQuiet](const Json&) { func::tryCall(onQuiet); }},
            outcome);
}

Count Model::getBuyExploreCost(int count) const {
    Count cost = 0;
    // Each further purchase costs one step more, counted from those already made. With a first
    // cost of 10, a step of 5 and 2 bought, three more cost 20 + 25 + 30 = 75.
    for (int i = 1; i <= count; ++i)
        cost += enterData.buyExploreFirstCost + (enterData.myInfo.buyExplore + i - 1) * enterData.buyExploreCostAdd;
    return cost;
}

Count Model::getBuyTreatmentCost(int count) const {
    Count cost = 0;
    // Price rows are numbered from 1, so after 2 treatments the next is row 3.
    int row = enterData.myInfo.buyTreatment + 1;
    for (int step = 0; step < count; ++step) {
        const auto found = enterData.buyTreatmentCfg.find(row);
        // The sum ends at the first missing row: with rows up to 4 and 2 treatments bought, a
        // count of 5 gives the prices of rows 3 and 4 only. The result doesn't show that fewer
        // were priced.
        if (found == enterData.buyTreatmentCfg.end()) break;
        cost += found->second.cost;
        ++row;
    }
    return cost;
}

}
