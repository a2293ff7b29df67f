// Affine maps between the coordinates of objects, the content area and pixels.
#pragma once

#include <cmath>

#include "engine/display/geometry.hpp"

namespace display {

struct Transform {
    /// Where a step along x, a step along y and the origin end up.
    Point xAxis{1, 0};
    Point yAxis{0, 1};
    Point origin{};

    /// Scales, then rotates, then moves, so that `pivot` lands on `position`.
    static Transform placing(Point pivot, Point position, Point scale, double degrees);
    /// Stretches one rectangle onto another.
    static Transform fitting(const Rect& from, const Rect& to);

    Point operator()(Point point) const {
        return {xAxis.x * point.x + yAxis.x * point.y + origin.x, xAxis.y * point.x + yAxis.y * point.y + origin.y};
    }
    /// The upright box around the mapped rectangle.
    Rect operator()(const Rect& rect) const {
        return Rect::around((*this)(rect.center()), {std::abs(xAxis.x * rect.width) + std::abs(yAxis.x * rect.height),
                                                     std::abs(xAxis.y * rect.width) + std::abs(yAxis.y * rect.height)});
    }
    /// First `inner`, then this.
    Transform operator*(const Transform& inner) const {
        return {stepOf(inner.xAxis), stepOf(inner.yAxis), (*this)(inner.origin)};
    }

    Point stepOf(Point step) const {
        return {xAxis.x * step.x + yAxis.x * step.y, xAxis.y * step.x + yAxis.y * step.y};
    }
    bool isUpright() const { return xAxis.y == 0 && yAxis.x == 0; }
    /// Scaled to nothing along some axis. Its inverse maps everything to the origin.
    bool isFlat() const;
    Transform inverse() const;
    /// The larger of the two axes' magnifications.
    double scale() const;
};

}
