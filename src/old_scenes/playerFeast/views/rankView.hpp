// The ranking of the hosts of feasts.
#pragma once

#include "host/kit/tabPanel.hpp"
#include "old_scenes/playerFeast/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace playerFeast {

class RankView : public ActivityView<Action> {
public:
    RankView(Group parent, Delegate<Action> delegate);

    // Fills the board that the constructor made, and shows it.
    void load(const std::vector<RankEntry>& rankList);

private:
    void addList(Group page, const std::vector<RankEntry>& rankList);
    // `isLast` leaves out the divider under a numbered row; podium rows have none in any case.
    Object addRow(const RankEntry& entry, bool isLast);

    Widget<tabPanel::TabPanel> panel;
};

}
