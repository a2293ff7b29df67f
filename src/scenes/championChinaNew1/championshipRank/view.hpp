// Two tabs: the final battle's ranking, and the occupation ranking with a sub-tab a tripod.
#pragma once

#include "host/kit/tabPanel.hpp"
#include "scenes/championChinaNew1/championshipRank/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace championChinaNew1::championshipRank {

class RankView : public ActivityView<Action> {
public:
    RankView(Group parent, Delegate<Action> delegate, int showTabId);
    void load();

private:
    void createTripodRank(Group page);
    void createPvPDamageRank(Group page);
    void createSingleDamageRank(Group page, int tripodId);

    int showTabId;
    Rect area;
    Widget<tabPanel::TabMenu> tabs;
};

}
