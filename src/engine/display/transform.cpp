/*
 * Builds, measures and inverts affine maps: the axes are settled first and the origin is derived
 * from them, both when placing and when inverting.
 */
#include "engine/display/transform.hpp"

#include <algorithm>
#include <numbers>

namespace display {
namespace {

double determinant(const Transform& map) { return map.xAxis.x * map.yAxis.y - map.xAxis.y * map.yAxis.x; }

}

Transform Transform::placing(Point pivot, Point position, Point scale, double degrees) {
    Transform map{{scale.x, 0}, {0, scale.y}};
    if (degrees != 0) {
        const double radians = degrees * std::numbers::pi / 180;
        map.xAxis = Point{std::cos(radians), std::sin(radians)} * scale.x;
        map.yAxis = Point{-std::sin(radians), std::cos(radians)} * scale.y;
    }
    // Needs the finished axes. With scale 2, no rotation, pivot (10, 0) and position (50, 50), the
    // step is (20, 0) and the origin (30, 50), so the pivot lands on (50, 50).
    map.origin = position - map.stepOf(pivot);
    return map;
}

Transform Transform::fitting(const Rect& from, const Rect& to) {
    const Point scale{from.width != 0 ? to.width / from.width : 1, from.height != 0 ? to.height / from.height : 1};
    return placing(from.center(), to.center(), scale, 0);
}

// Zero, subnormal, infinite and NaN determinants all count as flat, which keeps the division in
// `inverse` finite.
bool Transform::isFlat() const { return !std::isnormal(determinant(*this)); }

Transform Transform::inverse() const {
    if (isFlat()) return {{0, 0}, {0, 0}, {0, 0}};
    const double factor = 1 / determinant(*this);
    Transform map{Point{yAxis.y, -xAxis.y} * factor, Point{-yAxis.x, xAxis.x} * factor};
    map.origin = map.stepOf(origin) * -1;
    return map;
}

double Transform::scale() const {
    if (isUpright()) return std::max(std::abs(xAxis.x), std::abs(yAxis.y));
    return std::max(xAxis.distanceTo({}), yAxis.distanceTo({}));
}

}
