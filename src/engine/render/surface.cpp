/*
 * Owns a texture and the framebuffer that draws into it, sized in pixels from content units. The
 * result is sampled through region() or copied out by read(), which turns premultiplied colour
 * back into plain colour.
 */
#include "engine/render/surface.hpp"

#include <GLES2/gl2.h>

#include <algorithm>

namespace render {
namespace {

constexpr int largestSide = 8192;
constexpr int channels = 4;

int wholePixels(double length) { return length > 1 ? int(std::lround(length)) : 1; }

// Red 64 at alpha 128 becomes 64 * 255 / 128 = 127. Alpha 0 is skipped, as it would divide by
// zero.
void divideAlphaOut(Bitmap& bitmap) {
    for (std::size_t offset = 0; offset < bitmap.pixels.size(); offset += channels) {
        std::uint8_t* pixel = &bitmap.pixels[offset];
        if (pixel[3] == 0 || pixel[3] == 255) continue;
        for (int channel = 0; channel < 3; ++channel) {
            pixel[channel] = std::uint8_t(std::min(pixel[channel] * 255 / pixel[3], 255));
        }
    }
}

}

Surface::Surface(Size size, double scale, bool isStill) {
    // A side of 5000 units at scale 2 under a limit of 8192 gets scale 1.6384. The 1.0 keeps an
    // empty size from dividing by zero.
    scale = std::min(scale, std::min(largestSide, largestTextureSide()) / std::max({size.width, size.height, 1.0}));
    drawnTarget = {0, wholePixels(size.width * scale), wholePixels(size.height * scale), scale, isStill};
    texture = createTexture(drawnTarget.width, drawnTarget.height);
    glGenFramebuffers(1, &drawnTarget.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, drawnTarget.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

Surface::~Surface() {
    glDeleteFramebuffers(1, &drawnTarget.framebuffer);
    glDeleteTextures(1, &texture);
}

Bitmap Surface::read() const {
    Bitmap bitmap(drawnTarget.width, drawnTarget.height);
    glBindFramebuffer(GL_FRAMEBUFFER, drawnTarget.framebuffer);
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    divideAlphaOut(bitmap);
    return bitmap;
}

}
