/*
 * Keeps the achievement lists and the two tab flags from the last enter reply, and sends the claim
 * requests. An enter reply replaces the whole record; a claim reply only grants the awards, and
 * markClaimed then brings the lists and flags into line. The flags start as the server's values
 * and are later recomputed from the lists.
 */
#include "scenes/championChinaNew1/achievement/model.hpp"

#include <algorithm>

#include "lib/common/bounded.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "scenes/championChinaNew1/shownAwards.hpp"

namespace championChinaNew1::achievement {
namespace {

// An entry without a state counts as not met, so it cannot be claimed by default.
Entry readEntry(const Json& row) {
    return {.id = row["id"].integer(),
            .title = row["title"].string(),
            .curValue = row["curValue"].number(),
            .maxValue = row["maxValue"].number(),
            .rewards = readShownAwards(row["rewards"]),
            .state = row["state"].integer(notMet),
            .day = row["day"].integer()};
}

bool hasClaimable(const std::vector<Entry>& list) {
    return std::ranges::any_of(list, [](const Entry& entry) { return entry.state == claimable; });
}

int dayOf(const Json& day) { return day["day"].integer(); }

}

// Both kinds of list are cut to mostEntriesKept entries while being read, so an overlong reply
// does not become an equally long record.
EnterData mapEnterData(const Json& body) {
    EnterData data{.costAchievement = common::readFirst(body["costAchievement"], mostEntriesKept, readEntry),
                   .achievementPoint = {.damageAchievement = body["achievementPoint"]["damageAchievement"].integer(),
                                        .costAchievement = body["achievementPoint"]["costAchievement"].integer()}};
    const Json& damage = body["damageAchievement"];
    data.damageAchievement.curDay = damage["curDay"].integer(1);
    // A day stands under its number, a later one in the place of an earlier: only the last of each is read.
    const Json& days = damage["dayList"];
    for (const std::size_t index : common::lastOfEach(days.items(), dayOf)) {
        const Json& day = days.items()[index];
        // The key is the number of the enclosing day; the day field inside an entry plays no part
        // in the grouping.
        data.damageAchievement.dayList[dayOf(day)] = common::readFirst(day["list"], mostEntriesKept, readEntry);
    }
    return data;
}

void Model::request_enterAchieveMent(std::optional<int> tripodId, Outcome<> outcome) {
    Json data{{"cmd", "Throne.AchieveResponse"}, {"UserGuid", roleRtUtils::getRoleGuid()}};
    if (tripodId) data.set("tripodId", *tripodId);
    request(data, outcome, [this, outcome](const Json& body) {
        // Stored before the callback runs, so the caller can read the new data through
        // getEnterData at once.
        enterData = mapEnterData(body);
        func::tryCall(outcome.onSuccess);
    });
}

// Leaves enterData alone: the caller has to follow up with markClaimed, or the entry stays
// claimable here.
void Model::requset_getAchievementReward(int id, Outcome<Awards> outcome) {
    request({{"cmd", "Throne.AchieveExchange"}, {"UserGuid", roleRtUtils::getRoleGuid()}, {"id", id}}, outcome,
            [outcome](const Json& body) {
                const Awards rewards = readAwards(body["rewards"]);
                // The awards are granted before the caller hears of them.
                goodsAwardMod::Award(rewards);
                func::tryCall(outcome.onSuccess, rewards);
            });
}

// Searches the damage days in ascending order, as the map is sorted, and then the cost list. If
// day 1 has nothing claimable and the third entry of day 2 does, the result is tab 1, day 2, index
// 3. The index counts from 1, and with nothing claimable the defaults come back: tab 1, day 0,
// index 1.
SkipTarget Model::getRedPointSkipTabData() const {
    for (const auto& [day, list] : enterData.damageAchievement.dayList)
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].state == claimable)
                return {.tabId = damage, .secondaryTabId = day, .index = static_cast<int>(i) + 1};
    const auto& costs = enterData.costAchievement;
    for (std::size_t i = 0; i < costs.size(); ++i)
        if (costs[i].state == claimable) return {.tabId = cost, .secondaryTabId = 0, .index = static_cast<int>(i) + 1};
    return {};
}

// The day matters only for damage goals; any other showType means the cost list. An unknown day
// marks nothing, though the flag is still recomputed.
void Model::markClaimed(int id, int showType, int day) {
    std::vector<Entry>* list = nullptr;
    if (showType == damage) {
        const auto found = enterData.damageAchievement.dayList.find(day);
        if (found != enterData.damageAchievement.dayList.end()) list = &found->second;
    } else {
        list = &enterData.costAchievement;
    }
    if (list)
        for (Entry& entry : *list)
            if (entry.id == id) entry.state = claimed;
    // Comes after the marking, since the flag is worked out from the entries' states.
    updateTabRedPoint(showType);
}

// The damage flag covers all days together, so claiming the last goal of day 1 leaves it at 1
// while day 2 still has one to claim.
void Model::updateTabRedPoint(int tabId) {
    if (tabId == damage) {
        const auto& days = enterData.damageAchievement.dayList;
        enterData.achievementPoint.damageAchievement =
            std::ranges::any_of(days, [](const auto& day) { return hasClaimable(day.second); }) ? 1 : 0;
    } else {
        enterData.achievementPoint.costAchievement = hasClaimable(enterData.costAchievement) ? 1 : 0;
    }
}

}
