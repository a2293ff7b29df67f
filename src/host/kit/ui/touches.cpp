// Making objects react to the finger, and keeping it away from them.
#include "engine/display/input.hpp"
#include "engine/motion/tween.hpp"
#include "host/kit/gameUi/notes.hpp"
#include "host/kit/uiMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/bubble.hpp"
#include "lib/func/calls.hpp"
#include "modules/media/musicMod.hpp"

namespace uiMod {
namespace {

// Attached to the target, so that the press is remembered from one touch event to the next and the
// options can be exchanged without a second listener.
struct Delegate {
    TouchOptions options;
    bool isPressed = false;
    /// Where the target lay when it was pressed: it may shrink under the finger.
    Rect pressedBounds{};
};

// Expects the Delegate to be attached already; touchDelegate does so before it listens. Every
// touch is reported as handled, even one whose press was not seen here.
bool follow(Object target, const Touch& touch) {
    constexpr double slack = 12;
    Delegate& delegate = *target.attached<Delegate>();
    // A copy, because a callback may call touchDelegate on this same target and replace the stored
    // options while it runs. For the same reason the delegate's own fields are read and written
    // before any callback is called.
    const TouchOptions options = delegate.options;
    if (touch.phase == Touch::Phase::began) {
        delegate.isPressed = true;
        // Measured before onPress, which may scale the target down. The slack forgives a finger
        // that slips a little over the edge.
        delegate.pressedBounds = target.contentBounds().grown(slack);
        display::setFocus(target);
        func::tryCall(options.onPress, touch);
    } else if (!delegate.isPressed) {
        return true;
    } else if (touch.phase == Touch::Phase::moved) {
        func::tryCall(options.onMove, touch);
    } else {
        // Cleared before the callbacks, so that one press ends once, with either onRelease or
        // onCancel.
        delegate.isPressed = false;
        // Either place counts: where the target lay at the press, or where it lies now, in case it
        // has moved or grown meanwhile.
        const bool isOverTarget =
            delegate.pressedBounds.contains(touch.position()) || target.contentBounds().contains(touch.position());
        if (touch.phase == Touch::Phase::cancelled || !isOverTarget) {
            // A finger lifted off the target ends like a cancelled touch, so whatever onPress
            // changed must be undone in onCancel as well as in onRelease.
            func::tryCall(options.onCancel);
        } else if (options.onRelease) {
            if (!options.isNotMusic) musicMod::playMusic("common", "btnTouch");
            options.onRelease(touch);
        }
    }
    return true;
}

}

void touchDelegate(Object target, TouchOptions options) {
    // A second call only replaces the options. Listening again would make each touch run through
    // `follow` twice.
    if (Delegate* delegate = target.attached<Delegate>()) {
        delegate->options = std::move(options);
        return;
    }
    target.attach(Delegate{std::move(options)});
    target.onTouch([target](const Touch& touch) { return follow(target, touch); }).onTap([] {});
}

void touchDelegate(Object target, Fn<void()> onRelease) {
    // The wrapper is always set, even round an empty onRelease, so `follow` would play the button
    // sound for a target that does nothing; isNotMusic prevents that.
    touchDelegate(target,
                  {.onRelease = [onRelease](const Touch&) { func::tryCall(onRelease); }, .isNotMusic = !onRelease});
}

void btnClickEffect(Object target, Fn<void()> onRelease) {
    constexpr double pressedScale = 0.95;
    btnClickEffect2(target, pressedScale, std::move(onRelease));
}

void btnClickEffect2(Object target, double nScale, Fn<void()> onRelease) {
    // Shared by the three callbacks. The scale is read at each press, so a target resting at 1.2
    // goes to 1.14 at an nScale of 0.95 and returns to 1.2, and a mirrored one with a negative
    // scale stays mirrored.
    const auto rest = std::make_shared<Point>();
    const auto restore = [target, rest] { target.setScale(rest->x, rest->y); };
    touchDelegate(target, {.onPress =
                               [target, rest, nScale](const Touch&) {
                                   *rest = {target.xScale(), target.yScale()};
                                   target.setScale(rest->x * nScale, rest->y * nScale);
                               },
                           .onRelease =
                               [restore, onRelease](const Touch&) {
                                   // Restored before the caller's function runs, so that it meets
                                   // the target at its resting scale and a scale it sets itself is
                                   // not overwritten.
                                   restore();
                                   func::tryCall(onRelease);
                               },
                           .onCancel = restore});
}

// The text is asked for at each tap, so it may change between taps. `shown` holds the latest
// bubble, which the next tap removes before it shows its own; an empty text just takes the old one
// away.
void touchShowBubble(Object target, TouchBubbleOptions options) {
    const auto shown = std::make_shared<Group>();
    touchDelegate(target, [target, options, shown] {
        const std::string words = options.text ? options.text() : "";
        shown->remove();
        if (words.empty()) return;
        const auto bubble =
            gameUiMod::createBubbleBox(mainGroup(), {.style = options.style, .label = {words}, .xDir = options.xDir});
        // Taken at the tap, so the bubble points at the middle of the target's top edge where it
        // lies now.
        const Rect bounds = target.contentBounds();
        bubble->pointAt({bounds.center().x, bounds.top()});
        tween::wait(bubble, 1500, [bubble] { bubble.remove(); });
        func::setBubble(bubble);
        *shown = bubble;
    });
    // The bubble lives in mainGroup and not under the target, so it would otherwise stay behind
    // when the target is removed.
    target.onRemove([shown] { shown->remove(); });
}

Shape createMaskLayer(Group parent, MaskOptions options) {
    // It overhangs the screen, so that it still covers it in a parent that has been moved.
    const Shape mask = display::newRect(parent, screenW() * 3, screenH() * 3).at(screenMW(), screenMH());
    // The release callback is set even without a listener, so the mask takes the touches in any
    // case, and does so without the button sound.
    touchDelegate(mask, {.onRelease = [listener = options.maskListener](const Touch&) { func::tryCall(listener); },
                         .isNotMusic = true});
    // A quick second tap on the box that this closes must not reach the screen beneath.
    input::addCover(mask);
    // An alpha of 0 makes a mask that is not seen but still has to catch touches, hence the hit
    // test is asked for just then.
    return mask.setFillColor(Color::black()).setAlpha(options.alpha).setHitTestable(options.alpha <= 0);
}

Group createTouchLayer(Group parent, TouchLayerOptions options) {
    const Group layer = display::newGroup(parent);
    // Made before the hint so that it lies beneath it. The listener belongs to the mask, so a tap
    // anywhere on the screen counts, with or without the label.
    createMaskLayer(layer, {options.alpha, options.onRelease});
    if (options.hideLabel) return layer;
    const Text hint = newText(layer, {"点击屏幕继续游戏", 24, "newColor4"});
    hint.at(screenMW(), options.labelY.value_or(screenH() - 100 - EX_B()));
    // It brightens once and then waits, so that an outcome left on screen rests.
    tween::from(hint, {.time = 900, .alpha = 0.45});
    return layer;
}

}
