// Putting real portraits right in their frames. The skin's figures are all framed alike and need no adjustment.
#pragma once

#include "config/placements.hpp"
#include "engine/display/image.hpp"

namespace headMod {

/// Scales and shifts a real picture from where it stands.
inline Image applyPlacement(Image picture, const placements::Placement& placement) {
    if (picture.isStandIn()) return picture;
    return picture.setScale(picture.xScale() * placement.scale).moveBy(placement.offsetX, placement.offsetY);
}

}
