// The older entrance of the annual hall: one champion page per year, and the award preview on the same year.
#pragma once

#include "old_scenes/annualTop/views/champions.hpp"

namespace annualTop {

class EnterView : public ActivityView<Action> {
public:
    EnterView(Group parent, Delegate<Action> delegate);

    void load(const EnterData& data);
    /// A box over the hall: its close button is the one that shows.
    void giveWayTo(Object overlay) const { giveWay(closeButton, overlay); }

private:
    void showPage(int page);
    void openPreview();

    std::vector<Year> tabList;
    /// The one year position of both pagers.
    int position = 1;
    Widget<myWidget::SlideView> pages;
    PagerArrows arrows;
    Widget<myWidget::Button> closeButton;
};

}
