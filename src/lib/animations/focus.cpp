/*
 * Turns a zoom onto a point into one relative tween, to run at once or to place on a timeline. Its
 * amounts come from the target's position and scale at the time of the call, so an entry built
 * early does not follow later changes. The way back tweens to absolute values and needs nothing
 * from the zoom.
 */
#include "lib/animations/focus.hpp"

namespace animations {
namespace {

/// The point of the target that stays put when it is scaled.
Point pivotOf(Object target) {
    const auto group = target.as<Group>();
    // Such a group scales about its own origin.
    if (group && !group.anchorsChildren()) return {};
    return {target.width() * target.anchorX(), target.height() * target.anchorY()};
}

}

TimelineEntry getFocusTimelineItem(const FocusOptions& options) {
    const Object target = options.target;
    if (!target) return {};
    const Point start{options.xStart.value_or(target.x()), options.yStart.value_or(target.y())};
    const Point end{options.xEnd.value_or(start.x), options.yEnd.value_or(start.y)};
    const double xGrowth = options.scale.value_or(target.xScale()) - target.xScale();
    const double yGrowth = options.scale.value_or(target.yScale()) - target.yScale();
    const Point pivot = pivotOf(target);
    // Scaling moves the point away from the pivot, and the second term takes that back. With pivot
    // 0, scale 1 to 2, start 300 and end 160, x changes by -140 - 300 = -440: the point would
    // reach 600 and lands on 160.
    return {.startTime = options.startTime,
            .target = target,
            .tween = {.time = options.time,
                      .x = (end.x - start.x) + xGrowth * (pivot.x - start.x),
                      .y = (end.y - start.y) + yGrowth * (pivot.y - start.y),
                      .xScale = xGrowth,
                      .yScale = yGrowth,
                      .delta = true,
                      .easing = options.transitionEasing,
                      .tag = options.transTag,
                      .onComplete = options.listener}};
}

void focusToPosition(const FocusOptions& options) { tween::to(options.target, getFocusTimelineItem(options).tween); }

void focusReverse(const UnfocusOptions& options) {
    tween::to(options.target, {.time = options.time,
                               .x = options.x,
                               .y = options.y,
                               .scale = options.scale,
                               .easing = Easing::outCubic,
                               .onComplete = options.listener});
}

}
