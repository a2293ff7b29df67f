/*
 * Reads the hub's replies into HubModel and answers the hub's questions from what was stored: the
 * time state, the guide step and the achievement dots. A request sends one command, and a reply
 * that changes the model does so before onSuccess runs, so a callback can read the new state at
 * once. request_enter() comes first, as it sets the daily stamps that getIsActivityTime() compares
 * and the isFreshMan flag that setGuideIndex() depends on. Claiming a level works on the lists
 * that request_enterAchievementAward() loaded.
 */
#include "scenes/dragonVeinLocal/main/model.hpp"

#include <algorithm>

#include "lib/common/bounded.hpp"
#include "lib/common/characters.hpp"
#include "lib/timelib/timelib.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "store/dragon.hpp"

namespace dragonVeinLocal {
namespace {

/// The pages of notices pile up as the player reads back, so a row keeps no more of its texts than it draws.
Notice readNotice(const Json& row) {
    // Missing fields still give a full notice: type and animal fall back to 1, the award to a
    // tuple of ones.
    return {.name = common::clipped(row["name"].string(), common::longestRowText),
            .type = row["type"].integer(1),
            .animal = row["animal"].integer(1),
            .award = row.has("award") ? readAward(row["award"]) : AwardTuple{1, 1, 1, 1},
            .time = common::clipped(row["time"].string(), common::longestRowText)};
}

std::vector<AchieveEntry> readEntries(const Json& list) {
    std::vector<AchieveEntry> entries;
    for (const Json& row : list) {
        AchieveEntry entry{.id = row["id"].integer(), .currentProgress = row["currentProgress"].count()};
        for (const Json& level : row["levels"])
            entry.levels.push_back({level["progress"].count(), level["isGet"].integer(), readAwards(level["rewards"])});
        entries.push_back(std::move(entry));
    }
    return entries;
}

// A level counts when its progress is reached and isGet is 0 or less. With progress 30 and levels
// at 10 (taken), 30 and 50, the level at 30 makes this true.
bool anyClaimable(const std::vector<AchieveEntry>& entries) {
    return std::ranges::any_of(entries, [](const AchieveEntry& entry) {
        return std::ranges::any_of(entry.levels, [&](const AchieveLevel& level) {
            return level.isGet <= 0 && entry.currentProgress >= level.progress;
        });
    });
}

}

// The step only moves forward: after 2, a new request_enter() passing 1 leaves it at 2. Without
// isFreshMan there is no step at all.
void HubModel::setGuideIndex(int value) {
    if (!isFreshMan) return guideIndex.reset();
    if (!guideIndex || value >= *guideIndex) guideIndex = value;
}

// Ends are exclusive, and the whole event's end is tested before the day's. With an event of 100
// to 500, hidden at 600, and a day of 200 to 300: 250 is activityTime, 150 waitStartTime, 300
// waitRewardTime, 500 getRewardTime and 600 endTime.
std::pair<bool, TimeState> HubModel::getIsActivityTime() const {
    const gConfigure::DragonGuardianWindow& window = gConfigure::DragonGuardian();
    const ServerStamp now = timelib::getCurrentStamp();
    if (window.beginTime <= now && now < window.endTime && dailyStartStamp <= now && now < dailyEndStamp)
        return {true, TimeState::activityTime};
    if (now >= window.endTime) return {false, now < window.hideTime ? TimeState::getRewardTime : TimeState::endTime};
    if (now >= dailyEndStamp) return {false, TimeState::waitRewardTime};
    return {false, TimeState::waitStartTime};
}

// The servers' list is searched first, so it wins if both hold the id. The pointer leads into the
// vector and is void once a new achievement reply replaces the lists.
AchieveEntry* HubModel::getRewardData(int id) {
    for (auto* list : {&serversRewardData, &personsRewardData}) {
        const auto found = std::ranges::find(*list, id, &AchieveEntry::id);
        if (found != list->end()) return &*found;
    }
    return nullptr;
}

bool HubModel::isPersonsPoint() const { return anyClaimable(personsRewardData); }
bool HubModel::isServersPoint() const { return anyClaimable(serversRewardData); }
// Only 0 can be claimed. A reply without isGet is read as -1, so it shows no dot, unlike a level,
// where -1 counts as open.
bool HubModel::isRankPoint() const { return rankRewardData && rankRewardData->isGet == 0; }

void HubModel::request_enter(Outcome<> outcome) {
    send(roleCommand("DragonGuardian.EnterV86"), outcome, [this, outcome](const Json& body) {
        const gConfigure::DragonGuardianWindow& window = gConfigure::DragonGuardian();
        // cdTime counts from the moment of the reply: with 600 and hours 12 to 14, the day starts
        // in 600 seconds and lasts 7200.
        dailyStartStamp = timelib::getCurrentStamp() + body["cdTime"].count();
        dailyEndStamp = dailyStartStamp + static_cast<Count>(window.endHour - window.beginHour) * secondsPerHour;
        clickCount = body["clickCount"].count();
        maxClickCount = body["maxClickCount"].count(3);
        power = body["power"].count();
        maxPower = body["maxPower"].count(200);
        score = body["score"].count();
        isFreshMan = body["isFreshMan"].boolean();
        notice.clear();
        for (const Json& row : body["notice"]) notice.push_back(readNotice(row));
        isRedPoint = body["isRedPoint"].optBoolean();
        // Comes after isFreshMan is read, since setGuideIndex() clears the step when that is
        // false.
        setGuideIndex(1);
        func::tryCall(outcome.onSuccess);
    });
}

void HubModel::request_clickGuardian(Outcome<> outcome) {
    send(roleCommand("DragonGuardian.ClickGuardian"), outcome, [this, outcome](const Json& body) {
        // Counted here: the reply says nothing of the clicks.
        ++clickCount;
        if (clickCount >= maxClickCount) setGuideIndex(2);
        // A reply without power keeps the value already held.
        power = body["power"].count(power);
        func::tryCall(outcome.onSuccess);
    });
}

void HubModel::request_getNotices(Count pageIndex, Outcome<> outcome) {
    // Page 0 starts afresh and sends no total; later pages send back the total that the last reply
    // gave, in the form it came.
    if (pageIndex == 0) totalPage = Json();
    Json fields = {{"Page", pageIndex}};
    if (totalPage.exists()) fields.set("total", totalPage);
    send(roleCommand("DragonGuardian.GetNotices", fields), outcome, [this, outcome](const Json& body) {
        totalPage = body["total"];
        noticePage = body["current"].count(1);
        // A reply without rows is an empty page.
        noticeList = common::readFirst(body["rows"], noticePageSize, readNotice);
        func::tryCall(outcome.onSuccess);
    });
}

void HubModel::request_enterRank(Outcome<RankRecord> outcome) {
    send(roleCommand("DragonGuardian.RankV86"), outcome, [outcome](const Json& body) {
        const Json& person = body["person"];
        RankRecord record{.myRank = person["myRank"].count(),
                          .limitRank = person["limitRank"].count(),
                          .myScore = person["myScore"].count()};
        for (const Json& row : person["ranks"])
            record.ranks.push_back(
                {row["name"].string(), row["score"].count(), row["title"].integer(), row["vip"].integer()});
        func::tryCall(outcome.onSuccess, record);
    });
}

void HubModel::request_enterAchievementAward(Outcome<> outcome) {
    send(roleCommand("DragonGuardian.FindAchievementReward"), outcome, [this, outcome](const Json& body) {
        serversRewardData = readEntries(body["servers"]);
        personsRewardData = readEntries(body["persons"]);
        // Cleared first, so a reply without personReward leaves no old rank reward behind.
        rankRewardData.reset();
        if (body.has("personReward")) {
            const Json& reward = body["personReward"];
            rankRewardData = RankReward{.myRank = reward["myRank"].count(),
                                        .myPoint = reward["myPoint"].count(),
                                        .limitRank = reward["limitRank"].count(100),
                                        .isGet = reward["isGet"].integer(-1),
                                        .rewards = reward["rewards"].isArray() ? reward["rewards"] : Json::array()};
        }
        func::tryCall(outcome.onSuccess);
    });
}

void HubModel::request_getAchieveReward(int id, int subIndex, Outcome<Awards> outcome) {
    AchieveEntry* entry = getRewardData(id);
    AchieveLevel* level = entry ? nth(entry->levels, subIndex) : nullptr;
    if (!level) return outcome.failUnsent();  // a level that a new reply has taken away
    send(roleCommand("DragonGuardian.GetAchieveReward", {{"Progress", level->progress}, {"id", id}}), outcome,
         [this, id, subIndex, outcome](const Json&) {
             // Looked up again by id, because the lists may have been replaced while the request
             // was under way; a pointer kept from before would dangle.
             AchieveEntry* claimed = getRewardData(id);
             AchieveLevel* done = claimed ? nth(claimed->levels, subIndex) : nullptr;
             if (!done) return;
             done->isGet = 1;
             // The level's own rewards, not the reply's.
             goodsAwardMod::Award(done->rewards);
             func::tryCall(outcome.onSuccess, done->rewards);
         });
}

void HubModel::request_getRankReward(Outcome<Awards> outcome) {
    send(roleCommand("DragonGuardian.GetRankReward", {{"type", 1}}), outcome, [this, outcome](const Json& body) {
        const Awards rewards = readAwards(body["rewards"]);
        // Turns isRankPoint() false before the callback, which may redraw the dots.
        if (rankRewardData) rankRewardData->isGet = 1;
        goodsAwardMod::Award(rewards);
        func::tryCall(outcome.onSuccess, rewards);
    });
}

void HubModel::request_oneKeyGetAward(int getType, Outcome<Awards> outcome) {
    send(roleCommand("DragonGuardian.OneKeyAchievementReward", {{"getType", getType}}), outcome,
         [this, getType, outcome](const Json& body) {
             // A reply without rewards is an empty list.
             const Awards rewards = readAwards(body["rewards"]);
             goodsAwardMod::Award(rewards);
             // Type 2 takes the servers' list, other values the persons'. Each level that is
             // reached is marked: at progress 30, levels 10 and 30 but not 50, so anyClaimable()
             // is then false for this list.
             for (AchieveEntry& entry : getType == 2 ? serversRewardData : personsRewardData) {
                 for (AchieveLevel& level : entry.levels) {
                     if (level.progress <= entry.currentProgress) level.isGet = 1;
                 }
             }
             func::tryCall(outcome.onSuccess, rewards);
         });
}

void HubModel::request_enterGame(Outcome<Json> outcome) {
    // The body goes on unread; nothing in this model changes.
    send(roleCommand("DragonGuardian.EnterGame"), outcome,
         [outcome](const Json& body) { func::tryCall(outcome.onSuccess, body); });
}

}
