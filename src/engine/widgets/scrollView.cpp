/*
 * Moves a content group inside a window by finger, by a glide from frame to frame, or by a tween.
 * A touch passes through `watch` first, which may seize it as a drag; `follow` then hands its
 * moves to `drag` and its end to `release`, which starts the glide. Each of these movers goes
 * through `setContentPosition`, so the sight listeners hear of it, and a new drag or scroll calls
 * `halt` first so that two movers do not pull at the content together.
 */
#include "engine/widgets/scrollView.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/loop.hpp"
#include "engine/display/shape.hpp"

namespace {

using Direction = ScrollEvent::Direction;
using Phase = ScrollEvent::Phase;

/// How far a finger moves before its touch becomes a drag.
constexpr double dragThreshold = 5;
/// A finger that rested this long before it lifted does not fling.
constexpr Millis restingTime = 100;
/// Units a millisecond. Below the first a glide is over; above the second a touch only catches the content.
constexpr double slowestGlide = 0.02;
constexpr double catchSpeed = 0.3;
/// Past an end: the share of the finger's way that the content follows, of its speed that a glide keeps in a frame,
/// and of the gap that is left after a frame.
constexpr double stretch = 0.4;
constexpr double overshootFriction = 0.55;
constexpr double springBack = 0.8;

/// The range of positions along one axis, from `limit` up to 0.
struct Axis {
    double limit;
    bool bounces;

    double nearest(double position) const { return std::clamp(position, limit, 0.0); }

    // Undoes the stretch, adds the finger's way and stretches again, so the result past an end
    // does not depend on how many touches the way was split into. At 20 past the start, a way of
    // 10 gives 20 / 0.4 + 10 = 60, and 60 * 0.4 puts the content at 24.
    double dragged(double position, double way) const {
        const double inside = nearest(position) + (position - nearest(position)) / stretch + way;
        return nearest(inside) + (bounces ? (inside - nearest(inside)) * stretch : 0);
    }

    /// Moves on by one frame; true while there is more to come.
    bool glide(double& position, double& velocity, double friction) const {
        position += velocity * loop::frameTime;
        const double excess = position - nearest(position);
        velocity *= excess == 0 ? friction : bounces ? overshootFriction : 0;
        if (std::abs(velocity) < slowestGlide) velocity = 0;
        // Shrinking by a share would never reach the end, so a gap of half a unit or less is
        // dropped. Without speed, 10 past an end becomes 8, then 6.4.
        const double gap = bounces && std::abs(excess) > 0.5 ? excess * springBack : 0;
        position = nearest(position) + gap;
        // A gap alone keeps the glide going, so content let go past an end springs back even at no
        // speed.
        return velocity != 0 || gap != 0;
    }

    /// The way the content was going, if it is pressing against an end.
    Direction endMet(double position, double velocity, Direction towardsEnd, Direction towardsStart) const {
        // Looks one frame ahead. Content already past an end counts even at no speed, while
        // content resting exactly on it does not.
        const double next = position + velocity * loop::frameTime;
        return next < limit ? towardsEnd : next > 0 ? towardsStart : Direction::none;
    }
};

/// Every scroll view there is, for `around`.
std::vector<ScrollView*>& liveViews() {
    // Created on first use, so it is ready even for a view built during static initialisation.
    static std::vector<ScrollView*> views;
    return views;
}

}

ScrollView::ScrollView(Group parent, Options given) : View(parent), options(std::move(given)) {
    liveViews().push_back(this);
    root.at(options.left ? *options.left + options.width / 2 : options.x,
            options.top ? *options.top + options.height / 2 : options.y);
    window = display::newContainer(root, options.width, options.height);
    // Hidden when its colour is fully transparent, yet still hit-testable, so that a touch beside
    // the content's children has something to land on.
    background = display::newRect(window, options.width, options.height)
                     .setFillColor(options.backgroundColor)
                     .setVisible(options.backgroundColor.a > 0)
                     .setHitTestable(true);
    padded = display::newGroup(window);
    content = display::newGroup(padded);
    layOut();
    window.addTouchWatcher([this](const Touch& touch) { return watch(touch); });
    window.addTouchListener([this](const Touch& touch) { return follow(touch); });
}

