/*
 * Draws the store: a counter with the attendant and the player's balance on top, and below it tabs
 * that each open a scrolling list of pack cards. The constructor puts up the frame without any
 * store data, and load adds the tabs once the scene has entered the store. Packs are read through
 * the scene, while the view remembers which tab is shown and the cards made for it. After a
 * purchase or claim, refresh matches those cards to the current packs by index.
 */
#include "scenes/commonStore/storeView.hpp"

#include "engine/core/text.hpp"
#include "host/kit/gameUi/notes.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/tabPanel.hpp"
#include "launch/screen.hpp"
#include "lib/func/recharge.hpp"
#include "lib/ui/nineSlice.hpp"
#include "lib/ui/stack.hpp"
#include "modules/player/roleRtUtils.hpp"

namespace commonStore {
namespace {

constexpr double counterHeight = 300;
constexpr double tabRowHeight = 92, tabPitch = 180;
constexpr double cardGap = 10;

}

StoreView::StoreView(Group parent, Delegate<Action> delegate) : ActivityView(parent, delegate) {
    board = gameUiMod::createNewBoardBgNew(root, {.sTitle = "活动商店",
                                                  .bgPath = "assets/unpack/bg/recharge2_bg.jpg",
                                                  .isBlackRoundRect = true,
                                                  .closeListener = action(&Action::goBack)});
    // The counter takes the top 300 units of the board. The attendant, the panel and the lists are
    // placed from this value, so it is set before they are added.
    panelTop = board->area.top() + counterHeight;
    addAttendant();
    addResourceBar();
    ui::newSprite9Image({.group = board->content,
                         .path = "assets/unpack/box/bg_rect.png",
                         .width = screenW(),
                         .height = screenH() - panelTop,
                         .x = screenMW(),
                         .y = panelTop,
                         .anchorY = 0});
    imgMod::newImage(board->content, "assets/unpack/box/box_line.png").at(screenMW(), panelTop);
}

void StoreView::addAttendant() const {
    imgMod::newImage(board->content, "assets/unpack/icon/guide/3.png").anchor(0.5, 1).at(180, panelTop + 44);
    gameUiMod::createBubbleBox(board->content, {.label = {"客官需要点啥？随便看~"}, .width = 260})
        .at(440, panelTop - 140);
}

void StoreView::addResourceBar() {
    const Group bar = display::newGroup(board->content).at(board->area.right() - 20, board->area.top() + 40);
    // One of two displays is made: the common resource bar, or a small gold icon with its own
    // amount.
    if (func::isDiamondRecharge()) {
        commonBar = gameUiMod::createCommonResourceBar(bar).anchor(1, 0.5);
    } else {
        headMod::newSmallPropIcon(bar, "gold").at(-160, 0);
        goldAmount = uiMod::newText(bar, {.color = "newColor2"}).anchor(0, 0.5).at(-130, 0);
    }
    // The gold text is created without content, so it needs this first fill.
    updateRes();
}

void StoreView::updateRes() const {
    if (commonBar) commonBar->refreshNum();
    goldAmount.setText(text::cat(roleRtUtils::getGoldNum()));
}

void StoreView::load() {
    std::vector<std::string> titles;
    for (const Tab& tab : callAction(&Action::getShopList)) titles.push_back(tab.title);
    // Without tabs there is nothing to open, and the call for tab 1 at the end would have no page
    // to show.
    if (titles.empty()) return;

    const ScrollView::Options strip{
        .left = 0, .top = panelTop, .width = screenW(), .height = tabRowHeight, .verticalScrollDisabled = true};
    const auto menu = tabPanel::createTabMenu(board->content, {.tabCfg = titles,
                                                               .x = 120,
                                                               .y = tabRowHeight / 2,
                                                               .spacing = tabPitch,
                                                               .isAutoClean = true,
                                                               .tScrParams = strip});
    // Tabs are numbered from 1, and addPackList subtracts 1 to reach the list. The number is
    // captured by value because the loop goes on changing it.
    for (int tab = 1; tab <= std::ssize(titles); ++tab)
        menu->addCreateFunc(tab, [this, tab](Group page) { addPackList(page, tab); });
    // Comes after the loop, so that the first tab already has its builder.
    menu->showTabContent(1);
}

void StoreView::addPackList(Group page, int tab) {
    // The list starts below the tab row and reaches the bottom of the screen.
    const double top = panelTop + tabRowHeight;
    const auto list = makeView<ScrollView>(page, ScrollView::Options{.x = screenMW(),
                                                                     .top = top,
                                                                     .width = PackCard::width,
                                                                     .height = screenH() - top,
                                                                     .bottomPadding = EX_B() + 20,
                                                                     .horizontalScrollDisabled = true,
                                                                     .friction = 0.88});
    // The tab number and the cards change together, because refresh pairs them; cards left over
    // from another tab would be given the wrong packs.
    shownTab = tab;
    cards.clear();
    // The cards are made in their order as they come near the window.
    ui::stackInReach(
        list, {.totalMember = static_cast<int>(callAction(&Action::getShopList).at(tab - 1).giftList.size()),
               .createItem =
                   [this, list, packs = callAction(&Action::getShopList).at(tab - 1).giftList](int index) {
                       // Items are counted from 1, so item 1 is packs[0].
                       const Pack& pack = packs[static_cast<std::size_t>(index - 1)];
                       // Each card is appended as it is made, so cards[i] belongs to giftList[i],
                       // which refresh relies on.
                       return Object(cards.emplace_back(makeView<PackCard>(list->getView(), delegate, pack)).root());
                   },
               .addY = cardGap});
}

void StoreView::refresh() const {
    updateRes();
    const std::vector<Tab>& shopList = callAction(&Action::getShopList);
    // Covers just the cards made so far: with 3 cards for 10 packs, only the first 3 are updated.
    // Before a tab has been opened there are no cards, and the tab number is not used.
    for (std::size_t index = 0; index < cards.size(); ++index)
        cards[index]->update(shopList.at(shownTab - 1).giftList.at(index));
}

Group StoreView::createCheckCostGoldView(const Pack& pack, Fn<void()> buyListener) const {
    // The balance is read when the box is built, so it includes earlier purchases of the same
    // visit.
    const Rich question = {{.imgPath = goldIcon},
                           {.content = text::cat(roleRtUtils::getGoldNum()), .color = "newColor2"},
                           {.yPadding = 16},
                           {text::cat("是否花费", pack.price, "元宝，购买1个", pack.giftName, "？")}};
    // Only OK has a listener, so cancelling buys nothing.
    return popupMod::createPromptBox({.parent = root,
                                      .label = {"提  示"},
                                      .container = {.rich = question},
                                      .buttonType = popupMod::Buttons::confirmAndCancel,
                                      .confirmLabel = {.normal = 18},
                                      .okListener = std::move(buyListener)});
}

}
