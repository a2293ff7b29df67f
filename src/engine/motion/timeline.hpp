// Timelines: tweens of several objects laid out on one clock.
#pragma once

#include "engine/motion/tween.hpp"

struct TimelineEntry {
    Millis startTime = 0;
    Object target{};
    tween::Options tween{};
};

/// A handle. The timeline stands still until `resume`; from then on dropping the handle does not end it.
class Timeline {
public:
    struct Options {
        std::vector<TimelineEntry> tweens{};
        /// Called after the last entry. Entries whose target has gone are skipped, but it is not called when every
        /// target went early, nor when an entry was cancelled.
        Fn<void()> onComplete{};
    };

    Timeline() = default;
    explicit Timeline(Options options);

    void resume() const;
    void pause() const;
    void cancel() const;
    /// Entries that have ended stay ended.
    void setPosition(Millis position) const;
    void setSpeedScale(double scale) const;
    bool isActive() const;

    /// Lets a timeline stand wherever tweens are asked for.
    operator Tweens() const;

private:
    struct Plan;
    std::shared_ptr<Plan> plan;
};