// The list holds plain pointers, so a view must leave it before it is gone.
ScrollView::~ScrollView() { std::erase(liveViews(), this); }

Ref<ScrollView> ScrollView::around(Object object) {
    // Climbing from the parent finds the innermost view first. Asked about a view's own content
    // group, it looks for a view further out.
    for (Group group = object.parent(); group; group = group.parent()) {
        for (ScrollView* view : liveViews()) {
            if (view->content == group) return view;
        }
    }
    return {};
}

void ScrollView::addSightHearer(Owner owner, Fn<void()> hearer) {
    // Entries of dead owners are cleared here; until then `setContentPosition` passes over them.
    std::erase_if(sightHearers, [](const auto& entry) { return !entry.first.isAlive(); });
    sightHearers.emplace_back(owner, std::move(hearer));
}

void ScrollView::layOut() {
    window.setSize(size());
    background.setSize(size());
    // The window's origin is its centre, so half the size is taken off: a width of 300 and a left
    // padding of 10 put `padded` at -140.
    padded.at(options.leftPadding - options.width / 2, options.topPadding - options.height / 2);
}

void ScrollView::setSize(Size newSize) {
    // The root is the centre, so it moves by half the growth: from 200 to 260 wide, by 30. This
    // needs the old size and must come before the options change.
    root.moveBy((newSize.width - options.width) / 2, (newSize.height - options.height) / 2);
    options.width = newSize.width;
    options.height = newSize.height;
    layOut();
    keepInBounds();
}

Size ScrollView::scrollSize() const {
    // The children are measured unless both extents are given. Their right and bottom edges count
    // from the content's origin, so a gap before the first child is included.
    const Rect filled = options.scrollWidth && options.scrollHeight ? Rect() : content.childBounds();
    return {options.scrollWidth.value_or(filled.right()), options.scrollHeight.value_or(filled.bottom())};
}

Point ScrollView::scrollLimit() const {
    const Size reach = scrollSize();
    // A window 400 high with paddings of 10 and content of 1000 gives -620. Content of 200 would
    // give 180, which is cut to 0.
    return {std::min(options.width - options.leftPadding - reach.width - options.rightPadding, 0.0),
            std::min(options.height - options.topPadding - reach.height - options.bottomPadding, 0.0)};
}

Rect ScrollView::visibleArea() const {
    return {-content.x() - options.leftPadding, -content.y() - options.topPadding, options.width, options.height};
}

void ScrollView::setContentPosition(Point position) {
    // The content moves before anyone is told, so `visibleArea` already answers for the new
    // position.
    content.at(position);
    onScrolled();
    if (onSight) onSight();
    if (sightHearers.empty()) return;
    // A hearer may add others, or end the view.
    const auto hearers = sightHearers;
    for (const auto& [owner, hearer] : hearers) {
        if (owner.isAlive() && root) hearer();
    }
}

void ScrollView::keepInBounds() {
    // The limit is never above 0, as `std::clamp` needs its bounds in order.
    const Point limit = scrollLimit();
    setContentPosition({std::clamp(content.x(), limit.x, 0.0), std::clamp(content.y(), limit.y, 0.0)});
}

void ScrollView::scrollToPosition(Destination destination) {
    halt();
    const Point from = content.position();
    // An axis that is not given is held where it is now.
    const Point to{destination.x.value_or(from.x), destination.y.value_or(from.y)};
    const auto travel = [this, from, to](double share) {
        setContentPosition({std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)});
    };
    if (onDestination) onDestination(destination);
    if (destination.time > 0) {
        journey = tween::value(root, {.time = destination.time,
                                      .easing = Easing::inOutQuad,
                                      .onUpdate = travel,
                                      .onComplete = destination.onComplete});
        return;
    }
    travel(1);
    if (destination.onComplete) destination.onComplete();
}

