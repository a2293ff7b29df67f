// Pictures taken of the screen or of one object.
#pragma once

#include <cstddef>
#include <string>

#include "engine/display/bitmap.hpp"
#include "engine/display/object.hpp"

namespace display {

/// The whole screen, `scale` pixels to a content unit. Empty when nothing can be drawn on this machine.
Bitmap captureScreen(double scale = 1);
/// An object with all its parts, on screen or not, on a transparent ground. A huge one comes out scaled down.
Bitmap capture(Object object, double scale = 1);

/// Both take the full name of a PNG or JPEG file.
bool saveScreenshot(const std::string& file);
bool save(Object object, const std::string& file);

std::size_t textureMemoryUsed();

}
