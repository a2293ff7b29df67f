/*
 * Moves targets step by step in three ways: chained tweens for throws, a frame clock for Bézier
 * paths, and timers for circles. A throw passes its changing speeds from one tween to the next,
 * whereas the Bézier and `CircleMotion` motions keep their progress in a shared object that the
 * callback and the returned handle both reach. That is why a handle can steer a motion already
 * under way, and why dropping it changes nothing. Angles are in radians except where a name or a
 * conversion says degrees.
 */
#include "lib/animations/paths.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/loop.hpp"
#include "engine/core/moduleState.hpp"
#include "engine/display/shape.hpp"
#include "engine/motion/frameClock.hpp"
#include "lib/common/geometry.hpp"
#include "lib/func/calls.hpp"

namespace animations {
namespace {

constexpr double radiansPerDegree = std::numbers::pi / 180;
// A full turn takes about 63 ticks.
constexpr double radiansPerTick = 0.1;

/// Owns the Bézier motions, which report their end even when their target has gone.
struct State {};
ModuleState<State> state{"lib.animations", Until::restart};

Point onCircle(Point center, double radius, double radians) {
    return center + Point{std::cos(radians), std::sin(radians)} * radius;
}

/// De Casteljau's form of the Bernstein sum, which needs no factorials.
Point bezierPoint(std::vector<Point> points, double share) {
    // Each pass blends neighbours and drops the last point, until one is left. Points 0, 10 and 40
    // at share 0.5 become 5 and 25, then 15. The list must not be empty, which `bezier` sees to.
    for (; points.size() > 1; points.pop_back()) {
        for (std::size_t index = 0; index + 1 < points.size(); ++index) {
            // Overwriting in place works because the right-hand neighbour still holds the value of
            // the previous pass.
            points[index] = points[index] * (1 - share) + points[index + 1] * share;
        }
    }
    return points.front();
}

// The progress of one motion. The frame callback shares its ownership, so it outlives the call to
// `bezier`.
struct BezierWalk {
    BezierOptions options;
    BezierMotion control{};
    Point lastPlaced{};
    double percent = 0;
    bool isHeld = false;
    Timer frames{};

    /// Moves on to that share of the path, unless it lies less than a unit away.
    bool reach(double share) {
        const Point point = bezierPoint(options.posData, share);
        // `lastPlaced` stays as it was, so several short steps add up until they make a whole
        // unit.
        if (point.distanceTo(lastPlaced) < 1) return false;
        lastPlaced = point;
        return true;
    }

    void dotThePath() {
        constexpr int dots = 200;
        for (int dot = 0; dot < dots; ++dot) {
            // Going through `reach` keeps dots at least a unit apart, so a short path gets fewer
            // than 200.
            if (reach(static_cast<double>(dot) / dots)) display::newCircle(options.target.parent(), 5).at(lastPlaced);
        }
    }

    // Frames per second from the last interval: 16.7 ms gives 60. The nominal rate stands in on
    // the first firing, and after a stall of, say, 3000 ms, where 0.33 rounds to 0.
    double frameRate(Millis passed) const {
        const double measured = frames.firedCount() > 1 && passed > 0 ? std::round(1000 / passed) : 0;
        return measured > 0 ? measured : loop::framesPerSecond;
    }

