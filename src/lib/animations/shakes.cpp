/*
 * Moves or tilts an object through lists of timed steps that are played one after another. Some
 * steps go to absolute places worked out from where the target stood at the call; others are
 * relative and add up to zero, so either kind brings it back. Only `shake` marks its target as
 * busy and turns a second call away.
 */
#include "lib/animations/shakes.hpp"

#include <algorithm>

#include "engine/core/timer.hpp"
#include "lib/func/calls.hpp"

namespace animations {
namespace {

using Steps = std::vector<tween::Options>;

/// On an object for as long as `shake` runs on it.
struct Shaking {
    // Empty until the delay is over and the shaking begins.
    Tweens cycle;
};

Steps repeated(const Steps& steps, int times) {
    Steps all;
    for (int round = 0; round < times; ++round) all.insert(all.end(), steps.begin(), steps.end());
    return all;
}

// One round that ends on `home`, in 6 steps of 30 ms: around (100, 50) with a range of 10 it
// visits (90, 60), (100, 40), (110, 60), (90, 40), (110, 40) and (100, 50).
Steps shakeCycle(Point home, double range, const std::string& tag) {
    constexpr Point corners[] = {{-1, 1}, {0, -1}, {1, 1}, {-1, -1}, {1, -1}, {0, 0}};
    Steps steps;
    for (const Point corner : corners) {
        const Point place = home + corner * range;
        steps.push_back({.time = 30, .x = place.x, .y = place.y, .tag = tag});
    }
    return steps;
}

}

void shake(const ShakeOptions& options) {
    const Object target = options.target;
    if (!target || target.attached<Shaking>()) return;
    // Marked before the delay, so that a second call is turned away while the first still waits.
    target.attach(Shaking{});
    const Point home{options.ox.value_or(target.x()), options.oy.value_or(target.y())};
    const Timer start = timer::after(target, options.effectDelay, [=] {
        target.attach(Shaking{tween::repeat(target, shakeCycle(home, options.range, options.tag))});
    });
    timer::after(target, options.effectDelay + options.time, [=] {
        // The time need not end on a full round (200 ms is one round and 20 ms), so the target is
        // put back explicitly. Cancelling `start` keeps the cycle from beginning after this end,
        // and the mark goes before the listener runs, so the listener can shake the target again.
        start.cancel();
        target.attached<Shaking>()->cycle.cancel();
        target.at(home).detach<Shaking>();
        func::tryCall(options.listener);
    });
}

void shakeTarget(const WobbleOptions& options) {
    // The middle step covers twice the angle in twice the time, which keeps the speed even: 40, 80
    // and 40 ms for a `time` of 160. The rotation ends at 0, whatever it was before.
    const Steps wobble{{.time = 0.25 * options.time, .rotation = options.range},
                       {.time = 0.5 * options.time, .rotation = -options.range},
                       {.time = 0.25 * options.time, .rotation = 0}};
    Steps cycle = repeated(wobble, options.shakeTime + 1);
    cycle.push_back({.time = options.spaceTime});
    cycle.push_back({.time = options.intervalTime});
    // An endless wobble has no closing one and never calls the listener.
    if (options.num == tween::endless) {
        tween::repeat(options.target, std::move(cycle));
        return;
    }
    tween::chain(options.target, repeated(cycle, options.num),
                 [options, wobble] { tween::chain(options.target, wobble, options.listener); });
}

void shakeUpDown(const UpDownOptions& options) {
    Steps steps;
    // With 10 and 5 the target stands at -10, -5, 5 and 0 from its place after the four steps.
    for (const double dy : {-options.delY1, options.delY2, options.delY1, -options.delY2}) {
        steps.push_back({.time = 0.25 * options.time, .dy = dy});
    }
    tween::chain(options.target, std::move(steps), options.listener);
}

void flowUpDown(const DipOptions& options) {
    // Read once, as every step is measured from it: at 100 the defaults lead through 110, 115 and
    // 105 back to 100.
    const double y = options.target.y();
    tween::chain(options.target,
                 {{.time = 50, .y = y + options.delY1},
                  {.time = 50, .y = y + options.delY1 + options.delY2, .rotation = -options.rotation},
                  {.time = 50, .y = y + options.delY2, .rotation = 0},
                  {.time = 50, .y = y}},
                 options.listener);
}

void flowRightLeft(const RecoilOptions& options) {
    const double x = options.target.x();
    tween::chain(options.target,
                 {{.time = 80, .x = x + options.delX1},
                  {.time = 80, .x = x},
                  {.time = 60, .x = x + options.delX2},
                  {.time = 65, .x = x}},
                 options.listener);
}

void apply14(const RattleOptions& options) {
    Steps cycle;
    for (const double dx : {-10, 10, -20, 20})
        cycle.push_back({.time = options.time, .dx = dx, .easing = Easing::outExpo});
    // Even a negative `loop` leaves one cycle, which `front()` needs; the delay goes on that first
    // step alone, not on each cycle.
    Steps steps = repeated(cycle, 1 + std::max(options.loop, 0));
    steps.front().delay = options.delay;
    tween::chain(options.target, std::move(steps), options.listener);
}

void apply21(const JoltOptions& options) {
    const Point home = options.target.position();
    const Steps move{{.time = 50, .x = home.x + options.span, .y = home.y + options.span},
                     {.time = 50, .x = home.x, .y = home.y}};
    tween::chain(options.target, repeated(move, std::max(options.times, 1)), options.listener);
}

}
