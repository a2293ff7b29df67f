// The champions of a year or a season on their twelve spots, and the award preview of the years.
#pragma once

#include "host/kit/myWidget.hpp"
#include "old_scenes/annualTop/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace annualTop {

/// The spot of the champion at a place in the list, from 1; beyond the twelfth, the origin.
Point championSpot(int place);
/// The height of the pager arrows beside the champions, clear of the rows that reach the sides.
double championArrowY();

/// Without `onRelease` the champions cannot be visited.
void drawChampions(Group page, const std::vector<Champion>& topList, Fn<void(const Champion&)> onRelease);

/// Browses the years' award posters on a position of its own, and claims the award of a year that allows it.
class AwardPreview : public ActivityView<Action> {
public:
    struct Options {
        std::vector<Year> tabList;
        int position = 1;  ///< from 1
        Fn<void(int position)> onPositionChanged{};
        /// "查看年度帝星": the preview has gone.
        Fn<void(int position)> onLink{};
        Fn<void(int position)> onClaimed{};
    };

    AwardPreview(Group parent, Delegate<Action> delegate, Options options);

private:
    void showYear(int position);
    void createSingleAwardView(Group page, const Year& year);
    void claim();

    Options options;
    int position = 1;
    Widget<myWidget::SlideView> pager;
    Group left, right;
    /// Those that lie within the screen, from the page of the first.
    std::vector<Image> dots;
    int firstDot = 1;
    Widget<myWidget::Button> claimButton;
    Text title;
};

/// The hall's own close button gives way while a box lies over the hall, so that only the box's close shows.
void giveWay(Object closeButton, Object overlay);

/// Two arrows that sway at the sides of a pager.
struct PagerArrows {
    Group left;
    Group right;
};
PagerArrows addPagerArrows(Group parent, double y, Fn<void()> onLeft, Fn<void()> onRight);

}
