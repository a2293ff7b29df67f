// "龙脉奖励": the personal and server-wide achievements, and the ranking reward.
#pragma once

#include "host/kit/gameUi/rewardLists.hpp"
#include "host/kit/tabPanel.hpp"
#include "scenes/dragonVeinLocal/main/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace dragonVeinLocal {

class AchievementAwardView : public ActivityView<HubAction> {
public:
    AchievementAwardView(Group parent, Delegate<HubAction> delegate);

    void updatePoint();

private:
    // Clears the page first, so it can both build a tab and redraw it after a one-key claim.
    void addAchievements(Group page, bool isPersons);
    void addRankReward(Group page);

    bool isPoint(bool isPersons) const;

    // Empty until the constructor has built the panel; updatePoint returns early then.
    Widget<tabPanel::TabPanel> panel;
};

}
