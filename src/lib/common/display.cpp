/*
 * Works on display objects through their handles: removal, a per-frame timer whose state is
 * attached to the object, and a recursive darkening effect.
 */
#include "lib/common/display.hpp"

#include "engine/core/clocks.hpp"
#include "lib/func/calls.hpp"

namespace common {
namespace {

struct PerFrame {
    Timer _enterFrameHandler;
    Millis previousTime = 0;
};

}

bool cleanGroups(Object curGroup, int level) {
    const Group group = curGroup.as<Group>();
    // Settled before anything is removed, as the handle is tested for a living object.
    const bool isPlainObject = isObject(curGroup) && !group;
    group.removeChildren();
    if (isPlainObject || level > 0) curGroup.remove();
    return isPlainObject;
}

void cleanFuncs(Object object) { object.removeInputListeners(); }

void enterFrame(Object object, Fn<void(const FrameEvent&)> funct) {
    if (!isObject(object)) return;
    // The old timer's handle is reached through the attached `PerFrame`, so it is cancelled before
    // a new one is attached.
    removeEnterFrame(object);

    PerFrame& perFrame = object.attach(PerFrame{});
    perFrame._enterFrameHandler = timer::everyFrame(object, [&perFrame, funct = std::move(funct)] {
        const Millis now = clocks::uptime();
        // Stores the new time while reading the old: calls at 5000 and 5016 get deltas of 5000 and
        // 16.
        func::tryCall(funct, {.time = now, .delta = now - std::exchange(perFrame.previousTime, now)});
    });
}

void removeEnterFrame(Object object) {
    if (const auto* perFrame = object.attached<PerFrame>()) perFrame->_enterFrameHandler.cancel();
}

void setGroupDark(const DarkOptions& options) {
    if (const Group group = options.group.as<Group>()) {
        for (const Object child : group.children()) {
            setGroupDark({.group = child, .isDark = options.isDark, .exposure = options.exposure});
        }
    } else if (options.group.hasFill()) {
        // Groups get no effect themselves, only filled objects do. Undoing sets an empty effect,
        // not whichever one was there before.
        options.group.setEffect(options.isDark ? Effect::exposure(options.exposure) : Effect{});
    }
}

}
