/*
 * Runs the door opening from a list of starters, each asking getTransitionTime for its duration
 * when it runs. A tap on the full-screen layer cancels the tagged tweens and runs the same
 * starters once more, so a starter has to bear running twice.
 */
#include "old_scenes/playerFeast/component.hpp"

#include "engine/core/clocks.hpp"
#include "engine/display/shape.hpp"
#include "engine/motion/tween.hpp"
#include "host/kit/uiMod.hpp"
#include "launch/screen.hpp"

namespace playerFeast {
namespace {

constexpr Millis speedUpFactor = 5;

}

Millis Transition::getTransitionTime(Millis full) const {
    if (!isSpeedUp) return full;
    // With a full time of 1600 and a tap after 600, (1600 - 600) / 5 leaves 200. A part that was
    // already over gets 0.
    return std::max<Millis>(0, (full - (tapTime - startTime)) / speedUpFactor);
}

void Transition::playTransition() {
    isSpeedUp = false;
    startTime = clocks::uptime();
    tapLayer = display::newRect(mainPopupGroup(), screenW(), screenH())
                   .setFillColor(Color::black(0.01))
                   .anchor(0, 0)
                   .swallowTouches()
                   .onTap([weak = weak_from_this()] {
                       if (const auto transition = weak.lock()) transition->speedUp();
                   });
    // The loop runs over a copy, so a starter may change the list meanwhile.
    for (const Fn<void()>& starter : std::vector(starters)) starter();
}

void Transition::speedUp() {
    if (isSpeedUp) return;
    isSpeedUp = true;
    tapTime = clocks::uptime();
    Tweens(std::string(transTag)).cancel();
    for (const Fn<void()>& starter : std::vector(starters)) starter();
}

void Transition::cleanOpenDoorMaskLayer() { tapLayer.remove(); }

Object createCdFadeBox(Group parent) {
    return uiMod::createFadeBox(parent, {.normal = 1, .width = screenW(), .height = 50, .alpha = 0.6});
}

}
