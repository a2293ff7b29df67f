/*
 * Opens one FreeType face and answers from it in two ways: measures as shares of the font size,
 * and coverage images at a given pixel size. Measures are kept per character, while each image is
 * rendered anew. Rasterising sets the size and glyph slot of the shared face, but the measures
 * read unscaled font units and so do not depend on it.
 */
#include "engine/render/font.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/moduleState.hpp"

namespace render::font {
namespace {

constexpr const char* fontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr char32_t replacementMark = 0xfffd;
constexpr double subpixels = 64;
constexpr double largestPixelSize = 512;
/// How much thicker bold strokes are, as a share of the font size.
constexpr double boldness = 0.025;

struct State {
    State() {
        FT_Library openedLibrary = nullptr;
        FT_Face openedFace = nullptr;
        if (FT_Init_FreeType(&openedLibrary) == 0) library.reset(openedLibrary);
        if (!library || FT_New_Face(openedLibrary, fontFile, 0, &openedFace) != 0) {
            throw std::runtime_error(std::string("cannot open the font ") + fontFile);
        }
        face.reset(openedFace);
    }

    // Declared before the face so that it is destroyed after it; FT_Done_FreeType would free a
    // face that is still open.
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library{nullptr, FT_Done_FreeType};
    std::unique_ptr<FT_FaceRec, decltype(&FT_Done_Face)> face{nullptr, FT_Done_Face};
    std::unordered_map<char32_t, Glyph> glyphs;
};
ModuleState<State> state{"engine.font", Until::process};

double shareOfSize(double fontUnits) { return fontUnits / state->face->units_per_EM; }

Glyph measure(char32_t character) {
    FT_Face face = state->face.get();
    unsigned index = FT_Get_Char_Index(face, character);
    if (index == 0) index = FT_Get_Char_Index(face, replacementMark);
    FT_Fixed advance = 0;
    // Unscaled, the advance comes in font units: 1024 in a face of 2048 to the em gives 0.5.
    FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
    return {index, shareOfSize(double(advance))};
}

}

Glyph glyphOf(char32_t character) {
    const auto [entry, isNew] = state->glyphs.try_emplace(character);
    if (isNew) entry->second = measure(character);
    return entry->second;
}

double ascent() { return shareOfSize(state->face->ascender); }

double lineHeight() { return shareOfSize(state->face->ascender - state->face->descender); }

GlyphImage rasterise(unsigned index, double pixelSize, bool isBold) {
    // Written as a negated range so that a NaN size is refused too.
    if (!(pixelSize >= 1 && pixelSize <= largestPixelSize)) return {};
    FT_Face face = state->face.get();
    FT_Set_Char_Size(face, 0, FT_F26Dot6(pixelSize * subpixels), 0, 0);
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    // The outline must be thickened before it is rendered. At 40 pixels the strength is 40 * 0.025
    // * 64 = 64, one pixel.
    if (isBold) FT_Outline_Embolden(&face->glyph->outline, FT_Pos(pixelSize * boldness * subpixels));
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};

    const FT_Bitmap& rendered = face->glyph->bitmap;
    GlyphImage image{face->glyph->bitmap_left, -face->glyph->bitmap_top, int(rendered.width), int(rendered.rows), {}};
    for (int row = 0; row < image.height; ++row) {
        // A row may be padded to `pitch` bytes, of which only the first `width` are pixels.
        std::copy_n(rendered.buffer + row * rendered.pitch, image.width, std::back_inserter(image.coverage));
    }
    return image;
}

}
