/*
 * Draws the shop as a framed board with the player's currency on top, a shopkeeper with a speech
 * bubble below it, and a scrolling list of packs. The constructor lays out the frame and `load`
 * fills the list with one `PackRow` per gift. A tap on a row's button goes through the delegate as
 * a diamond purchase or, after a confirming box, a gold one. The reply raises that row's count and
 * then calls `onBought`, which leads back to `updateRes`, so the currency bar is redrawn without
 * rebuilding the list.
 */
#include "scenes/battlePass/views/shopView.hpp"

#include "engine/core/text.hpp"
#include "engine/widgets/scrollView.hpp"
#include "host/kit/gameUiMod.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/prompt.hpp"
#include "lib/func/recharge.hpp"
#include "lib/ui/nineSlice.hpp"
#include "modules/player/roleRtUtils.hpp"

namespace battlePass {
namespace {

// A row's height follows from these: 80 above the award grid, 115 for each line of awards, and the
// remaining 50 of `boxExtra` below it. The gap between items is 115 - 100 = 15.
constexpr double packWidth = 682, packGap = 10, itemWidth = 100, itemPitch = 115, boxExtra = 130;
constexpr int perRow = 4;
constexpr double panelTopShare = 0.3;  ///< of the board's area, above the panel: the shopkeeper

/// One pack, with its own count of what was bought in this opening.
class PackRow : public ActivityView<Action> {
public:
    // `build` must run before `update`, because `update` writes to the button and the limit text
    // that `build` creates. `isEnded` must be read before both are done, since it decides the
    // button's grey state.
    PackRow(Group parent, Delegate<Action> delegate, Gift gift, Fn<void()> onBought)
        : ActivityView(parent, delegate), gift(std::move(gift)), onBought(std::move(onBought)) {
        // Read once: a pack built before the end still sells.
        isEnded = callAction(&Action::getData, "activityEnd").boolean();
        build();
        // `this->` matters here: plain `gift` would name the parameter, whose contents have
        // already been moved into the member.
        update(this->gift.state, this->gift.curPurchaseNum);
    }

    // Known once the constructor is done; `load` uses it to place the next row.
    double height() const { return boxHeight; }

private:
    void build() {
        // Rounds up to whole lines: 5 awards give (5 + 3) / 4 = 2, 4 awards give 1, and an empty
        // pack gives 0, which leaves a box 130 high.
        const int rows = static_cast<int>((gift.giftContent.size() + perRow - 1) / perRow);
        const double gridHeight = itemPitch * rows;
        boxHeight = gridHeight + boxExtra;
        ui::newSprite9Image({.group = root,
                             .path = "assets/unpack/box_draw/minister_list_box.png",
                             .width = packWidth,
                             .height = boxHeight,
                             .anchorX = 0,
                             .anchorY = 0});
        uiMod::newText(root, {gift.giftName, 30, "newColor3"}).anchor(0, 0.5).at(30, 36);
        uiMod::createLine(root, {.normal = 12, .width = packWidth - 60}).at(packWidth / 2, 66);
        headMod::newAwardGrid(root, gift.giftContent,
                              {.item = {.width = itemWidth, .hideSprite = true},
                               .numOfLine = perRow,
                               .gap = itemPitch - itemWidth,
                               .rowGap = itemPitch - itemWidth})
            .setAnchorChildren(false)
            .at(80, 80 + itemPitch / 2);
        // The button and limit text are centred on the grid, but on no less than 60 of height. Two
        // lines give 80 + 230 / 2 = 195, so the button stands at 207 and the text at 159; an empty
        // pack gives 110.
        const double middle = 80 + std::max(gridHeight, 60.0) / 2;
        // Both stay empty for a gift type other than gold or diamonds, and `tapBuy` does nothing
        // for such a type while the activity runs. For diamonds the number shown is `reuseId`, not
        // `price`.
        std::string icon;
        std::string price;
        if (gift.giftType == GiftType::forGold) {
            icon = "assets/unpack/icon/prop_small/gold.png";
            price = text::cat(gift.price);
        } else if (gift.giftType == GiftType::forDiamonds) {
            icon = "assets/unpack/icon/prop_small/diamond.png";
            price = text::cat(gift.reuseId);
        }
        button = myWidget::newButton(
            root, {.normal = 17, .label = {price}, .iconPath = icon, .onRelease = [this] { tapBuy(); }});
        button.at(packWidth - 110, middle + 12);
        limitText = uiMod::newText(root, {"", 22, "newColor1"}).at(packWidth - 110, middle - 36);
    }

