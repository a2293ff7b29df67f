// A sheet that lets no touch or tap through.
#pragma once

#include "engine/display/shape.hpp"

namespace ui {

struct MaskLayerOptions {
    /// Without it, the mask lies on the middle of the screen and reaches beyond it on every side.
    std::optional<Point> center{};
    /// With a centre; the screen's size unless given.
    std::optional<Size> size{};
    Color color = Color::black();
    /// A colour that is not opaque brings its own.
    double alpha = 0.01;
};

Shape newMaskLayer(Group group = {}, const MaskLayerOptions& options = {});

}
