/*
 * Moves the hub's picture towards its battle line by tweening objects that were registered by
 * name. Scenery and soldiers grow together in one step, while the leading soldier takes two, the
 * second of which ends in the caller's callback.
 */
#include "scenes/crossBattle/animation.hpp"

#include "engine/motion/tween.hpp"
#include "lib/func/calls.hpp"

namespace crossBattle {
namespace {

constexpr Millis zoomTime = 500, soldierFirstStep = 400, soldierSecondStep = 200;

// An empty handle is skipped, so a layer that was never registered does not stop the others.
void zoom(Object target, double scale, double dy, Millis time, Fn<void()> onComplete = {}) {
    if (!target) return;
    target.setVisible(true);
    tween::to(target, {.time = time, .dy = dy, .scale = scale, .onComplete = std::move(onComplete)});
}

}

Object Animation::getObj(const std::string& name) const {
    const auto found = objects.find(name);
    return found == objects.end() ? Object() : found->second;
}

void Animation::gotoFightAni(Fn<void()> onAniComplete) {
    // The three members are moved only while the spine itself is there.
    if (const Object battleSpine = getObj("battle_spine")) {
        battleSpine.setVisible(true);
        zoom(spine.imgYun, 1.1, -46, zoomTime);
        zoom(spine.imgQi, 1.1, -34, zoomTime);
        zoom(spine.imgQi2, 1.1, -40, zoomTime);
    }
    zoom(getObj("battle_imgFront"), 1.1, 30, zoomTime);
    zoom(getObj("battle_imgSoliders"), 1.1, 20, zoomTime);
    const Object soldier = getObj("battle_imgSolider1");
    if (!soldier) return;
    const Object box = getObj("battle_gSolider1Box");
    // The steps take 400 + 200 = 600 ms, longer than the 500 ms zooms started above. The box
    // appears between the two.
    tween::to(
        soldier,
        {.time = soldierFirstStep, .dx = -10, .dy = 100, .scale = 1.15, .onComplete = [soldier, box, onAniComplete] {
             box.setVisible(true);
             tween::to(soldier,
                       {.time = soldierSecondStep, .dx = -10, .dy = 20, .scale = 1.5, .onComplete = [onAniComplete] {
                            func::tryCall(onAniComplete);
                        }});
         }});
}

}
