/*
 * Builds the activity shop and carries out its purchases and claims. Each pack becomes a PackRow
 * holding its running purchase count and its widgets; addRow fills in the widgets, and drawRow
 * picks which control shows. Pressing buy splits by pack type: money and diamond packs go straight
 * to an action, while gold packs pass through a quantity box and then a confirmation. The count
 * changes only in an action's callback, which then rewrites the limit line and redraws the row.
 * Rows are shared pointers, so these callbacks can outlive the method that started them.
 */
#include "scenes/9YearSilkroad/views/shopView.hpp"

#include "engine/core/text.hpp"
#include "host/kit/gameUi/board.hpp"
#include "host/kit/gameUi/controls.hpp"
#include "host/kit/gameUi/notes.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/popupMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/prompt.hpp"
#include "lib/func/recharge.hpp"
#include "lib/ui/lists.hpp"
#include "lib/ui/nineSlice.hpp"
#include "modules/player/roleRtUtils.hpp"

namespace silkRoad {
namespace {

constexpr double rowWidth = 680, oneLineHeight = 210, iconPitch = 100;
constexpr int iconsInLine = 4;
constexpr double buttonX = 250, listTop = 250;
const std::string goldIcon = "gold";

// Up to four awards fit in 210, five to eight need 310, and nine need 410. The count is made
// signed before 1 is taken away, so an empty pack gives 0 further lines instead of wrapping to a
// huge number.
double rowHeight(std::size_t awardCount) {
    const int further = std::max(0, static_cast<int>(awardCount) - 1) / iconsInLine;
    return oneLineHeight + further * iconPitch;
}

// Other limit types get no prefix, leaving just the two numbers.
std::string limitPrefix(int limitType) {
    if (limitType == 1) return "活动限购: ";
    if (limitType == 2) return "每日限购: ";
    return "";
}

}

ShopView::ShopView(Group parent, Delegate<Action> delegate, std::vector<GiftPack> giftList)
    : ActivityView(parent, delegate) {
    // Read once, before the list is created, because addRow uses it to grey the buy buttons. buy
    // asks for the state again, so an end that comes while the shop is open is still noticed
    // there.
    isEndedAtBuilding = callAction(&Action::getActivityState) == ended;
    const auto board = gameUiMod::createNewBoardBgNew(root, {.style = 2,
                                                             .sTitle = "活动商店",
                                                             .bgPath = "assets/unpack/bg/setting_bg.jpg",
                                                             .alpha = 0.6,
                                                             .isBlackRoundRect = true,
                                                             .closeListener = [this] {
                                                                 // The delegate is copied to a local first, so the
                                                                 // call after root.remove() does not reach through
                                                                 // this, which may no longer be valid once the root
                                                                 // is gone.
                                                                 const auto delegate = this->delegate;
                                                                 root.remove();
                                                                 delegate.callAction(&Action::shopBtnIsShowRedPoint);
                                                             }});
    const Rect area = board->area;
    imgMod::newImage(root, "assets/unpack/icon/guide/3.png")
        .anchor(0, 1)
        .at(area.left() + 10, area.top() + listTop - 20);
    gameUiMod::createBubbleBox(root, {.label = {"一分钱一分货~"}}).at(area.left() + 330, area.top() + 120);

    // One of two displays is made, the resource bar or the gold strip, and the other member stays
    // empty. updateRes tests both for that reason.
    if (func::isDiamondRecharge()) {
        resourceBar = gameUiMod::createCommonResourceBar(root).at(area.right() - 200, area.top() + 40);
    } else {
        const Group strip = display::newGroup(root).at(area.right() - 120, area.top() + 40);
        uiMod::createFadeBox(strip, {.normal = 1, .width = 200, .height = 40});
        headMod::newSmallPropIcon(strip, goldIcon).at(-60, 0);
        gRes = uiMod::newText(strip, {"", 24, "newColor1"}).anchor(0, 0.5).at(-35, 0);
    }
    // The gold text was created empty, so this first call is what fills it in.
    updateRes();

    ui::newSprite9Image({.group = root,
                         .path = "assets/unpack/box/bg_rect.png",
                         .width = area.width,
                         .height = area.height - listTop,
                         .x = area.center().x,
                         .y = area.top() + listTop,
                         .anchorY = 0});
    imgMod::newImage(root, "assets/unpack/box/box_line.png").at(area.center().x, area.top() + listTop);

    // The purchase count is kept in the shared row and starts from curPurchaseNum. Each button
    // handler holds the same row object, so a purchase is seen by whatever draws that row next.
    auto rows = std::make_shared<std::vector<std::shared_ptr<PackRow>>>();
    for (const GiftPack& pack : giftList)
        rows->push_back(std::make_shared<PackRow>(PackRow{.pack = pack, .bought = pack.curPurchaseNum}));
    ui::drawScrollList({.parent = root,
                        .x = area.center().x,
                        .top = area.top() + listTop + 15,
                        .width = rowWidth,
                        .height = area.height - listTop - 70,
                        .totalMember = static_cast<int>(rows->size()),
                        .addY = 10,
                        .drawViewG = [this, rows](int index) { return addRow((*rows)[index - 1]); },
                        .isMsg = true});
    uiMod::newText(root, {"*未使用的道具将在活动结束后清空", 22, "newColor11"}).at(area.center().x, area.bottom() - 25);
}

void ShopView::updateRes() {
    if (resourceBar) resourceBar->refreshNum();
    if (gRes) gRes.setText(text::cat(roleRtUtils::getGoldNum()));
}

// The buy button, the claim button and the stamp are all placed at the same spot, and drawRow must
// leave just one of them visible. The card's height follows the number of awards, and the controls
// are centred from that height.
Object ShopView::addRow(std::shared_ptr<PackRow> row) {
    const GiftPack& pack = row->pack;
    const double height = rowHeight(pack.giftContent.size());
    const Group card = display::newGroup(root);
    ui::newSprite9Image({.group = card,
                         .path = "assets/unpack/box_draw/minister_list_box.png",
                         .width = rowWidth,
                         .height = height,
                         .anchorX = 0,
                         .anchorY = 0});
    const Group title = display::newGroup(card).at(rowWidth / 2, 30);
    uiMod::createFadeBox(title, {.normal = 2, .width = rowWidth - 40, .height = 40});
    uiMod::newText(title, {pack.giftName, 26, "newColor1"});
    // A long list makes the icons near the window; the first one stands at the grid's origin.
    headMod::newAwardGrid(card, pack.giftContent,
                          {.item = {.width = 86}, .numOfLine = iconsInLine, .gap = iconPitch - 86})
        .setAnchorChildren(false)
        .at(70, 115);

    const double buttonY = height / 2 + 30;
    row->limitLine = uiMod::newText(card, {"", 22, "newColor2"}).at(rowWidth / 2 + buttonX - 30, buttonY - 60);
    // The label and icon depend on the pack type. A money pack shows its ready-made price label
    // and no icon.
    std::string label;
    std::string iconPath;
    if (pack.giftType == realMoney) label = pack.priceLabel;
    if (pack.giftType == goldPack) label = text::cat(pack.price), iconPath = "assets/unpack/icon/prop_small/gold.png";
    if (pack.giftType == diamondPack)
        label = text::cat(pack.reuseId), iconPath = "assets/unpack/icon/prop_small/diamond.png";
    row->buyButton = myWidget::newButton(card, {.normal = 18,
                                                .label = {label},
                                                .iconPath = iconPath,
                                                .width = 170,
                                                .onRelease = [this, row] { buy(row); }})
                         .at(rowWidth / 2 + buttonX - 30, buttonY);
    if (isEndedAtBuilding) row->buyButton->setIsGray(true);
    // Gold packs have no claim step, so their claimButton stays empty. drawRow returns early for
    // them and never touches it.
    if (pack.giftType != goldPack) {
        row->claimButton =
            myWidget::newButton(
                card, {.normal = 17, .label = {"领  取"}, .width = 170, .onRelease = [this, row] { claim(row); }})
                .at(rowWidth / 2 + buttonX - 30, buttonY);
    }
    row->stamp = imgMod::newImage(card, "assets/unpack/stamp/cell_out.png").at(rowWidth / 2 + buttonX - 30, buttonY);
    // Both calls write to the widgets made above, so they have to come last.
    writeLimit(*row);
    drawRow(*row, pack.state);
    return card;
}

// A negative maxLimits hides the line. With limit type 2, one bought and a limit of 5 it reads
// "每日限购: 1/5".
void ShopView::writeLimit(PackRow& row) {
    row.limitLine.setVisible(row.pack.maxLimits >= 0);
    row.limitLine.setText(text::cat(limitPrefix(row.pack.limitType), row.bought, "/", row.pack.maxLimits));
}

// state is passed in rather than read from the pack, since callbacks know a newer one. For packs
// not sold for gold, a paid state comes before the limit: after buying the only copy of a pack, 1
// of 1, the row shows the claim button, and the stamp appears only once the claim has redrawn it
// as packNormal.
void ShopView::drawRow(PackRow& row, int state) {
    const bool isLeft = row.bought < row.pack.maxLimits;
    if (row.pack.giftType == goldPack) {
        row.buyButton.setVisible(isLeft);
        row.stamp.setVisible(!isLeft);
        return;
    }
    row.claimButton.setVisible(state == packPaid);
    row.buyButton.setVisible(state != packPaid && isLeft);
    row.stamp.setVisible(state != packPaid && !isLeft);
}

void ShopView::buy(std::shared_ptr<PackRow> row) {
    if (callAction(&Action::getActivityState) == ended) return void(func::prompt("活动已结束"));
    const GiftPack& pack = row->pack;
    if (pack.giftType == realMoney) {
        // A money purchase counts at once but is only paid for, so the row goes to packPaid and
        // the player still has to claim.
        callAction(&Action::moneyBuy, pack.productId, pack.reuseId, pack.giftName, guard([this, row] {
            ++row->bought;
            writeLimit(*row);
            drawRow(*row, packPaid);
        }));
    } else if (pack.giftType == goldPack) {
        buyWithGold(row);
    } else if (pack.giftType == diamondPack) {
        callAction(&Action::diamondBuy, pack.productId, pack.reuseId, pack.giftName, row->bought, pack.maxLimits,
                   guard([this, row](const Json& data) {
                       // One diamond purchase may cover several packs, so the number added is the
                       // buyCount in the reply. The row goes to packNormal, with no claim step
                       // after it.
                       row->bought += data["reqData"]["buyCount"].count();
                       writeLimit(*row);
                       drawRow(*row, packNormal);
                       updateRes();
                   }));
    }
}

// Opens the quantity box; nothing is spent here. A player who cannot afford one pack is told so
// and gets no box.
void ShopView::buyWithGold(std::shared_ptr<PackRow> row) {
    const GiftPack& pack = row->pack;
    const Count gold = roleRtUtils::getGoldNum();
    if (static_cast<double>(gold) < pack.price) return void(func::prompt("元宝不足！"));
    // The slider's upper end is the smaller of what the limit leaves and what the gold pays for.
    // With 5 left, 300 gold and a price of 100, it is 3.
    const Count left = pack.maxLimits - row->bought;
    // A pack without a price is limited by what is left of its limit alone.
    const Count max = pack.price > 0 ? std::min(left, toCount(static_cast<double>(gold) / pack.price)) : left;
    // The slider starts at 1, so a maximum below that would give it an empty range.
    if (max < 1) return;
    // Shared by the slider callback, which writes count, and the ok listener, which reads it when
    // pressed. Both run after this method has returned, so a local variable would not do.
    struct Choice {
        Count count = 1;
        Text totalText, countText;
    };
    const auto choice = std::make_shared<Choice>();
    const auto box =
        popupMod::createPromptBox({.parent = root,
                                   .style = 4,
                                   .label = {pack.giftName},
                                   .height = 520,
                                   .buttonType = popupMod::Buttons::confirmAndCancel,
                                   .okListener = [this, row, choice] { confirmGold(row, choice->count); }});
    const Group content = box->content;
    // Writes a label, optionally a gold icon, and an empty value text directly after them, which
    // it returns for the caller to fill. The icon takes 44 of the width.
    const auto line = [content](double y, const std::string& label, bool hasGold) {
        const Text head = uiMod::newText(content, {label, 26, "newColor4"}).anchor(0, 0.5).at(-200, y);
        double x = -200 + head.width();
        if (hasGold) headMod::newSmallPropIcon(content, goldIcon).anchor(0, 0.5).at(x, y), x += 44;
        return uiMod::newText(content, {"", 26, "newColor13"}).anchor(0, 0.5).at(x, y);
    };
    line(-130, "价格：", true).setText(text::cat(pack.price));
    choice->totalText = line(-80, "花费：", true);
    choice->countText = uiMod::newText(content, {"", 26, "newColor4"}).anchor(0, 0.5).at(-200, -30);
    // The total and the count are written only in the change callback, so both follow the slider:
    // 3 packs at 100 show 300. The initial value of 1 matches the default in Choice.
    gameUiMod::createValueSlider(content,
                                 {.style = 2,
                                  .range = {.min = 1, .max = max, .step = 1},
                                  .onValueChanged =
                                      [choice, price = pack.price](Count value) {
                                          choice->count = value;
                                          choice->totalText.setText(text::cat(static_cast<double>(value) * price));
                                          choice->countText.setText(text::cat("购买数量：", value));
                                      }})
        .at(0, 50)
        ->setValue(1);
}

// The cost is worked out once, so the sum in the question is the one sent with the purchase. For 3
// packs at 100 the player is asked about 300, and goldBuy receives 3 and 300.
void ShopView::confirmGold(std::shared_ptr<PackRow> row, Count count) {
    const GiftPack& pack = row->pack;
    const Count totalCost = toCount(static_cast<double>(count) * pack.price);
    const Rich question{{.content = "是否花费 "},
                        {.imgPath = "assets/unpack/icon/prop_small/gold.png"},
                        {.content = text::cat(" ", totalCost, ", 购买")},
                        {.content = text::cat(pack.giftName, "*", count, "?")}};
    popupMod::createPromptBox({.parent = root,
                               .style = 4,
                               .label = {"提  示"},
                               .alpha = 0.7,
                               .container = {.rich = question},
                               .buttonType = popupMod::Buttons::confirmAndCancel,
                               .okListener = [this, row, count, totalCost] {
                                   callAction(&Action::goldBuy, row->pack.productId, count, totalCost,
                                              guard([this, row, count] {
                                                  // Reached only through the action's callback, so
                                                  // declining the question leaves the count and the
                                                  // row as they were. The limit line and the controls
                                                  // are redrawn after bought has grown, because both
                                                  // read it.
                                                  row->bought += count;
                                                  writeLimit(*row);
                                                  drawRow(*row, packNormal);
                                                  updateRes();
                                              }));
                               }});
}

// bought stays as it is, since the payment already counted. Redrawing as packNormal brings back
// the buy button while some of the limit is left, or else the stamp.
void ShopView::claim(std::shared_ptr<PackRow> row) {
    callAction(&Action::getGift, row->pack.productId, guard([this, row] {
        drawRow(*row, packNormal);
        updateRes();
    }));
}

}
