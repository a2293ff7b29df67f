// The phones that the galleries are looked at on.
#pragma once

#include "engine/platform/environment.hpp"

/// That many pixels high. One taller than the usual has a notch above its safe area and a home bar below.
inline Device phoneOfHeight(int height) {
    Device device{.pixelHeight = height};
    if (height > 1334) device.insets = {.top = 60, .bottom = 40};
    return device;
}
