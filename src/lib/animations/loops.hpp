// Presets that draw the eye until their target is removed or `cancelTrans` stops them.
#pragma once

#include "engine/core/timer.hpp"
#include "lib/animations/preset.hpp"

namespace animations {

struct SwayOptions {
    Object target{};
    Millis time = 1000;
    /// A negative distance starts on the right.
    double dis = 20;
};
void apply1_1(const SwayOptions& options);

struct BlinkOptions {
    Object target{};
    /// The loop also ends with this group, which is the target's parent unless given.
    std::optional<Group> group{};
    Millis time = 800;
    double hideAlpha = 0;
    /// So many blinks, then `onComplete`; 0 is for ever.
    int recycle = 0;
    Fn<void()> onComplete{};
};
void apply18(const BlinkOptions& options);

struct BobOptions {
    Object target{};
    /// The loop also ends with this group, which is the target's parent unless given.
    std::optional<Group> group{};
    Millis time = 800;
    double ySpan = 10;
};
/// Bobs down and back.
void apply19(const BobOptions& options);

struct PulseOptions {
    Object target{};
    Millis time = 250;
    double alpha = 0.5;
};
void apply20(const PulseOptions& options);

struct FloatOptions {
    Object target{};
    Millis time = 500;
    double ySpan = 5;
};
/// Floats above and below its place.
void apply25(const FloatOptions& options);

struct GlowOptions {
    Object target{};
    Millis time = 1000;
    double value = 0.1;
    Effect effect = Effect::brightness(0);
};
struct Glow {
    /// Leaves the effect in place, at intensity 0.
    void stop() const;

    Object target{};
    Tweens legs{};
};
/// Swells and fades a fill effect, for as long as the target keeps one.
Glow apply26(const GlowOptions& options);

struct AlphaLoopOptions {
    Object target{};
    Millis time1 = 500;
    Millis time2 = 1000;
    double minAlpha = 0.01;
    double maxAlpha = 0.8;
};
/// Stops every tween of the target first.
void alphaLoop(const AlphaLoopOptions& options);

struct BreatheOptions {
    Object target{};
    double scale1 = 0.9;
    double scale2 = 1.2;
    Millis time = 800;
    Millis delay = 0;
};
void repeatScale(const BreatheOptions& options);

struct CursorOptions {
    Object target{};
};
/// Rests, dims and brightens.
void cursorEffect(const CursorOptions& options);

struct SwingOptions {
    Object target{};
    Millis time = 200;
    /// The first swing, in degrees.
    double padding = 10;
};
/// Swings less and less, and is then pushed again.
void rotationAni(const SwingOptions& options);

struct DriftOptions {
    Object target{};
    Millis time = 1500;
    int distance = 5;
};
/// Drifts at random around its place.
void flatFly(const DriftOptions& options);

struct SpinOptions {
    Object target{};
    /// Degrees at each tick.
    double delRotate = 0.3;
};
Timer repeatRatate(const SpinOptions& options);

}
