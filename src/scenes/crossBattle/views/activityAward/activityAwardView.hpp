// The three tabs of the activity rewards, each with its own claim.
#pragma once

#include "host/kit/gameUiMod.hpp"
#include "host/kit/tabPanel.hpp"
#include "scenes/crossBattle/views/activityAward/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace crossBattle::activityAward {

class ActivityAwardView : public ActivityView<Action> {
public:
    ActivityAwardView(Group parent, Delegate<Action> delegate);

    void load(const Overview& overview);

private:
    enum Tab { serverTab = 1, achieveTab = 2, rankTab = 3 };

    void addServerTab(Group page, std::shared_ptr<const Overview> shown);
    void reloadAchievements(Group page, const std::vector<Achievement>& list);
    void reloadRank(Group page, const RankAward& award);
    /// The claim button, or the stamp once claimed, in a control of their own; `onClaim` gets the two, to stamp.
    Group addClaimControl(Group parent, AwardState state, Fn<void(gameUiMod::ClaimButton claim)> onClaim);

    Widget<tabPanel::TabPanel> panel;
    Widget<gameUiMod::AchieveList> achieveList;
    Widget<myWidget::Button> oneKeyButton;
};

}
