// The contest's rank rewards: one occupation reward a tripod and the total reward, each claimed once.
#pragma once

#include "scenes/frame/activityModel.hpp"
#include "store/award.hpp"

namespace championChinaNew1::reward {

enum RewardState { locked = -1, claimed = 1 };
enum GetType { occupation = 1, total = 2 };

/// A list of rank bands holds a dozen or so; of a longer one, no more than these are kept and shown.
inline constexpr std::size_t mostBandsKept = 1000;

struct RankBand {
    int firstRank = 0;
    int lastRank = 0;
    Awards award;
};

struct DamageReward {
    std::optional<int> state;
    int tripodId = 0;
    std::vector<RankBand> list;
    int myRank = 0;
    Count myOccupyTime = 0;
};

struct TotalReward {
    std::optional<int> state;
    std::vector<RankBand> list;
    int myRank = 0;
    int fightRounds = 0;
};

class Model : public ActivityModel {
public:
    void request_enterReward(Outcome<> outcome);
    void request_getAward(int tripodId, int getType, Outcome<Awards> outcome);

    const std::map<int, DamageReward>& getDamageReward() const { return damageReward; }
    const TotalReward& getTotalReward() const { return totalReward; }
    Count getCdTime() const { return cdTime; }
    int getActivityState() const { return activityState; }
    /// 1 where that tripod's reward waits to be claimed.
    const std::map<int, int>& getDamageRedPoint() const { return damageRedPoint; }
    bool judgeTotalIsShowPoint() const { return totalRankRedPoint == 1; }
    bool judgeDamageIsShowPoint() const;
    void clearRedPoint(int tripodId, int getType);

private:
    std::map<int, DamageReward> damageReward;
    TotalReward totalReward;
    Count cdTime = 0;
    int activityState = 0;
    int totalRankRedPoint = 0;
    std::map<int, int> damageRedPoint;
};

}
