#include "modules/guide/guideMask.hpp"

#include <algorithm>
#include <ranges>

#include "engine/core/moduleState.hpp"
#include "engine/core/signal.hpp"
#include "engine/core/timer.hpp"
#include "engine/motion/tween.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/popupMod.hpp"
#include "host/kit/spriteMod.hpp"
#include "host/kit/uiMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/calls.hpp"
#include "modules/guide/guideMod.hpp"
#include "modules/media/musicMod.hpp"

namespace guideMod {
namespace {

constexpr auto swingTag = "guideCirCle";
constexpr double swingWidth = 40;
constexpr double barelyThere = 0.01;
constexpr Millis holeMoveTime = 200, toastTime = 500;
/// Half the light's ring at its full size, which passes around the tutorial's largest target (a 130 door) clear of
/// the caption on its lower rim. Near an edge it shrinks, down to a ring that frames a corner's 100 return button, and
/// only then moves off its target, so that it stays whole on the screen.
constexpr double lightRadius = 90, leastLightRadius = 55;

struct Light {
    Point place;
    double scale;
};

Light lightAround(Point target) {
    const double room = std::min({target.x, screenW() - target.x, target.y, screenH() - target.y});
    const double radius = std::clamp(room, leastLightRadius, lightRadius);
    return {{std::clamp(target.x, radius, screenW() - radius), std::clamp(target.y, radius, screenH() - radius)},
            radius / lightRadius};
}

struct State {
    Group guideG;
    Signal<const GuideEvent&> guideTouch;
};
ModuleState<State> state{"modules.guideMod", Until::restart};

Shape newSheet(Group parent) {
    return display::newRect(parent, {0, 0, screenW(), screenH()}).setFillColor(Color::black()).setAlpha(barelyThere);
}

/// The layer lies above every scene and pop-up. A prompt box that waits for the player's answer beneath it (a lost
/// connection, a refusal inside a scene) takes the screen from the tutorial until it is answered: the layer steps
/// aside meanwhile. An error box of the pipeline opens above the layer, so the tutorial stays in sight under it and
/// goes on once it is answered.
void yieldToPrompts(Group layer) {
    timer::everyFrame(layer, [layer] {
        const bool isFree = !popupMod::isPromptWaitingBeneath(layer);
        if (layer.isVisible() != isFree) layer.setVisible(isFree);
    });
}

}

Group guideG() {
    if (!state->guideG) {
        state->guideG = display::newGroup(mainGroup());
        yieldToPrompts(state->guideG);
    }
    return state->guideG;
}

void cleanGuideLayer() {
    if (!state->guideG) return;
    state->guideG.removeChildren();
    musicMod::stop();
}

void dispatchEvent(const std::string& tag, Object target) { state->guideTouch.emit({tag, target}); }

void swingFinger(Object finger, int dir, const std::string& tag) {
    tween::repeat(finger, {{.x = finger.x() + swingWidth * dir, .easing = Easing::outCubic, .tag = tag},
                           {.x = finger.x(), .easing = Easing::inCubic, .tag = tag}});
}

GuideMask::GuideMask(Group parent, MaskOptions given) : View(parent), options(std::move(given)) {
    backdrop = newSheet(root).setMask({"assets/unpack/mask/guide_mask.png"});
    newSheet(root).onTouch([this](const Touch& touch) { return holdsBack(touch); }).onTap([] {});
    tapLight = spriteMod::createSprite(root, {"tap_light"}).play();
    finger = imgMod::newImage(root, "assets/unpack/other_new/" + options.fingerPath + ".png")
                 .anchor(0, 0)
                 .setXScale(options.dir);
    setTouch(options.pos);
    state->guideTouch.listen(root, [this](const GuideEvent& event) { func::tryCall(options.onRelease, event, *this); });
}

void GuideMask::setTouch(Point pos) {
    tween::cancel(swingTag);
    options.pos = pos;
    const Light light = lightAround(pos);
    tapLight.at(light.place).setScale(light.scale);
    finger.at(pos);
    tween::cancel(backdrop);
    tween::to(backdrop, {.time = holeMoveTime,
                         .maskX = pos.x - screenMW(),
                         .maskY = pos.y - screenMH(),
                         .easing = Easing::outCubic,
                         .onComplete = [this] { swingFinger(finger, options.dir, swingTag); }});
}

void GuideMask::clean() {
    tween::cancel(swingTag);
    root.remove();
}

bool GuideMask::holdsBack(const Touch& touch) {
    const bool isOnTarget = touch.position().distanceTo(options.pos) < options.range;
    if (options.isPenetrate || (touch.phase == Touch::Phase::began && isOnTarget)) {
        func::tryCall(options.onTouch, *this);
        return false;
    }
    if (touch.isOver()) return !isOnTarget || std::exchange(isFocus, false);
    if (touch.phase == Touch::Phase::moved) {
        isFocus = true;
    } else if (!toast) {
        showToast();
    }
    return true;
}

void GuideMask::showToast() {
    const Rich words = {{.imgPath = "assets/unpack/icon/emoji/s_3.png", .width = 60, .height = 60},
                        {.content = "圣上乖，请跟着指引走!", .color = "newColor13"}};
    toast = uiMod::createPromptBar(mainGroup(), {.style = 6, .rich = words}).at(screenMW(), screenMH());
    tween::wait(toast, toastTime, [shown = toast] { shown.remove(); });
}

Widget<GuideMask> createGuideMask(MaskOptions options) { return makeView<GuideMask>(guideG(), std::move(options)); }

Ref<GuideMask> topGuideMask() {
    const std::vector<Object> children = state->guideG.children();
    for (const Object& child : std::views::reverse(children)) {
        if (const auto mask = viewOf<GuideMask>(child); mask && child.isVisible()) return mask;
    }
    return {};
}

}
