// Presets that move a whole view as a camera would.
#pragma once

#include "engine/motion/timeline.hpp"

namespace animations {

struct FocusOptions {
    Object target{};
    /// The point to zoom onto; the target's position unless given.
    std::optional<double> xStart{};
    std::optional<double> yStart{};
    /// Where that point comes to rest; where it is unless given.
    std::optional<double> xEnd{};
    std::optional<double> yEnd{};
    std::optional<double> scale{};
    Millis time = 200;
    Easing transitionEasing = Easing::outCubic;
    std::string transTag{};
    /// For `getFocusTimelineItem`.
    Millis startTime = 0;
    Fn<void()> listener{};
};
void focusToPosition(const FocusOptions& options = {});
/// The same move as an entry of a timeline; an empty entry without a target.
TimelineEntry getFocusTimelineItem(const FocusOptions& options = {});

struct UnfocusOptions {
    Object target{};
    Millis time = 200;
    double scale = 1;
    double x = 0;
    double y = 0;
    Fn<void()> listener{};
};
/// Returns a zoomed view to its rest.
void focusReverse(const UnfocusOptions& options = {});

}
