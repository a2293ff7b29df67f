/*
 * Builds outlines as lists of points, turning each curve into short straight lines as soon as it
 * is added, so that mirroring and turning need only move points. The last contour is the current
 * one: lines, curves and `close` work on it, and `moveTo` begins another. `quadTo` and `cubicTo`
 * need a point to start from, while `lineTo` and `arcTo` can begin an empty path. The building
 * methods change the path and return it for chaining; `paired`, `symmetric` and `turned` leave it
 * alone and return a new one.
 */
#include "host/kit/skin/path.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace skin {
namespace {

constexpr int curveSteps = 14;
// A quarter circle takes 15 lines and a full one 60, whatever the radius.
constexpr double degreesPerArcStep = 6;

Point between(Point from, Point to, double share) { return from + (to - from) * share; }

Point readPoint(const char*& cursor) {
    char* end = nullptr;
    // `strtod` skips the spaces before a number and reports where it ended, which is where the
    // next read goes on.
    const double x = std::strtod(cursor, &end);
    const double y = std::strtod(end, &end);
    cursor = end;
    return {x, y};
}

// Mirroring alone would turn the direction of the outline round; reversing the order restores it.
// It also lets the mirrored half go on from where the right half ended, as `symmetric` needs.
std::vector<Point> mirroredBackwards(std::vector<Point> points) {
    std::ranges::reverse(points);
    for (Point& point : points) point.x = -point.x;
    return points;
}

}  // namespace

Point onCircle(Point center, double radius, double angle) {
    // The sine is added to y, which grows downwards: 90 degrees is below the centre and -90 above
    // it.
    const double radians = angle * std::numbers::pi / 180;
    return center + Point{std::cos(radians), std::sin(radians)} * radius;
}

Path::Path(const char* drawing) {
    // Characters that are no command are passed over, spaces included. Each point therefore needs
    // its own letter: in "L1 2 3 4" the second pair is ignored. Coordinates are absolute.
    while (const char command = *drawing++) {
        if (command == 'M') {
            moveTo(readPoint(drawing));
        } else if (command == 'L') {
            lineTo(readPoint(drawing));
        } else if (command == 'Q') {
            // Points are read into variables first, because C++ does not fix the order in which
            // the arguments of a call are evaluated.
            const Point control = readPoint(drawing);
            quadTo(control, readPoint(drawing));
        } else if (command == 'C') {
            const Point first = readPoint(drawing);
            const Point second = readPoint(drawing);
            cubicTo(first, second, readPoint(drawing));
        } else if (command == 'Z') {
            close();
        }
    }
}

Path Path::rect(Rect box) {
    return Path{}
        .moveTo({box.left(), box.top()})
        .lineTo({box.right(), box.top()})
        .lineTo({box.right(), box.bottom()})
        .lineTo({box.left(), box.bottom()})
        .close();
}

Path Path::rounded(Rect box, double radius) {
    // The radius is held between 0 and half the shorter side: a box of 84 by 14 gets at most 7.
    // The straight edges come from `arcTo`, which draws a line to the start of each arc.
    radius = std::max(0.0, std::min({radius, box.width / 2, box.height / 2}));
    const Rect centers = box.grown(-radius);
    return Path{}
        .arcTo({centers.left(), centers.top()}, radius, 180, 270)
        .arcTo({centers.right(), centers.top()}, radius, 270, 360)
        .arcTo({centers.right(), centers.bottom()}, radius, 0, 90)
        .arcTo({centers.left(), centers.bottom()}, radius, 90, 180)
        .close();
}

Path Path::notched(Rect box, double radius) {
    // The arcs are centred on the corners themselves and run backwards, so they curve into the
    // box. The radius is used as given.
    return Path{}
        .arcTo({box.left(), box.top()}, radius, 90, 0)
        .arcTo({box.right(), box.top()}, radius, 180, 90)
        .arcTo({box.right(), box.bottom()}, radius, 270, 180)
        .arcTo({box.left(), box.bottom()}, radius, 360, 270)
        .close();
}

