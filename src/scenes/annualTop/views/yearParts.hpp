// What both layouts of the hall draw alike: a player of a year's ranking, the swaying arrows of a pager, and the
// award preview, a pager of every year's emperor-star poster with its claim.
#pragma once

#include "engine/display/text.hpp"
#include "host/kit/myWidget.hpp"
#include "scenes/annualTop/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace annualHall {

/// A head in its frame, the name bar, the area and the name; a tap calls `onRelease`.
Group drawYearPlayer(Group parent, const Player& player, Fn<void()> onRelease);

struct PagerArrows {
    Group left;
    Group right;
};
/// Both sway sideways; a tap on one calls its listener.
PagerArrows addPagerArrows(Group parent, double y, Fn<void()> onLeft, Fn<void()> onRight);
/// The left one hides on the first page or with a single one; the right one shows while there are more.
void setPagerArrows(const PagerArrows& arrows, int page, int pageCount);

class AwardPreview : public ActivityView<Action> {
public:
    struct Options {
        /// Shared with the entry view, so that a claimed award stays claimed on both.
        std::shared_ptr<std::vector<Year>> tabList;
        int position = 1;  ///< from 1
        Fn<void(int position)> onPageChanged{};
        /// "查看年度帝星": the preview has gone.
        Fn<void(int position)> onLink{};
        Fn<void(const Json& year)> onClaimed{};
    };

    AwardPreview(Group parent, Delegate<Action> delegate, Options options);

private:
    void showPage(int page);
    void createSingleAwardView(Group page, const Year& entry);
    void claim();

    Options options;
    int position = 1;
    Widget<myWidget::SlideView> pager;
    PagerArrows arrows;
    /// Those that lie within the screen, from the page of the first.
    std::vector<Image> dots;
    int firstDot = 1;
    Widget<myWidget::Button> claimButton;
};

}
