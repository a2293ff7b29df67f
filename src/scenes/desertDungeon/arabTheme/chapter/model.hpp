// The single-player chapters: the page of the chapter map that is shown, the player's chapter, the resets, and the
// rank and the achievements of the chapters.
#pragma once

#include "lib/timelib/stamps.hpp"
#include "scenes/desertDungeon/component/component.hpp"
#include "scenes/frame/activityModel.hpp"

namespace desertDungeon::arabChapter {

using component::ChapterFriend;

/// The flags that a page of the chapter map holds.
inline constexpr int chaptersPerPage = 14;

struct ChapterData {
    int id = 0;  ///< from 0
    std::string name{};
    int needKinglv = 0;
    std::vector<ChapterFriend> curChapterFriends{};
};

struct ChapterDetails {
    int progress = 0;
    int maxProgress = 4;
    std::string bossName = "沙漠xx";
    int bossId = 1;
    double recommendPower = 0;
    Awards passRewards{};
    bool isInit = false;
};

struct RankRow {
    Json rank{};
    std::string name{};
    int chapterId = 0;
};

struct RankData {
    Json myRank{};
    int curChapterId = 0;
    std::vector<RankRow> rankList{};
};

struct AchievementLevel {
    std::string title{};
    Count needValue = 0;
    Awards rewards{};
    bool isGeted = false;
};

struct AchievementData {
    int id = 0;
    Count curChapterId = 0;
    std::vector<AchievementLevel> achievementList{};
};

/// 0: not reached, 1: no resets left, 2: a reset is offered.
enum class ResetStatus { notReached = 0, noneLeft = 1, offered = 2 };

class Model : public ActivityModel {
public:
    /// From the `Body` of "Desert.EnterArab".
    void init(const Json& data);
    void resetArabStamp();
    bool isInWindow(UnixStamp now) const { return dailyBeginedOnStamp <= now && now <= dailyEndOnStamp; }

    void requestChapterDetails(int chapterId, Outcome<ChapterDetails> outcome);
    /// False, and nothing is sent, when there is no such page; the toast is the scene's.
    void requestEnterDesert(int page, Outcome<> outcome);
    /// The run's enter data, with the chapter added, handed over whole to open the run with.
    void requestStartExplore(Outcome<Json> outcome);
    void requestResetChapter(Outcome<> outcome);
    void requestResetEnterDesert(Outcome<> outcome);
    void requestEnterRank(Outcome<> outcome);
    void requestEnterAchievement(Outcome<> outcome);
    void requestGetAchievement(int id, Count progress, const Awards& rewards, Outcome<> outcome);

    ResetStatus checkResetBtnStatus() const;

    std::optional<int> curPage;
    int maxPage = 999;
    double myPower = 0;
    int curChapterId = 0;
    std::vector<ChapterData> chapterDataList;
    int dailyBeginOn = 0;
    int dailyEndOn = 0;
    UnixStamp dailyBeginedOnStamp{0};
    UnixStamp dailyEndOnStamp{0};
    int maxResetTimes = 0;
    int curResetTimes = 0;
    int resetLevelNode = 0;
    bool achievementRedPoint = false;
    std::optional<AchievementData> achievementData;
    RankData rankData;
};

}
