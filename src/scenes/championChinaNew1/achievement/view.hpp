// Two tabs: the damage goals, a sub-tab a contest day, and the cost goals.
#pragma once

#include "host/kit/tabPanel.hpp"
#include "scenes/championChinaNew1/achievement/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace championChinaNew1::achievement {

class AchievementView : public ActivityView<Action> {
public:
    AchievementView(Group parent, Delegate<Action> delegate, int showTabId);
    void load();
    void updateTabRedPoint(int tabId);

private:
    void createDamage(Group page);
    void createCost(Group page);
    void addList(Group page, Rect room, const std::vector<Entry>& entries, int showType, int day);

    int showTabId;
    Rect area;
    Widget<tabPanel::TabMenu> tabs;
    bool hasBuiltList = false;
};

}
