// Faded boxes, lines, text bars and stretched pictures.
#include <algorithm>

#include "host/kit/imgMod.hpp"
#include "host/kit/uiMod.hpp"
#include "launch/screen.hpp"

namespace uiMod {

// Without a colour the box is a stretched kit picture, and `normal` matters only then. With a
// colour it is built from a solid middle and two fading ends.
Object createFadeBox(Group parent, const FadeBoxOptions& options) {
    if (options.color.empty()) {
        const bool isRed = options.normal == 2 || options.normal == 14;
        return imgMod::newKitImage(parent, isRed ? "ribbon" : "shade")
            .setSize(options.width, options.height)
            .setAlpha(options.alpha);
    }
    const Group box = display::newGroup(parent).setAnchorChildren();
    const Color color = palette::color(options.color);
    // The ends take a quarter of the width each. For a width of 400 the middle reaches from -100
    // to 100, and the ends, 100 wide and centred at -150 and 150, join it without a gap.
    const double end = options.width / 4;
    display::newRect(box, end * 2, options.height).setFillColor(color);
    for (const auto& [side, direction] : {std::pair{-1, Gradient::Direction::left}, {1, Gradient::Direction::right}})
        display::newRect(box, end, options.height)
            .at(side * end * 1.5, 0)
            .setGradient({color, color.withAlpha(0), direction});
    return box.setAlpha(options.alpha);
}

Image createLine(Group parent, const LineOptions& options) {
    // This picture takes only the width; the height in the options is used by the other lines
    // alone.
    if (options.normal == 7) return imgMod::newKitImage(parent, "jewel_line").setWidth(options.width);
    return createFadeLine(parent, options);
}

Image createFadeLine(Group parent, const LineOptions& options) {
    return imgMod::newKitImage(parent, "line").setSize(options.width, options.height);
}

Group createPointLine(Group parent, double width) {
    constexpr double pitch = 12;
    const Group line = display::newGroup(parent).setAnchorChildren();
    // Each dash fills half the pitch. A width of 30 gives dashes at 0, 12 and 24; a width of 0
    // gives none.
    for (double x = 0; x < width; x += pitch)
        display::newRect(line, pitch / 2, 2).at(x, 0).setFillColor(palette::color("newColor19").withAlpha(0.6));
    return line;
}

// The words are made first because the bar is sized from them, which is why its picture must then
// be sent to the back. The label's text serves only when `rich` is empty, but its size and colour
// apply to both.
Group createPromptBar(Group parent, const PromptBarOptions& options) {
    const Group bar = display::newGroup(parent).setAnchorChildren();
    const Label label = options.label.orElse(26, "newColor1");
    const Group words =
        richText(bar, options.rich.empty() ? Rich{{label.text}} : options.rich,
                 {.width = screenW() - 150, .align = Align::center, .size = label.size, .color = label.color});
    // Words 200 wide give 200 * 1.3 + 140 = 400; words 100 wide give 270, raised to 360. A given
    // width skips these limits. std::clamp needs its bounds in order, so the screen must be at
    // least 360 wide.
    const double width = options.width > 0 ? options.width : std::clamp(words.width() * 1.3 + 140, 360.0, screenW());
    const double height = options.height > 0 ? options.height : std::max(words.height() + 26, 56.0);
    imgMod::newKitImage(bar, options.style == 3 ? "shade" : "strip").setSize(width, height).toBack();
    return bar;
}

Image createRegularNinePatchImage(Group parent, const NinePatchOptions& options) {
    const Size bottom = options.bottomCorner.value_or(Size{options.cornerWidth, options.cornerHeight});
    // The top and bottom corners share one slice width, so the wider of the two is taken: with 20
    // above and 30 below it is 30, and neither corner is stretched.
    const double side = std::max(options.cornerWidth, bottom.width);
    return imgMod::newImage(parent, options.imgPath)
        .setSlices({side, options.cornerHeight, side, bottom.height})
        .setSize(options.width, options.height);
}

}
