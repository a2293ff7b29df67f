// Two tabs: the occupation rewards, a tab a tripod, and the total reward; each with its bands and claim button.
#pragma once

#include "engine/core/timer.hpp"
#include "host/kit/tabPanel.hpp"
#include "scenes/championChinaNew1/reward/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace championChinaNew1::reward {

class RewardView : public ActivityView<Action> {
public:
    RewardView(Group parent, Delegate<Action> delegate, int showTabId);

    void load();
    /// After a claim: the stamp, and the red dots of the tabs.
    void showClaimed(int getType, int tripodId);

    Widget<tabPanel::TabMenu> tabPanelGroup;
    Widget<tabPanel::TabMenu> damagePanelGroup;

private:
    /// The total reward's claim area, once it is claimed.
    void updateTotalState();
    void addClaimTime();
    void createTotalReward(Group page);
    void createDamageReward(Group page);
    void createSingleDamageReward(Group page, int tripodId);
    /// The button and the stamp, by the reward's state.
    void addClaimArea(Group page, int key, std::optional<int> state, Fn<void()> onClaim);
    void addOwnLine(Group page, double y, int myRank, const std::string& right);

    int showTabId;
    Rect area;
    Timer countdown;
    std::map<int, Group> tDamage;
    /// By tripod id; 0 is the total reward's.
    std::map<int, Group> claimAreas;
    Text notStarted;
};

}
