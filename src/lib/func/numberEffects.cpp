/*
 * Shows a number as digit pictures, and makes an object swell and shrink by two chained tweens.
 */
#include "lib/func/numberEffects.hpp"

#include "engine/motion/tween.hpp"
#include "lib/ui/images.hpp"

namespace func {

Group numberUsingImage(Group parent, const std::string& str, double x, double y) {
    const Group number =
        ui::createNum(parent, {.number = str, .digitWidth = 20, .prefix = "assets/unpack/num/yellow1/"});
    // The digits are shifted one by one, so the group's own position stays free for the caller.
    for (const Object& digit : number.children()) digit.moveBy(x, y);
    return number;
}

void textZoomInZoomOut(Object object, const ZoomOptions& options) {
    tween::chain(object,
                 {{.time = options.theTime, .scale = options.scaleValue, .yScale = options.yScale},
                  {.time = options.theTime, .scale = options.objScaleValue}},
                 options.listener);
}

}
