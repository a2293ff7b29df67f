/*
 * Helpers that line objects up, turn them gray, pass touches on and delay changes. The centring
 * functions work out where a row or column starts and leave the placing to `displayRightInX` and
 * `displayBottomInY`. Graying walks down through groups and keeps its state on the objects
 * themselves, as attached marks that `objIsGray` and `isColorLocked` look for.
 */
#include "lib/func/layout.hpp"

#include <ranges>

#include "engine/core/logging.hpp"
#include "engine/motion/tween.hpp"
#include "engine/widgets/scrollView.hpp"
#include "lib/func/calls.hpp"

namespace func {
namespace {

struct GrayMark {};
struct ColorLock {};

void setGrayMark(Object object, bool isGray) {
    if (isGray) {
        object.attach(GrayMark{});
    } else {
        object.detach<GrayMark>();
    }
}

/// From now on a group's anchor covers its content.
Object asOne(Object object) {
    object.as<Group>().setAnchorChildren();
    return object;
}

double lengthOf(const std::vector<Object>& objects, double (Object::*measure)() const, double span) {
    // Starting at minus one span leaves gaps only between objects: widths 50 and 30 with a span of
    // 10 make -10 + 60 + 40 = 90. Centred on 100, such a row starts at 55.
    double length = -span;
    for (const Object& object : objects) length += (object.*measure)() + span;
    return length;
}

}

void displayCenterInX(double x, double span, const std::vector<Object>& objects) {
    displayRightInX(x - lengthOf(objects, &Object::width, span) / 2, span, objects);
}

void displayRightInX(double x, double span, const std::vector<Object>& objects) {
    // Each object's left edge goes to the present x, which then moves on by the object's width and
    // the span.
    for (const Object& object : objects) x += asOne(object).setAnchorX(0).setX(x).width() + span;
}

void displayLeftInX(double x, const std::vector<Object>& objects) {
    // Runs from the last object to the first, so the list still reads from left to right and ends
    // at x. There are no gaps.
    for (const Object& object : objects | std::views::reverse) x -= asOne(object).setAnchorX(1).setX(x).width();
}

void displayCenterInY(double y, double span, const std::vector<Object>& objects) {
    displayBottomInY(y - lengthOf(objects, &Object::height, span) / 2, span, objects);
}

void displayBottomInY(double y, double span, const std::vector<Object>& objects) {
    for (const Object& object : objects) y += asOne(object).setAnchorY(0).setY(y).height() + span;
}

void fillGrey(Object object, const Effect& effect) {
    // A lock also shields everything inside a locked group, since the walk stops here.
    if (isColorLocked(object)) return;
    // The mark changes only for grayscale or for no effect; any other effect leaves it as it was.
    if (!effect || effect == Effect::grayscale()) setGrayMark(object, bool(effect));
    const Group group = object.as<Group>();
    if (!group) object.setEffect(effect);
    for (const Object& child : group.children()) fillGrey(child, effect);
}

void setGray(Object object, bool isGray, bool isCascade, const Effect& effect) {
    if (isColorLocked(object)) return;
    // Unlike in `fillGrey`, an effect other than grayscale removes the mark.
    setGrayMark(object, isGray && effect == Effect::grayscale());
    // Without the cascade a group's children stay as they are.
    if (const Group group = object.as<Group>(); group && isCascade) {
        for (const Object& child : group.children()) setGray(child, isGray, isCascade, effect);
    } else if (object.hasFill()) {
        object.setEffect(isGray ? effect : Effect{});
    }
}

bool objIsGray(Object object) { return object.attached<GrayMark>() != nullptr; }

void lockColor(Object object) { object.attach(ColorLock{}); }

bool isColorLocked(Object object) { return object && object.attached<ColorLock>() != nullptr; }

void touchRelease(Object object, Fn<void(const Touch&)> listener) {
    object.addTouchListener([listener](const Touch& touch) {
        if (touch.phase == Touch::Phase::ended) tryCall(listener, touch);
        // The touch is not claimed, so other listeners can still receive it.
        return false;
    });
}

void takeFocus(ScrollView& scrollView, const Touch& touch) {
    // The present focus is given up first, so that the scroll view can take over a touch that
    // began on another object.
    display::setFocus({});
    scrollView.takeFocus(touch);
}

void delayToRemove(Object object, Millis delay) {
    tween::wait(object, delay, [object] { object.remove(); });
}

void delayToShow(Object object, Millis delay) {
    object.setVisible(false);
    tween::wait(object, delay, [object] { object.setVisible(true); });
}

void printObj(std::string_view label, Object object) {
    logging::print(label, " x: ", object.x(), " y: ", object.y(), " width: ", object.width(),
                   " height: ", object.height());
}

}
