// The object behind a `Text`. Only the engine includes this.
#pragma once

#include "engine/display/node.hpp"
#include "engine/display/textLayout.hpp"
#include "engine/render/sharpness.hpp"

namespace display {

struct TextNode : Node {
    explicit TextNode(TextOptions textOptions);

    Rect bounds() const override { return Rect::around({}, layout.size); }
    void resize(Size size) override;
    void draw(render::Painter& painter, const Transform& toPixels, double opacity) const override;
    double overhang() const override { return strokeWidth + options.size; }

    /// To be called after a change of `options`.
    void layOutAgain();

    TextOptions options;
    TextLayout layout;
    Color strokeColor;
    double strokeWidth = 0;
    mutable render::Sharpness sharpness;
};

}
