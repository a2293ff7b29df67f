/*
 * Keeps the charges, warehouses and yields in step with the server, and counts charges forward
 * between replies. Each request sends a command, and its reply handler updates the model before it
 * calls onSuccess, so callbacks see the new state. Between replies, judgeTime works out from
 * overTime and nowTime which charges have come back. Replies also change state outside the model:
 * the player's gold and items, and the stored warehouse levels.
 */
#include "scenes/diligence/model.hpp"

#include <algorithm>
#include <cmath>

#include "lib/timelib/timelib.hpp"
#include "modules/guide/guideMod.hpp"
#include "modules/navigation/logicMod.hpp"
#include "modules/player/propMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "store/progress.hpp"

namespace diligence {
namespace {

constexpr int usualMaxLv = 1000;
/// No reply makes the screen count or animate further than this.
constexpr int mostCharges = 10'000;

// A count of -3 becomes 0 and 20000 becomes 10000. The bound on maxTimes also limits the rounds of
// the loop in recount.
int readCharges(const Json& number) { return std::clamp(number.integer(), 0, mostCharges); }

/// A reply lists three entries for all kinds, and one for a single kind.
const Json& entryOf(const Json& list, Kind kind, Kind asked = Kind::all) {
    // Entries count from 1, as Kind does, so food is the second of three. A reply for one kind has
    // its entry first, whatever the kind.
    return list.nth(asked == Kind::all ? static_cast<int>(kind) : 1);
}

void readTimes(Levy& levy, const Json& entry, bool withCharges = true) {
    if (withCharges) levy.currentTimes = readCharges(entry["CurrentTimes"]);
    // overTime counts from nowTime, so the two must be set together; a new overTime with an old
    // stamp would bring charges back too early.
    levy.overTime = entry["OverTime"].integer();
    levy.nowTime = timelib::getCurrentStamp();
    // The board may be drawn before the next recount.
    if (levy.overTime != 0) levy.countDown = levy.secondsToNextCharge(levy.nowTime);
}

Levy readLevy(const Json& entry) {
    Levy levy{.maxTimes = readCharges(entry["MaxTimes"]),
              .cdTime = entry["CdTime"].integer(),
              .levyValue = entry["LevyValue"].count()};
    readTimes(levy, entry);
    levy.countDown = levy.secondsToNextCharge(levy.nowTime);
    return levy;
}

LevyResult readResult(const Json& entry) {
    return {.levyNum = entry["LevyNum"].count(),
            .countNum = readCharges(entry["CountNum"]),
            .miracleID = entry["MiracleID"].integer(),
            .miracleNum = entry["MiracleNum"].integers(),
            .lastSoldierNum = entry["LastSoldierNum"].count()};
}

// For silver and food only: any other kind would end up at the food level.
int& storedLevel(Kind kind) {
    return kind == Kind::silver ? gConfigure::storage().moneyLv : gConfigure::storage().foodLv;
}

}

bool isTreasury() { return logicMod::isKgOn("newTreasury"); }

Warehouse Model::readWarehouse(const Json& entry) const {
    if (isTreasury()) {
        return {.currentLv = entry["CurrentLv"].integer(),
                .maxLv = entry["maxLv"].integer(usualMaxLv),
                .curAddition = entry["curAddition"].number(),
                .nextAddition = entry["nextAddition"].number()};
    }
    // Held within the table, and so is the next level: at the last one both caps are the same.
    const int level = std::min(entry["CurrentLv"].integer(), _Sstorage.length());
    return {.currentLv = level,
            .maxLv = _Sstorage.length(),
            .currentNum = _Sstorage.get(level).cap,
            .nextNum = _Sstorage.get(std::min(level + 1, _Sstorage.length())).cap};
}

// Takes the full cooldowns of the later charges off the time until all are back. With 2 of 5
// charges, cdTime 600, overTime 1500 and 100 seconds gone, two more wait behind the next: 1500 -
// 100 - 1200 = 200.
Count Levy::secondsToNextCharge(ServerStamp now) const {
    const int waiting = std::max(maxTimes - currentTimes - 1, 0);
    return overTime - (now - nowTime) - waiting * cdTime;
}

void Levy::recount(ServerStamp now) {
    const auto fill = [this] {
        currentTimes = maxTimes;
        overTime = 0;
        countDown = cdTime;
    };
    if (overTime == 0) {
        if (!isFull()) fill();
        return;
    }
    // After a late tick or a suspension the count is below 0, perhaps by several charges.
    do {
        // Each added charge leaves one fewer waiting, which moves the countdown on by cdTime. With
        // 2 of 5, cdTime 600, overTime 1500 and 1000 seconds gone it goes -700, -100, 500: two
        // charges are added and 500 seconds remain.
        countDown = secondsToNextCharge(now);
        if (countDown > 0) return;
        ++currentTimes;
        if (isFull()) return fill();
    } while (countDown < 0);
}

void Model::judgeTime() {
    for (const Kind kind : levyKinds) levy[kind].recount(timelib::getCurrentStamp());
}

// Soldiers have no warehouse, so their limit comes from the settings. In the treasury variant
// currentNum stays 0, and a stock of 0 already counts as full.
PerKind<bool> Model::judgeIsFull() const {
    return {.silver = roleRtUtils::getSilverNum() >= upgrade.silver.currentNum,
            .food = roleRtUtils::getFoodNum() >= upgrade.food.currentNum,
            .soldiers = roleRtUtils::getSoldierNum() >= gSetting::soldierMaxNum()};
}

bool Model::areChargesFull() const { return levy.silver.isFull() && levy.food.isFull() && levy.soldiers.isFull(); }

Count Model::getCostGold(Kind kind) const {
    const gSetting::LevyCost& cost = gSetting::levyCost();
    // A single kind is priced by the time left: 600 seconds at a quickFoctor of 5 make 2 gold, and
    // even 0 seconds cost 1. All kinds together are priced by missing charges, so the countdowns
    // do not matter and nothing missing costs 0.
    if (kind != Kind::all)
        return std::max<Count>(1, toCount(std::ceil(levy[kind].countDown / (cost.quickFoctor * 60))));
    Count missing = 0;
    for (const Kind each : levyKinds) missing += levy[each].maxTimes - levy[each].currentTimes;
    return missing * cost.quickAllFactor;
}

void Model::send(Json data, BodyHandler onReply, const Outcome<>& ends, Fn<void(const Json&)> onRefusal) {
    request(
        {.data = std::move(data), .funcCallBack = onBody(std::move(onReply)), .errorCallBack = std::move(onRefusal)},
        ends);
    // Cleared as soon as the request is handed over, whatever the reply will be.
    gConfigure::paper().hasDownload = false;
}

void Model::request_Enter(Outcome<> outcome) {
    const auto onReply = [this, onSuccess = outcome.onSuccess](const Json& body) {
        readEnter(body);
        func::tryCall(onSuccess);
    };
    // The tutorial's mask would point at a button that never comes.
    send(roleCommand("QinZheng.Enter"), onReply, outcome, [](const Json&) { guideMod::cleanGuideLayer(); });
}

void Model::readEnter(const Json& body) {
    for (const Kind kind : levyKinds) levy[kind] = readLevy(entryOf(body["Levy"], kind));
    for (const Kind kind : warehouseKinds) {
        upgrade[kind] = readWarehouse(entryOf(body["Upgrade"], kind));
        storedLevel(kind) = upgrade[kind].currentLv;
    }
    const Json& values = body["Property"];
    property = {.businessValue = values["businessValue"].number(),
                .agricultureValue = values["agricultureValue"].number(),
                .militaryValue = values["militaryValue"].number(),
                .consumeFood = values["consumeFood"].number()};
}

void Model::request_Levy(Kind id, Outcome<PerKind<LevyResult>> outcome) {
    const auto onReply = [this, id, onSuccess = outcome.onSuccess](const Json& body) {
        // Kinds that were not asked for keep an empty result with a yield of 0.
        PerKind<LevyResult> results;
        for (const Kind kind : levyKinds) {
            if (id != Kind::all && id != kind) continue;
            results[kind] = readResult(entryOf(body, kind, id));
            readTimes(levy[kind], entryOf(body, kind, id), id != Kind::all);
        }
        func::tryCall(onSuccess, results);
    };
    send(roleCommand("QinZheng.Collect", {{"LevyType", id}}), onReply, endsOf(outcome));
}

void Model::request_Quicken(Kind id, Outcome<> outcome) {
    const auto onReply = [this, id, onSuccess = outcome.onSuccess](const Json& body) {
        for (const Kind kind : levyKinds) {
            if (id == Kind::all || id == kind) readTimes(levy[kind], entryOf(body["QuickenDatas"], kind, id));
            // Comes after readTimes, to replace the countdown worked out there with a whole
            // cooldown.
            if (id == Kind::all) levy[kind].countDown = levy[kind].cdTime;
        }
        roleRtUtils::addGoldNum(-body["CostNum"].count());
        func::tryCall(onSuccess);
    };
    send(roleCommand("QinZheng.Quicken", {{"QuickenType", id}}), onReply, outcome);
}

void Model::request_upgrade(const UpgradeOrder& order, Outcome<std::optional<Count>> outcome) {
    const Json fields = {{"UpgradeType", order.upgradeType}, {"CostType", order.costType}, {"Nums", order.useNum}};
    // The order is copied, since the reply may come after the caller's own is gone. What is
    // deducted is the CostNum of the reply, not the number ordered.
    const auto onReply = [this, order, onSuccess = outcome.onSuccess](const Json& body) {
        readUpgrade(order.upgradeType, body);
        if (order.costType == CostType::item) {
            propMod::addPropNumber(expansionOrderId, -body["CostNum"].count());
        } else {
            roleRtUtils::addGoldNum(-body["CostNum"].count());
        }
        func::tryCall(onSuccess, body["LevyValue"].optCount());
    };
    send(roleCommand("QinZheng.Upgrade", fields), onReply, endsOf(outcome));
}

void Model::readUpgrade(Kind kind, const Json& body) {
    Warehouse& warehouse = upgrade[kind] = readWarehouse(body);
    // Only a treasury entry can get here, as the other variant is already held to its table. The
    // stored level is then left as it was.
    if (warehouse.currentLv > warehouse.maxLv) {
        warehouse.currentLv = warehouse.maxLv;
    } else {
        storedLevel(kind) = warehouse.currentLv;
    }
    // Without a LevyValue in the reply the treasury shows 0, while the other variant keeps its
    // yield.
    levy[kind].levyValue = body["LevyValue"].count(isTreasury() ? 0 : levy[kind].levyValue);
}

}
