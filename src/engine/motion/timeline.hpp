// Timelines: tweens of several objects laid out on one clock.
#pragma once

#include "engine/motion/tween.hpp"

struct TimelineEntry {
    Millis startTime = 0;
    Object target{};
    tween::Options tween{};
};

/// A handle. The timeline stands still until `resume`; from then on dropping the handle does not end it.
class Timeline : public Tweens {
public:
    struct Options {
        std::vector<TimelineEntry> tweens{};
        /// Called after the last entry. Entries whose target has gone are skipped, but it is not called when every
        /// target went early, nor when an entry was cancelled.
        Fn<void()> onComplete{};
    };

    Timeline() = default;
    explicit Timeline(Options options);
};
