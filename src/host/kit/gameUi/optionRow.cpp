/*
 * Lays out captions with tick boxes in a centred row and keeps one of them ticked. Building the
 * row and tapping an option both go through select, which stores the choice, shows its tick and
 * reports it.
 */
#include "host/kit/gameUi/optionRow.hpp"

#include <algorithm>

#include "engine/display/shape.hpp"
#include "host/kit/imgMod.hpp"

namespace gameUiMod {
namespace {

constexpr double boxSize = 36, captionGap = 12;

}

OptionRow::OptionRow(Group parent, OptionRowOptions shown) : View(parent), options(std::move(shown)) {
    const auto count = static_cast<double>(options.options.size());
    const std::string color = options.style == 1 ? "newColor4" : "newColor1";
    for (int index = 1; const std::string& caption : options.options) {
        // Centres the row on the origin: three options 200 apart stand at -200, 0 and 200.
        const Group option = display::newGroup(root).at((index - (count + 1) / 2) * options.spacing, 0);
        imgMod::newKitImage(option, options.style == 2 ? "check_2" : "check_1", {boxSize, boxSize}).at(-boxSize / 2, 0);
        ticks.push_back(imgMod::newKitImage(option, "tick", {boxSize, boxSize}).at(-boxSize / 2, 0));
        const Text words = uiMod::newText(option, {caption, 24, color}).anchor(0, 0.5).at(captionGap, 0);
        // The box and its caption take the finger as one.
        const double width = boxSize + captionGap + words.width();
        const Shape area = display::newRect(option, width, boxSize + 16).setFillColor(Color::black(0.01));
        area.anchor(0, 0.5).at(-boxSize, 0);
        uiMod::touchDelegate(area, [this, index] { select(index); });
        ++index;
    }
    // Runs after the loop, since select needs all the ticks. The inner max keeps the bounds valid
    // for an empty list, where 1 is still reported.
    select(std::clamp(options.selected, 1, std::max(1, static_cast<int>(options.options.size()))));
}

void OptionRow::select(int option) {
    selected = option;
    // A number outside the row hides every tick but is stored and reported all the same.
    for (int index = 1; const Image& tick : ticks) tick.setVisible(index++ == option);
    if (options.onChoose) options.onChoose(option);
}

Widget<OptionRow> createOptionRow(Group parent, const OptionRowOptions& options) {
    return makeView<OptionRow>(parent, options);
}

}
