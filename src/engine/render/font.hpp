// The one typeface: its measures, and its glyphs as pixels.
#pragma once

#include <cstdint>
#include <vector>

namespace render::font {

/// Measures are shares of the font size, and so the same at every window scale.
struct Glyph {
    unsigned index = 0;
    double advance = 0;
};

struct GlyphImage {
    /// From the pen on the baseline to the image's top left corner.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

/// A character that the font lacks gets the replacement mark.
Glyph glyphOf(char32_t character);
double ascent();
double lineHeight();

GlyphImage rasterise(unsigned index, double pixelSize, bool isBold);

}
