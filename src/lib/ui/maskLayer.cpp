/*
 * Lays a rectangle that swallows touches over the screen or a given area, even when nearly
 * invisible.
 */
#include "lib/ui/maskLayer.hpp"

#include "launch/screen.hpp"

namespace ui {

Shape newMaskLayer(Group group, const MaskLayerOptions& options) {
    constexpr double overhang = 50;
    const Size size = options.center ? options.size.value_or(Size{screenW(), screenH()})
                                     : Size{screenW() + overhang, screenH() + overhang};
    return display::newRect(group, size.width, size.height)
        .at(options.center.value_or(Point{screenMW(), screenMH()}))
        .setFillColor(options.color.withAlpha(1))
        .setAlpha(options.color.a < 1 ? options.color.a : options.alpha)
        .swallowTouches();
}

}
