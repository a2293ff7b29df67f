// The geometry of shapes: outlines, the triangles that fill them and the directions in which they widen.
#pragma once

#include <vector>

#include "engine/display/geometry.hpp"

namespace display::outline {

using Points = std::vector<Point>;

Rect boundsOf(const Points& points);
/// Centred on the origin. A radius too large for the size gives round ends.
Points roundedRect(Size size, double radius);
Points ellipse(Size size);

bool contains(const Points& polygon, Point point);
/// Three indexes to a triangle. The polygon may be concave and wound either way.
std::vector<int> triangulate(const Points& polygon);
/// For each point, the step that moves both of its edges outwards by one unit.
Points normals(const Points& points, bool isClosed);

}
