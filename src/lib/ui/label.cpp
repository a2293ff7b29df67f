/*
 * Places a text inside a rectangle and measures it anew at each change of words, so that the
 * aligned side or the middle stays put.
 */
#include "lib/ui/label.hpp"

namespace ui {

BoundedLabel::BoundedLabel(Group parent, const LabelOptions& options)
    : View(parent), bounds(options.bounds.value_or(Rect{})), align(options.align) {
    if (!options.bounds) return;
    words = display::newText(root, {.size = options.size, .color = options.textColor, .font = options.font});
    setText(options.text);
    words.setY(bounds.top() + words.height() / 2);
}

void BoundedLabel::setText(std::string_view text) {
    // The x set below is the text's middle: 60 wide and left-aligned at 100, it goes to 130.
    const double halfWidth = words.setText(text).width() / 2;
    switch (align) {
        case Align::left: words.setX(bounds.left() + halfWidth); break;
        case Align::center: words.setX(bounds.center().x); break;
        case Align::right: words.setX(bounds.right() - halfWidth); break;
    }
}

Widget<BoundedLabel> newLabel(Group parent, const LabelOptions& options) {
    return makeView<BoundedLabel>(parent, options);
}

}
