/*
 * Runs the shop dialog with two tabs: packs bought with money, gold or diamonds, and goods
 * exchanged for the event's currency. The constructor copies the shop data and builds the frame,
 * tabs and balances; createTab adds the pages. A tap leads to an Action call, for gold and
 * exchanges by way of a count box and a confirm box, and the callback updates the copied counts,
 * redraws the controls and ends in updateRes. maxExchanges and exchangeTotal price the tiers
 * alike, so the slider's range and the cost shown agree. Row, stage and product indexes passed
 * between methods start at 1.
 */
#include "old_scenes/fairyland/shopView.hpp"

#include <limits>

#include "engine/core/text.hpp"
#include "engine/display/shape.hpp"
#include "host/kit/gameUi/badges.hpp"
#include "host/kit/gameUi/board.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/popupMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/events.hpp"
#include "lib/func/layout.hpp"
#include "lib/func/prompt.hpp"
#include "lib/func/recharge.hpp"
#include "lib/ui/lists.hpp"
#include "lib/ui/nineSlice.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/player/roleRtUtils.hpp"

namespace fairyland {
namespace {

// The values serve as tab ids, as keys of tabDots and, less one, as the tab's place in the row
// when the dots are positioned.
enum Tab { packTab = 1, exchangeTab = 2 };
// Neighbouring tabs stand 190 apart, the width plus the span.
constexpr double tabWidth = 180, tabSpan = 10, tabFirstX = 130;
// Icons sit 100 apart and are 82 wide, which leaves the gap of 18 that the grid is given.
constexpr double packRowWidth = 690, packIconPitch = 100, packIconWidth = 82;
constexpr int packIconsInRow = 4;
constexpr double buyX = 580;
// The pitch leaves 12 between cards; three cards starting at 6 end at 660, inside the row width of
// 690.
constexpr double cardWidth = 210, cardHeight = 290, cardPitch = 222;
constexpr int cardsInRow = 3;
constexpr auto ended = "活动已结束";

const std::string stampPath = "assets/unpack/stamp/cell_out.png";
const std::string lockPath = "assets/unpack/other_new/lock2.png";
const std::string goldIcon = "assets/unpack/icon/prop_small/gold.png";
const std::string cardFrame = "assets/unpack/box_draw/choosed_box_new.png";
const std::string rowFrame = "assets/unpack/box_draw/minister_list_box.png";

RichSegment goldSegment() { return {.imgPath = goldIcon, .width = 30, .height = 30}; }

Group newPage(Group parent) { return display::newGroup(parent); }

}

std::pair<std::string, std::string> splitFragmentName(const std::string& name) {
    // "名(品)碎片": the last bracket that leaves a name before it and a kind within it.
    constexpr std::string_view ending = ")碎片";
    // A name without the ending, or with a line break in it, comes back whole as the second part,
    // with nothing above the icon.
    if (!name.ends_with(ending) || name.find_first_of("\r\n") != std::string::npos) return {"", name};
    const std::size_t close = name.size() - ending.size();
    // close is the index of the closing bracket. Searching back from close - 2 keeps at least one
    // byte between the brackets, so "A()碎片" is not split. The guard on close keeps the unsigned
    // subtraction from wrapping.
    const std::size_t open = close >= 2 ? name.rfind('(', close - 2) : std::string::npos;
    // A bracket at 0 would leave no name before it.
    if (open == std::string::npos || open == 0) return {"", name};
    // The kind comes first, then the name with its ending restored: "A(B)碎片" gives "B" and "A碎片".
    return {name.substr(open + 1, close - open - 1), name.substr(0, open) + "碎片"};
}

namespace {

// Number of listed tiers, which is also the first purchase number beyond the list; both pricing
// functions use it to get the flat price.
Count tierCount(const Json& prices) { return static_cast<Count>(prices.nth(1)["dangWei"].size()); }

}

// Only the listed tiers are walked one exchange at a time: every other exchange costs the first tier's price and is
// counted in one step, so that a wild limit or count from the server does not walk billions of them.
Count maxExchanges(const Json& prices, Count hasBuy, Count limit, Count currency) {
    // Purchase numbers start at 0, so hasBuy is the number of the next exchange. The count runs
    // through three stretches: numbers below 0, the listed tiers, and those past the list. Say
    // numbers 0 and 1 cost 10 and 20, the flat price is 10, hasBuy is 0, limit 5 and currency 55:
    // the tiers take 30, the remaining 25 buys two more, and the result is 4.
    const Count listed = tierCount(prices);
    const Count flat = getExchangeCostValue(prices, listed);
    Count count = 0;
    Count number = hasBuy;
    // Takes up to `run` exchanges at `price` each; false once the currency runs short.
    const auto take = [&](Count run, Count price) {
        // A price of zero or less cannot be divided by: the whole run is taken if the currency is
        // not short, otherwise none. For a real price, 25 at 10 each with a run of 3 takes 2 and
        // returns false.
        const Count can = price <= 0 ? (saturatedDifference(currency, price) >= 0 ? run : 0)
                                     : std::clamp<Count>(currency / price, 0, run);
        count += can;
        number += can;
        // Saturating arithmetic keeps extreme server numbers from overflowing.
        currency = saturatedDifference(currency, saturatedProduct(can, price));
        return can == run;
    };
    // Exchanges left before end or the limit, whichever is nearer; 0 when number is already there
    // or past it.
    const auto upTo = [&](Count end) { return std::max<Count>(0, std::min(end, limit) - number); };
    // Only a negative hasBuy gives this stretch any length. Afterwards number is at least 0, or
    // the limit has been reached, so the loop below does not ask for a tier below 0.
    if (!take(upTo(0), flat)) return count;
    for (; number < std::min(limit, listed); ++number) {
        currency = saturatedDifference(currency, getExchangeCostValue(prices, number));
        // The first listed tier that cannot be paid ends the count, even if a later one is
        // cheaper, because exchanges are made in order.
        if (currency < 0) return count;
        ++count;
    }
    take(upTo(limit), flat);
    // Holds the result to what the limit leaves, and at 0 when hasBuy is already past the limit.
    return std::min(count, std::max<Count>(0, limit - hasBuy));
}

Count exchangeTotal(const Json& prices, Count hasBuy, Count count) {
    const Count listed = tierCount(prices);
    // Splits the purchase into listed tiers, numbers from up to but not including to, and
    // flat-priced ones. With 10 and 20 listed, a flat price of 10, hasBuy 1 and count 3, from is 1
    // and to is 2: one tier at 20 plus two at 10 make 40.
    const Count from = std::clamp<Count>(hasBuy, 0, listed);
    // from is at most listed, so the bounds of this clamp stay in order. A negative count is taken
    // as 0.
    const Count to = std::clamp<Count>(saturatedSum(hasBuy, std::max<Count>(count, 0)), from, listed);
    Count total = 0;
    for (Count number = from; number < to; ++number) total += getExchangeCostValue(prices, number);
    // Whatever falls outside the list, before or after it, is charged the flat price, as in
    // maxExchanges.
    const Count flatOnes = std::max<Count>(count, 0) - (to - from);
    return saturatedSum(total, saturatedProduct(flatOnes, getExchangeCostValue(prices, listed)));
}

Count maxGoldPacks(const Pack& pack, Count bought, Count gold) {
    const Count left = pack.maxLimits - bought;
    // Also keeps the division below from dividing by zero: a pack without a price is bounded by
    // its limit alone.
    if (pack.price <= 0) return left;
    // With 7 left, 450 gold and a price of 100, the result is 4.
    return std::min(left, gold / pack.price);
}

ShopView::ShopView(Group parent, Delegate<Action> delegate, Fn<void()> closed)
    : ActivityView(parent, delegate), funcCallBack(std::move(closed)) {
    // The view works on its own copy, so its callbacks have to bring the counts up to date
    // themselves.
    shopData = callAction(&Action::getShopData);
    // Each row carries its own pack and running count; purchases change these and leave
    // lotteryList as it was.
    for (const Pack& pack : shopData.lotteryList) packRows.push_back({.pack = pack, .count = pack.curPurchaseNum});
    const auto frame = gameUiMod::createNewBoardBgNew(
        root,
        {.style = 2, .sTitle = "活动商店", .isBlackRect = true, .isNotSecondBottom = true, .closeListener = [this] {
             // Taken out before root is removed, so the call that follows does not depend on the
             // view still being there.
             const Fn<void()> closedShop = funcCallBack;
             root.remove();
             func::tryCall(closedShop);
         }});
    group = frame->getOnBgGroup();
    area = frame->area;
    const double tabY = area.top() + 110;
    tabPanelGroup =
        ui::tabChoose(group, {.tabBtns = {{packTab, {.label = {"抽奖商店"}}}, {exchangeTab, {.label = {"兑换商店"}}}},
                              .tabX = tabFirstX,
                              .tabY = tabY,
                              .tabSpan = tabSpan,
                              .createSellView = [this](int index) { return createTab(index); }});
    for (const int tab : {packTab, exchangeTab}) {
        tabDots[tab] = gameUiMod::createRedBallGroup(group);
        // Puts the dot near the tab's upper right corner: x is 210 for the first tab and 400 for
        // the second. Hidden until updateRes decides.
        tabDots[tab].at(tabFirstX + (tab - 1) * (tabWidth + tabSpan) + tabWidth / 2 - 10, tabY - 26).setVisible(false);
    }
    gRes = display::newGroup(group).at(screenW() - 40, area.top() + 40);
    // Just one of diamondBar and goldText is made, and updateRes tells the two cases apart by
    // whether diamondBar is set.
    if (func::isDiamondRecharge()) {
        diamondBar = gameUiMod::createCommonResourceBar(gRes).anchor(1, 0.5).at(-200, 0);
    } else {
        imgMod::newImageRect(gRes, goldIcon, 40, 40).at(-380, 0);
        goldText = uiMod::newText(gRes, {"", 24, "newColor2"}).anchor(0, 0.5).at(-355, 0);
    }
    headMod::newAwardItem(
        gRes, {.award = shopData.itemExchangeCurrency, .width = 40, .hideNumber = true, .touchDisabled = true})
        .at(-170, 0);
    currencyText = uiMod::newText(gRes, {"", 24, "newColor2"}).anchor(0, 0.5).at(-145, 0);
    // Comes last, because it fills the texts and dots made above.
    updateRes();
}

/// A tab's page is built when it is first shown, and kept.
Object ShopView::createTab(int index) {
    if (index == packTab && !packPage) packPage = addPackList();
    if (index == exchangeTab && !exchangePage) exchangePage = addExchangeList();
    // Switching tabs only changes visibility, so a page keeps its rows and their state.
    packPage.setVisible(index == packTab);
    exchangePage.setVisible(index == exchangeTab);
    // Pages share their parent with the dots, and one built later would cover them.
    for (const auto& [tab, dot] : tabDots) dot.toFront();
    // An empty group is returned; the pages themselves stay in packPage and exchangePage.
    return display::newGroup(root);
}

// Brings balances and red dots in line with the view's data. Call it after changing packRows or
// shopData, as the purchase callbacks do.
void ShopView::updateRes() {
    if (diamondBar) {
        // goldText does not exist in this case; the balance change is announced by an event
        // instead.
        func::dispatchEvent(events::diamondNumChange);
    } else {
        goldText.setText(text::cat(roleRtUtils::getGoldNum()));
    }
    currencyText.setText(text::cat(shopData.exchangeCurrencyCount));

    // In spite of its name, claimedState marks a pack whose claim button is showing, so one such
    // row lights the dot.
    const bool isPackDot =
        std::ranges::any_of(packRows, [](const PackRow& row) { return row.pack.state == claimedState; });
    tabDots[packTab].setVisible(isPackDot);
    bool isExchangeDot = false;
    // The exchange list is searched only while the stored flag is 1. The flag is written back
    // below, so once it has become 0 later calls skip the search until it is set to 1 elsewhere.
    const bool isExchangeDue = callAction(&Action::getGameData).shopRedDot.exchangeRedDot == 1;
    if (isExchangeDue) {
        for (const ExchangeStage& stage : shopData.exchangeList) {
            // Stages that need more spending than the total so far offer nothing to exchange yet.
            if (stage.progress > shopData.totalCostValue) continue;
            for (const Product& product : stage.products) {
                // Lights the dot for a product still under its limit whose next exchange the
                // currency covers.
                if (product.hasBuy < product.limit &&
                    getExchangeCostValue(product.prices, product.hasBuy) <= shopData.exchangeCurrencyCount)
                    isExchangeDot = true;
            }
        }
        tabDots[exchangeTab].setVisible(isExchangeDot);
    }
    // Stored with the scene, so the result outlives this view.
    callAction(&Action::setShopRedDot, ShopRedDot{isPackDot ? 1 : 0, isExchangeDot ? 1 : 0});
}

// ---- The packs

Group ShopView::addPackList() {
    const Group page = newPage(group);
    // The list starts 170 below the top of the area and ends 20 above its bottom, hence the 190 in
    // the height.
    ui::drawScrollList({.parent = page,
                        .x = screenMW(),
                        .top = area.top() + 170,
                        .width = packRowWidth,
                        .height = area.bottom() - area.top() - 190,
                        .totalMember = static_cast<int>(packRows.size()),
                        .addY = 12,
                        .drawViewG = [this](int index) { return addPackRow(index); },
                        .isMsg = true});
    return page;
}

// Draws one pack and stores its controls in the PackRow, so later callbacks can update them in
// place without redrawing the list.
Object ShopView::addPackRow(int index) {
    PackRow& row = packRows[index - 1];
    const Pack& pack = row.pack;
    // Rounds up and keeps at least one row: 5 gifts need 2 rows and a height of 290, and an empty
    // pack still gets 190.
    const int iconRows =
        std::max<int>(1, (static_cast<int>(pack.giftContent.size()) + packIconsInRow - 1) / packIconsInRow);
    const double height = 90 + iconRows * packIconPitch;
    const Group card = display::newGroup(root);
    ui::newSprite9Image(
        {.group = card, .path = rowFrame, .width = packRowWidth, .height = height, .anchorX = 0, .anchorY = 0});
    uiMod::newText(card, {pack.giftName, 26, "newColor2"}).anchor(0, 0.5).at(30, 34);
    headMod::newAwardGrid(card, pack.giftContent,
                          {.item = {.width = packIconWidth},
                           .numOfLine = packIconsInRow,
                           .gap = packIconPitch - packIconWidth,
                           .rowGap = packIconPitch - packIconWidth})
        .setAnchorChildren(false)
        .at(76, 120);

    const Point place{buyX, height / 2 + 20};
    std::string caption;
    std::string icon;
    // The price comes from a different field by type: reuseId leads to a money price or is itself
    // the diamond price, while gold uses pack.price.
    switch (pack.giftType) {
        case GiftType::money: caption = func::getPayStr(pack.reuseId); break;
        case GiftType::gold:
            caption = text::cat(pack.price);
            icon = goldIcon;
            break;
        case GiftType::diamonds:
            caption = text::cat(pack.reuseId);
            icon = "assets/unpack/icon/prop_small/diamond.png";
            break;
    }
    row.buyButton = myWidget::newButton(
        card, {.normal = 18, .label = {caption}, .iconPath = icon, .onRelease = [this, index] { buy(index); }});
    row.buyButton.at(place);
    // Reflects the stage at the time the row is drawn; buy checks it again on tap.
    row.buyButton->setIsGray(callAction(&Action::getActiveState) != ActiveState::drawing, true);
    row.claimButton = myWidget::newButton(card, {.label = {"领  取"}, .onRelease = [this, index] { claim(index); }});
    // The buy button, claim button and stamp share one spot, and showPackControls leaves one of
    // them visible.
    row.claimButton.at(place);
    row.stamp = imgMod::newImage(card, stampPath).at(place);
    row.limitText = uiMod::newText(card, {"", 20, "newColor1"}).at(place.x, place.y - 56);
    showLimit(row);
    // Needs all three controls and the count in place, since it chooses between them.
    showPackControls(row, pack.state);
    return card;
}

void ShopView::showLimit(const PackRow& row) const {
    // A negative maxLimits hides the line.
    row.limitText.setVisible(row.pack.maxLimits >= 0);
    row.limitText.setText(
        text::cat(row.pack.limitType == dailyLimit ? "每日限购：" : "每期限购：", row.count, "/", row.pack.maxLimits));
}

void ShopView::showPackControls(PackRow& row, int state) {
    // The state is stored as well as shown, because updateRes reads it for the red dot; call
    // updateRes afterwards.
    row.pack.state = state;
    const bool isSoldOut = row.count >= row.pack.maxLimits;
    // Gold packs have no claim step: they show the buy button, or the stamp once the limit is
    // reached.
    if (row.pack.giftType == GiftType::gold) {
        row.claimButton.setVisible(false);
        row.buyButton.setVisible(!isSoldOut);
        row.stamp.setVisible(isSoldOut);
        return;
    }
    // Claiming goes before being sold out: a pack at 1/1 in claimedState shows the claim button,
    // not the stamp.
    row.claimButton.setVisible(state == claimedState);
    row.buyButton.setVisible(state != claimedState && !isSoldOut);
    row.stamp.setVisible(state != claimedState && isSoldOut);
}

void ShopView::buy(int index) {
    // The draw may have ended while the shop was open, so the stage is read at the tap.
    if (callAction(&Action::getActiveState) != ActiveState::drawing) {
        func::prompt(ended);
        return;
    }
    const Pack pack = packRows[index - 1].pack;
    switch (pack.giftType) {
        case GiftType::money:
            // A paid pack is not handed over here: the row turns to claimedState and claim fetches
            // the goods. The callback looks the row up again by its index.
            callAction(&Action::checkBuy, pack, guard([this, index] {
                PackRow& row = packRows[index - 1];
                ++row.count;
                showLimit(row);
                showPackControls(row, claimedState);
                updateRes();
            }));
            break;
        case GiftType::gold: buyWithGold(index); break;
        case GiftType::diamonds:
            callAction(&Action::diamondBuy, pack, packRows[index - 1].count, guard([this, index](const Json& body) {
                PackRow& row = packRows[index - 1];
                // The number bought comes from the payment reply, since this path asks for no
                // count in the shop.
                row.count += body["reqData"]["buyCount"].count();
                showLimit(row);
                showPackControls(row, 1);
                updateRes();
            }));
            break;
    }
}

void ShopView::buyWithGold(int index) {
    const PackRow& row = packRows[index - 1];
    const Count gold = roleRtUtils::getGoldNum();
    // Stops here when not even one pack can be paid for, so the count box opens with at least one
    // affordable.
    if (gold < row.pack.price) {
        func::prompt("元宝不足！");
        return;
    }
    askGoldCount(index, maxGoldPacks(row.pack, row.count, gold));
}

void ShopView::askGoldCount(int index, Count most) {
    const Pack pack = packRows[index - 1].pack;
    // Shared by the slider, which writes it, and the confirm button, which reads it on release;
    // both outlive this call.
    const auto count = std::make_shared<Count>(1);
    const auto box =
        popupMod::createPromptBox({.parent = root,
                                   .label = {pack.giftName},
                                   .height = 460,
                                   .buttonType = popupMod::Buttons::confirmAndCancel,
                                   .okListener = guard([this, index, count] { confirmGold(index, *count); })});
    const Group page = display::newGroup(box->content).at(0, box->room.top());
    const Group lines = display::newGroup(page);
    const auto show = [lines, count, price = pack.price](Count chosen) {
        *count = chosen;
        // The lines are rebuilt on every change, so the old ones go first.
        lines.removeChildren();
        uiMod::richText(lines, {{.content = "价格："}, goldSegment(), {.content = text::cat(" ", price)}}).at(0, 60);
        uiMod::richText(lines, {{.content = "花费："}, goldSegment(), {.content = text::cat(" ", chosen * price)}})
            .at(0, 110);
        uiMod::richText(lines, {{.content = "购买数量："}, {.content = text::cat(chosen), .color = "newColor7"}})
            .at(0, 160);
    };
    // Draws the lines for the starting count before the slider is touched.
    show(1);
    // The range needs an upper end of at least 1, even if most is lower.
    gameUiMod::createValueSlider(page, {.range = {.min = 1, .max = std::max<Count>(most, 1)}, .onValueChanged = show})
        .at(0, 230);
}

void ShopView::confirmGold(int index, Count count) {
    const Pack pack = packRows[index - 1].pack;
    // Worked out once, so the sum the player confirms is the sum sent with goldBuy.
    const Count total = count * pack.price;
    popupMod::createPromptBox(
        {.parent = root,
         .label = {"提  示"},
         .container = {.rich = {{.content = "是否花费 "},
                                goldSegment(),
                                {.content = text::cat(" ", total, ", 购买", pack.giftName, "*", count, "?")}}},
         .buttonType = popupMod::Buttons::confirmAndCancel,
         .okListener = guard([this, index, count, total, productId = pack.productId] {
             // The scene shows the rewards itself before it calls back, so only the row, the dots
             // and the balance are left to update.
             callAction(&Action::goldBuy, productId, count, total, guard([this, index, count] {
                 PackRow& row = packRows[index - 1];
                 row.count += count;
                 showLimit(row);
                 showPackControls(row, 1);
                 updateRes();
             }));
         })});
}

void ShopView::claim(int index) {
    // Clears the claim button through a new state; the count stays, as it went up when the pack
    // was bought.
    callAction(&Action::awardPackage, packRows[index - 1].pack.productId, guard([this, index] {
        showPackControls(packRows[index - 1], 1);
        updateRes();
    }));
}

// ---- The exchange

Group ShopView::addExchangeList() {
    const Group page = newPage(group);
    ui::drawScrollList({.parent = page,
                        .x = screenMW(),
                        .top = area.top() + 170,
                        .width = packRowWidth,
                        .height = area.bottom() - area.top() - 190,
                        .totalMember = static_cast<int>(shopData.exchangeList.size()),
                        .addY = 16,
                        .drawViewG = [this](int index) { return addExchangeStage(index); },
                        .isMsg = true});
    return page;
}

void ShopView::rebuildExchange() {
    // Read before the page is removed, so that a rebuild while the other tab is open does not
    // bring the exchange page to the front.
    const bool isShown = exchangePage && exchangePage.isVisible();
    exchangePage.remove();
    // The whole page is redrawn, because one exchange can change locks, prices and greyed buttons
    // on many cards.
    exchangePage = addExchangeList();
    exchangePage.setVisible(isShown);
}

Object ShopView::addExchangeStage(int index) {
    const ExchangeStage& stage = shopData.exchangeList[index - 1];
    const bool locked = isLocked(stage);
    // Rounds up with at least one row, so 5 products take 2 rows.
    const int rows = std::max<int>(1, (static_cast<int>(stage.products.size()) + cardsInRow - 1) / cardsInRow);
    const Group block = display::newGroup(root);
    uiMod::newText(block, {stage.title, 26, "newColor2"}).anchor(0, 0.5).at(10, 22);
    // A stage with no spending requirement has no unlock line.
    if (stage.progress > 0) {
        const AwardTuple& currency = shopData.itemExchangeCurrency;
        const Rich unlock = {{.content = "消耗"},
                             {.object = headMod::newAwardItem(
                                  block, {.award = currency, .width = 30, .hideNumber = true, .touchDisabled = true})},
                             {.content = text::cat(stage.progress, "解锁")},
                             {.content = text::cat("(", shopData.totalCostValue, "/", stage.progress, ")"),
                              .color = locked ? "newColor5" : "newColor3"}};
        uiMod::richText(block, unlock, {.size = 22}).anchor(1, 0.5).at(packRowWidth - 10, 22);
    }
    for (int product = 1; product <= std::ssize(stage.products); ++product) {
        // Fills three cards to a row. Product 5 is second in the second row, at x 333 and y 497.
        const Group card =
            display::newGroup(block).at(cardWidth / 2 + 6 + ((product - 1) % cardsInRow) * cardPitch,
                                        50 + cardHeight / 2 + ((product - 1) / cardsInRow) * (cardHeight + 12));
        addProductCard(card, index, product, locked);
    }
    // An almost transparent backing over the full block, 654 high for 2 rows, placed behind the
    // cards.
    display::newRect(block, packRowWidth, 50 + rows * (cardHeight + 12))
        .setFillColor(Color::black(0.01))
        .anchor(0, 0)
        .toBack();
    return block;
}

void ShopView::addProductCard(Group card, int stageIndex, int productIndex, bool locked) {
    const Product& product = shopData.exchangeList[stageIndex - 1].products[productIndex - 1];
    ui::newSprite9Image({.group = card, .path = cardFrame, .width = cardWidth, .height = cardHeight});
    // The kind in brackets goes above the icon and the rest of the name below it; other names
    // leave the upper line empty.
    const auto [above, below] = splitFragmentName(goodsAwardMod::GetGoodsName(product.award));
    uiMod::newText(card, {above, 20, "newColor7"}).at(0, -118);
    headMod::newAwardItem(card, {.award = product.award, .width = 96}).at(0, -50);
    if (locked) imgMod::newImage(card, lockPath).at(36, -80);
    uiMod::newText(card, {below, 20, "newColor1", cardWidth - 16, Align::center}).at(0, 22);
    uiMod::newText(card, {text::cat("限购：", product.hasBuy, "/", product.limit), 20, "newColor4"}).at(0, 56);
    // The price of the next exchange only, since hasBuy counts from 0; it may rise or fall after
    // each one.
    const Count cost = getExchangeCostValue(product.prices, product.hasBuy);
    const Point place{0, 104};
    // A card at its limit gets the stamp and no button, so tapExchange is not reached from it.
    if (product.hasBuy >= product.limit) {
        imgMod::newImage(card, stampPath).at(place);
    } else {
        const auto button = myWidget::newButton(
            card,
            {.normal = 18, .label = {text::cat(cost)}, .width = 150, .onRelease = [this, stageIndex, productIndex] {
                 tapExchange(stageIndex, productIndex);
             }});
        headMod::newAwardItem(
            button, {.award = shopData.itemExchangeCurrency, .width = 30, .hideNumber = true, .touchDisabled = true})
            .at(-50, 0);
        button.at(place);
        button->setIsGray(shopData.exchangeCurrencyCount < cost, true);
    }
    // Done last, when all parts are on the card. A locked card keeps its button, and a tap on it
    // is answered by tapExchange.
    if (locked) func::setGray(card);
}

void ShopView::tapExchange(int stageIndex, int productIndex) {
    const ExchangeStage& stage = shopData.exchangeList[stageIndex - 1];
    const Product& product = stage.products[productIndex - 1];
    // The lock is tested before the balance, so a locked stage gives that reason even when the
    // currency is short too.
    if (isLocked(stage)) {
        func::prompt("未解锁");
        return;
    }
    if (shopData.exchangeCurrencyCount < getExchangeCostValue(product.prices, product.hasBuy)) {
        func::prompt(text::cat(goodsAwardMod::GetGoodsName(shopData.itemExchangeCurrency), "不足，无法兑换！"));
        return;
    }
    // At least one exchange is affordable here, so the slider starts from a count that can be
    // paid.
    askExchangeCount(stageIndex, productIndex,
                     maxExchanges(product.prices, product.hasBuy, product.limit, shopData.exchangeCurrencyCount));
}

void ShopView::askExchangeCount(int stageIndex, int productIndex, Count most) {
    // The product and, below, the currency are copied, because the slider's handler runs after
    // this method has returned.
    const Product product = shopData.exchangeList[stageIndex - 1].products[productIndex - 1];
    const auto count = std::make_shared<Count>(1);
    const auto box = popupMod::createPromptBox({.parent = root,
                                                .label = {"道具兑换"},
                                                .height = 420,
                                                .buttonType = popupMod::Buttons::confirmAndCancel,
                                                .okListener = guard([this, stageIndex, productIndex, count] {
                                                    confirmExchange(stageIndex, productIndex, *count);
                                                })});
    const Group page = display::newGroup(box->content).at(0, box->room.top());
    const Group lines = display::newGroup(page);
    const AwardTuple currency = shopData.itemExchangeCurrency;
    const auto show = [lines, count, product, currency](Count chosen) {
        *count = chosen;
        lines.removeChildren();
        // Made anew each time, as removeChildren has just taken away the previous icon.
        const Object icon =
            headMod::newAwardItem(lines, {.award = currency, .width = 30, .hideNumber = true, .touchDisabled = true});
        uiMod::richText(lines, {{.content = "花费："},
                                {.object = icon},
                                {.content = text::cat(" ", exchangeTotal(product.prices, product.hasBuy, chosen))}})
            .at(0, 60);
        uiMod::richText(lines, {{.content = "兑换数量："}, {.content = text::cat(chosen), .color = "newColor7"}})
            .at(0, 110);
    };
    show(1);
    gameUiMod::createValueSlider(page, {.range = {.min = 1, .max = std::max<Count>(most, 1)}, .onValueChanged = show})
        .at(0, 180);
}

void ShopView::confirmExchange(int stageIndex, int productIndex, Count count) {
    const Product product = shopData.exchangeList[stageIndex - 1].products[productIndex - 1];
    // Uses the same pricing as the count box, so both show the same cost for the same count.
    const Count total = exchangeTotal(product.prices, product.hasBuy, count);
    const Group icon = display::newGroup(root);
    const Rich lines = {
        {.content = "是否消耗"},
        {.object = headMod::newAwardItem(
             icon, {.award = shopData.itemExchangeCurrency, .width = 30, .hideNumber = true, .touchDisabled = true})},
        {.content = text::cat(" ", total)},
        {.yPadding = 8},
        {.content = text::cat("兑换", goodsAwardMod::GetGoodsName(product.award), "*",
                              text::cat(count * product.award.num), "?")}};
    popupMod::createPromptBox(
        {.parent = root,
         .label = {"提  示"},
         .container = {.rich = lines},
         .buttonType = popupMod::Buttons::confirmAndCancel,
         .okListener = guard([this, stageIndex, productIndex, count, id = product.id] {
             callAction(&Action::exchange, id, count,
                        guard([this, stageIndex, productIndex, count](const Awards& reward) {
                            gameUiMod::createCongratulationView({.parent = root, .tAward = reward});
                            // The balance and total spent are read from the scene's data, while
                            // hasBuy is raised by hand in the view's copy.
                            const ShopData& fresh = callAction(&Action::getShopData);
                            shopData.exchangeCurrencyCount = fresh.exchangeCurrencyCount;
                            shopData.totalCostValue = fresh.totalCostValue;
                            shopData.exchangeList[stageIndex - 1].products[productIndex - 1].hasBuy += count;
                            // Must follow the three updates above, since the cards take their
                            // locks, prices and limits from them; updateRes then refreshes the
                            // balance and dots.
                            rebuildExchange();
                            updateRes();
                        }));
         })});
}

}
