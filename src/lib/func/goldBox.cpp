/*
 * Shows the player's gold with an icon and a pulsing plus, and opens recharging on a tap. The
 * constructor lets one of four builders fill `amount` and `plus`, and everything after that relies
 * on both. `changeGoldNum` then writes the number, and runs again at each `onGoldChange` event.
 */
#include "lib/func/goldBox.hpp"

#include "engine/core/text.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/uiMod.hpp"
#include "launch/screen.hpp"
#include "lib/animations/loops.hpp"
#include "lib/func/events.hpp"
#include "lib/func/recharge.hpp"
#include "lib/ui/texts.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/player/roleRtUtils.hpp"

namespace func {
namespace {

constexpr const char* shiningIcon = "assets/unpack/icon/prop_small/gold_with_light.png";
constexpr const char* smallPlus = "assets/unpack/button/add4.png";
/// Of the shining icon without its glow.
constexpr double halfIconWidth = 17.5;
constexpr double gap = 10;

}

GoldBox::GoldBox(Group parent, Style style) : View(parent), style(style) {
    switch (style) {
        case Style::banner: addBanner(); break;
        case Style::badge: addBadge(); break;
        case Style::box: addBox(); break;
        case Style::wideBox: addWideBox(); break;
    }
    changeGoldNum();
    // The row is measured as a whole only once the number is written and the plus has moved behind
    // it.
    if (isPlusBehindAmount()) amount.parent().setAnchorChildren();
    if (style != Style::badge) root.setAnchorChildren().anchor(0.5, 0).at(screenMW(), EX_T());

    animations::repeatScale({.target = plus, .scale1 = 0.9, .scale2 = 1.1});
    uiMod::btnClickEffect(root, guard([this] { recharge(); }));
    addEventListener(root, events::onGoldChange, [this] { changeGoldNum(); });
}

void GoldBox::addBanner() {
    display::newPolygon(root, {{-130, 0}, {-120, 40}, {120, 40}, {130, 0}}).setFillColor(Color::black(0.6));
    const Group row = display::newGroup(root);
    const Image icon = imgMod::newImage(row, "assets/unpack/icon/prop_small/gold.png");
    amount = ui::newText(row, {.size = 26, .color = "color18", .x = icon.width() / 2 + gap, .anchorX = 0});
    plus = imgMod::newImage(row, "assets/unpack/button/add2.png");
}

void GoldBox::addBadge() {
    // Almost invisible, this rectangle widens the area that takes taps to 200 by 80.
    display::newRect(root, 200, 80).setFillColor(Color::gray(0.5)).setAlpha(0.01);
    const Image icon =
        imgMod::newImage(root, "assets/unpack/icon/prop_small/gold_with_light1.png", -10, 5).setScale(1.1);
    amount = uiMod::strokeText(root, {.size = 22, .color = "newColor1"}, "newColor20").at(0, 20);
    plus = imgMod::newImage(root, smallPlus, icon.x() + 22, icon.y());
}

void GoldBox::addBox() {
    imgMod::newImage(root, "assets/unpack/box_new/gold_box.png");
    const Group row = display::newGroup(root);
    imgMod::newImage(row, shiningIcon);
    amount = ui::newText(row, {.size = 24, .color = "newColor1", .x = halfIconWidth + gap, .anchorX = 0});
    plus = imgMod::newImage(row, smallPlus);
}

// In a box 240 wide the icon's middle is at -120 + 17.5 + 25 = -77.5 and the amount starts at -50.
// The plus stays on the icon, so a longer number does not move it.
void GoldBox::addWideBox() {
    const double iconX =
        -imgMod::newImage(root, "assets/unpack/box_new/gold_box1.png").width() / 2 + halfIconWidth + 25;
    imgMod::newImage(root, shiningIcon, iconX, 0);
    amount = ui::newText(root, {.size = 24, .color = "newColor1", .x = iconX + halfIconWidth + gap, .anchorX = 0});
    plus = imgMod::newImage(root, smallPlus, iconX + 10, 0);
}

void GoldBox::changeGoldNum() {
    amount.setText(text::cat(roleRtUtils::getGoldNum()));
    // Needs an amount anchored at its left edge, as both of these styles create it. With x 27.5, a
    // text 60 wide and a plus 30 wide, the plus goes to 27.5 + 60 + 10 + 15 = 112.5.
    if (isPlusBehindAmount()) plus.setX(amount.x() + amount.width() + gap + plus.width() / 2);
}

void GoldBox::recharge() const {
    // The gift overlay opens only for the wide box, and only while `isDiamondRecharge` holds;
    // every other case goes to the recharge scene.
    if (style != Style::wideBox || !isDiamondRecharge()) return gotoRecharScene();
    convertMod::showOverlay(Scene::OVERLAY_GIFT, HostParams{{{"defaultShowIdx", -1}}});
}

Widget<GoldBox> goldBox(Group parent, GoldBox::Style style) {
    // Catches numbers cast to `Style`, such as 0 or 5. The constructor's switch would match none
    // of them and leave `amount` and `plus` unset.
    if (style < GoldBox::Style::banner || style > GoldBox::Style::wideBox) return {};
    return makeView<GoldBox>(parent, style);
}

}
