/*
 * Keeps one tripod's ranking and the current day's damage goals, filled by separate requests that
 * send the tripodId fixed at construction. Claiming is split in two: the request hands out the
 * rewards, and markClaimed, called by the scene afterwards, changes the stored entries and the red
 * point flag.
 */
#include "scenes/championChinaNew1/damageRank/model.hpp"

#include <algorithm>

#include "modules/award/goodsAwardMod.hpp"
#include "modules/player/roleRtUtils.hpp"

namespace championChinaNew1::damageRank {

void Model::request_enter(Outcome<> outcome) {
    request({{"cmd", "Throne.EnterRegionRank"}, {"UserGuid", roleRtUtils::getRoleGuid()}, {"tripodId", tripodId}},
            outcome, [this, outcome](const Json& body) {
                memberRank = championshipRank::mapDamageRank(body);
                func::tryCall(outcome.onSuccess);
            });
}

void Model::request_enterAchieveMent(Outcome<> outcome) {
    request({{"cmd", "Throne.AchieveResponse"}, {"UserGuid", roleRtUtils::getRoleGuid()}, {"tripodId", tripodId}},
            outcome, [this, outcome](const Json& body) {
                const achievement::EnterData data = achievement::mapEnterData(body);
                damageAchievement.curDay = data.damageAchievement.curDay;
                // Of the days in the reply, just the list of curDay is kept. With curDay 3 that is
                // the list under key 3, and an absent key gives an empty list instead of leaving
                // the former entries.
                const auto today = data.damageAchievement.dayList.find(damageAchievement.curDay);
                damageAchievement.dayList =
                    today == data.damageAchievement.dayList.end() ? std::vector<Entry>{} : today->second;
                achievementPoint = data.achievementPoint;
                func::tryCall(outcome.onSuccess);
            });
}

void Model::requset_getAchievementReward(int id, Outcome<Awards> outcome) {
    request({{"cmd", "Throne.AchieveExchange"}, {"UserGuid", roleRtUtils::getRoleGuid()}, {"id", id}}, outcome,
            [outcome](const Json& body) {
                const Awards rewards = readAwards(body["rewards"]);
                goodsAwardMod::Award(rewards);
                func::tryCall(outcome.onSuccess, rewards);
            });
}

void Model::markClaimed(int id) {
    for (Entry& entry : damageAchievement.dayList)
        if (entry.id == id) entry.state = achievement::claimed;
    updateTabRedPoint();
}

void Model::updateTabRedPoint() {
    // Before the achievement reply there is no point to write the flag to, so one is created
    // first.
    if (!achievementPoint) achievementPoint = achievement::AchievementPoint{};
    // The flag follows the entries: with one claimable and one claimed it is 1, and once the first
    // is claimed too it turns 0.
    achievementPoint->damageAchievement =
        std::ranges::any_of(damageAchievement.dayList,
                            [](const Entry& entry) { return entry.state == achievement::claimable; })
            ? 1
            : 0;
}

}
