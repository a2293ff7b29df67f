// Walks the display tree and paints what is in sight.
#pragma once

#include "engine/render/painter.hpp"

namespace display {
struct Node;
}

namespace render {

/// Draws the device's screen onto `area` of the target, and the background colour around it.
void drawScreen(Gpu& gpu, const Target& target, const Rect& area);
/// Draws one object, shown or not, on a transparent ground.
void drawAlone(Gpu& gpu, const Target& target, const display::Node& node, const display::Transform& toPixels);

}
