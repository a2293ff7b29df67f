/*
 * Builds the popup of a season's shop: two tabs of product cards, two to a row in a scrolling
 * list, and the purchases made from them. The constructor registers a builder for each tab,
 * addProductList finds the tab's products and addCard makes a card when its row comes near. The
 * parts of a card that change are kept in cards under {tab, index}, both counted from 1 in
 * shopData. After a purchase, buy updates the count in shopData and uses that key to redraw only
 * the card concerned.
 */
#include "scenes/annualTop/views/shopView.hpp"

#include <cmath>

#include "engine/core/text.hpp"
#include "engine/display/shape.hpp"
#include "engine/widgets/scrollView.hpp"
#include "host/kit/gameUi/controls.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/tabPanel.hpp"
#include "host/kit/uiMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/events.hpp"
#include "lib/func/layout.hpp"
#include "lib/ui/stack.hpp"
#include "modules/award/goodsAwardMod.hpp"

namespace annualHall {
namespace {

// These titles are also search keys: addProductList compares them with the titles in rewardList,
// so a title changed only here would leave its tab empty.
const char* const tabTitles[] = {"钻石商店", "元宝商店"};
const char* const tabIcons[] = {"shop_diamond", "shop_gold"};
constexpr Size cardSize{330, 420};
constexpr double cardGap = 20;
constexpr int goldId = Resource::gold;

double listTop() { return EX_T() + 300; }

/// 0.75 gives "7.5", 0.5 gives "5".
std::string discountText(double discount) {
    // Rounding to whole hundredths first removes floating-point noise: 0.57 * 100 comes out just
    // under 57, and rounding makes it 57, shown as 5.7.
    const double tenths = std::round(discount * 100) / 10;
    return tenths == std::floor(tenths) ? text::cat(toCount(tenths)) : text::cat(tenths);
}

}

// Takes over its own copy of the shop data, whose purchase counts then change while the popup is
// open.
ShopView::ShopView(Group parent, Delegate<Action> delegate, ShopData data, Json shownYear, int season)
    : ActivityView(parent, delegate), shopData(std::move(data)), year(std::move(shownYear)), seasonIndex(season) {
    // Has its counterpart in close, which sends true; a new way of closing the popup must send it
    // as well.
    callAction(&Action::setSingleTopViewVisible, false);
    uiMod::createMaskLayer(root, {.alpha = 0.6});
    imgMod::newImage(root, "assets/unpack/bg/territory_combination_handbook_bg.jpg").at(screenMW(), screenMH());
    imgMod::newImageRect(root, "assets/unpack/box_new/info_box10.png", screenW() - 20,
                         screenH() - EX_T() - EX_B() - 170)
        .anchor(0.5, 0)
        .at(screenMW(), EX_T() + 140);
    uiMod::richText(
        root, {{.content = "赛季霸榜值："}, {.content = text::cat(shopData.currentProgress), .color = "newColor7"}},
        {.size = 24})
        .at(screenMW(), EX_T() + 180);
    const Widget<tabPanel::TabMenu> tabs = tabPanel::createTabIcon(root, {.tabCfg = {tabTitles[0], tabTitles[1]},
                                                                          .x = 200,
                                                                          .y = EX_T() + 240,
                                                                          .spacing = 350,
                                                                          .iconCfg = {tabIcons[0], tabIcons[1]}});
    // Both builders are registered before the first tab is shown. The tab number is captured by
    // value, since the loop variable is gone when a builder runs later.
    for (int tab = 1; tab <= 2; ++tab)
        tabs->addCreateFunc(tab, [this, tab](Group page) { addProductList(page, tabTitles[tab - 1], tab == 1); });
    tabs->showTabContent(1);
    gResource = display::newGroup(root);
    const struct {
        gameUiMod::Currency kind;
        double x;
    } bars[] = {{gameUiMod::Currency::diamond, screenMW() - 150}, {gameUiMod::Currency::gold, screenMW() + 150}};
    for (const auto& bar : bars) {
        imgMod::newImage(gResource, "assets/scene/diamond_recharge/resouce_bg.png").at(bar.x, EX_T() + 60);
        gameUiMod::createResourceBar(gResource, {.kind = bar.kind, .hideBg = true}).at(bar.x, EX_T() + 60);
    }
    myWidget::newButton(root, {.defaultFile = "assets/unpack/button/btn_close20.png", .onRelease = [this] { close(); }})
        .at(screenW() - 50, EX_T() + 60);
}

// The position in rewardList need not equal the tab number, so it is looked up by title. If the
// title is missing, the page stays empty.
void ShopView::addProductList(Group page, const std::string& title, bool isDiamondTab) {
    int tab = 0;
    for (int index = 1; index <= std::ssize(shopData.rewardList); ++index)
        if (shopData.rewardList[index - 1].title == title) tab = index;
    if (tab == 0) return;
    const Ref<ScrollView> scroll =
        makeView<ScrollView>(page, ScrollView::Options{.x = screenMW(),
                                                       .top = listTop(),
                                                       .width = screenW() - 40,
                                                       .height = screenH() - EX_B() - 40 - listTop(),
                                                       .horizontalScrollDisabled = true,
                                                       .friction = 0.9});
    const int count = static_cast<int>(shopData.rewardList[tab - 1].products.size());
    // Rounds up, so five products need three rows.
    const int rows = (count + 1) / 2;
    const double pitch = cardSize.height + cardGap;
    // The rows of two cards are made as they come near the window.
    ui::stackInReach(scroll, {.totalMember = rows,
                              .createItem =
                                  [this, scroll, tab, count, isDiamondTab](int row) {
                                      const Group line = display::newGroup(scroll->getView());
                                      // Row 3 of five products covers index 5 only; the smaller
                                      // bound keeps it from reaching for a sixth.
                                      for (int index = 2 * row - 1; index <= std::min(count, 2 * row); ++index) {
                                          const bool isLeft = index % 2 == 1;
                                          // Odd indexes go left and even ones right, each 175 from
                                          // the middle of the window: half of 330 + 20.
                                          const double x =
                                              (screenW() - 40) / 2 + (isLeft ? -1 : 1) * (cardSize.width + cardGap) / 2;
                                          // A card is placed by its centre, so half its height
                                          // puts its upper edge at the top of the row.
                                          addCard(line, tab, index, isDiamondTab).at(x, cardSize.height / 2);
                                      }
                                      return Object(line);
                                  },
                              .heightOf = [pitch](int) -> std::optional<double> { return pitch; },
                              .isScrollHeightSet = false});
    // The full height is set at once because rows are made late: three rows of 440 give 1320, even
    // while only the first ones exist.
    scroll->setScrollHeight(rows * pitch);
}

// Draws one card and records its button, purchase count and sold-out stamp for later changes. The
// reference to the product is used only while building; the press handler keeps the two indexes
// instead.
Group ShopView::addCard(Group parent, int tab, int index, bool isDiamondTab) {
    const Product& product = shopData.rewardList[tab - 1].products[index - 1];
    const Group card = display::newGroup(parent);
    Card& parts = cards[{tab, index}];
    imgMod::newImageRect(card,
                         isDiamondTab ? "assets/scene/shop/gift_item_bg.png" : "assets/scene/shop/single_item_bg.png",
                         cardSize.width, cardSize.height);
    display::newRect(card, cardSize.width - 20, 40)
        .setFillColor(isDiamondTab ? Color::rgb(0x7a4fa0, 0.8) : Color::rgb(0xb0782a, 0.8))
        .at(0, -cardSize.height / 2 + 35);
    // A requirement of 0 means none, and the strip stays blank.
    if (product.unlockCount > 0)
        uiMod::newText(card, {text::cat("霸榜值达", product.unlockCount), 22, "white"})
            .at(0, -cardSize.height / 2 + 35);
    // Only the first item of a product is shown; a product without items falls back to an empty
    // award.
    const AwardTuple goods = product.items.empty() ? AwardTuple{} : product.items.front();
    uiMod::newText(card, {goodsAwardMod::GetGoodsName(goods), 24, "newColor3"}).at(0, -cardSize.height / 2 + 85);
    // Progress equal to the requirement is enough: with 500 needed, 499 is locked and 500 is open.
    const bool isLocked = product.unlockCount > shopData.currentProgress;
    const Widget<headMod::AwardItem> icon = headMod::newAwardItem(card, {.award = goods, .width = 130});
    icon.at(0, -30);
    if (isLocked) func::setGray(icon, true);
    if (product.discount < 1) {
        const Group badge = display::newGroup(card).at(45, -80);
        imgMod::newImage(badge, "assets/scene/skin_shop/icon_discount.png");
        uiMod::newText(badge, {discountText(product.discount) + "折", 18, "white"});
    }
    if (isLocked) {
        const Group lock = display::newGroup(card).at(0, 75);
        imgMod::newImage(lock, "assets/unpack/other_new/lock.png").at(-110, 0);
        uiMod::newText(lock, {"霸榜值达标后解锁", 22, "newColor11"}).at(15, 0);
    } else {
        parts.count = uiMod::newText(card, {"", 22, "newColor1"}).at(0, 75);
    }
    // The price: the currency, what is charged, and the list price struck through when there is a discount.
    const Group price = display::newGroup();
    const std::string currency = product.cost.smallType == goldId ? "assets/unpack/icon/prop_small/gold.png"
                                                                  : "assets/unpack/icon/prop_small/diamond.png";
    const Image coin = imgMod::newImage(price, currency).setSize({36, 36}).anchor(0, 0.5);
    // Running width of the price line: the 36 wide coin and a gap of 4. With a charged text 50
    // wide it becomes 98, and a list price 40 wide makes it 138.
    double width = 40;
    const Text charged =
        uiMod::newText(price, {text::cat(chargedPrice(product)), 24, "white"}).anchor(0, 0.5).at(width, 0);
    width += charged.width() + 8;
    if (product.discount < 1) {
        const Text listed =
            uiMod::newText(price, {text::cat(product.cost.count()), 20, "white"}).anchor(0, 0.5).at(width, 0);
        listed.setAlpha(0.8);
        uiMod::createLine(price, {.normal = 16, .width = listed.width() + 6})
            .setAlpha(0.8)
            .at(width + listed.width() / 2, 0);
        width += listed.width();
    }
    coin.at(0, 0);
    // Shifts the line left by half its width to centre it, for instance by 69 at a width of 138.
    price.at(-width / 2, 0);
    // The outer group stays at its own origin, so the centring shift of the price is kept inside
    // the button.
    const Group face = display::newGroup();
    face.insert(price);
    // The button grows with long prices but is never narrower than 175: a line of 138 needs 173
    // and gets 175.
    const Widget<myWidget::Button> button = myWidget::newButton(
        card, {.normal = 17, .label = {" "}, .width = std::max(175.0, width + 35), .onRelease = [this, tab, index] {
                   buy(tab, index);
               }});
    button.at(0, cardSize.height / 2 - 60);
    button.insert(face);
    if (isLocked) button->setIsGray(true);
    parts.button = button;
    // Lies at the same spot as the button, since showCardState shows either one or the other.
    parts.soldOut = imgMod::newImage(card, "assets/unpack/stamp/cell_out.png").at(0, cardSize.height / 2 - 60);
    showCardState(parts, product);
    return card;
}

// Called when the card is built and again after a purchase, so both take the same path. Reaching
// the limit counts as sold out: 3 of 3 hides the button and shows the stamp.
void ShopView::showCardState(const Card& card, const Product& product) {
    const bool isSoldOut = product.hasBuy >= product.limit;
    card.count.setText(text::cat("购买次数：", product.hasBuy, "/", product.limit));
    card.button.setVisible(!isSoldOut);
    card.soldOut.setVisible(isSoldOut);
}

void ShopView::buy(int tab, int index) {
    const Product& product = shopData.rewardList[tab - 1].products[index - 1];
    // Repeats the lock test of addCard, so a press on a greyed button sends nothing.
    if (product.unlockCount > shopData.currentProgress) return;
    const AwardTuple goods = product.items.empty() ? AwardTuple{} : product.items.front();
    // The record carries both the listed cost and the price charged after the discount.
    callAction(&Action::buy,
               BuyRecord{.year = year,
                         .seasonIndex = seasonIndex,
                         .id = product.id,
                         .consumeProType = product.consumeProType,
                         .hasBuy = product.hasBuy,
                         .limit = product.limit,
                         .item = product.cost,
                         .price = chargedPrice(product),
                         .productName = goodsAwardMod::GetGoodsName(goods)},
               guard([this, tab, index](Count buyCount) {
                   // Looks the product up again by index instead of relying on the reference
                   // above, which does not outlive this call.
                   Product& bought = shopData.rewardList[tab - 1].products[index - 1];
                   // buyCount is added, not stored: it is the number just bought. With 1 bought
                   // before and 2 now, the count is 3.
                   bought.hasBuy += buyCount;
                   if (const auto found = cards.find({tab, index}); found != cards.end())
                       showCardState(found->second, bought);
               }));
}

void ShopView::close() {
    callAction(&Action::setSingleTopViewVisible, true);
    root.remove();
}

}
