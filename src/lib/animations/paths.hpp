// Presets that move an object along an arc, a Bézier curve or a circle.
#pragma once

#include "engine/core/timer.hpp"
#include "lib/animations/preset.hpp"

namespace animations {

struct Speed {
    double perStep = 0;
    /// Added after every step.
    double change = 0;
};

struct CurveOptions {
    Object target{};
    double endY = 0;
    Speed speed_x{};
    Speed speed_y{};
    /// The rotation that every step turns the target to.
    double speed_r = 0;
    Millis onceTime = 500;
    Fn<void()> listener{};
};
/// Moves in straight steps until one ends at or below `endY`.
void curve(CurveOptions options);

struct ParabolaOptions {
    Object target{};
    Point pos{};
    Millis time = 500;
    double height = 0;
    int split = 10;
    /// Tilts the target along its take-off.
    bool flag = false;
    Fn<void()> listener{};
};
/// Throws the target towards `pos`. When that lies lower than the start, the throw carries on beyond its x.
void Parabola(const ParabolaOptions& options);

struct BezierOptions {
    Object target{};
    std::vector<Point> posData{};
    /// In seconds.
    double time = 30;
    /// Dots the path into the target's parent.
    bool isLine = false;
    Fn<void(double percent)> onPosChange{};
    /// Called on arriving at a hold or at the end, and when the target is removed on the way.
    Fn<void()> onComplete{};
};
struct BezierMotion {
    /// Holds the target at this share of the path; a larger share lets it go on.
    void changeMaxPercent(double percent) const;

    std::shared_ptr<double> maxPercent = std::make_shared<double>(1);
};
BezierMotion bezier(BezierOptions options);

struct CircleOptions {
    Object target{};
    double r = 0;
    double x = 0;
    double y = 0;
    /// These two are for `circleMoveFrame`.
    double speed = 1;
    Fn<void()> circleMovingListener{};
};
/// Circles clockwise until the timer is cancelled.
Timer circleMove(const CircleOptions& options);

/// A handle; dropping it does not stop the motion.
class CircleMotion {
public:
    explicit CircleMotion(CircleOptions options = {});

    /// Puts the target at the present angle.
    void initTargetCirclePos() const;
    void changeDirection() const;
    void changeSpeed(double speed) const;
    /// In radians, clockwise from the right, and not wrapped to one turn.
    double getCurAngle() const;
    /// 1 clockwise, -1 the other way.
    int getCurDirection() const;
    /// Start and stop.
    void addEventListener() const;
    void removeEventListener() const;

private:
    struct Orbit;
    std::shared_ptr<Orbit> orbit;
};
CircleMotion circleMoveFrame(CircleOptions options);

struct HalfCircleOptions {
    Object target{};
    double startX = 0;
    double startY = 0;
    double endX = 0;
    double endY = 0;
    bool clockwise = false;
    Millis time = 1000;
    Fn<void()> listener{};
};
/// Swings through the half circle between two points. Nothing happens when they coincide.
void circleMove2(const HalfCircleOptions& options);

}
