/*
 * Draws the row of the player's three stocks and rewrites its figures on request. The constructor
 * chooses the layout once, by isTreasury(), and ends with the first refreshTopResource, which
 * fills in the texts. Later changes of the stocks show only after that method is called again.
 */
#include "scenes/diligence/stockBar.hpp"

#include <algorithm>

#include "host/kit/imgMod.hpp"
#include "lib/numlib/numlib.hpp"
#include "modules/player/roleRtUtils.hpp"

namespace diligence {
namespace {

constexpr PerKind<const char*> iconNames{"icon_money", "icon_food", "icon_soldier"};
/// The bars take more room than the numbers, and then the soldiers have no number.
constexpr PerKind<double> iconXBesideNumbers{52, 292, 532}, iconXBesideBars{52, 372, 692};
constexpr double barWidth = 240;

BigInt stockOf(Kind kind) {
    using namespace roleRtUtils;
    if (kind == Kind::silver) return getSilverNum(isBigNum);
    return kind == Kind::food ? getFoodNum(isBigNum) : getSoldierNum(isBigNum);
}

}

StockBar::StockBar(Group parent, Shown shown) : View(parent), model(std::move(shown)) {
    const PerKind<double> iconX = isTreasury() ? iconXBesideNumbers : iconXBesideBars;
    for (const Kind kind : levyKinds) {
        const double x = iconX[kind];
        if (isTreasury()) {
            imgMod::newKitImage(root, "pill", {196, 44}).setAnchorX(0).setX(x);
        } else if (kind != Kind::soldiers) {
            bars[kind] = gameUiMod::createProgressBarNew(
                root, {.color = "orange", .width = barWidth, .height = 34, .label = {.size = 21, .color = "color4"}});
            // The bar is placed by its middle, so half its width is added: for silver 52 + 34 +
            // 120 = 206.
            bars[kind].setX(x + 34 + barWidth / 2);
        }
        display::newCircle(root, 32).setFillColor(Color::black(0.6)).setX(x);
        imgMod::newImage(root, std::string("assets/scene/palace/palace_1/") + iconNames[kind] + ".png").setX(x);
        // Made for each kind even beside the bars, where it stays empty, because placeOf reads its
        // position.
        amounts[kind] = uiMod::newText(root, {.size = 26}).setAnchorX(0).setX(x + 44);
    }
    refreshTopResource();
}

void StockBar::refreshTopResource() const {
    for (const Kind kind : levyKinds) {
        const BigInt stock = stockOf(kind);
        if (isTreasury()) amounts[kind].setText(numlib::formatYiWanNZ(stock));
        // No bar exists in the treasury variant, nor for the soldiers in the other.
        if (!bars[kind]) continue;
        const double cap = model->upgrade[kind].currentNum;
        bars[kind]->setText(numlib::formatYiWanNZ(stock) + " / " + numlib::formatYiWanNZ(cap));
        // A stock above its cap, such as 1500 of 1000, fills the bar and no more. A cap of zero
        // also shows it full, which avoids the division.
        bars[kind]->setBarScale(cap > 0 ? std::clamp(stock.toDouble() / cap, 0.0, 1.0) : 1);
    }
}

}
