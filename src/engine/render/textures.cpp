/*
 * Keeps pictures and glyphs as regions of OpenGL textures, made when first asked for and found by
 * key after that. Low images are packed onto shelves of shared pages, others get a texture of
 * their own, and a large file arrives in bands over several calls. allocate counts the bytes of
 * every texture made here. When trim finds too many, it moves everything into `retired`; placed
 * then takes back what is drawn, and dropRetired deletes the rest. The methods that touch textures
 * need the OpenGL context to be current.
 */
#include "engine/render/textures.hpp"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/loop.hpp"
#include "engine/display/node.hpp"
#include "engine/display/pictureStore.hpp"
#include "engine/display/transform.hpp"
#include "engine/render/font.hpp"

namespace render {
namespace {

constexpr int channels = 4;
constexpr int pageWidth = 2048;
constexpr int pageHeight = 1024;
constexpr int largestSharedHeight = 320;
/// Shelves come in steps of height, so that pictures of about one size share them.
constexpr int shelfStep = 8;
/// Every page has a white square of this side in its top left corner.
constexpr int whiteSide = 4;
constexpr double largestPaintedSide = 2048;
constexpr double glyphSizesPerPixel = 4;
constexpr std::size_t spareBytes = 96 << 20;
/// What a frame hands to the card of a large picture: the rest waits for the frames after it.
constexpr std::size_t bandBytes = 4 << 20;

}

// The bitmap must hold at least one pixel, since the clamp below has no valid range for a height
// of 0. Rows and columns run from -1 to the size itself, and those outside read the nearest edge:
// column -1 reads column 0.
Bitmap preparedForCard(const Bitmap& bitmap) {
    Bitmap ready;
    ready.width = bitmap.width + 2;
    ready.height = bitmap.height + 2;
    ready.pixels.resize(std::size_t(ready.width) * ready.height * channels);
    std::uint8_t* out = ready.pixels.data();
    for (int y = -1; y <= bitmap.height; ++y) {
        const std::size_t rowStart = std::size_t(std::clamp(y, 0, bitmap.height - 1)) * bitmap.width;
        const std::uint8_t* row = &bitmap.pixels[rowStart * channels];
        for (int x = -1; x <= bitmap.width; ++x, out += channels) {
            const std::uint8_t* in = row + (x < 0 ? 0 : x < bitmap.width ? x : x - 1) * channels;
            // Adding 127 rounds to the nearest value: 200 at alpha 128 gives (25600 + 127) / 255 =
            // 100.
            for (int channel = 0; channel < 3; ++channel)
                out[channel] = std::uint8_t((in[channel] * in[3] + 127) / 255);
            out[3] = in[3];
        }
    }
    return ready;
}

namespace {

/// White letters with a clear pixel all around, for soft edges when they turn or stretch.
Bitmap toBitmap(const font::GlyphImage& image) {
    Bitmap bitmap(image.width + 2, image.height + 2);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            bitmap.set(x + 1, y + 1, Color::bytes(255, 255, 255, image.coverage[y * image.width + x]));
        }
    }
    return bitmap;
}

int paintedSide(double pixels) { return int(std::lround(std::clamp(pixels, 1.0, largestPaintedSide))); }

}

// There are no mipmaps, so the minifying filter must be set: OpenGL's default expects them, and
// the texture would count as incomplete. Clamping is what OpenGL ES 2 asks of sizes that are not
// powers of two.
TextureId createTexture(int width, int height) {
    TextureId texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    return texture;
}

int largestTextureSide() {
    GLint side = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
    return side;
}

// Sizes go in quarters of a pixel: 13.3 becomes 53 / 4 = 13.25.
double Textures::glyphSize(double pixelSize) { return std::round(pixelSize * glyphSizesPerPixel) / glyphSizesPerPixel; }

