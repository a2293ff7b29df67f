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

bool cleanGroups(Object object, int level) {
    const Group group = object.as<Group>();
    const bool isPlainObject = isObject(object) && !group;
    group.removeChildren();
    if (isPlainObject || level > 0) object.remove();
    return isPlainObject;
}

void cleanFuncs(Object object) { object.removeInputListeners(); }

void enterFrame(Object object, Fn<void(const FrameEvent&)> onFrame) {
    if (!isObject(object)) return;
    removeEnterFrame(object);

    PerFrame& perFrame = object.attach(PerFrame{});
    perFrame._enterFrameHandler = timer::everyFrame(object, [&perFrame, onFrame = std::move(onFrame)] {
        const Millis now = clocks::uptime();
        func::tryCall(onFrame, {.time = now, .delta = now - std::exchange(perFrame.previousTime, now)});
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
        options.group.setEffect(options.isDark ? Effect::exposure(options.exposure) : Effect{});
    }
}

}