    // Stores the count in `gift`, so the next purchase and the next redraw start from it. After a
    // purchase the state is passed on unchanged, so reaching the limit greys the button instead of
    // hiding it.
    void update(int state, Count count) {
        gift.curPurchaseNum = count;
        button.setVisible(state == 1);
        const char* period = gift.limitType == LimitType::perDay      ? "每日限购："
                             : gift.limitType == LimitType::perPeriod ? "每期限购："
                                                                      : nullptr;
        // A limit of 0 means no limit, so no text is shown; the same goes for a limit type without
        // a known period. With 2 of 5 bought today the text is "每日限购：2/5".
        limitText.setText(gift.maxLimits > 0 && period ? text::cat(period, count, "/", gift.maxLimits) : std::string());
        // Returns early so that the limit check below cannot take the grey off again once the
        // activity has ended.
        if (isEnded) return button->setIsGray(true, true);
        button->setIsGray(gift.maxLimits > 0 && count >= gift.maxLimits);
    }

    // The ended check comes first, so no purchase is started from a card built after the end,
    // whatever its gift type.
    void tapBuy() {
        if (isEnded) return void(func::prompt("活动已结束"));
        if (gift.giftType == GiftType::forGold) return askGold();
        if (gift.giftType != GiftType::forDiamonds) return;
        // For a limited pack `limit` is what is left, not the total: with 5 allowed and 2 bought,
        // `hasBuy` is 2 and `limit` is 3. The reply tells how many were bought, so one purchase
        // can raise the count by more than one.
        callAction(&Action::diamondBuyGift,
                   DiamondGift{.giftName = gift.giftName,
                               .productId = gift.productId,
                               .reuseId = gift.reuseId,
                               .hasBuy = gift.curPurchaseNum,
                               .limit = gift.maxLimits - gift.curPurchaseNum},
                   guard([this](const PurchaseReply& reply) {
                       update(gift.state, gift.curPurchaseNum + reply.buyCount);
                       func::tryCall(onBought);
                   }));
    }

    // Nothing is sent until the player confirms. A gold purchase is for a single pack, so its
    // reply is not read and the count goes up by exactly one.
    void askGold() {
        const Widget<popupMod::PromptBox> box = popupMod::createPromptBox(
            {.style = 4,
             .label = {"提  示"},
             .height = 380,
             .buttonType = popupMod::Buttons::confirmAndCancel,
             .confirmLabel = {.normal = 18},
             // The box stands above every scene and may outlive this card.
             .okListener = guard([this] {
                 callAction(&Action::purchase, gift.productId, gift.price, guard([this](const PurchaseReply&) {
                     // The gold must be taken off before `onBought` runs, because that redraws the
                     // currency bar from `getGoldNum`.
                     roleRtUtils::addGoldNum(-gift.price);
                     update(gift.state, gift.curPurchaseNum + 1);
                     func::tryCall(onBought);
                 }));
             })});
        const Rect room = box->room;
        uiMod::richText(box->content,
                        {{.imgPath = "assets/unpack/icon/prop_small/gold.png", .width = 40, .height = 40},
                         {.content = text::cat(roleRtUtils::getGoldNum())}},
                        {.size = 26, .color = "newColor4"})
            .at(0, room.top() + 40);
        uiMod::newText(box->content, {text::cat("是否花费", gift.price, "元宝，购买1个", gift.giftName, "？"), 26,
                                      "newColor4", room.width - 40, Align::center})
            .at(0, room.top() + 110);
    }

