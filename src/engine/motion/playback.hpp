// The clockwork behind every tween. Not for use outside this folder.
#pragma once

#include "engine/motion/tween.hpp"

namespace tween {

struct Course {
    Owner owner{};
    Millis time = 0;
    Millis delay = 0;
    Easing easing = Easing::linear;
    bool reflect = false;
    int iterations = 1;
    std::string tag{};
    Fn<void()> onStart{};
    /// Given the eased share of the way.
    Fn<void(double)> apply{};
    Fn<void()> onComplete{};

    /// From the start of the delay to the end of the last run; infinite for an endless course.
    Millis length() const;
};

/// The timing that `Options` and `ValueOptions` have in common.
template <class Given>
Course courseOf(Owner owner, const Given& options) {
    return {.owner = owner,
            .time = options.time > 0 ? options.time : 0,
            .delay = options.delay > 0 ? options.delay : 0,
            .easing = options.easing,
            .reflect = options.reflect,
            .iterations = options.iterations,
            .tag = options.tag,
            .onComplete = options.onComplete};
}

Tween start(Course course);

}
