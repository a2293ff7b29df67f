// A scroll view with a pulsing arrow at each end beyond which there is more to see.
#pragma once

#include "engine/widgets/scrollView.hpp"

namespace ui {

struct ArrowOptions {
    bool isHorizontal = false;
    std::string cursorPath = "assets/unpack/other_new/arrow4.png";
    /// Added to the turn of both arrows.
    double arrowStartRotation = 0;
    /// Shifts of the usual places.
    Point topOrLeftPadding{};
    Point bottomOrRightPadding{};
    /// Places of their own, to which the paddings do not apply.
    std::optional<Point> topOrLeftPos{};
    std::optional<Point> bottomOrRightPos{};
};

struct ArrowViewOptions {
    Group parent{};
    ScrollView::Options tScrParams{};
    /// With arrows, called after every scroll event, in place of the listener of `tScrParams`.
    Fn<void()> scrollViewListener{};
    /// Without them the view has no arrows.
    std::optional<ArrowOptions> scrollViewCursorParams{};
};

class ArrowView : public View {
public:
    ArrowView(Group parent, const ArrowViewOptions& options);

    /// Switches the arrows on or off; call it after filling the scroll view and after changing its content.
    void afterAddCreateFunc();

    Ref<ScrollView> scrollView;
    /// The arrows at the start and at the end.
    Object imgCursor1;
    Object imgCursor2;

private:
    void addArrows(const ArrowOptions& arrows);
    void showArrowsFor(std::optional<double> position) const;

    bool isHorizontal = false;
    /// The content position at which the end is reached; nothing while the arrows are off.
    std::optional<double> scrollLimit;
};

Ref<ArrowView> createScrollViewWithArrow(const ArrowViewOptions& options);

}
