/*
 * Holds the geometry that needs the standard maths and algorithm headers: distance, and the union
 * and intersection of rectangles.
 */
#include "engine/display/geometry.hpp"

#include <algorithm>
#include <cmath>

double Point::distanceTo(Point other) const { return std::hypot(x - other.x, y - other.y); }

Rect Rect::united(const Rect& other) const {
    // An empty rectangle still counts by its position: uniting with `Rect{}` stretches the result
    // to the origin.
    return fromEdges(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                     std::max(bottom(), other.bottom()));
}

Rect Rect::intersected(const Rect& other) const {
    const double sharedLeft = std::max(x, other.x);
    const double sharedTop = std::max(y, other.y);
    // Rectangles that lie apart would give a negative size; clamping at zero makes the result
    // empty instead.
    return {sharedLeft, sharedTop, std::max(0.0, std::min(right(), other.right()) - sharedLeft),
            std::max(0.0, std::min(bottom(), other.bottom()) - sharedTop)};
}