    void step(Millis passed) {
        const double maxPercent = *control.maxPercent;
        // The clock does not end with the target, so a removed target has to be noticed here. A
        // maximum of exactly 1 means the end of the path; a lower one is only a hold.
        if (!options.target || (percent >= maxPercent && maxPercent == 1)) {
            frames.cancel();
            func::tryCall(options.onComplete);
        } else if (percent >= maxPercent) {
            // `isHeld` lets `onComplete` run once per hold, not on every frame. Lowering the
            // maximum below `percent` holds the target where it is and does not move it back.
            if (!std::exchange(isHeld, true)) func::tryCall(options.onComplete);
        } else {
            isHeld = false;
            if (reach(percent)) options.target.at(lastPlaced);
            // With `time` 30 at 60 frames per second, each frame adds 1/1800. The target was
            // placed before this, so `onPosChange` receives the share meant for the next frame.
            percent = options.time > 0 ? percent + 1 / (options.time * frameRate(passed)) : 1;
            func::tryCall(options.onPosChange, percent);
        }
    }
};

}

void curve(CurveOptions options) {
    const auto afterStep = [options] {
        // Tested only after a step, so at least one step runs and the target may come to rest
        // below `endY`.
        if (options.target.y() >= options.endY) return func::tryCall(options.listener);
        CurveOptions next = options;
        next.speed_x.perStep += next.speed_x.change;
        next.speed_y.perStep += next.speed_y.change;
        curve(std::move(next));
    };
    tween::to(options.target, {.time = options.onceTime,
                               .dx = options.speed_x.perStep,
                               .dy = options.speed_y.perStep,
                               .rotation = options.speed_r,
                               .onComplete = afterStep});
}

void Parabola(const ParabolaOptions& options) {
    const double dx = options.pos.x - options.target.x();
    // At least 1, to keep the divisions below from dividing by zero. As a double it also leaves
    // `half` its fraction: 5 gives 2.5.
    const double split = std::max(options.split, 1);
    const double half = split / 2;
    // With `dx` 200 and `height` 100 this is -45 degrees; a throw to the left gets a positive
    // tilt.
    const double tilt = options.flag ? -std::atan(options.height / (dx / 2)) / radiansPerDegree : 0;
    if (options.flag) options.target.setRotation(tilt);
    // With `height` 100 and `split` 10, y changes by -20, -16, up to 0 and on to 20. Those are 11
    // steps that sum to 0, which is why `dx` is shared among `split + 1`.
    curve({.target = options.target,
           .endY = options.pos.y,
           .speed_x = {dx / (split + 1), 0},
           .speed_y = {-options.height / half, options.height / (half * half)},
           .speed_r = tilt,
           .onceTime = options.time / split,
           .listener = options.listener});
}

// Writes through the pointer that the running walk shares. The clamp makes 1 the largest value, so
// the walk can compare with 1 exactly.
void BezierMotion::changeMaxPercent(double percent) const { *maxPercent = std::clamp(percent, 0.0, 1.0); }

BezierMotion bezier(BezierOptions options) {
    if (options.posData.empty()) options.posData.push_back(options.target.position());
    const auto walk = std::make_shared<BezierWalk>(BezierWalk{.options = std::move(options)});
    walk->lastPlaced = walk->options.posData.front();
    walk->options.target.at(walk->lastPlaced);
    if (walk->options.isLine && walk->options.target) walk->dotThePath();
    walk->frames = onFrameTime(state, [walk](Millis passed) { walk->step(passed); });
    return walk->control;
}

Timer circleMove(const CircleOptions& options) {
    return timer::every(options.target, tickTime, [options, angle = 0.0]() mutable {
        options.target.at(onCircle({options.x, options.y}, options.r, angle));
        angle += radiansPerTick;
    });
}

// Shared by the copies of a `CircleMotion`, so its const methods can change it and any copy steers
// the same motion.
struct CircleMotion::Orbit {
    CircleOptions options;
    double angle = 0;
    int direction = 1;
    Timer frames{};
};

CircleMotion::CircleMotion(CircleOptions options) : orbit(std::make_shared<Orbit>(Orbit{std::move(options)})) {}

void CircleMotion::initTargetCirclePos() const {
    const CircleOptions& circle = orbit->options;
    circle.target.at(onCircle({circle.x, circle.y}, circle.r, orbit->angle));
}

void CircleMotion::changeDirection() const { orbit->direction = -orbit->direction; }
void CircleMotion::changeSpeed(double speed) const { orbit->options.speed = speed; }
double CircleMotion::getCurAngle() const { return orbit->angle; }
int CircleMotion::getCurDirection() const { return orbit->direction; }

void CircleMotion::addEventListener() const {
    // A second timer would advance the same angle twice per frame.
    if (orbit->frames) return;
    // Captures a copy of the handle, which keeps the orbit alive. The angle advances after the
    // placing, so the listener already reads the next one.
    orbit->frames = timer::everyFrame(orbit->options.target, [*this] {
        initTargetCirclePos();
        orbit->angle += radiansPerTick * orbit->direction * orbit->options.speed;
        func::tryCall(orbit->options.circleMovingListener);
    });
}

// The angle is kept, so starting again goes on from there.
void CircleMotion::removeEventListener() const { orbit->frames.cancel(); }

CircleMotion circleMoveFrame(CircleOptions options) {
    const CircleMotion motion(std::move(options));
    motion.addEventListener();
    return motion;
}

void circleMove2(const HalfCircleOptions& options) {
    const Point start{options.startX, options.startY};
    const Point end{options.endX, options.endY};
    if (start == end) return;
    constexpr double span = 180;
    const Point center = (start + end) * 0.5;
    const double startAngle = common::getAngle(center.x, center.y, start.x, start.y);
    const double degreesPerTick = (options.clockwise ? tickTime : -tickTime) * span / std::max(options.time, 1.0);

    // The callback is built before `every` returns its timer, so it reaches the timer through this
    // pointer.
    const auto ticks = std::make_shared<Timer>();
    *ticks = timer::every(options.target, tickTime, [=] {
        // Counting from the first firing makes it 0 there, and multiplying avoids summed rounding
        // errors. At 45 degrees per tick, firings 1 to 5 place the target at 0 to 180, and the
        // sixth ends the motion.
        const double turned = (ticks->firedCount() - 1) * degreesPerTick;
        if (std::abs(turned) > span) {
            ticks->cancel();
            func::tryCall(options.listener);
        } else {
            options.target.at(onCircle(center, center.distanceTo(start), (startAngle + turned) * radiansPerDegree));
        }
    });
}

}
