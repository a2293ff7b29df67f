// The visit-information screen's tabs: the defence records, paged, and the enemies with their revenge buttons.
#pragma once

#include "host/kit/tabPanel.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/pagedCards.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/visitInfo/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace drillGround::visitInfo {

class VisitInfoView : public ActivityView<Action> {
public:
    VisitInfoView(Group parent, Delegate<Action> delegate);

private:
    void addDefendTab(Group page);
    void addEnemyTab(Group page);
    Object drawDefendCard(const DefendRecord& record) const;
    Object drawEnemyCard(const Enemy& enemy);

    Widget<tabPanel::TabPanel> panel;
    Rect listArea;
    Ref<PagedCards> defendList;
};

}
