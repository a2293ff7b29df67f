/*
 * Turns each preset into a chain of tween steps on one object, with the caller's listener at its
 * end. The starting state is set at once, before the chain begins, and resting values are read
 * before that, since they would be lost otherwise. A few helpers carry the shared shapes: floating
 * away and returning, fading in stages, swelling before a rise, and growing or shrinking into
 * view. Calls return while the animation is still running.
 */
#include "lib/animations/entrances.hpp"

#include "engine/core/timer.hpp"
#include "launch/screen.hpp"
#include "lib/func/calls.hpp"

namespace animations {
namespace {

using Steps = std::vector<tween::Options>;

/// The y that an object had before it first floated away.
struct FloatOrigin {
    double oldy;
};

void floatAway(Object target, Steps steps, const Fn<void()>& listener) {
    // Attached only once. If an object resting at 200 floats again while it is at 170, it still
    // returns to 200 and does not creep upward.
    if (!target.attached<FloatOrigin>()) target.attach(FloatOrigin{target.y()});
    tween::chain(target, std::move(steps), [target, listener] {
        // The return comes before the listener, so a listener that starts the float again begins
        // from the resting place.
        target.setY(target.attached<FloatOrigin>()->oldy);
        func::tryCall(listener);
    });
}

// Works on its own copy of the steps, so callers can pass constant ones.
Steps tagged(const std::string& tag, Steps steps) {
    for (tween::Options& step : steps) step.tag = tag;
    return steps;
}

/// Goes from the first step through the other opacities, a tenth of a second each.
void fadeThrough(Object target, tween::Options first, const std::vector<double>& alphas, Fn<void()> listener) {
    // The first step carries its own time, delay and easing; the listed opacities follow it in
    // order.
    Steps steps{std::move(first)};
    for (const double alpha : alphas) steps.push_back({.time = 100, .scale = 1, .alpha = alpha});
    tween::chain(target, std::move(steps), std::move(listener));
}

// Once the swelling ends, settling and rising start together on different properties. Any
// `onComplete` in `swell` is replaced here, so the caller's listener has to sit in `rise`.
void swellAndRise(Object target, tween::Options swell, Millis settleTime, tween::Options rise) {
    swell.onComplete = [=] {
        tween::to(target, {.time = settleTime, .scale = 1.2, .easing = Easing::outExpo});
        tween::to(target, rise);
    };
    tween::to(target, std::move(swell));
}

// A starting scale above 1 shrinks the object into place and one below 1 grows it. The tween is
// returned so that the caller can stop it.
Tweens fadeInFromScale(Object target, double scale, Millis time, const Fn<void()>& listener) {
    target.setScale(scale).setAlpha(0);
    return tween::to(target, {.time = time, .scale = 1, .alpha = 1, .easing = Easing::inExpo, .onComplete = listener});
}

}

void apply1(const WiggleOptions& options) {
    Steps steps;
    // A rotation of 10 goes to -10, then to 10, and ends upright at 0.
    for (const double rotation : {-options.rotation, options.rotation, 0.0}) {
        steps.push_back({.time = options.time1, .rotation = rotation, .easing = Easing::outExpo});
    }
    tween::chain(options.target.setAnchorX(0.5), std::move(steps), options.listener);
}

void apply2(const DropOptions& options) {
    const Object target = options.target;
    // The resting height has to be read before `setY` lifts the object. It then drops to 20 below
    // that height and swings -10, +2 and -2 before it rests.
    const double y = target.y();
    // Here the ratio multiplies the times and the delay, so 2 is slower; in `apply22` it divides.
    const double ratio = options.timeRatio;
    target.setAnchorX(0.5).setAlpha(1).setY(-15 * target.width());
    tween::chain(target,
                 {{.time = options.time * ratio, .delay = options.delay * ratio, .y = y + 20},
                  {.time = 150 * ratio, .y = y - 10},
                  {.time = 100 * ratio, .y = y + 2},
                  {.time = 100 * ratio, .y = y - 2},
                  {.time = 100 * ratio, .y = y}},
                 options.listener);
}

// The object's present x is where it comes to rest. With `posX` 40 it overshoots by 40, then
// swings -20, +4, -4 and 0. A ratio of 2 halves the step times but not the delay, and a ratio of 0
// or less counts as 1.
void apply22(const SlideOptions& options) {
    const double x = options.target.x();
    const double ratio = options.timeRatio > 0 ? options.timeRatio : 1;
    tween::chain(options.target.setAnchorX(0.5).setAlpha(1).setX(options.x),
                 {{.time = options.time / ratio, .delay = options.delay, .x = x + options.posX},
                  {.time = 150 / ratio, .x = x - options.posX / 2},
                  {.time = 100 / ratio, .x = x + options.posX / 10},
                  {.time = 100 / ratio, .x = x - options.posX / 10},
                  {.time = 100 / ratio, .x = x}},
                 options.listener);
}

// Grows from nothing to 1.1 and swings through 0.9, 1.05 and 0.95 to 1, in 700 ms altogether.
void apply3(const SpringOptions& options) {
    Steps steps{{.time = 300, .scale = 1.1, .easing = Easing::inQuad}};
    for (const double scale : {0.9, 1.05, 0.95, 1.0}) steps.push_back({.time = 100, .scale = scale});
    tween::chain(options.target.setVisible(true).setScale(0).setAnchorX(0.5), tagged(options.tag, steps),
                 options.listener);
}

void apply3_1(const PopOptions& options) {
    const Steps steps{{.time = 200, .delay = options.delay, .scale = 1.1, .easing = Easing::inQuad},
                      {.time = 75, .scale = 1}};
    tween::chain(options.target.setVisible(true).setScale(0), tagged(options.tag, steps), [options] {
        // The tag is cancelled before the listener runs, so tweens that the listener starts under
        // the same tag are not caught.
        cancelTrans(options.tag);
        func::tryCall(options.listener);
    });
}

void apply4(const FallOptions& options) {
    const double y = options.target.y();
    // The timer hangs on the target, and the listener is called `listenerDelay` after the fall has
    // ended.
    tween::chain(options.target.setAnchorX(0.5),
                 {{.time = 150, .y = y + 20},
                  {.time = 150, .y = y - 30},
                  {.time = 250, .y = screenW() + 50, .easing = Easing::inExpo}},
                 [options] { timer::after(options.target, options.listenerDelay, options.listener); });
}

// Slides in from the left, stays in the middle for `delay`, then leaves to the right as it fades.
void apply5(const DelayedOptions& options) {
    tween::chain(options.target.setX(-screenW() / 2),
                 {{.time = 300, .x = screenW() / 2, .alpha = 1},
                  {.time = 300, .delay = options.delay, .x = screenW(), .alpha = 0, .easing = Easing::inExpo}},
                 options.listener);
}

// Fades out by fifths, 300 ms for the first and 100 for each of the other four, so 700 ms after
// the delay.
void apply11(const DelayedOptions& options) {
    fadeThrough(options.target.setAlpha(1).setAnchorX(0.5),
                {.time = 300, .delay = options.delay, .scale = 1, .alpha = 0.8, .easing = Easing::inQuad},
                {0.6, 0.4, 0.2, 0}, options.listener);
}

// The same stages upward, all of 100 ms, so the object is fully visible after 500.
void apply12(const Plain& options) {
    fadeThrough(options.target.setAlpha(0).setAnchorX(0.5),
                {.time = 100, .scale = 1, .alpha = 0.2, .easing = Easing::inQuad}, {0.4, 0.6, 0.8, 1},
                options.listener);
}

// Rises 50 while it appears and 20 more while it vanishes. The jump back of 70 happens at opacity
// 0 and is not seen.
void apply6(const GainOptions& options) {
    floatAway(options.target.setAlpha(0),
              {{.time = 150, .delay = options.fadeInDelay, .dy = -50, .alpha = 1},
               {.time = 100, .delay = options.delay, .dy = -20, .alpha = 0}},
              options.listener);
}

void apply7(const Plain& options) {
    floatAway(options.target,
              {{.time = 100, .scale = 1.5, .alpha = 1},
               {.time = 100, .scale = 1},
               {.time = 500, .delay = 3000, .dy = -20, .alpha = 0}},
              options.listener);
}

void apply15(const Plain& options) {
    const Object target = options.target;
    // Halves the present scale, but the steps aim at fixed scales, so the object ends at 1
    // whatever it had before.
    floatAway(target.setScale(target.xScale() / 2, target.yScale() / 2),
              {{.time = 250, .scale = 1.5, .alpha = 1},
               {.time = 250, .scale = 1},
               {.time = 500, .delay = 500, .dy = -20, .alpha = 0}},
              options.listener);
}

void apply9(const Plain& options) {
    tween::chain(
        options.target.setAnchorX(0.5),
        {{.time = 100, .scale = 0.8, .easing = Easing::outExpo}, {.time = 200, .scale = 1, .easing = Easing::outExpo}},
        options.listener);
}

// Ends at half scale and opacity 0, and nothing here restores them for another use.
void apply10(const Plain& options) {
    tween::chain(options.target.setAnchorX(0.5),
                 {{.time = 1500, .scale = 1.5, .easing = Easing::outExpo},
                  {.time = 1000, .delay = 1000, .scale = 0.5, .alpha = 0, .easing = Easing::outExpo}},
                 options.listener);
}

void apply16(const FlickerOptions& options) {
    for (int beat = 1; beat <= 4; ++beat) {
        // Odd beats show the second object and even ones the first, so after 400 ms the first
        // stays visible. The timers hang on `target1` alone.
        timer::after(options.target1, beat * 100, [options, showsSecond = beat % 2 == 1] {
            options.target1.setVisible(!showsSecond);
            options.target2.setVisible(showsSecond);
        });
    }
}

void apply17(const RiseOptions& options) {
    // With a time of 200 the swelling takes 200 and the rise 400, so the listener is called after
    // 600 ms. The rise ends at y 300 wherever it began.
    swellAndRise(options.target, {.time = options.time, .scale = 1.5, .easing = Easing::outExpo}, options.time,
                 {.time = 2 * options.time, .y = 300, .alpha = 0, .onComplete = options.listener});
}

// The swelling takes a fixed 300 ms; `time` governs only the settling and the rise, which lasts
// three times as long.
void apply17_1(const RiseToOptions& options) {
    swellAndRise(options.target, {.time = 300, .xScale = options.xScale, .yScale = options.yScale}, options.time,
                 {.time = 3 * options.time, .y = options.nEndY, .alpha = 0, .onComplete = options.listener});
}

Tweens apply23(const ShrinkInOptions& options) {
    return fadeInFromScale(options.target, options.maxScale, options.time, options.listener);
}

Tweens apply27(const GrowInOptions& options) {
    return fadeInFromScale(options.target, options.minScale, options.time, options.listener);
}

// A `scale` of 0.1 squashes the height to 0.9 and later stretches it to 1.1, passing through 1
// each time. The object ends at scale 1, so one that rests at another scale would lose it.
void apply24(const JellyOptions& options) {
    const auto shape = [&](double xScale, double yScale) {
        return tween::Options{.time = options.time, .xScale = xScale, .yScale = yScale, .easing = Easing::outBounce};
    };
    tween::chain(options.target,
                 {shape(0.95, 1 - options.scale), shape(1, 1), shape(1.05, 1 + options.scale), shape(1, 1)},
                 options.listener);
}

// Leaves the object at 1.2; bringing it back is up to the caller.
void mainViewBtnTouch(const SwellOptions& options) {
    tween::to(options.target,
              {.time = options.time, .scale = 1.2, .easing = Easing::outExpo, .onComplete = options.listener});
}

void textBigToSmall(const BigToSmallOptions& options) {
    // `listenerBig` is called between the two steps, `listenerSmall` after both.
    tween::chain(options.object,
                 {{.time = options.theTime,
                   .scale = options.scaleValue,
                   .yScale = options.yScale,
                   .onComplete = options.listenerBig},
                  {.time = options.theTime, .scale = options.objScaleValue}},
                 options.listenerSmall);
}

void fadeInMagnify(const MagnifyOptions& options) {
    // The object's own scale is kept, so it swells by a tenth and returns to exactly that size.
    // With a time of 100 the fade takes 140 and each scaling 100.
    const double xScale = options.target.xScale();
    const double yScale = options.target.yScale();
    const Steps steps{{.time = 1.4 * options.time, .delay = options.delay, .alpha = 1},
                      {.time = options.time, .xScale = 1.1 * xScale, .yScale = 1.1 * yScale},
                      {.time = options.time, .xScale = xScale, .yScale = yScale}};
    tween::chain(options.target.setAlpha(0), tagged(options.tag, steps), options.listener);
}

// `outTime` is the share of the time spent growing, between 0 and 1: a time of 300 and a share of
// 0.25 give 75 ms out and 225 back.
void outInScale(const OutInOptions& options) {
    tween::chain(options.target.setScale(0.01),
                 {{.time = options.time * options.outTime, .scale = options.maxScale, .easing = Easing::outQuad},
                  {.time = options.time * (1 - options.outTime), .scale = options.scale, .easing = Easing::outQuad}},
                 options.onComplete);
}

// Here `outTime` is the share of the vanishing instead: a time of 500 and a share of 0.4 give 300
// ms of growing and 200 of leaving. The middle step moves nothing and only holds, so
// `step1OnComplete` is called after `delayTime`, not as soon as the object is large.
void outInUpVanish(const VanishOptions& options) {
    tween::chain(
        options.target.anchor(0.5, 0.5).setScale(0.01),
        {{.time = options.time * (1 - options.outTime), .scale = options.maxScale, .easing = Easing::outBounce},
         {.time = options.delayTime, .onComplete = options.step1OnComplete},
         {.time = options.time * options.outTime, .dy = -100, .alpha = 0, .easing = Easing::outQuad}},
        options.onComplete);
}

// Jumps to `from` at once, so the object's earlier height plays no part.
void dialogIn(const DialogInOptions& options) {
    tween::to(options.target.setY(options.from),
              {.time = options.time, .y = options.to, .easing = Easing::outExpo, .onComplete = options.listener});
}

}
