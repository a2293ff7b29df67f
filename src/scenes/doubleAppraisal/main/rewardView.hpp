// "活动奖励": the rank reward, and the gem-suit achievements with their claims.
#pragma once

#include "host/kit/gameUi/rankBoards.hpp"
#include "host/kit/tabPanel.hpp"
#include "scenes/doubleAppraisal/main/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace doubleAppraisal {

class RewardView : public ActivityView<Action> {
public:
    /// It keeps and marks the very record that the model holds.
    RewardView(Group parent, Delegate<Action> delegate, std::shared_ptr<RewardData> data);

    void setRedPoint();
    void updateRedPoint();

private:
    void addRankTab(Group page);
    void addRankPage(const gameUiMod::RankPage& page);
    void addSuitTab(Group page);
    void addSuitPage(Group page, int index);
    void showRules();
    int redPoint(const std::string& key, int key2 = 1) const;

    std::shared_ptr<RewardData> data;
    Widget<tabPanel::TabPanel> panel;
    Widget<tabPanel::TabMenu> suitTabs;
};

}
