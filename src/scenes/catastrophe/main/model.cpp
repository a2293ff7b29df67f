/*
 * Sends the event's commands and turns each reply into the record that its caller gets. The enter
 * reply alone is kept, in `activeData`, while the three claims share one path that reads the
 * awards, applies them and then calls back. The stage clock is worked out from `targetStamp`,
 * which is only read here, so the caller has to set it after an entry.
 */
#include "scenes/catastrophe/main/model.hpp"

#include "lib/timelib/timelib.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/system/timeMod.hpp"

namespace catastrophe {

void Model::request_enter(Outcome<> outcome) {
    request(roleCommand("Havoc.Enter"), outcome, [this, outcome](const Json& body) {
        // A new object takes the old one's place, so a holder of the earlier pointer keeps the
        // earlier data.
        activeData = std::make_shared<ActiveData>(readActiveData(body));
        func::tryCall(outcome.onSuccess);
    });
}

void Model::request_enterRank(Outcome<RankRecord> outcome) {
    request(roleCommand("Havoc.GetHavocRank"), outcome,
            [outcome](const Json& body) { func::tryCall(outcome.onSuccess, readRankRecord(body)); });
}

void Model::request_enterReward(Outcome<RewardRecord> outcome) {
    request(roleCommand("Havoc.GetRankReward"), outcome,
            [outcome](const Json& body) { func::tryCall(outcome.onSuccess, readRewardRecord(body)); });
}

void Model::claim(std::string_view cmd, Json fields, Outcome<Awards> outcome) {
    request(roleCommand(cmd, std::move(fields)), outcome, [outcome](const Json& body) {
        const Awards rewards = readAwards(body["rewards"]);
        goodsAwardMod::Award(rewards);
        func::tryCall(outcome.onSuccess, rewards);
    });
}

void Model::request_getReward(Outcome<Awards> outcome) { claim("Havoc.RankAward", {}, outcome); }

void Model::request_getAchievementReward(int id, Outcome<Awards> outcome) {
    claim("Havoc.MonsterAward", {{"id", id}}, outcome);
}

void Model::request_getProgressReward(Count id, Outcome<Awards> outcome) {
    claim("Havoc.Exchange", {{"id", id}}, outcome);
}

std::tuple<std::string, Count, std::string> Model::getCurStateAndDisNextStateTime() const {
    // Falls below zero once the stamp has passed.
    const Count left = targetStamp - timeMod::getTime();
    const int stage = activeData->activityState;
    const bool isActivity = stage == activityOpen || stage == activityFight;
    const std::string caption = stage == preparation ? "准备期：" : isActivity ? "活动日期：" : "公示期：";
    // Only the countdown stages format `left`; the two active ones show the reply's own text.
    return {caption, left, isActivity ? activeData->activityTime : timelib::formatTime(left)};
}

}
