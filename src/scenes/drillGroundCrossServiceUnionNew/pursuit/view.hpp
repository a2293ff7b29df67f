// The pursuit screen's board: the pursuit orders held, and the paged list of candidates.
#pragma once

#include "host/kit/gameUiMod.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/pagedCards.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/pursuit/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace drillGround::pursuit {

class PursuitView : public ActivityView<Action> {
public:
    PursuitView(Group parent, Delegate<Action> delegate);

    void updateTopResources();
    void reloadView(const BaseInfo& info);

private:
    Object drawCard(const Candidate& candidate, int number);

    Widget<gameUiMod::Board> board;
    Group itemLine;
    Ref<PagedCards> rankG;
};

}
