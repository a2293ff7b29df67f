// The content area that screens are laid out in, and how it lies on the device's screen.
#pragma once

#include "engine/display/color.hpp"
#include "engine/display/geometry.hpp"

namespace display {

/// The content is always `width` wide. Its height follows the screen's shape between the two limits; beyond them the
/// rest of the screen becomes bars.
struct ContentArea {
    double width = 750;
    double minHeight = 1334;
    double maxHeight = 1624;
};

void setContentArea(const ContentArea& area);
Size contentSize();
/// The whole screen in content units: it starts below 0 where there are bars.
Rect screenBounds();
/// The parts of the screen under a notch or home bar, in content units.
Insets safeAreaInsets();

void setBackgroundColor(Color color);
Color backgroundColor();

}
