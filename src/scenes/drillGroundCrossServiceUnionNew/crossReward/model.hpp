// The rewards of one drill-ground season: personal ranks, achievements, the union's, and score achievements.
#pragma once

#include "host/kit/gameUi/rewardLists.hpp"
#include "host/kit/unionRewardMod.hpp"
#include "scenes/frame/activityModel.hpp"

namespace drillGround::crossReward {

/// Older union rank reward: 0 not claimable, 1 claimable, 2 claimed.
inline constexpr int rankClaimable = 1, rankClaimed = 2;

struct MemberReward {
    int position = 1;  ///< 1 leader, 2 deputy, 3 elite, 4 member, 5 none
    Awards rewards;
};

struct RankBand {
    int firstIndex = 1, lastIndex = 1;
    std::vector<MemberReward> memberReward;
};

struct AchieveLevel {
    Awards rewards;
    int isGet = 0;
    Count progress = 0, needLv = 0;
    std::string detail;
};

struct AchieveGroup {
    int id = 1;
    std::string strTitle;
    Count currentProgress = 0;
    std::string iconPath;
    std::optional<AwardTuple> iconAward;
    std::vector<AchieveLevel> levels;
};

struct PersonReward {
    Count myRank = 0, myScore = 0;
    int state = 0;  ///< 1 claimable, 2 claimed
    Json reward, rewardsLazy;
    Count onRankValue = 0;
    Json raw;  ///< as it came, for the kit's double view
};

struct NewUnion {
    Count unionRank = 0, myContributionRank = 0;
    std::vector<unionRewardMod::BoxDetail> rankBoxDetails;
    unionRewardMod::PersonRewards person;
    std::optional<unionRewardMod::UnionRewards> unionRewards;
};

struct Cache {
    bool isSignUp = false, userSignUpState = false;
    Count curRank = 0;
    int getRankRewardState = 0;
    std::optional<std::vector<RankBand>> rankReward;
    std::vector<AchieveGroup> achievementReward;
    bool isGetAchievementReward = true;
    std::optional<PersonReward> personReward;
    int seasonChoice = 0;
    std::optional<NewUnion> newUnion;
    std::optional<gameUiMod::ScoreAchievement> achievement;
};

/// Some level reached and not yet claimed.
bool hasClaimableLevel(const Cache& cache);

class Model : public ActivityModel {
public:
    void request_enterCrossReward(Outcome<> outcome);
    /// Each claim marks what it claimed, and hands on what it granted.
    void request_getRankReward(Outcome<Awards> outcome);
    void request_getAchievementReward(bool isOneKey, Count id, int type, Outcome<Awards> outcome);
    void request_getPersonReward(Outcome<Awards> outcome);
    /// The page that was claimed is claimed for good.
    void request_receiveUnionReward(int getType, Outcome<Awards> outcome);
    void requestGetHybridAchievementReward(std::optional<Count> maxProgress,
                                           Outcome<Awards, gameUiMod::ScoreAchievement> outcome);

    bool isRankRedPoint() const;
    bool isAchievementRedPoint() const;
    bool isPersonRedPoint() const;

    Cache cache;

private:
    void updateAchievementFlag();
};

}
