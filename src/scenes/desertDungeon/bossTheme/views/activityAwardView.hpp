// The boss's reward tables, "活动奖励": the cross-server and the local boss, each with the player's rank, damage and
// rank rewards, and the secret-realm boxes where the server lists them.
#pragma once

#include "host/kit/tabPanel.hpp"
#include "scenes/desertDungeon/main/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace desertDungeon {

class BossAwardView : public ActivityView<Action> {
public:
    /// The empty view, until `load`.
    static Ref<BossAwardView> init(Group parent, Delegate<Action> delegate);
    BossAwardView(Group parent, Delegate<Action> delegate) : ActivityView(parent, delegate) {}

    /// With `crossReward` two tabs, opening on the cross-server one when `isShowCrossTab`; else the local one alone.
    void load(const BossRewards& rewards);

private:
    void addRewardPage(Group page, const Json& block);
    void addRankTable(Group page, const Json& rows, double top);
    void addBoxTable(Group page, const Json& boxes, double top);

    Widget<tabPanel::TabPanel> panel;
    Rect area;
};

}
