/*
 * Shows the chosen text in a box and, on a tap, unfolds a list of rows beneath it. `unfold` builds
 * the list afresh, and `select` or a tap on the mask removes it.
 */
#include "host/kit/gameUi/dropDown.hpp"

#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"

namespace gameUiMod {
namespace {

constexpr double arrowRoom = 44;

}

DropDown::DropDown(Group parent, DropDownOptions given) : View(parent), options(std::move(given)) {
    uiMod::touchDelegate(imgMod::newKitImage(root, "inset", options.size), [this] { unfold(); });
    imgMod::newKitImage(root, "drop_arrow").at((options.size.width - arrowRoom) / 2, 0);
    caption = uiMod::newText(root, {}).at(-arrowRoom / 4, 0);
    if (!options.choices.empty()) select(0);
}

void DropDown::unfold() {
    // Brings the list, a child of the root, over the root's later siblings.
    root.toFront();
    list = display::newGroup(root);
    // Made before the rows, so that they lie above it and get their taps first.
    uiMod::createMaskLayer(list, {.alpha = 0.01, .maskListener = [this] { list.remove(); }})
        .at(list.contentToLocal({screenMW(), screenMH()}));
    double y = 0;
    for (std::size_t index = 0; index < options.choices.size(); ++index) {
        // Raised before use, so the first row stands one row below the box.
        y += options.size.height;
        uiMod::touchDelegate(imgMod::newKitImage(list, "card", options.size).at(0, y),
                             [this, index] { select(index); });
        uiMod::newText(list, {.text = options.choices[index], .color = index == selected ? "newColor2" : "newColor1"})
            .at(caption.x(), y);
    }
}

void DropDown::select(std::size_t index) {
    selected = index;
    caption.setText(options.choices[index]);
    list.remove();
}

Widget<DropDown> createDropDown(Group parent, const DropDownOptions& options) {
    return makeView<DropDown>(parent, options);
}

}
