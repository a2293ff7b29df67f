#include "host/account/accountUiMod.hpp"

#include "host/kit/imgMod.hpp"

namespace accountUiMod {

Color getRGBColor(Ink ink) {
    if (ink == Ink::warning) return palette::color("newColor11");
    return palette::color(ink == Ink::heading ? "newColor2" : "newColor4");
}

Text setFontColor(Text text, Ink ink) { return text.setFillColor(getRGBColor(ink)); }

Widget<myWidget::Button> newSimpleBtn(Group parent, const SimpleButtonOptions& options) {
    constexpr int red = 17, amber = 18;
    return myWidget::newButton(parent, {.normal = options.normal == Look::primary ? red : amber,
                                        .label = options.label,
                                        .width = options.width,
                                        .height = 64,
                                        .onRelease = options.onRelease});
}

Image newRoundedBox(Group parent, Size size) { return imgMod::newKitImage(parent, "inset", size); }

TickBox::TickBox(Group parent, const Label& label)
    : View(parent),
      box(gameUiMod::createCheckBox(root, {.label = label, .onRelease = [this] { setTick(!getTick()); }})) {}

Widget<TickBox> newTickBox(Group parent, const Label& label) { return makeView<TickBox>(parent, label); }

}