void ScrollView::scrollTo(Edge edge, Millis time, Fn<void()> onComplete) {
    Destination destination{.time = time, .onComplete = std::move(onComplete)};
    if (edge == Edge::top || edge == Edge::bottom) {
        // The limit is read once, so content that grows during the scroll does not move the
        // destination.
        destination.y = edge == Edge::top ? 0 : scrollLimit().y;
    } else {
        destination.x = edge == Edge::left ? 0 : scrollLimit().x;
    }
    scrollToPosition(std::move(destination));
}

void ScrollView::setIsLocked(bool locked) {
    isLocked = locked;
    // Once the grip is dropped, `follow` ignores the rest of the touch. No release will then start
    // a glide, so content dragged past an end is brought back here.
    if (isLocked && std::exchange(grip, Grip::none) == Grip::dragging) keepInBounds();
}

void ScrollView::takeFocus(const Touch& touch) {
    if (isLocked || isDragging() || touch.isOver()) return;
    display::setFocus(window);
    if (grip == Grip::none) {
        // It comes moving from elsewhere.
        hasMoved = true;
        report({.phase = Phase::began, .finger = touch.position()});
    }
    // Starts from the finger's present place, so the content does not jump by the way covered
    // elsewhere.
    beginDrag(touch);
}

/// Hears a touch before the content does, and seizes it once it is a drag along an axis that scrolls.
bool ScrollView::watch(const Touch& touch) {
    if (isLocked) return false;
    if (touch.phase == Touch::Phase::began) {
        // Must be read before `beginDrag`, whose `halt` clears the velocity. After a slower glide
        // the touch is left to the content, so a tap can still reach it.
        const bool isCatch = gliding && velocity.distanceTo({}) > catchSpeed;
        grip = Grip::pressed;
        lastTouch = touch;
        hasMoved = false;
        if (isCatch) beginDrag(touch);
        report({.phase = Phase::began, .finger = touch.position()});
        return isCatch;
    }
    if (isDragging() || grip == Grip::none) return false;
    if (touch.position() != touch.start()) hasMoved = true;
    // The touch ended without becoming a drag, so `wasDragged` stays false and the content still
    // hears the end.
    if (touch.isOver()) {
        grip = Grip::none;
        report({.phase = Phase::ended,
                .isCancelled = touch.phase == Touch::Phase::cancelled,
                .hasMoved = hasMoved,
                .start = touch.start(),
                .finger = touch.position()});
        return false;
    }
    const Point travel = touch.position() - touch.start();
    // The longer axis decides: a travel of 4 by 4 is not yet a drag. A declined touch stays
    // declined until the next one begins.
    if (grip == Grip::declined || std::max(std::abs(travel.x), std::abs(travel.y)) <= dragThreshold) return false;
    if (!claims(travel)) {
        grip = Grip::declined;
        return false;
    }
    // `lastTouch` is still the touch coming down, so the way covered below the threshold is not
    // lost: a finger that went from 100 to 107 moves the content by 7.
    beginDrag(lastTouch);
    drag(touch);
    return true;
}

/// Hears what the content left alone, and the whole of a drag.
bool ScrollView::follow(const Touch& touch) {
    if (isDragging() && touch.phase == Touch::Phase::moved) drag(touch);
    if (isDragging() && touch.isOver()) release(touch);
    return true;
}

/// A thumb seldom sets off straight, so a start that leans up to twice as far the other way still counts, unless
/// another scroll view lies around this one and may be the one that is meant.
bool ScrollView::claims(Point travel) const {
    double tolerance = 2;
    for (Group above = root.parent(); above; above = above.parent()) {
        if (viewOf<ScrollView>(above)) tolerance = 1;
    }
    // Where just the horizontal axis scrolls, a travel of 6 across and 10 down is claimed at
    // tolerance 2, as 12 >= 10, but not at 1. With both axes enabled any travel is claimed.
    return (!options.horizontalScrollDisabled && std::abs(travel.x) * tolerance >= std::abs(travel.y)) ||
           (!options.verticalScrollDisabled && std::abs(travel.y) * tolerance >= std::abs(travel.x));
}

