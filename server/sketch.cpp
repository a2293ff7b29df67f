/*
 * Draws soft-edged shapes and letters into a buffer of four bytes a pixel and hands it out as a
 * PNG. Each shape goes through `paint`, which walks the pixels of a box, asks a coverage function
 * how much of each is covered, and blends the wash over what is there. The shapes differ in that
 * function alone. Later calls lie over earlier ones, so the order of calls is the order of layers.
 */
#include "server/sketch.hpp"

#include <freetype/freetype.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>

#include "server/picture.hpp"

namespace server {
namespace {

constexpr const char* fontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr int channels = 4;
constexpr Ink rimInk{0x4a140c};

double share(double value) { return std::clamp(value, 0.0, 1.0); }

/// How much of a pixel is covered at that distance outside an edge.
double inside(double distance) { return share(0.5 - distance); }

// Index 0 is the highest of the three bytes: 0x4a140c gives 74, 20 and 12.
double channel(unsigned rgb, int index) { return (rgb >> (16 - 8 * index)) & 0xff; }

// A byte with one leading 1 continues a character and adds six bits; any other starts one and
// keeps the bits below its leading ones. So C3 A9 becomes 3, then 3 << 6 | 0x29, which is 0xE9.
std::u32string codePoints(const std::string& utf8) {
    std::u32string points;
    for (const unsigned char byte : utf8) {
        const int leadingOnes = std::countl_one(byte);
        if (leadingOnes == 1 && !points.empty())
            points.back() = points.back() << 6 | (byte & 0x3f);
        else
            points += byte & (0x7f >> leadingOnes);
    }
    return points;
}

}

Sketch::Sketch(int width, int height) : width(width), height(height), rgba(width * height * channels) {}

template <class Coverage>
void Sketch::paint(Spot center, double halfWidth, double halfHeight, Wash wash, Coverage coverage) {
    // The box is a little wider than the shape, to hold its soft edge, and is clipped to the
    // picture, so a shape may hang over the border.
    const int left = std::max<int>(0, center.x - halfWidth - 1), right = std::min<int>(width, center.x + halfWidth + 2);
    for (int y = std::max<int>(0, center.y - halfHeight - 1); y < std::min<int>(height, center.y + halfHeight + 2);
         ++y) {
        const double down = share((y - center.y + halfHeight) / (2 * halfHeight));
        const double rowAlpha = std::lerp(wash.top.alpha, wash.bottom.alpha, down);
        double color[3];
        for (int index = 0; index < 3; ++index)
            color[index] = std::lerp(channel(wash.top.rgb, index), channel(wash.bottom.rgb, index), down);
        for (int x = left; x < right; ++x) {
            const double over = rowAlpha * coverage(x + 0.5 - center.x, y + 0.5 - center.y);
            if (over <= 0) continue;
            unsigned char* pixel = &rgba[(y * width + x) * channels];
            // Colours are stored unmultiplied, so both are weighted by their alpha and divided by
            // the sum, which is above zero because `over` is. Half-transparent ink on an opaque
            // pixel weighs 0.5 to 0.5 and leaves it opaque. The added 0.5 rounds, since the
            // conversion to a byte cuts off.
            const double under = pixel[3] / 255.0 * (1 - over);
            for (int index = 0; index < 3; ++index)
                pixel[index] = (color[index] * over + pixel[index] * under) / (over + under) + 0.5;
            pixel[3] = (over + under) * 255 + 0.5;
        }
    }
}

void Sketch::box(Spot center, double halfWidth, double halfHeight, Wash wash) {
    paint(center, halfWidth, halfHeight, wash,
          [=](double dx, double dy) { return inside(std::abs(dx) - halfWidth) * inside(std::abs(dy) - halfHeight); });
}

void Sketch::oval(Spot center, double halfWidth, double halfHeight, Wash wash) {
    paint(center, halfWidth, halfHeight, wash, [=](double dx, double dy) {
        // The bracket is 0 on the rim in units of the oval's own size; the smaller half size turns
        // it into pixels, exactly for a circle and roughly for a long oval.
        return inside((std::hypot(dx / halfWidth, dy / halfHeight) - 1) * std::min(halfWidth, halfHeight));
    });
}

void Sketch::stroke(Spot from, Spot to, double radius, Ink ink) {
    const Spot half{(to.x - from.x) / 2, (to.y - from.y) / 2};
    // The floor keeps the division below defined when both ends meet; the stroke is then a dot.
    const double squared = std::max(1e-9, half.x * half.x + half.y * half.y);
    const auto coverage = [=](double dx, double dy) {
        // The nearest point of the line, from -1 at `from` to 1 at `to`. Clamping it there is what
        // rounds the ends.
        const double along = std::clamp((dx * half.x + dy * half.y) / squared, -1.0, 1.0);
        return inside(std::hypot(dx - along * half.x, dy - along * half.y) - radius);
    };
    paint({from.x + half.x, from.y + half.y}, std::abs(half.x) + radius, std::abs(half.y) + radius, ink, coverage);
}

void Sketch::glow(Spot center, double radius, Ink ink) {
    paint(center, radius, radius, ink, [=](double dx, double dy) {
        const double nearness = share(1 - std::hypot(dx, dy) / radius);
        return nearness * nearness;
    });
}

void Sketch::write(const std::string& words, Spot center, int size, Wash wash) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library)) return;
    // Closing the library frees its faces too, so the early returns below need no cleanup of their
    // own.
    const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> closer(library, FT_Done_FreeType);
    if (FT_New_Face(library, fontFile, 0, &face) || FT_Set_Pixel_Sizes(face, 0, size)) return;

    const std::u32string letters = codePoints(words);
    const double pitch = size * 1.1, baseline = center.y + size * 0.36;
    // Letters stand at equal steps whatever their width. Three at size 20 step by 22 and take 2 *
    // 22 + 20 = 64, so the pen starts 32 left of the centre.
    double penX = center.x - (pitch * (letters.size() - 1) + size) / 2;
    for (const char32_t letter : letters) {
        if (FT_Load_Char(face, letter, FT_LOAD_RENDER)) continue;
        const FT_Bitmap& glyph = face->glyph->bitmap;
        const double halfWidth = glyph.width / 2.0, halfHeight = glyph.rows / 2.0;
        const auto coverage = [&](double dx, double dy) {
            const double column = dx + halfWidth, row = dy + halfHeight;
            if (column < 0 || row < 0 || column >= glyph.width || row >= glyph.rows) return 0.0;
            return glyph.buffer[static_cast<int>(row) * glyph.pitch + static_cast<int>(column)] / 255.0;
        };
        const Spot middle{penX + face->glyph->bitmap_left + halfWidth, baseline - face->glyph->bitmap_top + halfHeight};
        const auto stampAround = [&](double spread, Wash stamped) {
            for (const double dx : {-spread, 0.0, spread}) {
                for (const double dy : {-spread, 0.0, spread})
                    paint({middle.x + dx, middle.y + dy}, halfWidth, halfHeight, stamped, coverage);
            }
        };
        // The rim goes first, nine copies spread by an eighteenth of the size, and the letter
        // covers its middle with a far smaller spread: at size 36, 2 pixels against 0.4.
        stampAround(size / 18.0, rimInk);
        stampAround(size / 90.0, wash);
        penX += pitch;
    }
}

std::string Sketch::png() const { return encodePng(width, height, std::string(rgba.begin(), rgba.end())); }

}
