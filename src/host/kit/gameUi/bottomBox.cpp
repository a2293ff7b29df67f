/*
 * Slides a sheet up from below the screen and down again, removing it at the end. The constructor
 * leaves it out of sight; the caller starts `slideIn`, and taps reach the listeners only after
 * `enableTap`.
 */
#include "host/kit/gameUi/bottomBox.hpp"

#include "engine/motion/tween.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/calls.hpp"

namespace gameUiMod {
namespace {

constexpr double arrowY = 34;

}

BottomBox::BottomBox(Group parent, const BottomBoxOptions& options) : View(parent), height(options.height) {
    // With a height of 600, `slideIn` brings the top to 570 above the bottom of the screen, and
    // the last 30 stay below it.
    root.at(screenMW(), screenH() + startBelow);
    const Image panel = imgMod::newKitImage(root, options.style == 1 ? "paper" : "panel", {screenW(), height})
                            .anchor(0.5, 0)
                            .swallowTouches();
    imgMod::newKitImage(root, "ledge", {screenW(), 24}).anchor(0.5, 0).at(0, -8);
    arrow = imgMod::newKitImage(root, "arrow").at(0, arrowY);
    if (options.isArrowDown) arrow.setRotation(180);
    uiMod::touchDelegate(panel, [this] {
        if (!isTapEnabled) return;
        // Loops over a copy, so a listener may add another one during the call.
        for (const Fn<void()>& listener : std::vector(tapListeners)) func::tryCall(listener);
    });
}

void BottomBox::enableTap() { isTapEnabled = true; }

void BottomBox::addTaplistener(Fn<void()> listener) { tapListeners.push_back(std::move(listener)); }

void BottomBox::slideIn(Fn<void()> onComplete) {
    // Relative to the present `y`, so a second call would raise it by its height again.
    tween::to(root, {.time = slideTime, .y = root.y() - height, .onComplete = std::move(onComplete)});
}

void BottomBox::slideOut(Fn<void()> onComplete) {
    // Later calls return here, and their `onComplete` is dropped.
    if (std::exchange(isLeaving, true)) return;
    tween::to(
        root,
        {.time = slideTime, .y = screenH() - leaveAbove, .onComplete = [box = root, then = std::move(onComplete)] {
             box.remove();
             func::tryCall(then);
         }});
}

Widget<BottomBox> createCommonBottomBox(Group parent, const BottomBoxOptions& options) {
    return makeView<BottomBox>(parent, options);
}

}
