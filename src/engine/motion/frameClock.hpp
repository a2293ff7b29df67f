// A frame listener that is told how much time has passed.
#pragma once

#include "engine/core/clocks.hpp"
#include "engine/core/timer.hpp"

/// `callback` gets the time since its previous call, or since this one.
inline Timer onFrameTime(Owner owner, Fn<void(Millis passed)> callback) {
    return timer::everyFrame(owner, [callback = std::move(callback), seenAt = clocks::uptime()]() mutable {
        const Millis now = clocks::uptime();
        callback(now - std::exchange(seenAt, now));
    });
}
