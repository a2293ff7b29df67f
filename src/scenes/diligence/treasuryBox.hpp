// The treasury: the two warehouses, each with its level and the way to the next.
#pragma once

#include "scenes/diligence/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace diligence {

class TreasuryBox : public ActivityView<Action> {
public:
    TreasuryBox(Group parent, Delegate<Action> delegate, Shown model);

private:
    void refreshTreasury(Kind kind);
    void addCaps(Kind kind) const;
    void addBonuses(Kind kind) const;
    void upgrade(const UpgradeChoice& choice);

    Shown model;
    PerKind<Group> entries;
};

}
