/*
 * Runs endless motions in two main ways. Fixed cycles go to `tween::repeat` as a list of steps,
 * while motions that count, check a condition or pick new values start one round and call
 * themselves again from its completion. What such a loop remembers travels in the captured
 * arguments, so it ends when a round starts no successor.
 */
#include "lib/animations/loops.hpp"

#include "engine/core/rng.hpp"
#include "lib/func/calls.hpp"

namespace animations {
namespace {

// The count is tested before the group: with `recycle` 2, the call with `blinksDone` 2 reports
// completion. Otherwise a group that has gone ends the loop without `onComplete`.
void blink(const BlinkOptions& options, int blinksDone) {
    if (options.recycle > 0 && blinksDone >= options.recycle) return func::tryCall(options.onComplete);
    if (!*options.group) return;
    tween::chain(options.target,
                 {{.time = options.time, .alpha = 1}, {.time = options.time, .alpha = options.hideAlpha}},
                 [options, blinksDone] { blink(options, blinksDone + 1); });
}

// The first y is handed on through the rounds, so the resting place cannot creep.
void bob(const BobOptions& options, double y) {
    if (!*options.group) return;
    tween::chain(options.target, {{.time = options.time, .y = y + options.ySpan}, {.time = options.time, .y = y}},
                 [options, y] { bob(options, y); });
}

// The two amounts swap at each leg: 0.1 and 0 give 0.1, 0, 0.1. A leg joins `legs` so that `stop`
// can cancel it.
void glowTowards(const Glow& glow, Millis time, double next, double afterwards) {
    if (!glow.target.effect()) return glow.stop();
    glow.legs.add(tween::to(glow.target, {.time = time, .effectAmount = next, .onComplete = [=] {
                                              glowTowards(glow, time, afterwards, next);
                                          }}));
}

void swing(Object target, Millis time, double amplitude, int side) {
    constexpr double damping = 0.8;
    constexpr double faintest = 0.1;
    constexpr double push = 5;
    // From 10 the rotations run -10, 8, -6.4 and so on. After 0.12 the next would be 0.096, which
    // is not above 0.1, so the swing starts again at 5.
    const double next = amplitude * damping > faintest ? amplitude * damping : push;
    tween::to(target,
              {.time = time, .rotation = side * amplitude, .onComplete = [=] { swing(target, time, next, -side); }});
}

// New places are picked around `home`, not around the present position, so the offsets do not add
// up.
void drift(const DriftOptions& options, Point home) {
    tween::to(options.target, {.time = options.time,
                               .x = home.x + rng::between(-options.distance, options.distance),
                               .y = home.y + rng::between(-options.distance, options.distance),
                               .onComplete = [options, home] { drift(options, home); }});
}

/// The options with their group filled in.
template <class Options>
Options inGroup(Options options) {
    // Must happen before the first round, since `blink` and `bob` dereference the group without
    // asking whether it was given.
    if (!options.group) options.group = options.target.parent();
    return options;
}

}

void apply1_1(const SwayOptions& options) {
    const double x = options.target.x();
    // Starts at one end so that both legs are equally long: from x 100 with `dis` 20 it jumps to
    // 80, then runs to 120 and back.
    tween::repeat(options.target.setX(x - options.dis),
                  {{.time = options.time, .x = x + options.dis}, {.time = options.time, .x = x - options.dis}});
}

void apply18(const BlinkOptions& options) {
    options.target.setAlpha(options.hideAlpha);
    blink(inGroup(options), 0);
}

void apply19(const BobOptions& options) { bob(inGroup(options), options.target.y()); }

void apply20(const PulseOptions& options) {
    const Millis time = options.time;
    tween::repeat(options.target, {{.time = time, .scale = 0.9},
                                   {.time = time, .scale = 0.8, .alpha = options.alpha},
                                   {.time = time, .scale = 0.9, .alpha = 1},
                                   {.time = time, .scale = 1}});
}

void apply25(const FloatOptions& options) {
    const tween::Options up{.time = options.time, .dy = -options.ySpan};
    const tween::Options down{.time = options.time, .dy = options.ySpan};
    // With a span of 5 the offsets are -5, 0, 5, 0. They cancel out, so repeating does not shift
    // the target.
    tween::repeat(options.target, {up, down, down, up});
}

void Glow::stop() const {
    if (target.effect()) target.setEffectAmount(0);
    legs.cancel();
}

Glow apply26(const GlowOptions& options) {
    if (!options.target.hasFill()) return {};
    const Glow glow{.target = options.target.setEffect(options.effect).setEffectAmount(0)};
    glowTowards(glow, options.time, options.value, 0);
    return glow;
}

void alphaLoop(const AlphaLoopOptions& options) {
    // Keeps a second call from leaving two loops that pull at the same alpha.
    cancelTrans(options.target);
    tween::repeat(options.target, {{.time = options.time1, .alpha = options.maxAlpha},
                                   {.time = options.time2, .alpha = options.minAlpha}});
}

void repeatScale(const BreatheOptions& options) {
    tween::repeat(options.target, {{.time = options.time, .scale = options.scale1},
                                   {.time = options.time, .delay = options.delay, .scale = options.scale2}});
}

void cursorEffect(const CursorOptions& options) {
    tween::repeat(options.target,
                  {{.time = 1000, .delay = 800, .scale = 0.85, .alpha = 0.1}, {.time = 1000, .scale = 1, .alpha = 1}});
}

void rotationAni(const SwingOptions& options) { swing(options.target, options.time, options.padding, -1); }

void flatFly(const DriftOptions& options) { drift(options, options.target.position()); }

Timer repeatRatate(const SpinOptions& options) {
    // Adds to the rotation found at that tick, so a rotation set elsewhere is carried on from, not
    // overwritten.
    return timer::every(options.target, tickTime,
                        [options] { options.target.setRotation(options.target.rotation() + options.delRotate); });
}

}
