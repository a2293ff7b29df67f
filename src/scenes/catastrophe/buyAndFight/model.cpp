/*
 * Sends the fight's commands and keeps the state their replies change: the beast list, the
 * minister list and the activity record, which is held by shared pointer. Handlers that change
 * this state do so before they call onSuccess, so a caller can read the new values in its
 * callback. The sorting and revive methods work on the list that request_ministers() stored last,
 * so that request has to come first.
 */
#include "scenes/catastrophe/buyAndFight/model.hpp"

#include <algorithm>

#include "lib/func/events.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "store/contests.hpp"

namespace catastrophe {
namespace {

// Indexed by grade - 1. The class in the name runs against the grade: grade 1 is "四等·毒兽" and grade
// 4 is "一等·凶兽".
constexpr const char* goblinNames[] = {"四等·毒兽", "三等·怨兽", "二等·魅兽", "一等·凶兽"};

bool isRepairStone(const AwardTuple& award) {
    return award.bigType == AwardKind::resource && award.smallType == repairStoneId;
}

}

// Shared by the entry and the poll, so both leave the model in the same state. The beast list is
// replaced as a whole, not merged.
void FightModel::storeEnterData(const Json& body) {
    enterData.goblinInfo = body["goblinInfo"].list([](const Json& row) {
        return Goblin{.id = row["id"].integer(),
                      .power = row["power"].count(),
                      .score = row["score"].count(),
                      .remainNums = row["remainNums"].count()};
    });
    if (activeData) activeData->rewardRedPoint = body["rewardRedPoint"].boolean();
    // The server gives seconds and the poll wants milliseconds: 5 becomes 5000. A reply without
    // the field gives 10000.
    requestInterval = body.has("requestInterval") ? body["requestInterval"].count() * 1000 : 10000;
}

void FightModel::request_enter(Outcome<> outcome) {
    request(roleCommand("Havoc.EnterHavoc"), outcome, [this, outcome](const Json& body) {
        storeEnterData(body);
        func::tryCall(outcome.onSuccess);
    });
}

void FightModel::request_loopEnter(Outcome<> outcome) {
    const auto onReply = onBody([this, outcome](const Json& body) {
        storeEnterData(body);
        func::tryCall(outcome.onSuccess);
    });
    // The poll's gate opens at the end of any outcome: a reply without `Body` or a silent refusal would otherwise stop
    // the poll for good.
    request({.data = roleCommand("Havoc.EnterHavoc"), .noLoading = true, .funcCallBack = onReply}, outcome);
}

// The reply is only handed to the caller and not kept in the model; the fight view holds these
// values itself.
void FightModel::request_enterFight(int id, Outcome<FightEntry> outcome) {
    request(roleCommand("Havoc.EnterFight", {{"id", id}}), outcome, [outcome](const Json& body) {
        func::tryCall(outcome.onSuccess, FightEntry{.ministerId = body["ministerId"].integer(),
                                                    .enemyPower = body["enemyPower"].count(),
                                                    .ministerPower = body["ministerPower"].count(),
                                                    .remainNums = body["remainNums"].count()});
    });
}

// Replaces the former list before onSuccess runs, so pointers from findMinister() must not be kept
// across this reply.
void FightModel::request_ministers(int id, Outcome<> outcome) {
    request(roleCommand("Havoc.GetMinisterList", {{"id", id}}), outcome, [this, outcome](const Json& body) {
        ministerList = body.list([](const Json& row) {
            return MinisterEntry{.ministerId = row["ministerId"].integer(),
                                 .state = row["state"].integer(),
                                 .power = row["power"].count(),
                                 .reviveCost = row["reviveCost"].count(),
                                 .maxRevive = row["maxRevive"].integer(),
                                 .remainRevive = row["remainRevive"].integer()};
        });
        func::tryCall(outcome.onSuccess);
    });
}

// Every reply handled here counts as one kill in the activity record, whatever the award holds.
// The award is granted only when it isn't empty.
void FightModel::request_attack(int id, int ministerId, Outcome<AttackResult> outcome) {
    request(roleCommand("Havoc.Fight", {{"id", id}, {"ministerId", ministerId}}), outcome,
            [this, outcome](const Json& body) {
                const AttackResult result{.award = readAwards(body["award"]), .addScore = body["addScore"].count()};
                if (!result.award.empty()) goodsAwardMod::Award(result.award);
                activeData->killMonsterCount += 1;
                func::tryCall(outcome.onSuccess, result);
            });
}

void FightModel::request_reviveMinister(int ministerId, Outcome<> outcome) {
    // Looked up before sending, because another list reply could replace the entry while this
    // request is out. A minister not in the list costs 0.
    const Count cost = getMinisterReviveCost(ministerId);
    requestAny(roleCommand("Havoc.Revive", {{"ministerId", ministerId}}), outcome,
               [this, ministerId, cost, outcome](const Json&) {
                   // The local state follows the server without a new list request. For a cost of
                   // 50 and 2 revives left, gold falls by 50, the state becomes 1, which sorts
                   // first, and 1 revive remains.
                   roleRtUtils::addGoldNum(-cost);
                   setMinisterState(ministerId, 1);
                   setMinisterRemainRevive(ministerId);
                   func::tryCall(outcome.onSuccess);
               });
}

void FightModel::request_enterRank(Outcome<RankRecord> outcome) {
    requestAny(roleCommand("Havoc.GetHavocRank"), outcome,
               [outcome](const Json& body) { func::tryCall(outcome.onSuccess, readRankRecord(body)); });
}

void FightModel::request_useRepairItem(Outcome<Awards> outcome) {
    requestAny(roleCommand("Havoc.Repair"), outcome, [this, outcome](const Json& body) {
        const Awards rewards = readAwards(body["rewards"]);
        if (!rewards.empty()) goodsAwardMod::Award(rewards);
        // The stone is taken off only after the reply, and before the event, so that listeners
        // reading the record find the new number.
        activeData->repairStoneItem.num -= 1;
        func::dispatchEvent(events::catastropheRepairItemNum);
        func::tryCall(outcome.onSuccess, rewards);
    });
}

void FightModel::request_enterReward(Outcome<RewardRecord> outcome) {
    requestAny(roleCommand("Havoc.GetRankReward"), outcome,
               [outcome](const Json& body) { func::tryCall(outcome.onSuccess, readRewardRecord(body)); });
}

// Common path of both reward commands: grants the awards, then adds any repair stones among them
// to the record. With 2 stones held and an award of 3, the record shows 5. The event is sent even
// when no stone was among the awards.
void FightModel::claim(std::string_view cmd, Json fields, Outcome<Awards> outcome) {
    requestAny(roleCommand(cmd, std::move(fields)), outcome, [this, outcome](const Json& body) {
        const Awards rewards = readAwards(body["rewards"]);
        goodsAwardMod::Award(rewards);
        for (const AwardTuple& award : rewards)
            if (isRepairStone(award)) activeData->repairStoneItem.num += award.num;
        func::dispatchEvent(events::catastropheRepairItemNum);
        func::tryCall(outcome.onSuccess, rewards);
    });
}

void FightModel::request_getReward(Outcome<Awards> outcome) { claim("Havoc.RankAward", {}, outcome); }

void FightModel::request_getAchievementReward(int id, Outcome<Awards> outcome) {
    claim("Havoc.MonsterAward", {{"id", id}}, outcome);
}

std::optional<std::string> FightModel::getGoblinName(std::optional<int> id) {
    const int grade = id.value_or(1);
    // Keeps the index within the four names: grade 5 would read index 4, past the end.
    if (grade < 1 || grade > 4) return std::nullopt;
    return goblinNames[grade - 1];
}

// Sorts by state first and by power only within a state; a state outside 1 to 3 falls into group
// 4. With sortType 1, entries of state 0 and power 900, state 2 and power 300, state 1 and power
// 100 come out with powers 100, 300, 900.
std::vector<MinisterEntry> FightModel::sortMinisterList() const {
    const bool isStrongestFirst = gConfigure::catastrophe().sortType == 1;
    const auto groupOf = [](const MinisterEntry& entry) {
        return entry.state >= 1 && entry.state <= 3 ? entry.state : 4;
    };
    // Sorting a copy leaves the stored list in the server's order.
    std::vector<MinisterEntry> sorted = ministerList;
    std::ranges::sort(sorted, [&](const MinisterEntry& left, const MinisterEntry& right) {
        if (groupOf(left) != groupOf(right)) return groupOf(left) < groupOf(right);
        // The comparisons have to stay strict, as the sort requires. Entries equal in group and
        // power may come out in either order.
        return isStrongestFirst ? left.power > right.power : left.power < right.power;
    });
    return sorted;
}

// The pointer leads into ministerList and holds only until that list is replaced; null means the
// id isn't in it.
MinisterEntry* FightModel::findMinister(int ministerId) {
    const auto found = std::ranges::find(ministerList, ministerId, &MinisterEntry::ministerId);
    return found != ministerList.end() ? &*found : nullptr;
}

Count FightModel::getMinisterReviveCost(int ministerId) const {
    const auto found = std::ranges::find(ministerList, ministerId, &MinisterEntry::ministerId);
    return found != ministerList.end() ? found->reviveCost : 0;
}

void FightModel::setMinisterState(int ministerId, int state) {
    if (MinisterEntry* entry = findMinister(ministerId)) entry->state = state;
}

void FightModel::setMinisterRemainRevive(int ministerId) {
    // Stops at zero: 1 becomes 0, and 0 stays 0.
    if (MinisterEntry* entry = findMinister(ministerId)) entry->remainRevive = std::max(0, entry->remainRevive - 1);
}

}
