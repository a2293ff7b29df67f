/*
 * Samples a Bezier curve at even steps of its parameter, adds up the distances between the samples
 * for its length, and picks stations among them. The outcome lives in one `Curve` that copies of a
 * `BezierPath`, the debug handles and running moves share, so changed control points count for all
 * of them; stations and length follow only with an update. A move runs between the parameters of
 * two stations and works out its place anew at each frame.
 */
#include "lib/common/bezier.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/clocks.hpp"
#include "engine/core/timer.hpp"
#include "engine/display/shape.hpp"
#include "engine/display/text.hpp"
#include "engine/display/touch.hpp"
#include "host/kit/palette.hpp"
#include "lib/func/calls.hpp"

namespace common {
namespace {

constexpr double handleFontSize = 30;
constexpr double stationFontSize = 20;
constexpr double lineWidth = 4;

/// The Bernstein form.
Point pointAt(const std::vector<Point>& controls, double percent) {
    // `binomial` is carried from one coefficient to the next without factorials: 1, 3, 3, 1 for
    // four control points. The curve meets its first and last control point exactly, as
    // `std::pow(0, 0)` is 1.
    const int degree = static_cast<int>(controls.size()) - 1;
    Point sum;
    double binomial = 1;
    for (int index = 0; index <= degree; ++index) {
        sum = sum + controls[index] * (binomial * std::pow(percent, index) * std::pow(1 - percent, degree - index));
        binomial = binomial * (degree - index) / (index + 1);
    }
    return sum;
}

std::vector<PathSample> sample(const std::vector<Point>& controls, int segments) {
    std::vector<PathSample> samples;
    // Both ends are included: 4 segments give 5 samples, at 0, 0.25, 0.5, 0.75 and 1.
    for (int index = 0; index <= segments; ++index) {
        const double percent = static_cast<double>(index) / segments;
        samples.push_back({pointAt(controls, percent), percent});
    }
    return samples;
}

// The last sample has no next one and counts 0, so callers can loop over the whole list.
double distanceToNext(const std::vector<PathSample>& samples, std::size_t index) {
    return index + 1 < samples.size() ? samples[index].position.distanceTo(samples[index + 1].position) : 0;
}

std::vector<Station> findStations(const std::vector<PathSample>& samples, double length, int lastStation) {
    std::vector<Station> stations = {{.position = samples.front().position}};
    double walked = 0;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        walked += distanceToNext(samples, index);
        if (walked < length / lastStation) continue;
        stations.push_back({samples[index].position, static_cast<int>(index) + 1, walked, samples[index].percent});
        walked = 0;
    }

    const Station end = {samples.back().position, static_cast<int>(samples.size()), length, 1};
    // Fewer stations than asked for can turn up, since `walked` starts again from 0 and drops what
    // went beyond the share. Filling up with the end makes sure that entry `lastStation - 1`
    // exists: with 3 found of 5, the last two both become the end.
    if (std::ssize(stations) < lastStation) stations.resize(lastStation, end);
    stations[lastStation - 1] = end;
    return stations;
}

BezierShape computeShape(const BezierOptions& options) {
    // At least one segment and one station, as both numbers are divided by.
    BezierShape shape{.pathPoints = sample(options.anchorPoints, std::max(options.segNum, 1))};
    for (std::size_t index = 0; index < shape.pathPoints.size(); ++index)
        shape.len += distanceToNext(shape.pathPoints, index);
    shape.tAveragePoint = findStations(shape.pathPoints, shape.len, std::max(options.average, 1));
    return shape;
}

Text addNumber(Group parent, std::size_t index, Point position, double size, std::string_view color) {
    return display::newText(parent, std::to_string(index + 1), size).setFillColor(palette::color(color)).at(position);
}

}

// Has to be owned by a `shared_ptr` before `update` runs, because `addHandle` calls
// `shared_from_this`; a constructor of its own could not call it.
struct BezierPath::Curve : std::enable_shared_from_this<Curve> {
    void update() {
        shape = computeShape(options);
        if (options.isDebug) drawDebugView();
    }

