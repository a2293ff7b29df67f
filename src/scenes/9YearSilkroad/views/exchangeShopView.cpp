/*
 * Lists the goods in rows of three and lets the player exchange tokens for them. Purchases so far,
 * prices and the token balance are asked of the delegate whenever they are needed, so the cells
 * keep just the entry they were built from. A press checks the limit and the balance, then either
 * sends a single exchange or opens a box to choose the amount. `refreshAfterExchange` brings the
 * cells and the balance up to date afterwards.
 */
#include "scenes/9YearSilkroad/views/exchangeShopView.hpp"

#include "engine/core/text.hpp"
#include "host/kit/gameUi/board.hpp"
#include "host/kit/gameUi/controls.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/popupMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/prompt.hpp"
#include "lib/ui/lists.hpp"
#include "lib/ui/nineSlice.hpp"
#include "modules/award/goodsAwardMod.hpp"

namespace silkRoad {
namespace {

constexpr int cellsInRow = 3;
// `listWidth` repeats the 3 of `cellsInRow`, so the two have to change together.
constexpr double cellWidth = 220, cellHeight = 330, rowGap = 10, listWidth = 3 * cellWidth;
constexpr double topBarHeight = 60;
const std::string tokenIcon = "assets/unpack/icon/prop_small/anniversary_9th_voucher.png";

// Compares the kind of goods and leaves the amounts aside.
bool isSameGoods(const AwardTuple& left, const AwardTuple& right) {
    return left.bigType == right.bigType && left.smallType == right.smallType;
}

// Takes the kind of goods from `price` and replaces its amount with the full cost of the exchange,
// which the caller has already worked out; nothing is multiplied here.
AwardTuple total(const AwardTuple& price, Count amount) {
    return {price.bigType, price.smallType, 0, static_cast<double>(amount)};
}

}

ExchangeShopView::ExchangeShopView(Group parent, Delegate<Action> delegate, Fn<void()> closeListener)
    : ActivityView(parent, delegate), closeListener(std::move(closeListener)) {
    const auto board =
        gameUiMod::createNewBoardBgNew(root, {.style = 2, .sTitle = "兑换商铺", .alpha = 0.6, .closeListener = [this] {
                                                  // Copied to a local before the root is removed, so
                                                  // the call afterwards does not depend on the view's
                                                  // member.
                                                  const Fn<void()> listener = this->closeListener;
                                                  root.remove();
                                                  func::tryCall(listener);
                                              }});
    const Rect area = board->area;
    const Group bar = display::newGroup(root).at(area.center().x, area.top() + topBarHeight / 2);
    uiMod::createFadeBox(bar, {.normal = 1, .width = 300, .height = 44});
    headMod::newSmallPropIcon(bar, text::cat(callAction(&Action::getRoleInfo).exchangeProp.smallType)).at(-60, 0);
    tokenCount = uiMod::newText(bar, {"", 26, "newColor1"}).anchor(0, 0.5).at(-30, 0);
    updateTopres();

    const std::vector<ExchangeEntry> goods = callAction(&Action::getShopInfo);
    // Rounds up, so a part-filled last row counts: 7 goods give (7 + 2) / 3 = 3 rows, and no goods
    // give 0.
    const int rows = static_cast<int>((goods.size() + cellsInRow - 1) / cellsInRow);
    // Holds its own copy of the goods, because the list may ask for a row after the constructor
    // has returned.
    const auto drawRow = [this, goods](int row) {
        const Group line = display::newGroup(root);
        // Rows count from 1. With 5 goods, row 2 starts at index 3 and stops before 5, leaving its
        // third place empty. The columns are centred at 110, 330 and 550.
        for (std::size_t i = (row - 1) * cellsInRow; i < std::min(goods.size(), std::size_t(row) * cellsInRow); ++i)
            line.insert(addCell(goods[i]).at(cellWidth * (static_cast<double>(i % cellsInRow) + 0.5), cellHeight / 2));
        return Object(line);
    };
    ui::drawTableList({.parent = root,
                       .x = area.center().x,
                       .top = area.top() + topBarHeight + 10,
                       .width = listWidth,
                       .height = area.height - topBarHeight - 20,
                       .totalMember = rows,
                       .rowHeight = cellHeight + rowGap,
                       .drawViewG = drawRow});
}

void ExchangeShopView::updateTopres() {
    if (tokenCount) tokenCount.setText(text::cat(callAction(&Action::getRoleInfo).exchangeProp.count()));
}

Object ExchangeShopView::addCell(const ExchangeEntry& entry) {
    // Shared with `tItem`, through which a later refresh reaches the cell's texts and button.
    auto cell = std::make_shared<GoodsCell>(GoodsCell{.entry = entry});
    cell->group = display::newGroup(root);
    ui::newSprite9Image({.group = cell->group,
                         .path = "assets/unpack/box_draw/common_box_xi1.png",
                         .width = cellWidth - 12,
                         .height = cellHeight - 10});
    headMod::newAwardItem(cell->group, {.award = entry.item, .width = 100, .hideNumber = true}).at(0, -90);
    uiMod::newText(cell->group, {goodsAwardMod::GetGoodsName(entry.item), 22, "newColor1"}).at(0, -15);
    cell->limitLine = uiMod::newText(cell->group, {"", 22, "newColor2"}).at(0, 25);
    // Carries just the entry's index; `press` looks up the state at the time of the press, which
    // may differ from when the cell was drawn.
    cell->button = myWidget::newButton(cell->group, {.normal = 17,
                                                     .label = {""},
                                                     .iconPath = tokenIcon,
                                                     .onRelease = [this, index = entry.index] { press(index); }})
                       .at(0, 100);
    cell->stamp = imgMod::newImage(cell->group, "assets/unpack/stamp/cell_out.png").at(0, 100);
    tItem.push_back(cell);
    // The limit line and the button's label were made empty and are filled here, once all the
    // parts exist.
    unpdateBtn(*cell);
    return cell->group;
}

void ExchangeShopView::unpdateBtn(GoodsCell& cell) {
    if (!cell.group) return;
    const Count index = cell.entry.index, limit = cell.entry.limit;
    const Count curBuys = callAction(&Action::getShopProp, index, std::string("curBuys")).value_or(0);
    const std::optional<AwardTuple> price = callAction(&Action::getPropCurCost, index);
    const Count owned = callAction(&Action::getRoleInfo).exchangeProp.count();
    // Button and stamp share one spot and exclude each other: at 4 of 5 purchases the button
    // shows, at 5 of 5 the stamp.
    cell.button.setVisible(curBuys < limit);
    cell.stamp.setVisible(curBuys >= limit);
    cell.limitLine.setText(text::cat("限购:", curBuys, "/", limit));
    // Without a tier for the next exchange the button has no price and no exchange goes out.
    cell.button->setText(price ? text::cat(price->count()) : std::string());
    cell.button->setIsGray(!price || owned < price->count(), true);
}

void ExchangeShopView::refreshAfterExchange() {
    // All the cells are gone through, not just the one exchanged, since the spent tokens are
    // shared and other goods may have become too dear.
    for (const auto& cell : tItem) {
        // `tItem` can still hold a cell whose group has been removed from the display.
        if (func::isExist(cell->group)) unpdateBtn(*cell);
    }
    updateTopres();
}

void ExchangeShopView::press(Count index) {
    const auto found = std::ranges::find_if(tItem, [index](const auto& cell) { return cell->entry.index == index; });
    if (found == tItem.end()) return;
    const ExchangeEntry& entry = (*found)->entry;
    // Balance, price and purchases are read afresh, so the decision does not rest on how the
    // button was last drawn.
    const AwardTuple token = callAction(&Action::getRoleInfo).exchangeProp;
    const std::optional<AwardTuple> price = callAction(&Action::getPropCurCost, index);
    const Count curBuys = callAction(&Action::getShopProp, index, std::string("curBuys")).value_or(0);
    // Ends silently when there is no further price or the limit is reached; a lack of tokens gets
    // a message below.
    if (!price || curBuys >= entry.limit) return;
    if (token.count() < price->count()) {
        func::prompt("交易凭证不足！");
        return;
    }
    openBatch(entry, curBuys, *price);
}

void ExchangeShopView::openBatch(const ExchangeEntry& entry, Count curBuys, const AwardTuple& price) {
    const Count max = callAction(&Action::getCanExchangeNums, entry.index, entry.limit, curBuys);
    const AwardTuple token = callAction(&Action::getRoleInfo).exchangeProp;
    // A price in some other kind of goods counts as nothing owned, so the box shows 0 and refuses
    // any positive total.
    const Count owned = isSameGoods(price, token) ? token.count() : 0;
    if (max < 1) return;
    // With a single exchange possible there is nothing to choose, so it goes out at once without
    // the box. If its cost is unknown, nothing is sent.
    if (max == 1) {
        const std::optional<Count> cost = callAction(&Action::getAppointCost, entry.index, Count{1});
        if (!cost) return;
        callAction(&Action::exchange, entry.index, Count{1}, total(price, *cost), entry.item);
        return;
    }
    // What the slider sets and the confirm button reads. It is shared because the callbacks run
    // after this function has returned.
    struct Choice {
        Count n = 1;
        Count total = 0;
        Text costLine, countLine;
    };
    const auto choice = std::make_shared<Choice>();
    // The cost of one exchange, so the box shows a matching amount and total before the slider is
    // first moved.
    choice->total = callAction(&Action::getAppointCost, entry.index, Count{1}).value_or(0);
    const auto box = popupMod::createPromptBox({.parent = root,
                                                .style = 4,
                                                .label = {"批量兑换"},
                                                .height = 560,
                                                .buttonType = popupMod::Buttons::confirmAndCancel,
                                                .okListener = [this, entry, price, owned, choice] {
                                                    // Tested on confirming, against the balance read
                                                    // when the box was opened: a total of 120 with 100
                                                    // owned gives the message and sends nothing.
                                                    if (choice->total > owned) return void(func::prompt("凭证不足"));
                                                    callAction(&Action::exchange, entry.index, choice->n,
                                                               total(price, choice->total), entry.item);
                                                }});
    const Group content = box->content;
    headMod::newAwardItem(content, {.award = entry.item, .width = 100, .hideNumber = true}).at(-170, -110);
    const Group plate = display::newGroup(content).at(-170, -30);
    uiMod::createFadeBox(plate, {.normal = 1, .width = 160, .height = 34});
    uiMod::newText(plate, {goodsAwardMod::GetGoodsName(entry.item), 22, "newColor1"});
    choice->costLine = uiMod::newText(content, {"", 26, "newColor4"}).anchor(0, 0.5).at(-80, -120);
    choice->countLine = uiMod::newText(content, {"", 26, "newColor4"}).anchor(0, 0.5).at(-80, -60);
    // Reads the shared choice anew at each call, while `owned` and `max` stay as they were when
    // the box opened. Both lines must have been created before the first call.
    const auto write = [this, entry, owned, max, choice] {
        choice->costLine.setText(text::cat("消耗道具：", choice->total, "/", owned));
        choice->countLine.setText(text::cat("兑换数量：", choice->n, "/", max));
    };
    write();
    // `max` is at least 2 here, as smaller values returned earlier, so the slider has a real
    // range.
    gameUiMod::createValueSlider(
        content, {.style = 2,
                  .range = {.min = 1, .max = max, .step = 1},
                  .onValueChanged =
                      [this, entry, choice, write](Count value) {
                          choice->n = value;
                          // The total for the chosen amount is asked for as a whole and not taken
                          // as amount times price, since the price can depend on how many
                          // exchanges came before. It must be set before `write` shows it.
                          choice->total = callAction(&Action::getAppointCost, entry.index, value).value_or(0);
                          write();
                      }})
        .at(0, 40)
        ->setValue(1);
}

}