Path Path::ellipse(Rect box) {
    Path path = circle({}, 1);
    for (Point& point : path.parts.front().points)
        point = box.center() + Point{point.x * box.width / 2, point.y * box.height / 2};
    return path;
}

Path Path::circle(Point center, double radius) { return arc(center, radius, 0, 360).close(); }

Path Path::line(Point from, Point to) { return Path{}.moveTo(from).lineTo(to); }

Path Path::arc(Point center, double radius, double fromAngle, double toAngle) {
    return Path{}.arcTo(center, radius, fromAngle, toAngle);
}

Path Path::star(Point center, int tips, double outerRadius, double innerRadius) {
    Path path;
    // Corners alternate between the outer and the inner radius, 180 / tips degrees apart: four
    // tips make eight corners, 45 degrees apart. At least one tip is needed, as `close` marks an
    // existing contour.
    for (int corner = 0; corner < tips * 2; ++corner)
        path.lineTo(onCircle(center, corner % 2 == 0 ? outerRadius : innerRadius, corner * 180.0 / tips - 90));
    return path.close();
}

Path& Path::moveTo(Point point) {
    parts.push_back({.points = {point}});
    return *this;
}

Path& Path::lineTo(Point point) {
    if (parts.empty()) return moveTo(point);
    parts.back().points.push_back(point);
    return *this;
}

Path& Path::quadTo(Point control, Point end) {
    const Point start = parts.back().points.back();
    // A quadratic curve is the same as a cubic one whose controls lie two thirds of the way from
    // each end to its single control.
    return cubicTo(between(start, control, 2.0 / 3), between(end, control, 2.0 / 3), end);
}

Path& Path::cubicTo(Point firstControl, Point secondControl, Point end) {
    // The start is a copy, since `lineTo` adds to the very list it comes from. Step 0 is left out
    // because that point is already there.
    const Point start = parts.back().points.back();
    for (int step = 1; step <= curveSteps; ++step) {
        const double share = static_cast<double>(step) / curveSteps;
        const Point middle = between(firstControl, secondControl, share);
        lineTo(between(between(between(start, firstControl, share), middle, share),
                       between(middle, between(secondControl, end, share), share), share));
    }
    return *this;
}

Path& Path::arcTo(Point center, double radius, double fromAngle, double toAngle) {
    // The division is cut down to whole steps, and an arc under 6 degrees still gets one. Step 0
    // is drawn too, which joins the arc to what came before. Angles may fall as well as rise.
    const int steps = std::max(1, static_cast<int>(std::abs(toAngle - fromAngle) / degreesPerArcStep));
    for (int step = 0; step <= steps; ++step)
        lineTo(onCircle(center, radius, std::lerp(fromAngle, toAngle, static_cast<double>(step) / steps)));
    return *this;
}

Path& Path::close() {
    parts.back().isClosed = true;
    return *this;
}

Path& Path::add(const Path& other) {
    parts.insert(parts.end(), other.parts.begin(), other.parts.end());
    return *this;
}

Path Path::paired() const {
    Path pair = *this;
    // The loop runs over this path and not over the copy, which grows meanwhile.
    for (const Contour& part : parts) pair.parts.push_back({mirroredBackwards(part.points), part.isClosed});
    return pair;
}

Path Path::symmetric() const {
    Path whole = *this;
    // Only the last contour is mirrored. If it starts and ends on x = 0, the halves meet without a
    // seam; otherwise straight lines across the middle join them.
    for (const Point point : mirroredBackwards(parts.back().points)) whole.lineTo(point);
    return whole.close();
}

Path Path::turned(Point center, double degrees) const {
    // These are the turned axes. At 90 degrees `across` points down and `down` points left, so a
    // point 10 to the right of the centre ends up 10 below it.
    const Point across = onCircle({}, 1, degrees);
    const Point down = onCircle({}, 1, degrees + 90);
    Path result = *this;
    for (Contour& part : result.parts)
        for (Point& point : part.points) point = center + across * (point.x - center.x) + down * (point.y - center.y);
    return result;
}

}  // namespace skin
