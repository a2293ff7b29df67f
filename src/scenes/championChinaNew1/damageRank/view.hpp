// Two tabs: the time each player held the tripod, and the day's damage goals.
#pragma once

#include "host/kit/tabPanel.hpp"
#include "scenes/championChinaNew1/damageRank/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace championChinaNew1::damageRank {

class DamageRankView : public ActivityView<Action> {
public:
    DamageRankView(Group parent, Delegate<Action> delegate, int showTabId);
    void load();
    void updateTabRedPoint();

private:
    void createMemberRank(Group page);
    void createDamageAchievement(Group page);

    int showTabId;
    Rect area;
    Widget<tabPanel::TabMenu> tabs;
};

}