    void drawDebugView() {
        // The view is rebuilt whole, since an update can change the number of handles and stations
        // as well as their places.
        debugView.remove();
        debugView = display::newGroup(options.group);
        for (std::size_t index = 0; index < options.anchorPoints.size(); ++index) addHandle(index);

        std::vector<Point> line;
        for (const PathSample& sample : shape.pathPoints) line.push_back(sample.position);
        line.push_back(options.anchorPoints.back());
        display::newLine(debugView, line).setStroke(Color{}, lineWidth);

        for (std::size_t index = 0; index < shape.tAveragePoint.size(); ++index) {
            addNumber(debugView, index, shape.tAveragePoint[index].position, stationFontSize, "newColor3");
        }
    }

    void addHandle(std::size_t index) {
        const Text handle = addNumber(debugView, index, options.anchorPoints[index], handleFontSize, "newColor11");
        // The listener holds a share of the curve, so a handle still works when no `BezierPath` is
        // left.
        handle.onTouch([curve = shared_from_this(), handle, index](const Touch& touch) {
            if (touch.phase == Touch::Phase::began) display::setFocus(handle);
            if (touch.phase == Touch::Phase::moved) {
                const Point finger = handle.parent().contentToLocal(touch.position());
                handle.at(std::floor(finger.x), std::floor(finger.y));
            }
            // The curve is computed again when the drag ends, not during it. The list may have
            // been shortened through `anchorPoints()` since this handle was drawn, hence the check
            // of the index.
            if (touch.isOver() && index < curve->options.anchorPoints.size()) {
                curve->options.anchorPoints[index] = handle.position();
                curve->update();
            }
            return true;
        });
    }

    BezierOptions options;
    BezierShape shape;
    Group debugView;
};

BezierPath::BezierPath(BezierOptions options) : curve(std::make_shared<Curve>()) {
    curve->options = std::move(options);
    curve->update();
    BezierShape::operator=(curve->shape);
}

std::vector<Point>& BezierPath::anchorPoints() const { return curve->options.anchorPoints; }

void BezierPath::updateLine(std::optional<int> newSegNum) const {
    if (newSegNum) curve->options.segNum = *newSegNum;
    curve->update();
}

void BezierPath::gotoPoint(Object object, int startIndex, int endIndex, BezierMove move) const {
    const Station* start = nth(curve->shape.tAveragePoint, startIndex);
    const Station* end = nth(curve->shape.tAveragePoint, endIndex);
    if (!object || !start || !end) return;

    object.attach(BezierTraveller{});
    object.at(start->position);

    // The callback has to cancel a timer that is created only after the callback itself, so it
    // reaches it through this shared holder.
    const auto ticker = std::make_shared<Timer>();
    // The stations are copied: an update during the move leaves its two ends as they were, while
    // the places between follow the current control points.
    const auto advance = [curve = curve, object, from = *start, to = *end, move, ticker, began = clocks::uptime()] {
        const Millis elapsed = clocks::uptime() - began;
        const auto* traveller = object.attached<BezierTraveller>();
        // A `time` of 0 fails the first test, so it is never divided by. The way back works too,
        // as `std::lerp` runs in either direction: from 0.6 to 0.2, after 25 of 100 ms, it gives
        // 0.5.
        if (elapsed < move.time && from.percent != to.percent && traveller && !traveller->isEndAni) {
            object.at(pointAt(curve->options.anchorPoints, std::lerp(from.percent, to.percent, elapsed / move.time)));
            return;
        }
        // However the move ends, be it by time, by the flag or by the loss of its
        // `BezierTraveller`, the object is put on the target station and the callback runs.
        ticker->cancel();
        object.at(to.position);
        func::tryCall(move.onAniComplete);
    };
    *ticker = timer::everyFrame(object, advance);
}

}