    Gift gift;
    Fn<void()> onBought;
    bool isEnded = false;
    double boxHeight = 0;
    Widget<myWidget::Button> button;
    Text limitText;
};

}

// The order counts: `addCurrency` needs `gRes`, and `addShopkeeper` needs both the place of `gRes`
// and `panelArea`. The list's group is added last, after the panel's background and its border
// line.
ShopView::ShopView(Group parent, Delegate<Action> delegate) : ActivityView(parent, delegate) {
    const Widget<gameUiMod::Board> board =
        gameUiMod::createNewBoardBgNew(root, {.style = 2,
                                              .sTitle = "活动商店",
                                              .bgPath = "assets/unpack/bg/recharge2_bg.jpg",
                                              .isBlackRoundRect = true,
                                              .isNotBottom = false,
                                              .closeListener = [this] { root.remove(); }});
    const Rect area = board->area;
    frame = board->content;
    gRes = display::newGroup(frame);
    gRes.at(screenMW(), area.top() + 30);
    addCurrency();
    // With an area that starts at 100 and is 1000 high, the panel starts at 100 + 300 = 400 and is
    // 700 high.
    const double panelTop = area.top() + area.height * panelTopShare;
    panelArea = {0, panelTop, screenW(), area.bottom() - panelTop};
    addShopkeeper();
    imgMod::newImageRect(board->content, "assets/unpack/box/bg_rect.png", screenW(), panelArea.height)
        .anchor(0.5, 0)
        .at(screenMW(), panelTop);
    imgMod::newImageRect(board->content, "assets/unpack/box/box_line.png", screenW(), 12).at(screenMW(), panelTop);
    panel = display::newGroup(board->content);
}

// Clears the group first, so it can be called again after each purchase without stacking a second
// bar on the first.
void ShopView::addCurrency() {
    gRes.removeChildren();
    if (func::isDiamondRecharge()) return void(gameUiMod::createCommonResourceBar(gRes));
    uiMod::richText(gRes,
                    {{.object = headMod::newSmallPropIcon({}, "gold")},
                     {.content = text::cat(roleRtUtils::getGoldNum()), .xPadding = 6}},
                    {.size = 26});
}

void ShopView::addShopkeeper() {
    // Halfway between 40 below the currency group and the panel's top edge. With the group at 130
    // and the panel at 400, y is (170 + 400) / 2 = 285.
    const double y = (gRes.y() + 40 + panelArea.top()) / 2;
    imgMod::newImage(frame, "assets/unpack/icon/guide/3.png").at(180, y);
    gameUiMod::createBubbleBox(frame, {.label = {"客官需要点啥？随便看~"}, .width = 260}).at(460, y - 40);
}

// The old list is removed before the check for no tabs, so loading an empty vector empties the
// panel. That check must also come before `tabs.front()`, which needs at least one element.
void ShopView::load(const std::vector<GiftTab>& tabs) {
    panel.removeChildren();
    if (tabs.empty()) return;
    const Ref<ScrollView> list = makeView<ScrollView>(panel, ScrollView::Options{.x = screenMW(),
                                                                                 .top = panelArea.top() + 30,
                                                                                 .width = screenW(),
                                                                                 .height = panelArea.height - 180,
                                                                                 .horizontalScrollDisabled = true,
                                                                                 .friction = 0.88});
    double y = 0;
    for (const Gift& gift : tabs.front().giftList) {
        // The row takes its `Gift` by value, so its count changes leave `tabs` untouched.
        const Ref<PackRow> row = makeView<PackRow>(list->getView(), delegate, gift, guard([this] { updateRes(); }));
        row.root().at((screenW() - packWidth) / 2, y);
        y += row->height() + packGap;
    }
    // After the loop `y` is the total height, including the gap after the last pack. Packs with 5
    // and 3 awards are 360 and 245 high, so they start at 0 and 370 and the list scrolls over 625.
    list->setScrollHeight(y);
}

void ShopView::updateRes() {
    if (gRes) addCurrency();
}

}
