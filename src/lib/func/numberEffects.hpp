// Two ways of drawing the eye to a number.
#pragma once

#include "engine/display/object.hpp"

namespace func {

/// Yellow digit pictures, the first of which starts at x.
Group numberUsingImage(Group parent, const std::string& str, double x = 0, double y = 0);

struct ZoomOptions {
    double scaleValue = 1.3;
    Millis theTime = 1000;     ///< For each of the two ways.
    double objScaleValue = 1;  ///< The scale at the end.
    Fn<void()> listener{};
    std::optional<double> yScale{};  ///< Where the height swells differently.
};

/// The object swells and shrinks back, once.
void textZoomInZoomOut(Object object, const ZoomOptions& options = {});

}
