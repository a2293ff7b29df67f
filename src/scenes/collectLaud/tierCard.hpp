// One tier: its aim, its awards, and its claim button or stamp.
#pragma once

#include "host/kit/gameUi/claimButton.hpp"
#include "scenes/collectLaud/action.hpp"
#include "scenes/collectLaud/model.hpp"
#include "scenes/frame/activityView.hpp"

namespace collectLaud {

class TierCard : public ActivityView<Action> {
public:
    static constexpr double width = 675;

    TierCard(Group parent, Delegate<Action> delegate, Tier shown);

    /// The count alone decides whether an unclaimed tier can be claimed, whatever state the server sent.
    void showClaimState(Count curLaud);

private:
    void addAwards();
    void claim();

    Tier tier;
    gameUiMod::ClaimButton claimButton;
};

}
