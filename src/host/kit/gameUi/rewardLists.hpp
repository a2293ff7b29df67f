// Scrolling lists of what can be won. Each fills an `area` of its parent.
#pragma once

#include "host/kit/uiMod.hpp"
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
};

Group createRankRewardView(Group parent, const RankRewardOptions& options);

struct AchieveStage {
    Count progress = 0;  ///< Its target.
    Awards awards{};
    bool isClaimed = false;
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

}
