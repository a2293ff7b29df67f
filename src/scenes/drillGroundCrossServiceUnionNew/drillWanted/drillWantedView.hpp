// The catching screen's list: the wanted players, each with a catch button, and the way to post a wanted order.
#pragma once

#include "host/kit/gameUiMod.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/drillWanted/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace drillGround::drillWanted {

/// How far the list moves so that row `index` (from 1) of `count` rows comes into sight: a pitch a row, clamped.
double scrollFor(int index, int count, double pitch, double listHeight);

class DrillWantedView : public ActivityView<Action> {
public:
    DrillWantedView(Group parent, Delegate<Action> delegate, std::optional<Json> showLightId);

    void reloadView(const BaseInfo& info);

private:
    Group drawRow(const WantedPlayer& player, int index);

    Widget<gameUiMod::Board> board;
    Group gContent, listArea;
    Rect area;
    std::optional<Json> showLightId;
    std::optional<int> lightIndex;
};

}
