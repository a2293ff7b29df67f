// A texture that can be drawn into.
#pragma once

#include "engine/display/bitmap.hpp"
#include "engine/render/painter.hpp"

namespace render {

class Surface {
public:
    /// `size` in content units. The scale is lowered where the texture would be too large.
    Surface(Size size, double scale, bool isStill);
    Surface(const Surface&) = delete;
    ~Surface();

    const Target& target() const { return drawnTarget; }
    Region region() const { return {texture}; }
    Rect pixelBounds() const { return {0, 0, double(drawnTarget.width), double(drawnTarget.height)}; }
    Bitmap read() const;

private:
    Target drawnTarget;
    TextureId texture = 0;
};

}
