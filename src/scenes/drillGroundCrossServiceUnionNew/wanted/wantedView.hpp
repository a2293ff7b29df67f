// The wanted-order screen's tabs: the ranking, paged, and the enemies, each card with its order button.
#pragma once

#include "host/kit/tabPanel.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/pagedCards.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/wanted/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace drillGround::wanted {

class WantedView : public ActivityView<Action> {
public:
    WantedView(Group parent, Delegate<Action> delegate);

private:
    void addRankTab(Group page);
    void addEnemyTab(Group page);
    Object drawCard(const Candidate& candidate, int nType, std::optional<int> number);

    Widget<tabPanel::TabPanel> panel;
    Rect listArea;
    Ref<PagedCards> rankList;
};

}
