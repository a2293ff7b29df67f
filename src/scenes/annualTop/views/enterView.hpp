// The hall's first entry: a pager of the years, each with its year in large digits and its twelve best, and the
// award preview, which opens at every entry on the same position as the pager.
#pragma once

#include "scenes/annualTop/views/yearParts.hpp"

namespace annualHall {

class EnterView : public ActivityView<Action> {
public:
    /// The background, the close button and the award button.
    EnterView(Group parent, Delegate<Action> delegate);

    void load(const EnterData& data);

private:
    void showYearPage(int position);
    void openAwardPreview();

    std::shared_ptr<std::vector<Year>> tabList = std::make_shared<std::vector<Year>>();
    int pageIndex = 1;
    Group pagerLayer, previewLayer;
    Widget<myWidget::SlideView> pager;
    PagerArrows arrows;
};

}
