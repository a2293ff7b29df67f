// What the skin knows about one picture, and the colours that it paints with.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/kit/skin/canvas.hpp"

namespace skin {

/// Three shades of one colour.
struct Hue {
    Color light;
    Color base;
    Color dark;
};

namespace hues {
constexpr Hue red{Color::rgb(0xd9563f), Color::rgb(0xa52a20), Color::rgb(0x5c1311)};
constexpr Hue gold{Color::rgb(0xfff0bd), Color::rgb(0xddb25f), Color::rgb(0x8f6526)};
constexpr Hue amber{Color::rgb(0xeaa94a), Color::rgb(0xb56d1e), Color::rgb(0x63360e)};
constexpr Hue jade{Color::rgb(0x6dbf98), Color::rgb(0x2f7d62), Color::rgb(0x143f35)};
constexpr Hue blue{Color::rgb(0x6ba3d1), Color::rgb(0x33608f), Color::rgb(0x172c4a)};
constexpr Hue purple{Color::rgb(0xab84c9), Color::rgb(0x6b448c), Color::rgb(0x33204a)};
constexpr Hue rose{Color::rgb(0xefa2a8), Color::rgb(0xbd5b72), Color::rgb(0x632a40)};
constexpr Hue wood{Color::rgb(0x8a6241), Color::rgb(0x583a27), Color::rgb(0x2f1e15)};
constexpr Hue ink{Color::rgb(0x44322c), Color::rgb(0x2b1f1d), Color::rgb(0x171011)};
constexpr Hue grey{Color::rgb(0xb5b0a8), Color::rgb(0x77726c), Color::rgb(0x3d3a38)};
constexpr Hue paper{Color::rgb(0xfbf2da), Color::rgb(0xecdab0), Color::rgb(0xbfa06a)};
}  // namespace hues

std::optional<Hue> hueNamed(std::string_view name);

/// A picture to be painted.
struct Look {
    std::string kind;
    std::string variant;
    Size size;
    std::optional<Hue> hue;
    std::string caption;
    unsigned seed = 0;  ///< Comes from the path, so that a picture always looks the same and unlike its neighbours.
    double phase = 0;   ///< For a frame of an animation: how far through its run it is, from 0 to 1.

    Rect box() const { return {0, 0, size.width, size.height}; }
    Point center() const { return box().center(); }
    double shortSide() const;
    /// The hue that was asked for, else one that follows from the seed.
    Hue ownHue() const;
    /// A number from 0 to 1 that follows from the seed; each `index` gives another.
    double chance(unsigned index) const;
    /// The view in which the largest centred square of the picture runs from -50 to 50 both ways.
    Canvas square(const Canvas& canvas) const { return canvas.at(center(), shortSide() / 100); }
};

/// Light at the top, dark at the bottom.
Paint shaded(const Hue& hue, Rect box);
/// Polished metal.
Paint gilded(Rect box);
Lettering goldLetters(double size, double maxWidth = 0);
Lettering plainLetters(Color color, double size, double maxWidth = 0);

/// Up to four characters, arranged as on a seal within a square around `center`.
void writeSeal(const Canvas& canvas, const std::string& caption, Point center, double side, Lettering lettering);
/// A caption that fills the box: one line, or one column when the box is tall.
void writeCaption(const Canvas& canvas, const std::string& caption, Rect box, Lettering lettering);
/// A curled cloud about 200 units wide, resting on the origin.
void paintCloudCurl(const Canvas& canvas, Color color);

}  // namespace skin
