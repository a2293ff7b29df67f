/*
 * Turns a colour name into a colour by searching one fixed table in order. The entries draw on a
 * small set of shared shades, so numbered names and plain words often mean the same colour:
 * changing `purple` alters "newColor14", "newColor16", "color14" and "purple" together.
 */
#include "host/kit/palette.hpp"

#include <utility>

namespace palette {
namespace {

constexpr Color cream = Color::rgb(0xf6ead0);
constexpr Color parchment = Color::rgb(0xe6d3ae);
constexpr Color gold = Color::rgb(0xf7d27a);
constexpr Color yellow = Color::rgb(0xffe566);
constexpr Color orange = Color::rgb(0xffab57);
constexpr Color red = Color::rgb(0xff7563);
constexpr Color green = Color::rgb(0x8fe08f);
constexpr Color blue = Color::rgb(0x8cc8f5);
constexpr Color purple = Color::rgb(0xd5a6f5);
constexpr Color taupe = Color::rgb(0xb5a58e);
constexpr Color ink = Color::rgb(0x3a261c);

// The numbering has gaps: "newColor21" or "color6" has no entry and so gets the fallback. The
// plain words give the skin's own shades, so "red" is the soft red above and not pure red.
constexpr std::pair<std::string_view, Color> named[] = {
    {"newColor1", cream},
    {"newColor2", gold},
    {"newColor3", green},
    {"newColor4", parchment},
    {"newColor5", Color::white()},
    {"newColor6", parchment},
    {"newColor7", green},
    {"newColor8", yellow},
    {"newColor9", blue},
    {"newColor10", parchment},
    {"newColor11", red},
    {"newColor12", gold},
    {"newColor13", orange},
    {"newColor14", purple},
    {"newColor15", red},
    {"newColor16", purple},
    {"newColor17", gold},
    {"newColor18", blue},
    {"newColor19", taupe},
    {"newColor20", ink},
    {"newColor22", orange},
    {"newColor25", yellow},
    {"color1", cream},
    {"color2", gold},
    {"color3", green},
    {"color4", Color::white()},
    {"color5", blue},
    {"color8", red},
    {"color10", taupe},
    {"color14", purple},
    {"color15", orange},
    {"color18", yellow},
    {"color19", taupe},
    {"color20", parchment},
    {"color23", gold},
    {"white", Color::white()},
    {"black", Color::black()},
    {"red", red},
    {"green", green},
    {"yellow", yellow},
    {"blue", blue},
    {"orange", orange},
    {"purple", purple},
    {"gold", gold},
    {"grey", taupe},
    {"gray", taupe},
    {"ink", ink},
    {"cinnabar", Color::rgb(0xa52a20)},
};

}

Color color(std::string_view name) {
    // Names must match exactly, case included. If a name were entered twice, the earlier entry
    // would win.
    for (const auto& [colorName, value] : named)
        if (colorName == name) return value;
    // Cream is also "newColor1" and "color1", so a caller cannot tell a misspelt name from those.
    return cream;
}

}
