/*
 * Builds spark emitters that fade from a palette colour to the same colour at zero alpha.
 */
#include "host/kit/particleMod.hpp"

#include "host/kit/palette.hpp"

Emitter particleMod::newEmitter(Group parent, std::string_view name) {
    // Filtered here because the palette would turn an unknown name into cream, not gold. Even
    // "purple", which the palette knows, comes out golden.
    const bool isColored = name == "red" || name == "blue" || name == "green";
    const Color color = palette::color(isColored ? name : "gold");
    return display::newEmitter(parent, {.startColor = color, .endColor = color.withAlpha(0)});
}
