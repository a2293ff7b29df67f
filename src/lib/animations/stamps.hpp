// Presets that slam a mark down and jolt the group it lands in.
#pragma once

#include "lib/animations/preset.hpp"

namespace animations {

/// Names the imprint that a stamp leaves in `parent`. With one, `apply8` and `apply13` empty the parent afterwards.
void setStamp(Group parent, Object stamp);

struct SealOptions {
    Object target{};
    Group parent{};
    double maxScale = 3;
    double minScale = 0.35;
    /// Otherwise the next tap anywhere empties the parent.
    bool notTapRemove = false;
    Fn<void()> listener{};
};
/// A seal comes down, shows the parent's imprint and fades away.
void apply8(const SealOptions& options);

struct SilentStampOptions {
    Object target{};
    Group parent{};
    Millis time = 500;
    Fn<void()> listener{};
};
/// A stamp without sound that can be cut short, through the result or through `trans`.
Tweens apply8_1(const SilentStampOptions& options);
/// The running step of the latest `apply8_1` on this parent.
Tweens trans(Group parent);

struct StampOptions {
    Object target{};
    Group parent{};
    /// Multiplies every time.
    double timeRatio = 1;
    Fn<void()> listener{};
};
/// The stamp of results and rewards.
void apply13(const StampOptions& options);

struct StampImageOptions {
    Object target{};
    Group parent{};
    Millis time = 150;
    /// Between the landing and the listener.
    Millis delay = 50;
    /// It starts this far below its place.
    double disY = 0;
    double xScale = 3;
    double yScale = 3;
    bool isPlaySound = false;
    Fn<void()> listener{};
};
void stampImg(const StampImageOptions& options);

}
