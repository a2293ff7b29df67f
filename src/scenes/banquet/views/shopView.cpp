/*
 * Draws a shop layer with a bar of currencies on top and one or two tabs below: the activity shop,
 * present only during a sprint, and the exchange shop. showTab picks the shop from isSprint and
 * the tab number, then rebuilds both the bar and the content. The view only reads the shared
 * ShopData; after a purchase the command's callback reads it again and redraws what depends on it.
 * An exchange passes from a cell to oneKeyExchangePop, where the number is chosen, then to
 * createTipBox, which asks for consent and sends the command, and ends in refreshView.
 */
#include "scenes/banquet/views/shopView.hpp"

#include <cmath>

#include "engine/core/search.hpp"
#include "engine/core/text.hpp"
#include "host/kit/gameUi/controls.hpp"
#include "host/kit/gameUi/notes.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/popupMod.hpp"
#include "host/kit/tabPanel.hpp"
#include "launch/screen.hpp"
#include "lib/func/layout.hpp"
#include "lib/func/prompt.hpp"
#include "lib/ui/lists.hpp"
#include "lib/ui/nineSlice.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "scenes/banquet/edges.hpp"

namespace banquet {
namespace {

const std::string art = "assets/scene/banquet/shop/";
constexpr double tabPitch = 110, tabsAboveBottom = 110;
// A pack row is 220 high with one line of icons and grows by iconLine for each further line.
constexpr double rowWidth = 700, rowHeight = 220, iconLine = 110, iconsInLine = 4;
constexpr double cellPitchX = 235, cellPitchY = 324, cellsInLine = 3;
// Both shops end their lists listBelow above the bottom of the screen, since each takes its own
// top off the height.
constexpr double listTop = 360, listBelow = 200;

std::string limitLabel(int limitType) {
    switch (limitType) {
        case 1: return "活动限购：";
        case 2: return "每日限购：";
        case 3: return "每周限购：";
        case 4: return "每月限购：";
        default: return "";
    }
}

// Draws the coin as a bare picture: with number and touch off it can sit inside a button or beside
// a text, and the caller writes the amount itself.
Group coinIcon(Group parent, double width) {
    return headMod::newAwardItem(parent, {.award = banquetCoin,
                                          .width = width,
                                          .hideSprite = true,
                                          .hideNumber = true,
                                          .touchDisabled = true,
                                          .itemBgType = 0});
}

}

// Splits the name of a fragment into the words in its last brackets and the name without them.
// "Sword(Red)碎片" has the body "Sword(Red)" of 10 bytes with the bracket at 5, so it yields "Red"
// and "Sword碎片". A name of another shape yields nullopt, and the caller shows it whole. Only the
// ASCII brackets count, not the full-width ones.
std::optional<std::pair<std::string, std::string>> splitFragmentName(const std::string& name) {
    const std::string ending = "碎片";
    // The size is tested first because the subtraction is unsigned and would wrap for a name
    // shorter than the ending. A name that is nothing but the ending is turned away too.
    if (name.size() <= ending.size() || name.compare(name.size() - ending.size(), ending.size(), ending) != 0)
        return std::nullopt;
    const std::string body = name.substr(0, name.size() - ending.size());
    if (body.empty() || body.back() != ')') return std::nullopt;
    // Searching from the back takes the last pair: "A(b)(c)碎片" gives "c" and "A(b)碎片".
    const std::size_t open = body.rfind('(');
    // Turned away are a body with nothing before the bracket and one with empty brackets: in "A()"
    // open is 1, and 1 + 2 reaches the size of 3.
    if (open == std::string::npos || open == 0 || open + 2 >= body.size()) return std::nullopt;
    return std::pair{body.substr(open + 1, body.size() - open - 2), body.substr(0, open) + ending};
}

ShopView::ShopView(Group parent, Delegate<Action> delegate, std::shared_ptr<const ShopData> shared)
    : ActivityView(parent, delegate), shop(std::move(shared)) {
    // Read once and kept, because both the number of tabs and the meaning of tab 1 depend on it.
    // If showTab asked again and got another answer, the buttons would no longer match the shops.
    isSprint = callAction(&Action::getBanquetData).isSprint;
    uiMod::createMaskLayer(root, {.alpha = 0.6});
    imgMod::newImage(root, art + "shop_bg.png").at(screenMW(), screenMH());
    imgMod::newImage(root, "assets/unpack/box/box_line.png").at(screenMW(), usableBottom() - 160);
    myWidget::newButton(root,
                        {.defaultFile = "assets/unpack/button/btn_close20.png", .onRelease = [this] { root.remove(); }})
        .at(57, usableBottom() - 80);
    // Both groups must exist before showTab(1) at the end of the constructor, which clears and
    // fills them.
    content = display::newGroup(root);
    topBoxes = display::newGroup(root);

    std::vector<std::pair<const char*, const char*>> tabs;
    // Without a sprint this entry is absent and the exchange shop moves up to tab 1.
    if (isSprint) tabs.emplace_back("活动商店", "assets/unpack/button/activity_shop.png");
    tabs.emplace_back("兑换商店", "assets/unpack/button/exchange_shop.png");
    for (std::size_t index = 0; index < tabs.size(); ++index) {
        const int tab = static_cast<int>(index) + 1;
        // Counted from the right, so the last tab stands at screenW() - 70 whether there are one
        // or two; with two, the first is at screenW() - 180.
        const Group button = display::newGroup(root).at(
            screenW() - 70 - tabPitch * static_cast<double>(tabs.size() - 1 - index), usableBottom() - tabsAboveBottom);
        const Image light = imgMod::newImage(button, "assets/unpack/button/record_tab_bg.png");
        imgMod::newImage(button, tabs[index].second).at(0, -14);
        // The background and the caption are kept as a pair, in tab order, for showTab to light
        // and dim.
        tabLooks.emplace_back(light, uiMod::newText(button, {tabs[index].first, 22}).at(0, 30));
        uiMod::touchDelegate(button, [this, tab] { showTab(tab); });
    }
    showTab(1);
}

void ShopView::showTab(int tab) {
    if (tab == shownTab) return;
    shownTab = tab;
    for (std::size_t index = 0; index < tabLooks.size(); ++index) {
        const bool isOn = static_cast<int>(index) + 1 == tab;
        tabLooks[index].first.setAlpha(isOn ? 1 : 0.01);
        uiMod::setFontColor(tabLooks[index].second, isOn ? "newColor1" : "newColor19");
    }
    content.removeChildren();
    // The tab number alone is not enough, since tab 1 is the exchange shop when there is no
    // sprint.
    const bool isActivity = isSprint && tab == 1;
    createTopRes(isActivity);
    if (isActivity)
        createLotteryView();
    else
        createExchangeView();
}

// Fills the top bar for the shop about to be shown: diamonds and gold for the activity shop, whose
// packs are priced in them, or the banquet coin for the exchange shop.
void ShopView::createTopRes(bool isActivity) {
    topBoxes.removeChildren();
    if (isActivity) {
        for (const auto& [kind, x] : {std::pair{gameUiMod::Currency::diamond, screenMW() - 120},
                                      std::pair{gameUiMod::Currency::gold, screenMW() + 120}}) {
            imgMod::newImage(topBoxes, art + "res_bg.png").at(x, EX_T() + 40);
            gameUiMod::createResourceBar(topBoxes, {.kind = kind, .hideBg = true}).at(x, EX_T() + 40);
        }
        return;
    }
    const Group coin = display::newGroup(topBoxes).at(screenMW(), EX_T() + 40);
    imgMod::newImage(coin, art + "res_bg.png");
    coinIcon(coin, 50).at(-60, 0);
    // This text is kept in a member so that a finished exchange can write the new balance without
    // rebuilding the bar.
    coinText = uiMod::newText(coin, {text::cat(shop->exchangeCoin), 26}).anchor(0, 0.5).at(-30, 0);
}

// ---- The activity shop

void ShopView::createLotteryView() {
    imgMod::newImage(content, art + "banner.png").at(screenMW(), EX_T() + 160);
    imgMod::newImage(content, art + "seller.png").at(120, EX_T() + 200);
    gameUiMod::createBubbleBox(content, {.label = {"客官需要点啥？随便看"}}).at(330, EX_T() + 130);
    imgMod::newImage(content, art + "counter_bg.png").at(screenMW(), EX_T() + 290);
    const auto menu = tabPanel::createTabMenu(content, {.tabCfg = {"设宴商店", "贺礼商店"},
                                                        .x = screenMW() - 100,
                                                        .y = EX_T() + 320,
                                                        .spacing = 200,
                                                        .isAutoClean = true});
    // Both pages are registered before the first is opened, as showTabContent needs a function to
    // call. sub is captured by value because the page may be built after the loop is over.
    for (int sub = 1; sub <= 2; ++sub) menu->addCreateFunc(sub, [this, sub](Group page) { showSubShop(page, sub); });
    menu->showTabContent(1);
}

void ShopView::showSubShop(Group page, int sub) {
    const std::vector<std::vector<GiftRow>>& shops = shop->shopList;
    const std::size_t index = static_cast<std::size_t>(sub - 1);
    // A sub shop missing from the data counts as 0 rows, so the row callback is not asked to index
    // a list that is not there.
    const int count = index < shops.size() ? static_cast<int>(shops[index].size()) : 0;
    ui::drawScrollList({.parent = page,
                        .x = screenMW(),
                        .top = EX_T() + listTop,
                        .width = rowWidth,
                        .height = screenH() - EX_T() - listTop - listBelow,
                        .totalMember = count,
                        .addY = 10,
                        .drawViewG = [this, index](int row) -> Object {
                            // Rows are numbered from 1. The row is read from the shop data at the
                            // time of drawing, so one drawn later shows the current counts.
                            return createItem(shop->shopList[index][static_cast<std::size_t>(row - 1)]);
                        },
                        .isMsg = true});
}

Object ShopView::createItem(const GiftRow& row) {
    // Five contents make ceil(5 / 4) = 2 lines and a height of 220 + 110 = 330. An empty pack
    // would give 0 lines, so the maximum keeps it at one line and 220.
    const int lines =
        std::max(1, static_cast<int>(std::ceil(static_cast<double>(row.giftContent.size()) / iconsInLine)));
    const double height = rowHeight + iconLine * (lines - 1);
    const Group item = display::newGroup(Group());
    ui::newSprite9Image({.group = item,
                         .path = "assets/unpack/box_draw/minister_list_box.png",
                         .width = rowWidth,
                         .height = height,
                         .anchorX = 0,
                         .anchorY = 0});
    uiMod::newText(item, {row.giftName, 26, "newColor2"}).anchor(0, 0.5).at(30, 34);
    // Left blank here: updateCurBuy fills it, both now and after a purchase.
    const Text limit = uiMod::newText(item, {"", 22, "newColor19"}).anchor(0, 0.5).at(260, 34);
    // A long list makes the icons near the window; the first one stands at the grid's origin.
    headMod::newAwardGrid(item, row.giftContent, {.item = {.width = 90}, .numOfLine = 4, .gap = iconLine - 90})
        .setAnchorChildren(false)
        .at(80, 120);

    // The row is read where the shop data keeps it, which counts each purchase, so that a switch of tab shows the
    // same count.
    const std::string productId = row.productId;
    // Searches all sub shops by id on every call instead of keeping a pointer, which would dangle
    // if the lists were rebuilt. The captured shared pointer keeps the data alive as long as a
    // button handler needs it. The result is null once the product is gone.
    const auto find = [shop = shop, productId]() -> const GiftRow* {
        for (const std::vector<GiftRow>& sub : shop->shopList)
            for (const GiftRow& candidate : sub)
                if (candidate.productId == productId) return &candidate;
        return nullptr;
    };
    const auto updateCurBuy = [limit, find] {
        const GiftRow* shown = find();
        // A product that is gone, or one with a negative maximum, shows no limit line. The
        // trailing void() makes the lambda return nothing, whatever setVisible returns.
        if (!shown || shown->maxLimits < 0) return limit.setVisible(false), void();
        limit.setText(text::cat("(", shown->limitType == 2 ? "每日限购：" : "每期限购：", shown->curPurchaseNum, "/",
                                shown->maxLimits, ")"));
    };
    updateCurBuy();

    // The two buttons and the stamp share this point, and controlIsCellOut shows exactly one of
    // them at a time.
    const Point control{rowWidth - 100, height / 2 + 20};
    const auto collect = myWidget::newButton(item, {.normal = 17, .label = {"领  取"}, .width = 150}).at(control);
    const auto buy = myWidget::newButton(item, {.normal = 18,
                                                .label = {text::cat(row.reuseId)},
                                                .iconPath = row.giftType == 1 ? "assets/unpack/icon/prop_small/gold.png"
                                                                              : uiMod::getDiamondAssetsPath(),
                                                .width = 150})
                         .at(control);
    const Image soldOut = imgMod::newImage(item, "assets/unpack/stamp/cell_out.png").at(control);
    // State 2 shows the collect button whatever the counts say. In any other state the counts
    // decide: 2 bought of 3 shows the price button, 3 of 3 the stamp. A product that is gone
    // counts as sold out.
    const auto controlIsCellOut = [collect, buy, soldOut, find](int state) {
        const GiftRow* shown = find();
        const bool isFull = !shown || shown->curPurchaseNum >= shown->maxLimits;
        collect.setVisible(state == 2);
        buy.setVisible(state != 2 && !isFull);
        soldOut.setVisible(state != 2 && isFull);
    };
    controlIsCellOut(row.state);
    buy->setOnRelease([this, find, updateCurBuy, controlIsCellOut] {
        const GiftRow* shown = find();
        if (!shown) return;
        // The answer rereads the counts through find, so the shop data must hold the new purchase
        // by then. Passing state 1 leaves the choice between button and stamp to those counts. The
        // callback holds no pointer to the view.
        callAction(&Action::diamondBuyGift, *shown, [updateCurBuy, controlIsCellOut](Count) {
            updateCurBuy();
            controlIsCellOut(1);
        });
    });
    // Collecting a bought pack has no command of its own.
    return item;
}

// ---- The exchange shop

void ShopView::createExchangeView() {
    // The grid has a group of its own so that refreshView can clear and redraw it after an
    // exchange; it must be created before that call.
    grid = display::newGroup(content);
    refreshView();
}

// Redraws all cells, not just the one exchanged, because a lower balance can turn the buttons of
// other products grey.
void ShopView::refreshView() {
    grid.removeChildren();
    const std::vector<Product>& products = shop->products;
    // The list scrolls by lines of three cells, so seven products need ceil(7 / 3) = 3 lines.
    const int lines = static_cast<int>(std::ceil(static_cast<double>(products.size()) / cellsInLine));
    ui::drawScrollList({.parent = grid,
                        .x = screenMW(),
                        .top = EX_T() + 120,
                        .width = screenW(),
                        .height = screenH() - EX_T() - 120 - listBelow,
                        .totalMember = lines,
                        .rowHeight = cellPitchY,
                        .drawViewG = [this](int line) -> Object {
                            const Group row = display::newGroup(Group());
                            const std::vector<Product>& all = shop->products;
                            for (int column = 0; column < cellsInLine; ++column) {
                                const std::size_t index = static_cast<std::size_t>((line - 1) * cellsInLine + column);
                                if (index >= all.size()) break;
                                const Object cell = createCell(all[index]);
                                row.insert(cell);
                                // Columns 0, 1 and 2 stand at -235, 0 and +235 from the middle of
                                // the screen.
                                cell.at(screenMW() + (column - 1) * cellPitchX, cellPitchY / 2);
                            }
                            return row;
                        }});
}

void ShopView::refreshLimitStr(Group cell, const Product& product) {
    if (product.limitType > 0)
        uiMod::newText(cell, {text::cat(limitLabel(product.limitType), product.hasBuy, "/", product.limit), 20})
            .at(0, 30);
}

// Builds a cell that ends in one of three ways: locked, with the condition in place of a price;
// sold out, with the limit and a stamp; or open, with a price button. The order matters, as a
// locked product must not reach the button.
Object ShopView::createCell(const Product& product) {
    const Group cell = display::newGroup(Group());
    imgMod::newImage(cell, art + "cell_bg.png");
    // A product without items falls back to a default award, since front() on an empty list is
    // undefined.
    const AwardTuple item = product.items.empty() ? AwardTuple{} : product.items.front();
    const std::string name = goodsAwardMod::GetGoodsName(item);
    const auto fragment = splitFragmentName(name);
    const Text top = uiMod::newText(cell, {fragment ? fragment->first : "", 22, "newColor2"}).at(0, -132);
    const Text above = uiMod::newText(cell, {fragment ? fragment->second : name, 22, "newColor1"}).at(0, -106);
    headMod::newAwardItem(cell, {.award = item, .width = 96}).at(0, -40);
    // The value is compared only with 0, not with the player's own popularity, so an open product
    // has to arrive with 0 or less.
    const bool isLocked = product.preConditionValue > 0;
    if (isLocked) {
        uiMod::richText(
            cell,
            {{.content = "冲榜热度值达"}, {.yPadding = 2}, {.content = text::cat(product.preConditionValue, "解锁")}},
            {.align = Align::center, .size = 20})
            .at(0, 40);
        above.setVisible(false);
        (void)top;
        func::setGray(cell);
        return cell;
    }
    refreshLimitStr(cell, product);
    // The price of the next unit depends on how many were bought before, so it is worked out anew
    // at each redraw.
    const Count price = Model::getExchangeCostValue(product.dangWei, product.hasBuy);
    // This test ignores limitType: a product that shows no limit line still needs a limit above
    // hasBuy to get a button.
    if (product.hasBuy >= product.limit) {
        imgMod::newImage(cell, "assets/unpack/stamp/cell_out.png").at(0, 90);
        return cell;
    }
    // The handler keeps the id and looks the product up when pressed, because a reference into the
    // list could be stale by then.
    const auto button = myWidget::newButton(cell, {.defaultFile = "assets/unpack/button/style47_default.png",
                                                   .width = 129,
                                                   .height = 55,
                                                   .onRelease =
                                                       [this, id = product.id] {
                                                           const Product* shown =
                                                               findBy(shop->products, &Product::id, id);
                                                           if (shown) oneKeyExchangePop(*shown);
                                                       }})
                            .at(0, 90);
    const Group label = display::newGroup(button);
    uiMod::layout({coinIcon(label, 34), uiMod::newText(label, {text::cat(price), 22})},
                  {.align = "center", .padding = 4});
    // Grey when the balance does not cover a single unit; oneKeyExchangePop works out the
    // affordable number again when opened.
    button->setIsGray(shop->exchangeCoin < price, true);
    return cell;
}

// Lets the player choose how many to exchange. product refers into the shop data, so whatever the
// box needs later is copied into its callbacks.
void ShopView::oneKeyExchangePop(const Product& product) {
    const Count coins = shop->exchangeCoin;
    // The room left is limit minus hasBuy, so 10 - 4 = 6, and is held at 0 if more were bought
    // than the limit allows. The balance may lower the result further.
    const Count most = Model::affordableCount(product.dangWei, product.hasBuy,
                                              std::max<Count>(0, product.limit - product.hasBuy), coins);
    // Leaving here also guards the slider, whose range starts at 1 and needs a maximum of at least
    // 1.
    if (most <= 0) return (void)func::prompt("宴会币不足");
    const auto box = popupMod::createPromptBox(
        {.style = 4, .label = {"道具兑换"}, .height = 460, .buttonType = popupMod::Buttons::confirmAndCancel});
    const Group body = display::newGroup(box->content);
    // The number and its cost are shared between the slider, which writes them, and the confirm
    // button, which reads them after this function has returned.
    const auto count = std::make_shared<Count>(1);
    const auto total = std::make_shared<Count>(Model::totalCost(product.dangWei, product.hasBuy, 1));
    const Group costLine = display::newGroup(body).at(0, -90);
    const Text totalText = uiMod::newText(costLine, {text::cat(*total), 26});
    uiMod::layout({uiMod::newText(costLine, {"花费：", 26}), coinIcon(costLine, 40), totalText},
                  {.align = "center", .padding = 6});
    const Text countText = uiMod::newText(body, {text::cat("兑换数量：", *count), 26}).at(0, -40);
    // The cost is recomputed from the tiers for the whole number at each move, starting from
    // hasBuy, because units in different tiers may differ in price.
    gameUiMod::createValueSlider(body, {.range = {.min = 1, .max = most, .step = 1},
                                        .onValueChanged =
                                            [=, tiers = product.dangWei, hasBuy = product.hasBuy](Count value) {
                                                *count = value;
                                                *total = Model::totalCost(tiers, hasBuy, value);
                                                countText.setText(text::cat("兑换数量：", value));
                                                totalText.setText(text::cat(*total));
                                            }})
        ->setValue(1);
    // The box stands above the scenes, and may outlive the shop.
    const auto tip = guard([this, product](Count chosen, Count cost) { createTipBox(product, chosen, cost); });
    // Both values are copied out first, then the box is told to close, and only then does the
    // second box open.
    box->btnConfirm->setOnRelease([box, count, total, tip] {
        const Count chosen = *count, cost = *total;
        box->close();
        tip(chosen, cost);
    });
}

// Asks for consent, then sends the exchange. The total comes in ready made, so the cost shown is
// the very one the command carries.
void ShopView::createTipBox(const Product& product, Count count, Count total) {
    const AwardTuple item = product.items.empty() ? AwardTuple{} : product.items.front();
    const Group body = display::newGroup(Group());
    const Group first = display::newGroup(body).at(0, -24);
    uiMod::layout({uiMod::newText(first, {"是否消耗", 26, "newColor4"}), coinIcon(first, 40),
                   uiMod::newText(first, {text::cat(" ", total), 26, "newColor3"})},
                  {.align = "center", .padding = 4});
    // The number shown is in items, not exchanges: 3 exchanges of an item that comes in fives read
    // as 15.
    uiMod::newText(
        body, {text::cat("兑换", goodsAwardMod::GetGoodsName(item), "*", count * item.count(), "?"), 26, "newColor4"})
        .at(0, 24);
    const auto box = popupMod::createPromptBox(
        {.style = 4,
         .label = {"提  示"},
         .height = 380,
         .buttonType = popupMod::Buttons::confirmAndCancel,
         .okListener = guard([this, id = product.id, count, total] {
             // The answer has a guard of its own, because the outer one covers only the press of
             // the button and the view may be gone by the time the answer comes.
             callAction(&Action::exchange, id, count, total, guard([this](const Awards& rewards) {
                 gameUiMod::createCongratulationView({.tAward = rewards});
                 // The balance is read from the shop data again, and so are the cells in
                 // refreshView, which relies on the exchange having been entered there before this
                 // callback runs.
                 if (coinText) coinText.setText(text::cat(shop->exchangeCoin));
                 refreshView();
             }));
         })});
    // body was made without a parent and only becomes part of the box here.
    box->addContainer(body, -20);
}

}
