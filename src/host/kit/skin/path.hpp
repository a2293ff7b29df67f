// Outlines for the painter, flattened to polygons as they are built.
#pragma once

#include <string_view>
#include <vector>

#include "engine/display/geometry.hpp"

namespace skin {

class Path {
public:
    struct Contour {
        std::vector<Point> points;
        bool isClosed = false;
    };

    Path() = default;
    /// Reads a drawing such as "M0 0 L10 0 Q10 10 0 10 Z": move, line, quadratic and cubic (C) curve, close.
    Path(const char* drawing);

    static Path rect(Rect box);
    static Path rounded(Rect box, double radius);
    /// A rectangle whose corners are bitten out by quarter circles, as on a name board.
    static Path notched(Rect box, double radius);
    static Path ellipse(Rect box);
    static Path circle(Point center, double radius);
    static Path line(Point from, Point to);
    /// Angles are degrees, clockwise from the right.
    static Path arc(Point center, double radius, double fromAngle, double toAngle);
    /// The first tip points up.
    static Path star(Point center, int tips, double outerRadius, double innerRadius);

    Path& moveTo(Point point);
    Path& lineTo(Point point);
    Path& quadTo(Point control, Point end);
    Path& cubicTo(Point firstControl, Point secondControl, Point end);
    Path& arcTo(Point center, double radius, double fromAngle, double toAngle);
    Path& close();
    Path& add(const Path& other);

    /// This outline and its mirror image in the line x = 0.
    Path paired() const;
    /// One closed outline of which this is the right half, mirrored in the line x = 0.
    Path symmetric() const;
    Path turned(Point center, double degrees) const;

    const std::vector<Contour>& contours() const { return parts; }

private:
    std::vector<Contour> parts;
};

/// The point at an angle (degrees, clockwise from the right) and a distance from a centre.
Point onCircle(Point center, double radius, double angle);

}  // namespace skin
