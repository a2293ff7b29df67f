/*
 * Draws the screen or one object into a surface and reads its pixels back as a Bitmap; the saving
 * functions capture first, then write the file. Without a GPU a capture is an empty bitmap.
 */
#include "engine/display/capture.hpp"

#include "engine/display/node.hpp"
#include "engine/display/screen.hpp"
#include "engine/render/gpu.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/surface.hpp"

namespace display {

Bitmap captureScreen(double scale) {
    render::Gpu* gpu = render::gpu();
    if (!gpu) return {};
    const render::Surface surface(screenBounds().size(), scale, true);
    render::drawScreen(*gpu, surface.target(), surface.pixelBounds());
    return surface.read();
}

Bitmap capture(Object object, double scale) {
    const Rect box = object.boundsInParent();
    // An object with no area never asks for the GPU and ends in the same empty bitmap.
    render::Gpu* gpu = box.isEmpty() ? nullptr : render::gpu();
    if (!gpu) return {};
    const render::Surface surface(box.size(), scale, true);
    const Node& node = *object.node();
    // The node's own transform leads into its parent's space, where `box` was measured, and the
    // fitting then maps that box onto the surface, so an object at (300, 400) still fills the
    // picture from its corner.
    render::drawAlone(*gpu, surface.target(), node, Transform::fitting(box, surface.pixelBounds()) * node.toParent());
    return surface.read();
}

bool saveScreenshot(const std::string& file) { return captureScreen().save(file); }

bool save(Object object, const std::string& file) { return capture(object).save(file); }

std::size_t textureMemoryUsed() {
    const render::Gpu* gpu = render::existingGpu();
    return gpu ? gpu->textures.bytesUsed() : 0;
}

}
