/*
 * Builds closed outlines as lists of points, cuts them into triangles and finds the directions in
 * which a stroke widens. The last point is joined to the first implicitly and is not repeated,
 * which is why the loops wrap their index with a modulo. Polygons may run either way round:
 * `windingOf` gives a sign, and the ear test and the normals multiply by it instead of reordering
 * points.
 */
#include "engine/display/outline.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace display::outline {
namespace {

constexpr double quarterTurn = std::numbers::pi / 2;
/// Keeps the tip of a sharp corner within about twice the stroke's width.
constexpr double smallestMiterDivisor = 0.25;

double cross(Point first, Point second) { return first.x * second.y - first.y * second.x; }

/// 1 when the polygon runs clockwise on the screen, else -1.
double windingOf(const Points& polygon) {
    // The sum is twice the signed area, of which only the sign matters. With y pointing down,
    // (0,0), (1,0), (1,1) gives 1 and runs clockwise; an outline without area also counts as
    // clockwise.
    double area = 0;
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        area += cross(polygon[index], polygon[(index + 1) % polygon.size()]);
    }
    return area < 0 ? -1 : 1;
}

// Grows with the root of the radius, so large curves stay smooth without a flood of points: radius
// 10 gives 4 steps, 100 gives 15, and from about 456 on it stays at 32.
int stepsPerQuarter(double radius) { return int(std::clamp(std::sqrt(radius) * 1.5, 3.0, 32.0)); }

// The unit normal to the left of the direction of travel: going right, it points up, which is
// outwards on a clockwise outline. Coinciding points give zero rather than a division by zero.
Point sidewaysOf(Point from, Point to) {
    const double length = from.distanceTo(to);
    return length > 0 ? Point{to.y - from.y, from.x - to.x} * (1 / length) : Point{};
}

/// Whether the corner can be cut off: it points outwards and no other point lies in its triangle.
bool isEar(const Points& polygon, const std::vector<int>& remaining, Point before, Point corner, Point after,
           double winding) {
    if (cross(corner - before, after - corner) * winding < 0) return false;
    return std::ranges::none_of(remaining, [&](int index) {
        const Point point = polygon[index];
        // The strict tests leave out the triangle's own corners, which are still in `remaining`
        // and give 0 there. The last test admits 0, so a point lying on the new cut from `after`
        // to `before` also forbids it.
        return cross(corner - before, point - before) * winding > 0 &&
               cross(after - corner, point - corner) * winding > 0 &&
               cross(before - after, point - after) * winding >= 0;
    });
}

}

Rect boundsOf(const Points& points) {
    if (points.empty()) return {};
    Rect box{points[0].x, points[0].y};
    for (const Point point : points) box = box.united({point.x, point.y});
    return box;
}

Points roundedRect(Size size, double radius) {
    radius = std::min({radius, size.width / 2, size.height / 2});
    const int steps = radius > 0 ? stepsPerQuarter(radius) : 0;
    const Rect centers = Rect::around({}, size).grown(-radius);
    Points points;
    double startAngle = 0;
    // The order of the centres must match the angle, which starts at 0 and grows by a quarter turn
    // for each: with y down, the first quarter sweeps the lower right corner.
    for (const Point center : {Point{centers.right(), centers.bottom()}, Point{centers.left(), centers.bottom()},
                               Point{centers.left(), centers.top()}, Point{centers.right(), centers.top()}}) {
        for (int step = 0; step <= steps; ++step) {
            const double angle = startAngle + quarterTurn * step / std::max(steps, 1);
            const Point point = center + Point{std::cos(angle), std::sin(angle)} * radius;
            // Arcs meet when the radius uses up a side. For 100 by 40 and radius 50, the radius
            // becomes 20 with 6 steps; of 28 points, one falls out here and one at the closing
            // check below, leaving 26.
            if (points.empty() || point.distanceTo(points.back()) > 1e-6) points.push_back(point);
        }
        startAngle += quarterTurn;
    }
    if (points.size() > 1 && points.front().distanceTo(points.back()) <= 1e-6) points.pop_back();
    return points;
}

Points ellipse(Size size) {
    const int steps = stepsPerQuarter(std::max(size.width, size.height) / 2);
    Points points;
    for (int step = 0; step < 4 * steps; ++step) {
        const double angle = quarterTurn * step / steps;
        points.push_back({std::cos(angle) * size.width / 2, std::sin(angle) * size.height / 2});
    }
    return points;
}

bool contains(const Points& polygon, Point point) {
    bool isInside = false;
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const Point from = polygon[index];
        const Point to = polygon[(index + 1) % polygon.size()];
        // Treating the ends unequally counts a shared corner once, and it skips level edges, so
        // the division below never meets a zero height.
        if ((from.y > point.y) == (to.y > point.y)) continue;
        if (point.x < from.x + (point.y - from.y) / (to.y - from.y) * (to.x - from.x)) isInside = !isInside;
    }
    return isInside;
}

std::vector<int> triangulate(const Points& polygon) {
    const double winding = windingOf(polygon);
    std::vector<int> remaining(polygon.size());
    std::iota(remaining.begin(), remaining.end(), 0);
    std::vector<int> triangles;
    // Cuts off one ear at a time. After a cut, `place` already names the next point; a whole round
    // without an ear ends the loop with the triangles found so far. A square 0, 1, 2, 3 yields 3,
    // 0, 1 and then 3, 1, 2.
    std::size_t place = 0;
    // An outline that crosses itself runs out of ears.
    for (std::size_t misses = 0; remaining.size() >= 3 && misses < remaining.size();) {
        place %= remaining.size();
        const int before = remaining[(place + remaining.size() - 1) % remaining.size()];
        const int corner = remaining[place];
        const int after = remaining[(place + 1) % remaining.size()];
        if (isEar(polygon, remaining, polygon[before], polygon[corner], polygon[after], winding)) {
            triangles.insert(triangles.end(), {before, corner, after});
            remaining.erase(remaining.begin() + std::ptrdiff_t(place));
            misses = 0;
        } else {
            ++place;
            ++misses;
        }
    }
    return triangles;
}

Points normals(const Points& points, bool isClosed) {
    const double winding = isClosed ? windingOf(points) : 1;
    const std::size_t count = points.size();
    Points steps;
    for (std::size_t index = 0; index < count; ++index) {
        Point incoming = sidewaysOf(points[(index + count - 1) % count], points[index]);
        Point outgoing = sidewaysOf(points[index], points[(index + 1) % count]);
        // An open line has no edge across its ends, so the wrapped neighbour is replaced by the
        // one real edge.
        if (!isClosed && index == 0) incoming = outgoing;
        if (!isClosed && index + 1 == count) outgoing = incoming;
        // Dividing by one plus the cosine between the normals keeps the stroke's width around the
        // bend: a straight run gives a step of length 1, a right angle one of 1.41. The floor of
        // 0.25 limits it to about 2.83.
        const double alignment = 1 + incoming.x * outgoing.x + incoming.y * outgoing.y;
        steps.push_back((incoming + outgoing) * (winding / std::max(alignment, smallestMiterDivisor)));
    }
    return steps;
}

}
