// Pictures and glyphs on the graphics card. Small ones share atlas pages, so that they are drawn in one batch.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/display/bitmap.hpp"
#include "engine/display/geometry.hpp"

namespace display {
struct Picture;
}

namespace render {

/// A picture as the card takes it: alpha multiplied in, and its edge pixels repeated once all around so that filtering
/// never reaches a neighbour. Any thread may make it.
Bitmap preparedForCard(const Bitmap& bitmap);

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

    /// Before a drawing: starts afresh when too much has piled up. What the drawing still shows comes back as it is
    /// drawn: a picture is copied from the old textures on the card itself, so that no file is decoded and no stand-in
    /// painted again, and glyphs are drawn again.
    void trim();
    /// After the drawing: frees what it no longer showed of the textures before the fresh start.
    void dropRetired();
    std::size_t bytesUsed() const { return bytes; }

private:
    /// A row of a page, filled from the left.
    struct Shelf {
        TextureId page;
        int top;
        int height;
        int usedWidth;
    };

    /// The picture's region, or else what `make` makes: taken over from the textures before a fresh start, where it
    /// was drawn there.
    template <class Make>
    std::optional<Region> placed(std::tuple<std::uint64_t, int, int> key, const Make& make);
    /// Its own texture as it is, or a copy of its part of a retired page on a page of these.
    std::optional<Region> takeOver(const Region& region);
    /// A large file's pixels go to the card a band of rows a frame, and it is drawn once they all have.
    std::optional<Region> filePicture(const display::Picture& picture);
    std::optional<Region> uploadBand(std::uint64_t id);
    std::optional<Region> uploadFile(const display::Picture& picture);
    std::optional<Region> upload(const Bitmap& bitmap);
    std::optional<Region> uploadReady(const Bitmap& ready);
    Shelf& shelfFor(int width, int height);
    void addPage();
    TextureId allocate(int width, int height);

    /// Each texture, with its bytes.
    std::unordered_map<TextureId, std::size_t> all;
    std::vector<TextureId> pages;
    std::vector<Shelf> shelves;
    int usedPageHeight = 0;
    std::size_t bytes = 0;
    /// What one frame needed right after the last fresh start.
    std::optional<std::size_t> bytesInSight = 0;

    /// By picture id and, for a stand-in, the painted width and height.
    std::map<std::tuple<std::uint64_t, int, int>, std::optional<Region>> pictures;
    std::unordered_map<std::uint64_t, GlyphRegion> glyphs;
    struct Arriving {
        TextureId texture;
        Bitmap ready;
        int nextRow = 0;
    };
    /// By picture id: what is handed to the card a band at a time.
    std::unordered_map<std::uint64_t, Arriving> arriving;
    /// What there was before the last fresh start, until the drawing that follows it ends.
    std::shared_ptr<Textures> retired;
};

}
