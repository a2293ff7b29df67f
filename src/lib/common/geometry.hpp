// Angles and distances in content coordinates, where y grows downwards and a positive angle turns clockwise.
#pragma once

#include "engine/display/geometry.hpp"

namespace common {

constexpr Point p(double x, double y) { return {x, y}; }
constexpr Point pSub(Point point, Point origin) { return point - origin; }

/// Degrees, above -180 and up to 180; 0 for the zero vector.
double pGetBaseAngle(Point vector);
/// The direction in which `point` lies, seen from `origin`.
double pGetAngle(Point point, Point origin = {});
/// The direction from the first point to the second, from its cosine; 0 when the two points are one.
double getAngle(double x1, double y1, double x2, double y2);

double pGetBaseDistance(Point vector);
double pGetDistance(Point point, Point origin = {});

}
