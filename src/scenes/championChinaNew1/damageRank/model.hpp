// One tripod's ranking by time held, and the damage goals of the current contest day for it.
#pragma once

#include "scenes/championChinaNew1/achievement/model.hpp"
#include "scenes/championChinaNew1/championshipRank/model.hpp"

namespace championChinaNew1::damageRank {

using achievement::Entry;
using championshipRank::DamageRank;

struct DamageAchievement {
    int curDay = 1;
    std::vector<Entry> dayList;  ///< The current day's entries.
};

class Model : public ActivityModel {
public:
    explicit Model(int tripodId) : tripodId(tripodId) {}

    void request_enter(Outcome<> outcome);
    void request_enterAchieveMent(Outcome<> outcome);
    void requset_getAchievementReward(int id, Outcome<Awards> outcome);
    const DamageRank& getMemberRank() const { return memberRank; }
    const DamageAchievement& getDamageAchievement() const { return damageAchievement; }
    /// The damage flag; 0 until the achievement reply.
    int getRedPoint() const { return achievementPoint ? achievementPoint->damageAchievement : 0; }
    /// Marks every entry of the day with that id claimed, and recomputes the flag.
    void markClaimed(int id);
    void updateTabRedPoint();

private:
    const int tripodId;
    DamageRank memberRank;
    DamageAchievement damageAchievement;
    std::optional<achievement::AchievementPoint> achievementPoint;
};

}
