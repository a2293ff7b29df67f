/*
 * Computes angles in degrees and distances from coordinate differences; `pGetAngle` and
 * `pGetDistance` subtract the origin and pass the vector on.
 */
#include "lib/common/geometry.hpp"

#include <cmath>
#include <numbers>

namespace common {

double pGetBaseAngle(Point vector) {
    // A negative zero would turn 180 into -180.
    const double y = vector.y == 0 ? 0 : vector.y;
    return std::atan2(y, vector.x) * 180 / std::numbers::pi;
}

double pGetAngle(Point point, Point origin) { return pGetBaseAngle(pSub(point, origin)); }

double getAngle(double x1, double y1, double x2, double y2) {
    const double x = x2 - x1;
    const double y = y2 - y1;
    const double length = std::hypot(x, y);
    // Two equal points would otherwise divide 0 by 0.
    if (length == 0) return 0;
    if (y == 0 && x < 0) return 180;
    const double degrees = std::acos(x / length) * 180 / std::numbers::pi;
    // The arc cosine gives 0 to 180 only, so the sign comes from `y`: (0, 0) to (0, -5) gives -90.
    return y < 0 ? -degrees : degrees;
}

double pGetBaseDistance(Point vector) { return std::hypot(vector.x, vector.y); }

double pGetDistance(Point point, Point origin) { return pGetBaseDistance(pSub(point, origin)); }

}