void ScrollView::beginDrag(const Touch& touch) {
    halt();
    grip = Grip::dragging;
    lastTouch = touch;
    // Lets each end be reported once more after this drag.
    hasMetXLimit = hasMetYLimit = false;
}

void ScrollView::drag(const Touch& touch) {
    hasMoved = true;
    // Measured in `padded`, which stays put while the content scrolls, so the moving content does
    // not distort the finger's way.
    const Point way = padded.contentToLocal(touch.position()) - padded.contentToLocal(lastTouch.position());
    // The floor of a quarter frame keeps two touches with nearly the same time from dividing by
    // zero or giving a wild speed.
    const Millis passed = std::max<Millis>(touch.time - lastTouch.time, loop::frameTime / 4);
    const auto blended = [&](double before, double distance) {
        // Leans towards the latest move while smoothing jitter: 1 before and 2 now give 1.6.
        return std::clamp(std::lerp(before, distance / passed, 0.6), -options.maxVelocity, options.maxVelocity);
    };
    lastTouch = touch;

    const Point limit = scrollLimit();
    Point position = content.position();
    if (!options.horizontalScrollDisabled) {
        position.x = Axis{limit.x, options.isBounceEnabled}.dragged(position.x, way.x);
        velocity.x = blended(velocity.x, way.x);
    }
    if (!options.verticalScrollDisabled) {
        position.y = Axis{limit.y, options.isBounceEnabled}.dragged(position.y, way.y);
        velocity.y = blended(velocity.y, way.y);
    }
    setContentPosition(position);
    report({.phase = Phase::moved, .finger = touch.position()});
}

void ScrollView::release(const Touch& touch) {
    grip = Grip::none;
    // `lastTouch` is the last move, so this is how long the finger lay still. The glide starts
    // even at no speed, to spring back if needed and to report `stopped`.
    if (touch.time - lastTouch.time > restingTime) velocity = {};
    // Started before the listener hears, which may then replace the glide with a scroll of its own.
    if (!journey) gliding = timer::everyFrame(root, [this] { glide(); });
    report({.phase = Phase::ended,
            .wasDragged = true,
            .isCancelled = touch.phase == Touch::Phase::cancelled,
            .hasMoved = hasMoved,
            .start = touch.start(),
            .finger = touch.position()});
}

void ScrollView::glide() {
    const Point limit = scrollLimit();
    Point position = content.position();
    bool isMoving = false;
    std::vector<Direction> endsMet;
    const auto glideAlong = [&](double Point::*along, bool& hasMetLimit, Direction toEnd, Direction toStart) {
        const Axis axis{limit.*along, options.isBounceEnabled};
        // Asked before `axis.glide`, which changes both the position and the velocity that this
        // judges by.
        const Direction met = axis.endMet(position.*along, velocity.*along, toEnd, toStart);
        if (met != Direction::none && !std::exchange(hasMetLimit, true)) endsMet.push_back(met);
        isMoving |= axis.glide(position.*along, velocity.*along, options.friction);
    };
    if (!options.horizontalScrollDisabled) glideAlong(&Point::x, hasMetXLimit, Direction::left, Direction::right);
    if (!options.verticalScrollDisabled) glideAlong(&Point::y, hasMetYLimit, Direction::up, Direction::down);

    setContentPosition(position);
    // Cancelled before the reports go out, so a listener that starts a scroll of its own is not
    // undone by the rest of this frame.
    if (!isMoving) gliding.cancel();
    const Point finger = lastTouch.position();
    for (const Direction met : endsMet) report({.phase = Phase::limitReached, .direction = met, .finger = finger});
    report({.phase = isMoving ? Phase::gliding : Phase::stopped, .finger = finger});
}

void ScrollView::halt() {
    gliding.cancel();
    journey.cancel();
    velocity = {};
}

void ScrollView::report(ScrollEvent event) {
    // Calls a copy, since a listener may replace itself through `setListener` while it runs.
    // Nothing is reported once the root is gone.
    if (const auto listener = options.listener; listener && root) listener(event);
}