// A part of a sheet is found within the sheet's own region, so all parts share one upload. No
// region means that there is nothing to draw, perhaps only for now.
std::optional<Region> Textures::picture(const display::Picture& picture, Size shown, double scale) {
    if (picture.sheet) {
        std::optional<Region> region = this->picture(*picture.sheet, {}, 1);
        if (region) region->uv = display::Transform::fitting(picture.sheet->filledPart(), region->uv)(picture.area);
        return region;
    }
    if (!picture.standIn) return filePicture(picture);
    if (!picture.standIn->paint || !(shown.width > 0 && shown.height > 0 && scale > 0)) return std::nullopt;

    // Lowering the scale, not each side, keeps the proportions: 3000 by 1000 at scale 1 is painted
    // 2048 by 683.
    scale = std::min(scale, largestPaintedSide / std::max(shown.width, shown.height));
    const int width = paintedSide(shown.width * scale);
    const int height = paintedSide(shown.height * scale);
    return placed({picture.id, width, height}, [&] {
        Bitmap bitmap(width, height);
        loop::protect([&] { picture.standIn->paint(bitmap, shown); });
        return upload(bitmap);
    });
}

std::optional<Region> Textures::filePicture(const display::Picture& picture) {
    const std::tuple<std::uint64_t, int, int> key{picture.id, 0, 0};
    if (const auto found = pictures.find(key); found != pictures.end()) return found->second;
    if (arriving.contains(picture.id)) return uploadBand(picture.id);
    // Nothing is remembered of a file whose pixels are still on their way.
    const bool wasPlaced = retired && retired->pictures.contains(key);
    // A file placed before the fresh start has already given its pixels away, so it goes on to
    // placed, which can take its texture over.
    if (!wasPlaced && display::pictures::isComing(picture)) return std::nullopt;
    const Bitmap& ready = picture.readyForCard;
    if (!wasPlaced && ready.pixels.size() > bandBytes && std::max(ready.width, ready.height) <= largestTextureSide()) {
        // Braces are evaluated from left to right: allocate reads the size through `ready` before
        // the exchange empties that same bitmap.
        arriving[picture.id] = {.texture = allocate(ready.width, ready.height),
                                .ready = std::exchange(picture.readyForCard, {})};
        return uploadBand(picture.id);
    }
    return placed(key, [&] { return uploadFile(picture); });
}

std::optional<Region> Textures::uploadBand(std::uint64_t id) {
    Arriving& going = arriving.at(id);
    const int width = going.ready.width;
    const int height = going.ready.height;
    // At least one row, and no more than are left. A width of 2048 gives 4 MB / 8192 bytes = 512
    // rows.
    const int rows = std::min(std::max(int(bandBytes / (std::size_t(width) * channels)), 1), height - going.nextRow);
    glBindTexture(GL_TEXTURE_2D, going.texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, going.nextRow, width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                    &going.ready.pixels[std::size_t(going.nextRow) * width * channels]);
    going.nextRow += rows;
    if (going.nextRow < height) {
        // The next band goes only when the picture is asked for again, which takes another frame
        // even if nothing on the screen moves.
        display::tree::requestFrame();
        return std::nullopt;
    }
    const Region region{going.texture, {1.0 / width, 1.0 / height, (width - 2.0) / width, (height - 2.0) / height}};
    // This ends the life of `going`, so its texture has to be read into `region` first.
    arriving.erase(id);
    pictures[{id, 0, 0}] = region;
    return region;
}

// The index fills the upper 32 bits, the size in quarter pixels starts at bit 1, and bit 0 is the
// weight: 13.25 in bold gives 53 * 2 + 1 = 107 in the lower half. The size is cut, not rounded, so
// it should come from glyphSize; 13.3 would share the key of 13.25.
const GlyphRegion& Textures::glyph(unsigned index, double pixelSize, bool isBold) {
    const std::uint64_t key = std::uint64_t(index) << 32 | std::uint64_t(pixelSize * glyphSizesPerPixel) << 1 | isBold;
    const auto [entry, isNew] = glyphs.try_emplace(key);
    if (!isNew) return entry->second;

    const font::GlyphImage image = font::rasterise(index, pixelSize, isBold);
    // A glyph without coverage, such as a space, keeps its empty entry and is not rasterised
    // again.
    if (const std::optional<Region> region = image.coverage.empty() ? std::nullopt : upload(toBitmap(image))) {
        entry->second = {*region, {image.left - 1.0, image.top - 1.0, image.width + 2.0, image.height + 2.0}};
    }
    return entry->second;
}

