/*
 * Brings a mark down onto a group, and when it lands pushes the group a few units away and back.
 * Each stage starts from the completion of the one before. What must outlive a call is attached to
 * the parent: `setStamp` leaves the imprint there, which `apply8` and `apply13` look up only after
 * the landing, and `apply8_1` leaves the handle of its steps there for `trans`.
 */
#include "lib/animations/stamps.hpp"

#include "engine/display/shape.hpp"
#include "engine/display/touch.hpp"
#include "launch/screen.hpp"
#include "lib/animations/entrances.hpp"
#include "lib/func/calls.hpp"
#include "modules/media/musicMod.hpp"

namespace animations {
namespace {

constexpr double jolt = 3;
constexpr Millis joltTime = 50;
constexpr Millis pauseBeforeJolt = 150;

struct Imprint {
    Object stamp;
};

struct RunningStamp {
    Tweens steps;
};

Object stampOf(Group parent) {
    const Imprint* imprint = parent.attached<Imprint>();
    return imprint ? imprint->stamp : Object();
}

void playThud() { musicMod::playMusic("common", "pressPaper"); }

/// Lets the tap go on to whatever lies below.
void emptyOnNextTap(Group parent) {
    // Covers the whole screen, but is too faint to be noticed. It removes itself at the first tap,
    // so it works once.
    const Shape catcher = display::newRect({}, screenW(), screenH()).at(screenMW(), screenMH());
    catcher.setFillColor(Color::black()).setAlpha(0.01).onTap([catcher, parent](const Tap&) {
        catcher.remove();
        parent.removeChildren();
        return false;
    });
}

void fadeOutImprint(Group parent) {
    // The wait hangs on the imprint, not on the parent: if a tap has removed the imprint
    // meanwhile, the wait ends with it and no fade follows.
    tween::wait(stampOf(parent), 800, [parent] {
        tween::to(parent, {.time = 350, .alpha = 0.1, .onComplete = [parent] { parent.removeChildren(); }});
    });
}

}

void setStamp(Group parent, Object stamp) { parent.attach(Imprint{stamp}); }

void apply8(const SealOptions& options) {
    const auto showImprint = [options] {
        stampOf(options.parent).setVisible(true);
        if (!options.notTapRemove) emptyOnNextTap(options.parent);
    };
    // The listener runs once the seal has faded, 1750 ms after the start (500 down, 150 of pause,
    // 50 out, 50 back, 1000 of fading). The imprint is still there then, and takes 800 ms of
    // waiting and 350 of fading more.
    const auto finish = [options] {
        options.target.setVisible(false);
        fadeOutImprint(options.parent);
        func::tryCall(options.listener);
    };
    const auto land = [=] {
        playThud();
        // The imprint appears at the far point of the jolt, between the two steps. These are
        // relative and cancel out, so the parent ends where it stood.
        tween::chain(options.parent,
                     {{.time = joltTime, .delay = pauseBeforeJolt, .dx = jolt, .dy = jolt, .onComplete = showImprint},
                      {.time = joltTime, .dx = -jolt, .dy = -jolt}},
                     [=] { tween::to(options.target, {.time = 1000, .alpha = 0, .onComplete = finish}); });
    };
    tween::to(options.target.setScale(options.maxScale).setAlpha(0),
              {.time = 500, .scale = options.minScale, .alpha = 1, .easing = Easing::inExpo, .onComplete = land});
}

Tweens apply8_1(const SilentStampOptions& options) {
    // Every step is added to this handle as it starts, so that a cancel can reach whichever one is
    // running. Another call on the same parent attaches a new record, and `trans` then goes by
    // that one.
    const Tweens steps = options.parent.attach(RunningStamp{}).steps;
    const Point home = options.parent.position();
    const auto settle = [=] {
        steps.add(
            tween::to(options.parent, {.time = joltTime, .x = home.x, .y = home.y, .onComplete = options.listener}));
    };
    const auto land = [=] {
        steps.add(tween::to(options.parent, {.time = joltTime,
                                             .delay = pauseBeforeJolt,
                                             .x = home.x + jolt,
                                             .y = home.y + jolt,
                                             .onComplete = settle}));
    };
    steps.add(tween::to(options.target.setScale(3).setAlpha(0),
                        {.time = options.time, .scale = 1, .alpha = 1, .easing = Easing::inExpo, .onComplete = land}));
    return steps;
}

Tweens trans(Group parent) {
    const RunningStamp* running = parent.attached<RunningStamp>();
    // Without an earlier `apply8_1` the result is an empty handle, the same that `cancelTrans`
    // takes by default.
    return running ? running->steps : Tweens();
}

void apply13(const StampOptions& options) {
    const Group parent = options.parent;
    const Point home = parent.position();
    const double ratio = options.timeRatio;
    // The listener comes first and the emptying later, so the stamp is still in place when the
    // listener runs.
    const auto finish = [parent, ratio, listener = options.listener] {
        func::tryCall(listener);
        tween::wait(stampOf(parent), 1000 * ratio, [parent] { parent.removeChildren(); });
    };
    const auto land = [=] {
        playThud();
        // A ratio of 0.5 gives a pause of 75 ms and 25 ms each way, and then 500 ms before the
        // parent is emptied. The jolt goes sideways only, and back to the place read at the call.
        tween::chain(parent,
                     {{.time = joltTime * ratio, .delay = pauseBeforeJolt * ratio, .x = home.x + jolt, .y = home.y},
                      {.time = joltTime * ratio, .x = home.x, .y = home.y}},
                     finish);
    };
    apply23({.target = options.target, .time = 400 * ratio, .listener = land});
}

void stampImg(const StampImageOptions& options) {
    const Object target = options.target;
    const auto rest = [options] { tween::wait(options.target, options.delay, options.listener); };
    const auto land = [options, rest] {
        if (options.isPlaySound) playThud();
        // Without a parent there is nothing to jolt, and the closing delay starts at the landing.
        if (!options.parent) return rest();
        tween::chain(options.parent,
                     {{.time = joltTime, .dx = jolt, .dy = jolt}, {.time = joltTime, .dx = -jolt, .dy = -jolt}}, rest);
    };
    // Read before the target is moved, because the tween has to end here: from 200 with a `disY`
    // of 40 it starts at 240 and comes back to 200. The landing is at 0.8 of `time`, 120 ms for
    // 150.
    const double y = target.y();
    target.moveBy(0, options.disY).setScale(options.xScale, options.yScale);
    tween::to(target, {.time = 0.8 * options.time, .y = y, .scale = 1, .onComplete = land});
}

}
