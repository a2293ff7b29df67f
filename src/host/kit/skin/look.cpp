/*
 * Makes a picture's free choices repeatable and gives the painters shared paints and lettering.
 * The hue and the chances are worked out from the look's seed and nothing is stored, so the same
 * look gives the same answers in whatever order they are asked. The two writers split a caption
 * into characters and set the lettering's size themselves, to fit the space they are given.
 */
#include "host/kit/skin/look.hpp"

#include <algorithm>
#include <array>

#include "lib/common/characters.hpp"

namespace skin {

std::optional<Hue> hueNamed(std::string_view name) {
    constexpr std::pair<std::string_view, Hue> named[] = {
        {"red", hues::red},   {"gold", hues::gold},     {"amber", hues::amber}, {"jade", hues::jade},
        {"blue", hues::blue}, {"purple", hues::purple}, {"rose", hues::rose},   {"wood", hues::wood},
        {"ink", hues::ink},   {"grey", hues::grey},     {"paper", hues::paper},
    };
    for (const auto& [hueName, hue] : named)
        if (hueName == name) return hue;
    // An unknown name leaves the hue unset, and `ownHue` then chooses one by the seed.
    return std::nullopt;
}

double Look::shortSide() const { return std::min(size.width, size.height); }

Hue Look::ownHue() const {
    // Gold and the neutral hues are left out, so they appear only when asked for by name. Chance 0
    // belongs to this choice; 0.5 gives index 3, blue. As a chance stays below 1, the index stays
    // within the list.
    constexpr std::array choices{hues::red, hues::amber, hues::jade, hues::blue, hues::purple, hues::rose};
    return hue.value_or(choices[static_cast<std::size_t>(chance(0) * choices.size())]);
}

double Look::chance(unsigned index) const {
    // The shifts and multiplications spread neighbouring seeds apart, wrapping at 32 bits.
    // Dividing by 2^32 gives 0 up to, but not including, 1. Another constant here would change
    // every choice that pictures take from their seeds.
    unsigned mixed = seed + index * 0x9e3779b9U;
    mixed = (mixed ^ (mixed >> 16)) * 0x85ebca6bU;
    mixed = (mixed ^ (mixed >> 13)) * 0xc2b2ae35U;
    return (mixed ^ (mixed >> 16)) / 4294967296.0;
}

Paint shaded(const Hue& hue, Rect box) {
    // Only the top and bottom of the box are used, so a caller may pass one without width.
    return Paint::down(box.top(), box.bottom(),
                       {hue.light.mixed(hue.base, 0.3), hue.base, hue.base.mixed(hue.dark, 0.6)});
}

Paint gilded(Rect box) {
    const Hue& gold = hues::gold;
    return Paint::down(box.top(), box.bottom(), {gold.light, gold.base, gold.base.mixed(gold.dark, 0.6)});
}

Lettering goldLetters(double size, double maxWidth) {
    return {size, maxWidth, Color::rgb(0xfffae3), Color::rgb(0xf2c871), Color::rgb(0x35130c, 0.6)};
}

Lettering plainLetters(Color color, double size, double maxWidth) { return {size, maxWidth, color, color}; }

void writeSeal(const Canvas& canvas, const std::string& caption, Point center, double side, Lettering lettering) {
    const std::vector<std::string> letters = common::ustring(caption);
    const std::size_t count = letters.size();
    // As many characters as bytes means that each takes one byte. Such a caption stays on one line
    // whatever its length, and so does an empty one.
    const bool isLatin = count == caption.size();
    lettering.maxWidth = side;
    if (count <= 2 || isLatin) {
        lettering.size = side * (count == 1 ? 0.78 : 0.5);
        canvas.write(caption, center, lettering);
        return;
    }
    // Two rows: of two letters each, or of three for a longer name, whose first words often tell two things apart
    // (a compass and a directional compass); past six, what a thing is stands at the end of its name.
    const std::size_t perRow = count > 4 ? 3 : 2;
    lettering.size = side * (perRow == 3 ? 0.32 : 0.43);
    const Point halfStep{0, side * (perRow == 3 ? 0.19 : 0.24)};
    // Eight characters make rows of three and skip the first two: 2 to 4, then 5 to 7. Five start
    // at 0 and leave two for the lower row, where `row` stops at the end of the caption.
    const std::size_t first = count > 2 * perRow ? count - 2 * perRow : 0;
    const auto row = [&](std::size_t from, std::size_t to) {
        std::string written;
        for (std::size_t i = from; i < std::min(to, count); ++i) written += letters[i];
        return written;
    };
    canvas.write(row(first, first + perRow), center - halfStep, lettering);
    canvas.write(row(first + perRow, first + 2 * perRow), center + halfStep, lettering);
}

void writeCaption(const Canvas& canvas, const std::string& caption, Rect box, Lettering lettering) {
    const std::vector<std::string> letters = common::ustring(caption);
    if (box.height < box.width * 1.5 || letters.size() < 2) {
        lettering.size = std::min(lettering.size, box.height);
        lettering.maxWidth = box.width;
        canvas.write(caption, box.center(), lettering);
        return;
    }
    constexpr double leading = 1.1;
    const auto count = static_cast<double>(letters.size());
    // The column has to fit both ways. Five characters in a box of 20 by 110 get 110 / 5 / 1.1 =
    // 20, and the first is centred 44 above the middle, the last 44 below.
    lettering.size = std::min({lettering.size, box.width, box.height / count / leading});
    Point place = box.center() - Point{0, lettering.size * leading * (count - 1) / 2};
    for (const std::string& letter : letters) {
        canvas.write(letter, place, lettering);
        place.y += lettering.size * leading;
    }
}

void paintCloudCurl(const Canvas& canvas, Color color) {
    const Path body =
        "M-70 0 C-102 0 -100 -38 -68 -34 C-70 -66 -28 -74 -16 -50 C-2 -76 42 -66 38 -36 "
        "C58 -44 72 -30 68 -18 Q92 -10 120 -16 Q100 2 60 0 Z";
    // The lower end keeps 35% of the colour's own alpha, so a cloud that is already translucent
    // fades in proportion.
    canvas.fill(body, Paint::down(-70, 0, {color, color.withAlpha(color.a * 0.35)}));
    canvas.stroke(
        "M-16 -50 C-24 -30 -4 -18 8 -28 C14 -36 4 -44 -2 -37 M-68 -34 C-52 -32 -48 -14 -62 -14 "
        "M38 -36 Q28 -26 38 -16",
        2.5, color);
}

}  // namespace skin
