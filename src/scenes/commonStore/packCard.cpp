/*
 * Lays out one pack as a card whose height follows its award grid, and keeps a copy of the pack to
 * draw and act on. The constructor builds the parts once; update then replaces the copy and
 * redraws the limit, the choice of button and its greyness. Pressing the buy button sends the
 * request that fits the pack's way of payment, and the result comes back through update.
 */
#include "scenes/commonStore/packCard.hpp"

#include "engine/core/text.hpp"
#include "host/kit/headMod.hpp"
#include "lib/func/recharge.hpp"
#include "lib/ui/nineSlice.hpp"

namespace commonStore {
namespace {

constexpr double iconWidth = 100, iconPitch = 115;
constexpr int iconsPerRow = 4;
constexpr Point firstIcon{76, 146};
constexpr double heightAroundGrid = 130;
constexpr double buttonX = 580;

myWidget::ButtonOptions priceTag(const Pack& pack) {
    switch (pack.giftType) {
        case GiftType::money: return {.normal = 18, .label = {func::getPayStr(pack.reuseId)}};
        case GiftType::gold: return {.label = {text::cat(pack.price)}, .iconPath = goldIcon};
        case GiftType::diamonds:
            return {.label = {text::cat(pack.reuseId)}, .iconPath = "assets/unpack/icon/prop_small/diamond.png"};
    }
    // Reached only by a value outside the three gift types; the button then has no label.
    return {};
}

// With 2 bought of 5 the text ends in 2/5. A limit type other than day or period gives no text.
std::string limitText(const Pack& pack) {
    const std::string bought = text::cat(pack.curPurchaseNum, "/", pack.maxLimits);
    if (pack.limitType == LimitType::day) return "每日限购：" + bought;
    return pack.limitType == LimitType::period ? "每期限购：" + bought : "";
}

}

PackCard::PackCard(Group parent, Delegate<Action> delegate, const Pack& shown)
    : ActivityView(parent, delegate), pack(shown) {
    // The contents come first because the background's height depends on them; toBack then puts
    // the background beneath.
    const double gridHeight = addContents();
    ui::newSprite9Image({.group = root,
                         .path = "assets/unpack/box_draw/minister_list_box.png",
                         .width = width,
                         .height = gridHeight + heightAroundGrid,
                         .anchorX = 0,
                         .anchorY = 0})
        .toBack();
    uiMod::newText(root, {pack.giftName, 30, "newColor2"}).anchor(0, 0.5).at(28, 40);
    uiMod::createLine(root, {.width = width - 40}).at(width / 2, 72);
    // Keeps the buttons level with the grid's middle, 16 lower: one row gives 146 + 0 + 16 = 162,
    // two rows give 146 + 57.5 + 16 = 219.5.
    addButtons(firstIcon.y + (gridHeight - iconWidth) / 2 + 16);
    // Sets the limit text and both buttons, so it can run only after addButtons has made them.
    update(shown);
}

double PackCard::addContents() const {
    // However many the pack holds, the icons are made as they come near the window of the pack list. The grid's own
    // origin is the first icon's place, whatever the pictures reach beyond their boxes.
    headMod::newAwardGrid(
        root, pack.giftContent,
        {.item = {.width = iconWidth, .hideSprite = true}, .numOfLine = iconsPerRow, .gap = iconPitch - iconWidth})
        .setAnchorChildren(false)
        .at(firstIcon);
    // Whole-number division rounds up to full rows: 5 awards give (5 + 3) / 4 = 2 rows and a
    // height of 100 + 115 = 215. An empty pack has 0 rows, and the max below keeps its height at
    // 100.
    const auto rows = static_cast<double>((std::ssize(pack.giftContent) + iconsPerRow - 1) / iconsPerRow);
    return iconWidth + std::max(0.0, rows - 1) * iconPitch;
}

void PackCard::addButtons(double y) {
    constexpr Size buttonSize{164, 60};
    const auto addButton = [&](myWidget::ButtonOptions options, Fn<void()> onRelease) {
        options.width = buttonSize.width;
        options.height = buttonSize.height;
        options.onRelease = std::move(onRelease);
        return myWidget::newButton(root, options).at(buttonX, y);
    };
    limit = uiMod::newText(root, {"", 22, "newColor4"}).at(buttonX, y - 52);
    // Both buttons take the same place. update shows one by the pack's state, and neither when the
    // state is none.
    buyButton = addButton(priceTag(pack), [this] { buy(); });
    claimButton = addButton({.label = {"领  取"}}, action(&Action::receive, pack));
}

void PackCard::update(const Pack& changed) {
    pack = changed;
    limit.setText(limitText(pack)).setVisible(pack.maxLimits > 0);
    claimButton.setVisible(pack.state == PackState::paid);
    buyButton.setVisible(pack.state == PackState::buyable)
        ->setIsGray(pack.isSoldOut() || callAction(&Action::isForceGray));
}

void PackCard::buy() const {
    switch (pack.giftType) {
        case GiftType::money: return callAction(&Action::examine, pack);
        // The purchase is handed over as the box's listener, so nothing is bought until the player
        // confirms.
        case GiftType::gold: return callAction(&Action::showCheckCostGoldView, pack, action(&Action::purchase, pack));
        case GiftType::diamonds: return callAction(&Action::diamondBuyGift, pack);
    }
}

}
