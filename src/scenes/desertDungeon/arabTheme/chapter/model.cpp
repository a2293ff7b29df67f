/*
 * Turns server replies into the state that the chapter map, the rank and the achievements are
 * drawn from. Entering a page, turning one and coming back after a reset run through `init`, which
 * replaces the page, the player's chapter and the reset counts together. Requests that change
 * state do so before they call `onSuccess`, so a caller may read the new fields from inside its
 * callback. Claiming an achievement works on the data of the last achievement reply, so that
 * request is expected to come first.
 */
#include "scenes/desertDungeon/arabTheme/chapter/model.hpp"

#include <algorithm>

#include "engine/core/text.hpp"
#include "lib/func/calls.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/system/timeMod.hpp"
#include "net/dataNetMod.hpp"
#include "net/mappings/readers.hpp"
#include "scenes/desertDungeon/baseLogic.hpp"
#include "store/desert.hpp"

namespace desertDungeon::arabChapter {
namespace {

// Ids count from 0 and names from 1: id 0 is shown as "第1关", id 13 as "第14关".
ChapterData readChapter(const Json& row) {
    ChapterData chapter{.id = row["id"].integer(), .needKinglv = row["needKinglv"].integer()};
    chapter.name = text::cat("第", chapter.id + 1, "关");
    for (const Json& friendRow : row["curChapterFriends"].items()) {
        chapter.curChapterFriends.push_back({.headId = friendRow["headId"].integer(1001),
                                             .name = friendRow["name"].string(),
                                             .lv = friendRow["lv"].integer(),
                                             .roleId = friendRow["roleId"],
                                             .resetTimes = friendRow["resetTimes"].count()});
    }
    return chapter;
}

/// The chapters of the page: a page holds `chaptersPerPage`, those of the lowest ids (in the order received among
/// equal ids), so that a list of any length is read no further than its page.
std::vector<ChapterData> readPage(const Json& rows) {
    const Json::Array& items = rows.items();
    // Pairs of id and position in the reply. Pairs compare by id first and position second, which
    // is what keeps equal ids in the order received.
    std::vector<std::pair<int, std::size_t>> order;
    order.reserve(items.size());
    for (std::size_t k = 0; k < items.size(); ++k) order.emplace_back(items[k]["id"].integer(), k);
    // The smaller of the two lengths keeps the iterator inside the vector: 20 rows keep 14, while
    // 5 rows keep 5 and an empty list keeps none.
    const auto kept = order.begin() + std::min<std::ptrdiff_t>(std::ssize(order), chaptersPerPage);
    // Sorts just the front part up to `kept`; what lies behind it is in no particular order and
    // must not be used.
    std::ranges::partial_sort(order, kept);
    std::vector<ChapterData> page;
    for (auto it = order.begin(); it != kept; ++it) page.push_back(readChapter(items[it->second]));
    return page;
}

// Reads the first entry of the reply alone. `curChapterId` here is the progress the server counts
// for the achievement, held apart from the model's own `curChapterId`.
AchievementData readAchievements(const Json& body) {
    const Json& first = body[Count{0}];
    AchievementData data{.id = first["id"].integer(), .curChapterId = first["currentProgress"].count()};
    for (const Json& level : first["levels"].items()) {
        data.achievementList.push_back({.title = level["detail"].string(),
                                        .needValue = level["progress"].count(),
                                        .rewards = readAwards(level["rewards"]),
                                        .isGeted = level["isGet"].integer() > 0});
    }
    return data;
}

}

void Model::init(const Json& data) {
    dailyBeginOn = data["dailyBeginOn"].integer();
    dailyEndOn = data["dailyEndOn"].integer();
    // Has to follow the two lines above, since the stamps are worked out from those minutes.
    resetArabStamp();
    achievementRedPoint = mappings::readFlag(data["achievementRedPoint"]);
    maxPage = data["maxPage"].integer(999);
    curPage = data["curPage"].integer();
    myPower = data["myPower"].number();
    curChapterId = data["curChapterId"].integer();
    // Copies the progress to the shared store, so the store changes whenever a page is entered.
    gConfigure::desertProgress() = curChapterId;
    chapterDataList = readPage(data["chapterListData"]);
    maxResetTimes = data["maxResetTimes"].integer();
    curResetTimes = data["curResetTimes"].integer();
    resetLevelNode = data["resetLevelNode"].integer();
}

// The limits are minutes after midnight: a `dailyBeginOn` of 600 gives the stamp of 10:00. The
// stamps belong to one day, so they are worked out again before the window is tested.
void Model::resetArabStamp() {
    const UnixStamp midnight = timeMod::getZeroTime();
    dailyBeginedOnStamp = midnight + dailyBeginOn * secondsPerMinute;
    dailyEndOnStamp = midnight + dailyEndOn * secondsPerMinute;
}

ResetStatus Model::checkResetBtnStatus() const {
    // The chapter is tested before the count, so a player below the node gets `notReached` even
    // with no resets left. With a node of 14, chapter 13 gives `notReached`; chapter 14 gives
    // `noneLeft` once the resets used equal the maximum.
    if (curChapterId < resetLevelNode) return ResetStatus::notReached;
    return curResetTimes < maxResetTimes ? ResetStatus::offered : ResetStatus::noneLeft;
}

// Keeps nothing in the model: the details go straight to the caller, with the same fallback values
// as the struct's defaults.
void Model::requestChapterDetails(int chapterId, Outcome<ChapterDetails> outcome) {
    request(roleCommand("Desert.GetArabStage", {{"id", chapterId}}), outcome, [outcome](const Json& body) {
        func::tryCall(outcome.onSuccess, ChapterDetails{.progress = body["progress"].integer(),
                                                        .maxProgress = body["maxProgress"].integer(4),
                                                        .bossName = body["bossName"].string("沙漠xx"),
                                                        .bossId = body["bossId"].integer(1),
                                                        .recommendPower = body["recommendPower"].number(),
                                                        .passRewards = readAwards(body["passRewards"]),
                                                        .isInit = mappings::readFlag(body["isInit"])});
    });
}

// The page is sent as given; its range is tested in `ChapterScene::switchPage` before the call.
void Model::requestEnterDesert(int page, Outcome<> outcome) {
    request(roleCommand("Desert.EnterArab", {{"page", page}}), outcome, [this, outcome](const Json& body) {
        init(body);
        func::tryCall(outcome.onSuccess);
    });
}

void Model::requestStartExplore(Outcome<Json> outcome) {
    request(roleCommand("Desert.ExploreArabStage"), outcome, [this, onSuccess = outcome.onSuccess](const Json& body) {
        // The reply is const, so the chapter is added to a copy.
        Json enter = body;
        enter.set("curChapterId", curChapterId);
        func::tryCall(onSuccess, enter);
    });
}

void Model::requestResetChapter(Outcome<> outcome) {
    request(NetParams{.data = roleCommand("Desert.ResetArab"), .funcCallBack = onBody([this, outcome](const Json&) {
                                                                   // Counted here because the reset reply is not read.
                                                                   // The enter request that the scene sends next brings
                                                                   // the server's count, and `init` then overwrites
                                                                   // this one.
                                                                   ++curResetTimes;
                                                                   func::tryCall(outcome.onSuccess);
                                                               })},
            outcome);
}

// Sends no page, so the page to show after a reset is the one named in the reply.
void Model::requestResetEnterDesert(Outcome<> outcome) {
    request(roleCommand("Desert.EnterArab"), outcome, [this, outcome](const Json& body) {
        init(body);
        func::tryCall(outcome.onSuccess);
    });
}

void Model::requestEnterRank(Outcome<> outcome) {
    request(roleCommand("Desert.GetArabRank"), outcome, [this, outcome](const Json& body) {
        // Assigns the whole struct, which also empties `rankList`; without that, opening the rank
        // twice would append the rows a second time. A missing rank becomes 0.
        rankData = {.myRank = body["myRank"].exists() ? body["myRank"] : Json(0),
                    .curChapterId = body["curChapterId"].integer()};
        for (const Json& row : body["rankList"].items())
            rankData.rankList.push_back(
                {.rank = row["rank"], .name = row["name"].string(), .chapterId = row["chapterId"].integer()});
        func::tryCall(outcome.onSuccess);
    });
}

void Model::requestEnterAchievement(Outcome<> outcome) {
    request(roleCommand("Desert.FindAchievementReward"), outcome, [this, outcome](const Json& body) {
        achievementData = readAchievements(body);
        func::tryCall(outcome.onSuccess);
    });
}

void Model::requestGetAchievement(int id, Count progress, const Awards& rewards, Outcome<> outcome) {
    request(NetParams{.data = roleCommand("Desert.GetAchievementReward", {{"id", id}, {"progress", progress}}),
                      .funcCallBack = onBody([this, progress, rewards, outcome](const Json&) {
                          // Runs in the reply handler, so the rewards are not granted ahead of the
                          // server's answer.
                          goodsAwardMod::Award(rewards);
                          bool hasOpen = false;
                          if (achievementData) {
                              for (AchievementLevel& level : achievementData->achievementList) {
                                  // `progress` serves as the key of the level: the level whose
                                  // `needValue` equals it is marked as taken.
                                  if (level.needValue == progress) level.isGeted = true;
                              }
                              // The red point stays while a reached level is still untaken. With
                              // progress 10 and levels 5, 10 and 20, taking 5 leaves it on because
                              // of 10; taking 10 as well turns it off, as 20 is not reached.
                              for (const AchievementLevel& level : achievementData->achievementList)
                                  hasOpen =
                                      hasOpen || (!level.isGeted && level.needValue <= achievementData->curChapterId);
                          }
                          achievementRedPoint = hasOpen;
                          func::tryCall(outcome.onSuccess);
                      })},
            outcome);
}

}
