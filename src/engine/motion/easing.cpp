/*
 * Turns a share of time into a share of the way. Each family of curves is written once, in its
 * ease-in form, and `ease` derives the other two forms by mirroring it. The enumerator's number
 * selects both curve and form, so the order of `Easing` and of the curve table must agree.
 */
#include "engine/motion/easing.hpp"

#include <array>
#include <cmath>
#include <numbers>

namespace {

using std::numbers::pi;

double sine(double t) { return 1 - std::cos(t * pi / 2); }
double quad(double t) { return t * t; }
double cubic(double t) { return t * t * t; }
double quart(double t) { return std::pow(t, 4); }
double quint(double t) { return std::pow(t, 5); }
double expo(double t) { return std::exp2(10 * (t - 1)); }
double circ(double t) { return 1 - std::sqrt(1 - t * t); }

double back(double t) {
    constexpr double overshoot = 1.70158;  // swings out by a tenth of the way
    return t * t * ((overshoot + 1) * t - overshoot);
}

double elastic(double t) {
    constexpr double period = 0.3;
    return expo(t) * std::cos((1 - t) * 2 * pi / period);
}

/// Four parabolic hops, each twice as long and four times as high as the one before.
double bounce(double t) {
    struct Hop {
        double peak, halfLength;
    };
    constexpr double length = 2.75;
    constexpr std::array<Hop, 4> hops{{{0.125, 0.125}, {0.5, 0.25}, {1.25, 0.5}, {length, 1}}};
    for (const Hop& hop : hops) {
        // At t = 0.5 the distance is 1.375. It lies beyond the first two hops but 0.125 past the
        // third peak, which gives 0.25 - 0.015625 = 0.234375. The last hop is cut off at its peak,
        // where the value is 1.
        const double fromPeak = t * length - hop.peak;
        if (fromPeak <= hop.halfLength) {
            return hop.halfLength * hop.halfLength - fromPeak * fromPeak;
        }
    }
    return 1;
}

/// After `linear`, `Easing` lists each of these curves three times: in, out and in-out.
constexpr std::array easeInCurves{sine, quad, cubic, quart, quint, expo, circ, back, elastic, bounce};
enum class Form { in, out, inOut };
constexpr std::size_t formCount = 3;
static_assert(static_cast<std::size_t>(Easing::inOutBounce) == easeInCurves.size() * formCount);

}  // namespace

double ease(Easing easing, double progress) {
    // Some curves miss the ends, as `expo(0)` is 2 to the power -10, so both ends are answered
    // before a curve is consulted.
    if (progress <= 0) {
        return 0;
    }
    if (progress >= 1) {
        return 1;
    }
    if (easing == Easing::linear) {
        return progress;
    }
    // `outQuad` is 5, so its position is 4: curve 4 / 3 = 1 is `quad` and form 4 % 3 = 1 is `out`.
    // At progress 0.5 that yields 1 - 0.25 = 0.75.
    const std::size_t position = static_cast<std::size_t>(easing) - 1;
    const auto curve = easeInCurves[position / formCount];
    switch (static_cast<Form>(position % formCount)) {
        case Form::in: return curve(progress);
        case Form::out: return 1 - curve(1 - progress);
        case Form::inOut: break;
    }
    return progress < 0.5 ? curve(2 * progress) / 2 : 1 - curve(2 - 2 * progress) / 2;
}
