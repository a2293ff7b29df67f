// The contest's rankings: the final battle's holders, and the occupation ranking of each tripod.
#pragma once

#include "scenes/frame/activityModel.hpp"

namespace championChinaNew1::championshipRank {

struct TripodRankEntry {
    int rankIndex = 0;
    std::optional<int> areaId;
    std::string name;
    double lastRemainBlood = 0;
    bool isDead = false;
    bool isDieByThunder = false;
    int fightRounds = 0;
};

struct DamageRankEntry {
    int rankIndex = 0;
    std::string name;
    int areaId = 0;
    Count occupyTime = 0;
};

struct DamageRank {
    std::vector<DamageRankEntry> rankList;  ///< By rank.
    int myRank = 0;                         ///< 0 is not ranked.
    Count myOccupyTime = 0;
    std::string name;
};

/// The reply of "Throne.EnterRegionRank", shared with the damage ranking.
DamageRank mapDamageRank(const Json& body);

class Model : public ActivityModel {
public:
    void request_EnterRank(Outcome<> outcome);
    void request_EnterPVPRank(int tripodId, Outcome<> outcome);
    const std::vector<TripodRankEntry>& getTripodRank() const { return tripodRank; }
    const DamageRank& getDamageRank() const { return damageRank; }

private:
    std::vector<TripodRankEntry> tripodRank;
    DamageRank damageRank;
};

}
