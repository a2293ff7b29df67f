/*
 * Builds the cards for goods on offer and for items that the player holds, on a common layout. A
 * shop row keeps the entry's index and reads the entry from the model when it needs it, so the
 * remaining count follows each purchase. A press can lead through a count box and a price question
 * to buy(), whose success callback plays the effect, refreshes the row and tells the shop. A depot
 * row instead keeps a copy of its entry and counts down the time left.
 */
#include "scenes/commonActivity/views/shopRows.hpp"

#include "engine/core/text.hpp"
#include "engine/core/timer.hpp"
#include "lib/timelib/timelib.hpp"
#include "scenes/commonActivity/animation.hpp"

namespace commonActivity {
namespace {

constexpr double textLeft = 160, termsY = 74;
constexpr Point buttonPlace{580, 58};

/// What the two kinds of row have in common.
Widget<ItemBox> addItemCard(Group row, const ShopEntry& entry) {
    addPanel(row, cardPath, {0, 0, rowSize.width, rowSize.height});
    uiMod::newText(row, {entry.name, 28, "newColor2"}).anchor(0, 0.5).at(textLeft, 36);
    newFact(row, "积分：", text::cat(entry.accumulate)).anchor(0, 0.5).at(textLeft, 108);
    uiMod::newText(row, {entry.detail, 22, "newColor19", 500}).anchor(0, 0).at(textLeft, 134);
    return createItemBox(row, entry).at(82, rowSize.height / 2);
}

// Whatever doesn't cost silver gets the gold icon.
RichSegment currencyIcon(const ShopEntry& entry) {
    const char* path = entry.costs(Resource::silver) ? "assets/unpack/icon/prop_small/money.png" : goldIconPath;
    return {.imgPath = path, .width = 32, .height = 32};
}

Rich priceLine(const std::string& label, const ShopEntry& entry, Count count) {
    // A price of zero or less counts as free, the same test that lets confirm() skip its question.
    if (entry.price <= 0) return {{label}, {.content = "免费", .color = "newColor7"}};
    return {{label}, currencyIcon(entry), {.content = text::cat(entry.priceOf(count)), .color = "newColor2"}};
}

}

// In the constructor's body `shop` means the parameter, which has already been moved from; the
// methods use the member.
ShopRow::ShopRow(Group parent, Delegate<Action> delegate, const ShopEntry& shown, Shop shop)
    : ActivityView(parent, delegate), index(shown.index), shop(std::move(shop)), itemBox(addItemCard(root, shown)) {
    const Rich terms =
        shown.isSold() ? priceLine("价格：", shown, 1) : Rich{{.content = "活动礼包处获得", .color = "newColor7"}};
    uiMod::richText(root, terms, {.size = 24, .color = "newColor4"}).anchor(0, 0.5).at(textLeft, termsY);
    button = myWidget::newButton(root, {.normal = shown.isSold() ? 17 : 18,
                                        .label = {shown.isSold() ? "购 买" : "前 往"},
                                        .onRelease = [this] { press(); }})
                 .at(buttonPlace);
    limitText = uiMod::newText(root, {.size = 22, .color = "newColor4"}).at(buttonPlace.x, 110);
    update();
}

void ShopRow::update() const {
    const ShopEntry item = entry();
    itemBox->update(item);
    // An item that isn't sold gets no limit text, and its button is never greyed, as it leads to
    // the mall.
    if (!item.isSold()) return;
    // With a limit of 5 and 2 bought this shows 3; once 5 are bought the button turns grey.
    limitText.setText(text::cat("限购数：", item.limit - item.hasBuy));
    button->setIsGray(item.limit <= item.hasBuy);
}

void ShopRow::press() const {
    // The count box takes its maximum and its totals from this copy, so they stay consistent while
    // it is open.
    const ShopEntry item = entry();
    if (!item.isSold()) return callAction(&Action::goToMall);
    if (!model::checkShopIsOpen()) return;
    // Without bulk buying one item is bought directly, with neither the count box nor the price
    // question.
    if (!shop.isBulkBuy()) return buy(1);
    askForCount(shop.dialog, {.title = "批量购买",
                              .item = item,
                              .most = item.limit - item.hasBuy,
                              .countLabel = "购买数量: ",
                              .describeTotal = [item](Count count) { return priceLine("价格: ", item, count); },
                              .onConfirm = guard([this](Count count) { confirm(count); })});
}

void ShopRow::confirm(Count count) const {
    const ShopEntry item = entry();
    if (item.price <= 0) return buy(count);
    const Rich question = {{"是否花费 "},
                           currencyIcon(item),
                           {.content = text::cat(" ", item.priceOf(count)), .color = "newColor2"},
                           {" 进行购买"}};
    popupMod::createPromptBox({.parent = shop.dialog,
                               .label = {"提  示"},
                               .container = {.rich = question},
                               .buttonType = popupMod::Buttons::confirmAndCancel,
                               .okListener = guard([this, count] { buy(count); })});
}

void ShopRow::buy(Count count) const {
    callAction(&Action::actionShopBuy, entry(), count, guard([this, count] {
        // The middle of the card, (345, 100) in the row's own coordinates, is converted because
        // the effect is drawn in the dialog group and not in the row.
        const Point start = root.localToContent({rowSize.width / 2, rowSize.height / 2});
        flyItem(shop.dialog, start, newItemPicture(shop.dialog, entry()), count);
        update();
        shop.onBought();
    }));
}

DepotRow::DepotRow(Group parent, Delegate<Action> delegate, const ShopEntry& shown, Fn<void()> onSelected)
    : ActivityView(parent, delegate), entry(shown), onSelected(std::move(onSelected)) {
    addItemCard(root, entry);
    const Text label = uiMod::newText(root, {"期限：", 24, "newColor4"}).anchor(0, 0.5).at(textLeft, termsY);
    timeLeft = uiMod::newText(root, {.size = 24}).anchor(0, 0.5).at(textLeft + label.width(), termsY);
    // Fills in the text at once; the timer then refreshes it every 1000 ms.
    showTimeLeft();
    timer::every(timeLeft, 1000, [this] { showTimeLeft(); });
    myWidget::newButton(root, {.label = {"使 用"}, .onRelease = [this] { select(); }}).at(buttonPlace);
}

void DepotRow::showTimeLeft() const {
    // An item whose date is exactly now already shows as expired, since only a positive remainder
    // is formatted.
    const Count seconds = entry.date - timelib::getUTCStamp();
    timeLeft.setText(seconds > 0 ? timelib::formatTime(seconds) : "已过期");
    uiMod::setFontColor(timeLeft, seconds > 0 ? "newColor7" : "newColor11");
}

void DepotRow::select() const { callAction(&Action::actionSelectItem, entry, onSelected); }

}
