// A Bezier curve of any degree, divided into stations of equal length, along which an object can travel.
#pragma once

#include <memory>

#include "engine/display/object.hpp"

namespace common {

struct BezierOptions {
    /// The control points; at least two.
    std::vector<Point> anchorPoints;
    int segNum = 100;
    /// The number of the last station.
    int average = 5;
    /// Draws the curve into `group`, with control points that can be dragged.
    bool isDebug = false;
    Group group{};
};

struct PathSample {
    Point position;
    /// The curve's parameter, from 0 to 1.
    double percent = 0;
};

struct Station {
    Point position;
    /// Its sample, counted from 1.
    int nextPoint = 1;
    /// The length since the previous station; for the last station, the whole length.
    double len = 0;
    double percent = 0;
};

struct BezierShape {
    double len = 0;
    std::vector<PathSample> pathPoints;
    std::vector<Station> tAveragePoint;
};

struct BezierMove {
    Millis time = 100;
    Fn<void()> onAniComplete;
};

/// Attached to a travelling object. Setting the flag ends its move at the next frame.
struct BezierTraveller {
    bool isEndAni = false;
};

/// Copies share one curve. The inherited fields keep the first computation; `updateLine` changes only what
/// `gotoPoint` and the debug view go by.
class BezierPath : public BezierShape {
public:
    explicit BezierPath(BezierOptions options);

    /// Change them, then call `updateLine`.
    std::vector<Point>& anchorPoints() const;
    void updateLine(std::optional<int> newSegNum = {}) const;

    /// Moves the object between two stations, counted from 1. Without the object or either station nothing happens.
    void gotoPoint(Object object, int startIndex, int endIndex, BezierMove move = {}) const;

private:
    struct Curve;
    std::shared_ptr<Curve> curve;
};

inline BezierPath calculateBezier(BezierOptions options) { return BezierPath(std::move(options)); }

}
