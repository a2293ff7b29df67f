// The like count, the tiers, and the three requests that change them.
#pragma once

#include "scenes/frame/activityModel.hpp"
#include "store/award.hpp"

namespace collectLaud {

enum class TierState { belowAim = -1, claimable = 0, claimed = 1 };

struct Tier {
    Awards awards;
    Count aimLaud = 0;
    TierState state = TierState::belowAim;
    int index = 0;  ///< its place in the list, from 1
};

struct EnterData {
    std::string strCycle;  ///< the activity's period, as text
    Count curLaud = 0;     ///< the likes of all players together
    std::string activityUrl;
    std::vector<Tier> itemList;
};

class Model : public ActivityModel {
public:
    void request_enter(Outcome<EnterData> outcome);
    void request_refresh(Outcome<Count> outcome);
    void request_getAward(int index, Outcome<Awards> outcome);
    const Tier* tierAt(int index) const { return nth(enterData.itemList, index); }

private:
    EnterData enterData;
};

}