// Only the inner 2 by 2 pixels of the white square are used, so that filtering meets nothing but
// white.
Region Textures::white(TextureId preferred) {
    if (pages.empty()) addPage();
    const bool isPage = std::ranges::find(pages, preferred) != pages.end();
    return {isPage ? preferred : pages.back(),
            {1.0 / pageWidth, 1.0 / pageHeight, (whiteSide - 2.0) / pageWidth, (whiteSide - 2.0) / pageHeight}};
}

void Textures::trim() {
    // The first call after a fresh start measures what the drawing before it needed. If that was
    // 40 MB, the next fresh start comes above 136 MB.
    if (!bytesInSight) bytesInSight = bytes;
    if (bytes <= *bytesInSight + spareBytes) return;
    dropRetired();
    const auto old = std::make_shared<Textures>(std::move(*this));
    *this = {};
    // Set only now, because the reset above would have cleared it.
    retired = old;
    // What is on its way to the card goes on there.
    arriving = std::move(old->arriving);
    // These textures are now listed in both objects, which is how dropRetired knows to spare them.
    for (const auto& [id, going] : arriving) {
        bytes += old->all.at(going.texture);
        all.insert(*old->all.find(going.texture));
    }
    bytesInSight.reset();
}

void Textures::dropRetired() {
    if (!retired) return;
    for (const auto& [texture, size] : retired->all) {
        if (!all.contains(texture)) glDeleteTextures(1, &texture);
    }
    retired.reset();
}

// The outcome is remembered even when it is no region, so a picture that cannot be uploaded is not
// tried at every drawing. An empty outcome from before a fresh start is not taken over, but made
// anew.
template <class Make>
std::optional<Region> Textures::placed(std::tuple<std::uint64_t, int, int> key, const Make& make) {
    const auto [entry, isNew] = pictures.try_emplace(key);
    if (!isNew) return entry->second;
    const auto before = retired ? retired->pictures.find(key) : decltype(pictures)::iterator{};
    if (retired && before != retired->pictures.end() && before->second) entry->second = takeOver(*before->second);
    if (!entry->second) entry->second = make();
    return entry->second;
}

// A texture of its own only changes its owner. A part of a page is copied, since keeping the old
// page for it would keep everything else on that page too.
std::optional<Region> Textures::takeOver(const Region& region) {
    if (std::ranges::find(retired->pages, region.texture) == retired->pages.end()) {
        const auto own = retired->all.find(region.texture);
        if (own == retired->all.end()) return std::nullopt;
        bytes += own->second;
        all.insert(*own);
        return region;
    }
    // Its part of the page, with the edge pixels all around it.
    const int width = int(std::lround(region.uv.width * pageWidth)) + 2;
    const int height = int(std::lround(region.uv.height * pageHeight)) + 2;
    const int left = int(std::lround(region.uv.x * pageWidth)) - 1;
    const int top = int(std::lround(region.uv.y * pageHeight)) - 1;
    // This can run in the middle of a drawing, so the framebuffer in use is noted here and bound
    // again below.
    GLint drawnInto = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawnInto);
    GLuint source = 0;
    glGenFramebuffers(1, &source);
    glBindFramebuffer(GL_FRAMEBUFFER, source);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, region.texture, 0);
    std::optional<Region> copy;
    // Room on a shelf is claimed only once the copy can go ahead; otherwise the caller makes the
    // picture anew.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        Shelf& shelf = shelfFor(width, height);
        const int freshLeft = std::exchange(shelf.usedWidth, shelf.usedWidth + width);
        glBindTexture(GL_TEXTURE_2D, shelf.page);
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, freshLeft, shelf.top, left, top, width, height);
        copy =
            Region{shelf.page,
                   {(freshLeft + 1.0) / pageWidth, (shelf.top + 1.0) / pageHeight, region.uv.width, region.uv.height}};
    }
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(drawnInto));
    glDeleteFramebuffers(1, &source);
    return copy;
}

