// The rankings' tabs: the activity's lists while a battle has begun or is paying out, and the areas' lists.
#pragma once

#include "host/kit/tabPanel.hpp"
#include "scenes/crossBattle/views/rank/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace crossBattle::rank {

class RankView : public ActivityView<Action> {
public:
    RankView(Group parent, Delegate<Action> delegate);

private:
    enum class List { person, star, score, win };

    void addSubTabs(Group page, const std::vector<std::string>& captions, std::vector<Fn<void(Group)>> builders);
    void addList(Group page, List kind);
    void reloadData(Group page, List kind, const RankList& data);
    void reloadReport(Group page, const std::vector<ReportRow>& given);
    void updateMobState(Group page, int state);

    Widget<tabPanel::TabPanel> panel;
    Rect room;
};

}
