// The welfare hall's screen: the board frame, and the column of posters with their enter buttons.
#pragma once

#include "host/kit/myWidget.hpp"
#include "old_scenes/welfare/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace welfare {

class WelfareView : public ActivityView<Action> {
public:
    /// The frame, and its close control.
    WelfareView(Group parent, Delegate<Action> delegate);

    /// The list, once a visit, and the curtains.
    void init(const std::vector<activityPoster>& posters);
    /// Points of rows that have gone stay gone.
    void updateRedPoint();
    void afterShowTab() {}
    void removeTab() {}

private:
    struct PosterRow {
        activityPoster poster;
        Widget<myWidget::Button> button;
    };

    Object addRow(const activityPoster& poster);
    void addPicture(Group row, const activityPoster& poster);
    void addTimeBand(Group row, const activityPoster& poster);
    void addCurtains();
    void enter(const activityPoster& poster);
    void showRedPoint(const PosterRow& row);

    Group board;
    Group topBand;
    Object closeButton;
    Rect area;
    std::vector<PosterRow> rows;
};

}
