// Scrolling lists of what can be won. Each fills an `area` of its parent.
#pragma once

#include "host/kit/uiMod.hpp"
#include "host/kit/widget.hpp"
#include "store/award.hpp"

namespace gameUiMod {

struct RankReward {
    int firstRank = 1;
    int lastRank = 1;
    Awards award{};
    Rich extra{};  ///< A line under the awards.
};

struct RankRewardOptions {
    Rect area{};
    std::vector<RankReward> rankList{};
    int lineNum = 5;
    double awardItemWidth = 100;
    double intervalX = 20;  ///< Between the awards of a line.
};

Group createRankRewardView(Group parent, const RankRewardOptions& options);

struct AchieveStage {
    Count progress = 0;  ///< Its target.
    Awards awards{};
    bool isClaimed = false;
    std::string detail{};  ///< In place of the achievement's.
};

struct Achieve {
    std::string title{};
    std::string detail{};  ///< "%d" or "%s" stands for a stage's target.
    std::string imgPath{};
    std::optional<AwardTuple> imgAward{};  ///< In place of the picture.
    Count current = 0;
    std::vector<AchieveStage> stages{};
};

struct AchieveListOptions {
    Rect area{};
    std::vector<Achieve> tAchieve{};
    /// A claim was tapped; both positions count from 1.
    Fn<void(int achievement, int stage, Count progress)> onGetAwardListener{};
};

/// A card for each achievement, which shows its first stage that is not yet claimed.
class AchieveList : public View {
public:
    AchieveList(Group parent, AchieveListOptions options);

    /// Shows a stage as claimed.
    void getAwardView(int achievement, int stage);
    /// Shows every stage that has been reached as claimed.
    void oneKeyGetAward();
    /// Whether some stage can be claimed.
    bool redPointFlag() const;

private:
    void drawCard(int position);

    AchieveListOptions options;
    std::vector<Group> cards;
};

Widget<AchieveList> createAchieveScrollView(Group parent, const AchieveListOptions& options);

/// Score achievements: each entry needs a score and is claimed once.
struct ScoreAchievement {
    struct Entry {
        std::string detail{};
        Count maxProgress = 1;
        Awards rewards{};
        int state = 0;  ///< 1 claimable, 2 claimed
    };
    Count currentProgress = 0;
    std::vector<Entry> list{};
};

/// Hands the view the record as the claim left it.
using AchievementUpdate = Fn<void(const ScoreAchievement&)>;

struct AchievementRewardOptions {
    Rect area{};
    ScoreAchievement achievement{};
    double btnY = 0;  ///< Of the one-key button.
    Fn<void(Count maxProgress, AchievementUpdate updateListener)> getListener{};
    Fn<void(AchievementUpdate updateListener)> oneKeyGetListener{};
};

class AchievementRewardView : public View {
public:
    AchievementRewardView(Group parent, AchievementRewardOptions options);

    void updateListener(const ScoreAchievement& achievement);

private:
    void draw();

    AchievementRewardOptions options;
    Group page;
};

Widget<AchievementRewardView> createAchievementRewardView(Group parent, const AchievementRewardOptions& options);

}
