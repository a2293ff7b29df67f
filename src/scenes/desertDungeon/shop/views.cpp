/*
 * Draws the two pages of the mall as tables of cards, one for desert score and one for zombie-war
 * points. Both build cards with `newCard`, keep the handles by list index, and fill in price,
 * remaining count and sold-out state in `refreshCard`, which runs at drawing and again after an
 * exchange. A tap checks the balance, lets `showQuantityBox` choose a count and sends the exchange
 * through the action delegate. The score page keeps its own score and entries, while the zombie
 * page reads points and counts from the `gConfigure` store that the model updates.
 */
#include "scenes/desertDungeon/shop/views.hpp"

#include "engine/core/text.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/rt.hpp"
#include "launch/screen.hpp"
#include "lib/func/layout.hpp"
#include "lib/func/prompt.hpp"
#include "lib/ui/lists.hpp"
#include "lib/ui/nineSlice.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/navigation/logicMod.hpp"
#include "modules/player/propMod.hpp"
#include "scenes/desertDungeon/shop/quantityBox.hpp"
#include "store/desert.hpp"

namespace desertDungeon::shop {
namespace {

constexpr Size cardSize{224, 300};
// The pitch leaves 10 between cards 224 wide, and the row height 20 below cards 300 high.
constexpr double rowHeight = 320, cardPitch = 234;
constexpr int cardsInRow = 3;
constexpr double headerHeight = 60, noteHeight = 60;
constexpr double iconY = 80, nameY = 160, priceY = 200, buttonY = 255;
const std::string stampPath = "assets/unpack/stamp/exchanged.png";

struct CardParts {
    Group group;
    Object frame;
    Image stamp;
    Group icon;
    Text name, price;
    Group dot;
    Text dotText;
    Widget<myWidget::Button> button;
};

// Builds a card without a parent; the table's row takes it in later. Price and dot texts start
// empty and wait for `refreshCard`. Stamp and button share one place, so a refresh must leave just
// one of them visible.
CardParts newCard(const AwardTuple& award, const std::string& name, Label nameLabel, bool isIconTouchable,
                  Fn<void()> onExchange) {
    CardParts card;
    card.group = display::newGroup({});
    card.frame = imgMod::newImage(card.group, "assets/scene/desert_dungeon/shop/card_bg.png")
                     .at(cardSize.width / 2, cardSize.height / 2);
    card.icon = headMod::newAwardItem(card.group, {.award = award, .width = 100, .touchDisabled = !isIconTouchable})
                    .at(cardSize.width / 2, iconY);
    nameLabel.text = name;
    card.name = uiMod::newText(card.group, nameLabel).at(cardSize.width / 2, nameY);
    card.price = uiMod::newText(card.group, {"", 22}).at(cardSize.width / 2, priceY);
    card.dot = display::newGroup(card.group).at(cardSize.width / 2 + 50, iconY - 44);
    imgMod::newImage(card.dot, "assets/scene/desert_dungeon/shop/red_point.png");
    card.dotText = uiMod::newText(card.dot, {"", 18});
    card.stamp = imgMod::newImage(card.group, stampPath).at(cardSize.width / 2, buttonY);
    card.button =
        myWidget::newButton(card.group, {.label = {"兑  换"}, .width = 150, .onRelease = std::move(onExchange)})
            .at(cardSize.width / 2, buttonY);
    return card;
}

/// Rows of three cards, each drawn by `drawCard` from its place in the list, from 1.
void addCardTable(Group page, Rect area, double top, std::size_t count, Fn<Group(int index)> drawCard) {
    // Rounds up, so that a part-filled last row counts: 7 cards give (7 + 2) / 3 = 3 rows.
    const int rows = static_cast<int>((count + cardsInRow - 1) / cardsInRow);
    ui::drawTableList({.parent = page,
                       .x = area.center().x,
                       .top = top,
                       .width = cardPitch * cardsInRow,
                       .height = area.bottom() - top - noteHeight,
                       .totalMember = rows,
                       .rowHeight = rowHeight,
                       .drawViewG = [count, drawCard](int row) -> Object {
                           const Group line = display::newGroup({});
                           for (int column = 0; column < cardsInRow; ++column) {
                               // Rows and cards count from 1, columns from 0: row 2, column 0 is
                               // card 4.
                               const int index = (row - 1) * cardsInRow + column + 1;
                               if (index > static_cast<int>(count)) break;
                               line.insert(drawCard(index).at(column * cardPitch + 5, 10));
                           }
                           return line;
                       },
                       .isMsg = true});
}

// Keeps the part of a name before the first full-width opening bracket; a name without one is
// returned whole.
std::string beforeBracket(const std::string& title) {
    const auto cut = title.find("（");
    return cut == std::string::npos ? title : title.substr(0, cut);
}

}

// ---- The desert score

ScoreView::ScoreView(Group parent, Delegate<Action> delegate, const TabPlace& shown)
    : ActivityView(parent, delegate), place(shown) {
    // Hangs on `root` rather than `content`, so that `load` does not clear it away.
    uiMod::newText(root, {"沙漠积分：在沙漠首领活动中参与进攻首领获得", 24, "newColor3"})
        .at(place.area.center().x, place.area.bottom() - noteHeight / 2);
    content = display::newGroup(root);
}

// Can be called again with new data: the old cards and their handles go first, because the indexes
// in `cards` refer to the list being replaced.
void ScoreView::load(MallData data) {
    content.removeChildren();
    cards.clear();
    myScore = data.myScore;
    entries = std::move(data.curShopPropList);
    // The header has to exist before the table, because drawing a card ends in `showHeader`.
    header = uiMod::newText(content, {"", 26}).at(place.area.center().x, place.area.top() + headerHeight / 2);
    showHeader();
    addCardTable(content, place.area, place.area.top() + headerHeight, entries.size(),
                 [this](int index) { return drawCard(index); });
}

void ScoreView::showHeader() { header.setText(text::cat("沙漠积分 : ", myScore)); }

Group ScoreView::drawCard(int index) {
    const auto at = static_cast<std::size_t>(index - 1);
    const ShopEntry& entry = entries[at];
    // The tap captures the index, not the entry, so it reads the purchase count as it stands at
    // that moment.
    CardParts parts =
        newCard(entry.award, goodsAwardMod::GetGoodsName(entry.award), {"", 24}, true, [this, at] { tapExchange(at); });
    cards[at] = {parts.group, parts.frame, parts.stamp,   parts.icon,
                 parts.price, parts.dot,   parts.dotText, parts.button};
    refreshCard(at);
    return parts.group;
}

void ScoreView::refreshCard(std::size_t index) {
    const auto found = cards.find(index);
    // A card not drawn yet has no entry in `cards`, and one whose group is gone has an empty
    // handle; neither can be refreshed.
    if (found == cards.end() || !found->second.group) return;
    const Card& card = found->second;
    const ShopEntry& entry = entries[index];
    card.redDotText.setText(text::cat(entry.limit - entry.hasBuy));
    // The price is that of the next exchange. With tiers {10, 20, 30} and 1 bought it is 20; with
    // 5 bought the last tier, 30, goes on applying.
    card.price.setText(text::cat("消耗:", getBuyOneNeed(entry.dangWei, entry.hasBuy + 1), "积分"));
    const bool isSoldOut = entry.hasBuy >= entry.limit;
    card.button.setVisible(!isSoldOut);
    card.redDot.setVisible(!isSoldOut);
    card.stamp.setVisible(isSoldOut);
    if (isSoldOut) {
        // Nothing here takes the grey back: bought counts only grow until `load` builds new cards.
        for (const Object part : std::initializer_list<Object>{card.frame, card.icon, card.price}) func::fillGrey(part);
    }
    showHeader();
}

void ScoreView::tapExchange(std::size_t index) {
    const ShopEntry& entry = entries[index];
    if (myScore < getBuyOneNeed(entry.dangWei, entry.hasBuy + 1)) return void(func::prompt("积分不足"));
    // The tiers and the count are copied, so that the box's price function does not depend on
    // `entries`. With {10, 20, 30} and 1 bought, a count of 3 costs 20 + 30 + 30 = 80.
    const std::vector<Count> tiers = entry.dangWei;
    const Count hasBuy = entry.hasBuy;
    showQuantityBox({.parent = place.popupParent,
                     .award = entry.award,
                     .name = goodsAwardMod::GetGoodsName(entry.award),
                     .points = myScore,
                     .most = entry.limit - entry.hasBuy,
                     .costOf = [tiers, hasBuy](Count count) { return getBuyNeed(tiers, hasBuy, count); },
                     .onConfirm = guard([this, index](Count count, Count cost) {
                         // Compares with the score at the time of confirming; false leaves the box
                         // open for a smaller count.
                         if (cost > myScore) return func::prompt("积分不足"), false;
                         exchange(index, count, cost);
                         return true;
                     })});
}

void ScoreView::exchange(std::size_t index, Count num, Count cost) {
    const ShopEntry& entry = entries[index];
    AwardTuple bought = entry.award;
    // One exchange may give several pieces: an award of 5 taken 3 times is shown and granted as
    // 15.
    bought.num = entry.award.num * static_cast<double>(num);
    // Score and count change only after the request has succeeded, and before `refreshCard`, which
    // draws from them. The model has granted the goods by then, so the callback just shows them.
    callAction(&Action::exchangeProp, entry.id, entry.costType, num, bought, guard([this, index, num, cost, bought] {
        myScore -= cost;
        entries[index].hasBuy += num;
        refreshCard(index);
        gameUiMod::createCongratulationView({.parent = place.popupParent, .tAward = {bought}});
    }));
}

// ---- The zombie war

ZombieShopView::ZombieShopView(Group parent, Delegate<Action> delegate, const TabPlace& shown)
    : ActivityView(parent, delegate), place(shown) {}

void ZombieShopView::load() {
    if (!root) return;
    rows.clear();
    for (const Json& row : rt->integralExchange) {
        rows.push_back({row["propsID"].integer(), row["integral"].count(), row["limitTimes"].count(1)});
    }
    header = uiMod::newText(root, {"", 26}).at(place.area.center().x, place.area.top() + headerHeight / 2);
    // Made ahead of the table, since each card drawn writes the points into this header through
    // `refreshCard`.
    header.setText(text::cat("我的积分 : ", gConfigure::worldBoss().integral));
    addCardTable(root, place.area, place.area.top() + headerHeight, rows.size(),
                 [this](int index) { return drawCard(index); });
}

// The key, "pop" and the item's id, must match the one under which `action4307` and `action4308`
// store the day's counts.
Count ZombieShopView::made(int propsID) const { return gConfigure::bossExchange()[text::cat("pop", propsID)].count(); }

Group ZombieShopView::drawCard(int index) {
    const auto at = static_cast<std::size_t>(index - 1);
    // The same tuple form, type 2 with the item's id, is what `action4308` grants.
    const AwardTuple award{2, rows[at].propsID, 0, 1};
    CardParts parts = newCard(award, beforeBracket(goodsAwardMod::GetGoodsName(award)), {"", 26, "newColor8"}, false,
                              [this, at] { tapExchange(at); });
    cards[at] = {parts.group, parts.frame, parts.stamp,   parts.icon,  parts.name,
                 parts.price, parts.dot,   parts.dotText, parts.button};
    refreshCard(at);
    return parts.group;
}

void ZombieShopView::refreshCard(std::size_t index) {
    const auto found = cards.find(index);
    if (found == cards.end() || !found->second.group) return;
    const Card& card = found->second;
    const Row& row = rows[index];
    const Count done = made(row.propsID);
    // The price grows by a tenth with each exchange of the day and is rounded down: a base of 10
    // after 3 exchanges gives 13.31, so 13.
    card.price.setText(text::cat("消耗:", zombiePrice(row.integral, done), "积分"));
    // A limit of 0 or less means unlimited: the card shows no remaining count and is never used
    // up.
    const bool hasLimit = row.limitTimes > 0;
    const bool isUsedUp = hasLimit && done >= row.limitTimes;
    card.point.setVisible(hasLimit && !isUsedUp);
    card.pointText.setText(text::cat(row.limitTimes - done));
    card.button.setVisible(!isUsedUp);
    card.stamp.setVisible(isUsedUp);
    if (isUsedUp) {
        func::fillGrey(card.frame);
        func::fillGrey(card.icon);
        uiMod::setFontColor(card.name, "color10");
        uiMod::setFontColor(card.price, "color10");
    }
    header.setText(text::cat("我的积分 : ", gConfigure::worldBoss().integral));
}

void ZombieShopView::tapExchange(std::size_t index) {
    const Row row = rows[index];
    const Count done = made(row.propsID);
    const Count points = gConfigure::worldBoss().integral;
    if (row.limitTimes > 0 && done >= row.limitTimes) return void(func::prompt("今日兑换次数已达上限!"));
    if (points < zombiePrice(row.integral, done)) return void(func::prompt("积分不足"));
    // The largest count stands for "no limit"; the points then set the bound. With a base of 10,
    // none made and 25 points, 10 + 11 are paid and the next 12 is not, so `most` is 2.
    const Count left = row.limitTimes > 0 ? row.limitTimes - done : std::numeric_limits<Count>::max();
    const Count most = getIntegralCanExchange(row.integral, done, points, left);
    if (most <= 0) return void(func::prompt("积分不足"));
    // Each tap that gets this far starts a fresh group and drops the former one with whatever box
    // it held. The quantity box and the later settlement box both go into it.
    popupGroup.remove();
    popupGroup = display::newGroup(place.popupParent);
    // With this switch at 0 there is no quantity box: one exchange is made at once, at the price
    // just checked.
    if (logicMod::getKgState("onKeyExchangeOpen") == 0) return exchange(index, 1, zombiePrice(row.integral, done));
    // The tuple's number is how many the player owns, 0 if that is not known, and serves for the
    // icon only; the name is looked up with a number of 1.
    AwardTuple owned{2, row.propsID, 0, static_cast<double>(propMod::getPropNumber(row.propsID).value_or(0))};
    showQuantityBox({.parent = popupGroup,
                     .award = owned,
                     .name = goodsAwardMod::GetGoodsName({2, row.propsID, 0, 1}),
                     .points = points,
                     .most = most,
                     .costOf = [row, done](Count count) { return getNeedExchange(row.integral, done, count); },
                     .onConfirm = guard([this, index](Count count, Count cost) {
                         // No points check as in `ScoreView`: `most` was already limited to what
                         // the points paid for when the card was tapped.
                         exchange(index, count, cost);
                         return true;
                     })});
}

void ZombieShopView::exchange(std::size_t index, Count number, Count cost) {
    const int id = rows[index].propsID;
    // `action4308` has raised the day's count and deducted the points before this callback runs,
    // so `refreshCard` finds the new values in the store and nothing is subtracted here.
    callAction(&Action::zombieExchangeProp, number, cost, id, guard([this, index, number, cost, id] {
        const AwardTuple award{2, id, 0, static_cast<double>(number)};
        refreshCard(index);
        // A copy of the handle, so that a tap on the mask removes the group this box was built in,
        // even if `popupGroup` has since been given a newer one.
        const Group shown = popupGroup;
        gameUiMod::createSettlementBox(
            {.parent = popupGroup,
             .rich = {{.content = text::cat("共消耗", cost, "积分"), .size = 28, .color = "newColor2"}},
             .awardT = {award},
             .maskListener = [shown] { shown.remove(); }});
    }));
}

}
