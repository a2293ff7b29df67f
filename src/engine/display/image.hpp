// Pictures on the screen.
#pragma once

#include <string>

#include "engine/display/object.hpp"
#include "engine/display/picture.hpp"

class Image : public display::Setters<Image, Object> {
public:
    using Setters::Setters;
    static constexpr bool accepts(display::Kind kind) { return kind == display::Kind::image; }

    /// Shows another picture; a size that was set stays. Nothing changes when the picture cannot be loaded.
    Image setPicture(const std::string& path, display::Source source = display::Source::packaged) const;
    /// Shows a frame, counted from 0, of the image's sheet or of another one. An index out of range is ignored.
    Image setFrame(int index) const;
    Image setFrame(const display::Sheet& sheet, int index) const;
    /// Stretches as nine slices: these borders of the picture keep their size, whatever size the image is given.
    Image setSlices(Insets borders) const;

    std::string path() const;
    int frame() const;
    Size naturalSize() const;
    bool isStandIn() const;
};

namespace display {

/// All of these give an empty handle when the picture cannot be loaded.
Image newImage(Group parent, const std::string& path, Source source = Source::packaged);
Image newImage(Group parent, const std::string& path, Size size, Source source = Source::packaged);
Image newImage(Group parent, const Sheet& sheet, int frame);
/// One content unit to a pixel.
Image newImage(Group parent, Bitmap bitmap);
/// A picture painted by the caller when it is first drawn. Images of the same `key` share the first one's painter.
Image newPaintedImage(Group parent, const std::string& key, StandIn painting);

}
