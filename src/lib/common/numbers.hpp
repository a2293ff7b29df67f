// Whole parts, full digits, bit sets and three curves.
#pragma once

#include <string>
#include <vector>

#include "engine/core/basics.hpp"

namespace common {

/// The largest whole number that is not above `value`.
double getIntPart(double value);

/// The number as text, with all its digits where the usual form would take an exponent.
std::string getLongNum(double num);

constexpr Count bitOr(Count left, Count right) { return left | right; }
constexpr Count bitAnd(Count left, Count right) { return left & right; }
/// Whether every bit of `bits` is set in `set`.
constexpr bool bitContains(Count bits, Count set) { return bitAnd(bits, set) == bits; }
Count bitSum(const std::vector<Count>& values);

/// Rises straight from `min` at 0 to `max` at `peakX`, then falls straight to `min` at `span`.
double linearFunction(double span, double x, double min, double max, double peakX);

/// The parabola through (0, min), (span / 2, max) and (span, min).
double parabolaFunction(double span, double x, double min, double max);

/// Up to `centerX` the line from minY² to maxY², beyond it a parabola that falls from maxY.
double parabolaFunctionSubsection(double minX, double maxX, double minY, double maxY, double centerX, double nowX);

}  // namespace common