// Pixels without a file are kept, as they could not be had again. Those of a file are given up
// once they are on the card.
std::optional<Region> Textures::uploadFile(const display::Picture& picture) {
    if (picture.file.empty()) return upload(picture.pixels);
    // A large file's pixels are decoded and made ready beside the loop, never here.
    if (!picture.readyForCard.isEmpty()) return uploadReady(std::exchange(picture.readyForCard, {}));
    return upload(std::exchange(picture.pixels, {}));
}

std::optional<Region> Textures::upload(const Bitmap& bitmap) {
    // The border counts: with a limit of 4096, the longest side that fits is 4094.
    if (bitmap.isEmpty() || std::max(bitmap.width, bitmap.height) + 2 > largestTextureSide()) return std::nullopt;
    return uploadReady(preparedForCard(bitmap));
}

std::optional<Region> Textures::uploadReady(const Bitmap& ready) {
    const int width = ready.width;
    const int height = ready.height;
    if (ready.isEmpty() || std::max(width, height) > largestTextureSide()) return std::nullopt;

    TextureId texture = 0;
    Size textureSize{double(width), double(height)};
    int left = 0;
    int top = 0;
    // Sizes here include the border, so a picture of up to 318 rows can go on a page.
    if (height <= largestSharedHeight && width <= pageWidth) {
        Shelf& shelf = shelfFor(width, height);
        texture = shelf.page;
        textureSize = {pageWidth, pageHeight};
        left = std::exchange(shelf.usedWidth, shelf.usedWidth + width);
        top = shelf.top;
    } else {
        texture = allocate(width, height);
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, left, top, width, height, GL_RGBA, GL_UNSIGNED_BYTE, ready.pixels.data());
    // The region leaves the border out: it starts one pixel in and is two pixels smaller.
    return Region{texture,
                  {(left + 1) / textureSize.width, (top + 1) / textureSize.height, (width - 2) / textureSize.width,
                   (height - 2) / textureSize.height}};
}

// Heights are rounded up to the step: 52 becomes 56, which suits shelves from 56 to 84, so that
// low pictures do not waste high shelves. The reference holds only until the next shelf is added,
// which may move them all.
Textures::Shelf& Textures::shelfFor(int width, int height) {
    const int shelfHeight = (height + shelfStep - 1) / shelfStep * shelfStep;
    for (Shelf& shelf : shelves) {
        const bool suits = shelf.height >= shelfHeight && shelf.height <= shelfHeight * 3 / 2;
        if (suits && shelf.usedWidth + width <= pageWidth) return shelf;
    }
    // `usedPageHeight` speaks of the last page alone; shelves on earlier pages can still be filled
    // up, but get no new neighbours.
    if (pages.empty() || usedPageHeight + shelfHeight > pageHeight) addPage();
    shelves.push_back({pages.back(), std::exchange(usedPageHeight, usedPageHeight + shelfHeight), shelfHeight, 0});
    return shelves.back();
}

// Relies on allocate leaving the new page bound. The first shelf starts below the white square, at
// row 4.
void Textures::addPage() {
    pages.push_back(allocate(pageWidth, pageHeight));
    const std::vector<std::uint8_t> square(whiteSide * whiteSide * channels, 255);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, whiteSide, whiteSide, GL_RGBA, GL_UNSIGNED_BYTE, square.data());
    usedPageHeight = whiteSide;
}

TextureId Textures::allocate(int width, int height) {
    // Widened before multiplying, so that a large texture does not overflow an int. A page counts
    // as 8 MB.
    const std::size_t size = std::size_t(width) * height * channels;
    bytes += size;
    const TextureId texture = createTexture(width, height);
    all[texture] = size;
    return texture;
}

}
