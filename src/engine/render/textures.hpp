// Pictures and glyphs on the graphics card. Small ones share atlas pages, so that they are drawn in one batch.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/display/geometry.hpp"

struct Bitmap;
namespace display {
struct Picture;
}

namespace render {

using TextureId = unsigned;

struct Region {
    TextureId texture = 0;
    Rect uv{0, 0, 1, 1};
};

struct GlyphRegion {
    Region region;
    /// In pixels from the pen.
    Rect box;
};

/// Leaves the new texture bound. Its pixels are undefined.
TextureId createTexture(int width, int height);
int largestTextureSide();

class Textures {
public:
    /// The nearest size at which glyphs are kept.
    static double glyphSize(double pixelSize);

    /// Each is uploaded on first use. A stand-in is painted `scale` pixels to a unit of `shown`.
    std::optional<Region> picture(const display::Picture& picture, Size shown, double scale);
    const GlyphRegion& glyph(unsigned index, double pixelSize, bool isBold);
    /// A patch of plain white, on `preferred` if that is an atlas page.
    Region white(TextureId preferred = 0);

    /// Between frames: starts afresh when too much has piled up. What is still shown comes back as it is drawn.
    void trim();
    std::size_t bytesUsed() const { return bytes; }

private:
    /// A row of a page, filled from the left.
    struct Shelf {
        TextureId page;
        int top;
        int height;
        int usedWidth;
    };

    std::optional<Region> uploadFile(const display::Picture& picture);
    std::optional<Region> upload(const Bitmap& bitmap);
    Shelf& shelfFor(int width, int height);
    void addPage();
    TextureId allocate(int width, int height);

    std::vector<TextureId> all;
    std::vector<TextureId> pages;
    std::vector<Shelf> shelves;
    int usedPageHeight = 0;
    std::size_t bytes = 0;
    /// What one frame needed right after the last fresh start.
    std::optional<std::size_t> bytesInSight = 0;

    /// By picture id and, for a stand-in, the painted width and height.
    std::map<std::tuple<std::uint64_t, int, int>, std::optional<Region>> pictures;
    std::unordered_map<std::uint64_t, GlyphRegion> glyphs;
};

}
