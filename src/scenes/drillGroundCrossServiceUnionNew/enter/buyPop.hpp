// The box that restores a send, one row for each way to pay for it.
#pragma once

#include "scenes/drillGroundCrossServiceUnionNew/enter/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace drillGround::enter {

class BuyPop : public ActivityView<Action> {
public:
    /// Drawn from the values at opening. `updateContent` redraws what a restore changes.
    BuyPop(Group parent, Delegate<Action> delegate, const FightMinister& record,
           const std::vector<RecoverOption>& recoverTreasure, Fn<void()> updateContent);

private:
    void addOption(Group page, int index, const RecoverOption& option, const FightMinister& record);

    const Fn<void()> updateContent;
};

}
