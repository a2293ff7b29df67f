// What the places of the two rankings are worth, and the buttons that claim the player's.
#pragma once

#include "scenes/commonActivity/component.hpp"

namespace commonActivity {

class RewardView : public ActivityView<Action> {
public:
    /// `funcCallBack` follows the close button, once the model's red dot is up to date.
    RewardView(Group parent, Delegate<Action> delegate, Fn<void()> funcCallBack);

private:
    using Status = model::RewardStatus model::RankRewardData::*;
    using Claim = void (Action::*)(Fn<void(const Awards& reward)> onSuccess);

    void addPersonalPage(Group page) const;
    void addUnionPage(Group page) const;
    void addClaimButton(Group page, Status status, Claim claim) const;
    void destroy() const;

    Fn<void()> funcCallBack;
    Rect area;  ///< of a page, above its claim button
};

}
