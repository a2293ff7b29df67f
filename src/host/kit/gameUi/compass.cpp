/*
 * Lays numbered plates evenly round a ring and turns a pointer group to one of them. The
 * constructor first settles the range, then draws from back to front: background, base, ring,
 * pointer, cap. `angleOf` serves both the placing of the plates and the end of a spin, so the
 * pointer and the numbers agree. Taps and finished spins both end in `select`, which sets
 * `current` and swaps the plate pictures.
 */
#include "host/kit/gameUi/compass.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/core/text.hpp"
#include "engine/motion/tween.hpp"
#include "host/kit/imgMod.hpp"
#include "lib/func/calls.hpp"

namespace gameUiMod {
namespace {

constexpr int revolutionsBeforeStop = 2;
constexpr double fullTurn = 360;
/// A ring holds no more plates than this, whatever range it is given.
constexpr std::int64_t mostPlates = 36;

}

Compass::Compass(Group parent, CompassOptions shown) : View(parent), options(std::move(shown)) {
    // A reversed range shrinks to its lower number, so there is at least one plate and `angleOf`
    // never divides by zero.
    if (options.maxNum < options.minNum) options.maxNum = options.minNum;
    // The sum is made in 64 bits, since a `minNum` near the largest int would overflow. A range of
    // 1 to 100 becomes 1 to 36.
    options.maxNum = static_cast<int>(std::min(std::int64_t{options.maxNum}, options.minNum + mostPlates - 1));
    if (!options.bgPath.empty()) imgMod::newImage(root, options.bgPath);
    if (!options.basePath.empty()) imgMod::newImage(root, options.basePath).at(options.baseOffset);

    const Group ring = display::newGroup(root).at(options.btnOffset);
    // Counted wide, so that a ring ending at the largest int still ends.
    for (std::int64_t wide = options.minNum; wide <= options.maxNum; ++wide) {
        const int number = static_cast<int>(wide);
        const double radians = angleOf(number) * std::numbers::pi / 180;
        // Angle 0 is the top and angles grow clockwise, as y points down: 90 degrees gives
        // (radius, 0), on the right.
        const Point place{options.radius * std::sin(radians), -options.radius * std::cos(radians)};
        const Group plate = display::newGroup(ring).at(place);
        if (!options.itemDefault.empty()) plates.push_back(imgMod::newImage(plate, options.itemDefault));
        uiMod::newText(plate, {text::cat(number), options.numSize, options.numColor})
            .anchor(0, 0)
            .at(options.numOffset);
        if (options.touchSize.width > 0 && options.onTouch) {
            const Shape area = display::newRect(plate, options.touchSize.width, options.touchSize.height)
                                   .setFillColor(Color::black(1))
                                   .setAlpha(options.touchAlpha)
                                   .setHitTestable(true);
            // The plate is marked before the listener runs, so `pointedAt` already gives the new
            // number there. The pointer itself does not turn.
            area.onTap([this, number] {
                select(number);
                func::tryCall(this->options.onTouch, number);
            });
        }
    }

    // The group stands on the axis and its picture is offset from there, so turning the group
    // swings the pointer round `baseOffset`.
    pointer = display::newGroup(root).at(options.baseOffset);
    if (!options.pointerPath.empty()) {
        imgMod::newImage(pointer, options.pointerPath)
            .anchor(0.5, 1)
            .at(options.pointerOffset.x - options.baseOffset.x, options.pointerOffset.y - options.baseOffset.y + 20);
    }
    pointer.setVisible(options.isShowPointer);
    if (!options.pointerTopPath.empty()) imgMod::newImage(root, options.pointerTopPath).at(options.baseOffset);
    select(options.minNum);
}

// With numbers 1 to 6 and no `btnRotation`, number 3 lies at 360 * 2 / 6 = 120 degrees.
double Compass::angleOf(int number) const {
    const int count = options.maxNum - options.minNum + 1;
    return fullTurn * (number - options.minNum) / count + options.btnRotation;
}

void Compass::select(int number) {
    // Set before the early return, so `pointedAt` is right even without a picture for the selected
    // plate.
    current = number;
    if (options.itemSelect.empty()) return;
    for (int i = 0; i < static_cast<int>(plates.size()); ++i) {
        const Group plate = plates[i].parent();
        const bool isPointed = options.minNum + i == number;
        plates[i].remove();
        plates[i] = imgMod::newImage(plate, isPointed ? options.itemSelect : options.itemDefault);
        // A new picture comes in on top of its plate's children; sent back, it leaves the number
        // readable and the touch area above it.
        plates[i].toBack();
    }
}

void Compass::rotate(int endIndex, Fn<void()> onComplete) {
    const int target = std::clamp(endIndex, options.minNum, options.maxNum);
    const double start = std::fmod(pointer.rotation(), fullTurn);
    double end = revolutionsBeforeStop * fullTurn + angleOf(target);
    // A strongly negative `btnRotation` can put the end behind the start; one more turn keeps the
    // spin clockwise.
    if (end <= start) end += fullTurn;
    // The time follows the distance, which keeps the average speed equal: from 0 to number 3 of 6
    // is 840 degrees, or 3500 ms at 1500 ms a turn.
    const Millis time = static_cast<Millis>((end - start) / fullTurn * options.cycleTime);
    pointer.setRotation(start);
    tween::to(
        pointer,
        {.time = time, .rotation = end, .easing = Easing::outQuad, .onComplete = guard([this, target, onComplete] {
                                                                       // Back within one turn, 840 becoming 120. `current`
                                                                       // changes here, so `pointedAt` gives the old number
                                                                       // during the spin and the new one in `onComplete`.
                                                                       pointer.setRotation(
                                                                           std::fmod(pointer.rotation(), fullTurn));
                                                                       select(target);
                                                                       func::tryCall(onComplete);
                                                                   })});
}

Widget<Compass> createCompass(Group parent, const CompassOptions& options) {
    return makeView<Compass>(parent, options);
}

}
