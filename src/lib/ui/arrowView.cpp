/*
 * Wraps a scroll view and shows arrows where content lies beyond its edges. The constructor makes
 * the arrows hidden and listens to the scroll view; `afterAddCreateFunc` then measures the content
 * and sets `scrollLimit`, without which `showArrowsFor` does nothing.
 */
#include "lib/ui/arrowView.hpp"

#include "host/kit/imgMod.hpp"
#include "lib/animations/loops.hpp"
#include "lib/func/calls.hpp"

namespace ui {
namespace {

/// From the edge of the view to the middle of an arrow.
constexpr double arrowGap = 14;

Object newArrow(Group parent, const ArrowOptions& arrows, Point position, double rotation) {
    const Object arrow = imgMod::newImage(parent, arrows.cursorPath);
    arrow.at(position).setRotation(rotation + arrows.arrowStartRotation).setVisible(false);
    animations::apply20({.target = arrow, .time = 500, .alpha = 0.8});
    return arrow;
}

}

ArrowView::ArrowView(Group parent, const ArrowViewOptions& options)
    : View(parent), scrollView(makeView<ScrollView>(root, options.tScrParams)) {
    // Without arrows the scroll view keeps the listener given in `tScrParams`.
    if (!options.scrollViewCursorParams) return;
    addArrows(*options.scrollViewCursorParams);
    scrollView->setListener(guard([this, listener = options.scrollViewListener](const ScrollEvent&) {
        const Point position = scrollView->getContentPosition();
        showArrowsFor(isHorizontal ? position.x : position.y);
        func::tryCall(listener);
    }));
    // Sets the arrows by where the scroll is heading. An axis without a destination leaves them as
    // they are.
    scrollView->setDestinationListener(guard([this](const ScrollView::Destination& destination) {
        showArrowsFor(isHorizontal ? destination.x : destination.y);
    }));
}

void ArrowView::addArrows(const ArrowOptions& arrows) {
    isHorizontal = arrows.isHorizontal;
    const Point center = scrollView.root().position();
    const Size size = scrollView->size();
    const Point reach = isHorizontal ? Point{size.width / 2 + arrowGap, 0} : Point{0, size.height / 2 + arrowGap};
    // The turns of 0 and 180, or -90 and 90, suit an image that points up; `arrowStartRotation`
    // makes up for one that does not.
    imgCursor1 = newArrow(root, arrows, arrows.topOrLeftPos.value_or(center - reach + arrows.topOrLeftPadding),
                          isHorizontal ? -90 : 0);
    imgCursor2 = newArrow(root, arrows, arrows.bottomOrRightPos.value_or(center + reach + arrows.bottomOrRightPadding),
                          isHorizontal ? 90 : 180);
}

void ArrowView::afterAddCreateFunc() {
    const Size room = scrollView->size();
    const Size content = scrollView->scrollSize();
    // Content moves towards negative positions: 500 in a room of 300 gives -200. At 0 only the end
    // arrow shows, at -200 only the start arrow, in between both.
    const double limit = isHorizontal ? room.width - content.width : room.height - content.height;
    scrollLimit = limit < 0 ? std::optional(limit) : std::nullopt;
    // Takes the content to be at its start, so only the end arrow appears; later scroll events set
    // both.
    if (scrollLimit) imgCursor2.setVisible(true);
}

void ArrowView::showArrowsFor(std::optional<double> position) const {
    if (!scrollLimit || !position) return;
    imgCursor1.setVisible(*position < 0);
    imgCursor2.setVisible(*position > *scrollLimit);
}

Ref<ArrowView> createScrollViewWithArrow(const ArrowViewOptions& options) {
    return makeView<ArrowView>(options.parent, options);
}

}
