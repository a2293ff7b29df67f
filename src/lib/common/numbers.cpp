/*
 * Number helpers without state; the curves share `onLine` for straight stretches and `square` for
 * bends.
 */
#include "lib/common/numbers.hpp"

#include <cmath>
#include <numeric>

#include "engine/core/text.hpp"

namespace common {
namespace {

double square(double value) { return value * value; }

// `fromX` and `toX` must differ. An `x` outside them continues the line.
double onLine(double x, double fromX, double fromY, double toX, double toY) {
    return fromY + (toY - fromY) * (x - fromX) / (toX - fromX);
}

}  // namespace

// Rounds down, not towards zero: -1.5 gives -2.
double getIntPart(double value) { return std::floor(value); }

std::string getLongNum(double num) {
    const std::string usual = text::number(num);
    const bool hasPositiveExponent = usual.find("e+") != std::string::npos;
    // Only a positive exponent is written out, so a tiny number keeps its "e-" form.
    return hasPositiveExponent ? text::format("{:.0f}", std::trunc(num)) : usual;
}

Count bitSum(const std::vector<Count>& values) {
    // Bits are merged, not added: 1 and 3 give 3. An empty list gives 0.
    return std::accumulate(values.begin(), values.end(), Count{0}, bitOr);
}

double linearFunction(double span, double x, double min, double max, double peakX) {
    // With span 10, min 0, max 6 and peak 4, x = 8 gives 6 - 6 * 4 / 6 = 2.
    return x < peakX ? onLine(x, 0, min, peakX, max) : onLine(x, peakX, max, span, min);
}

double parabolaFunction(double span, double x, double min, double max) {
    const double middle = span / 2;
    // The squared share is 0 in the middle and 1 at both ends. With span 8, min 0 and max 4, x = 2
    // gives 4 - 4 * 0.25 = 3.
    return max + (min - max) * square((x - middle) / middle);
}

double parabolaFunctionSubsection(double minX, double maxX, double minY, double maxY, double centerX, double nowX) {
    if (nowX <= centerX) return onLine(nowX, minX, square(minY), centerX, square(maxY));
    return maxY + (minY - maxY) * square((nowX - centerX) / (maxX - minX));
}

}  // namespace common
