/*
 * Builds the shop's panel, with a page of goods and a page of the items that the player holds. The
 * counter and the purse are drawn on the panel's background, outside the pages, so they serve
 * both. Each page fills its list through addList() with its own type of row. Shop rows call back
 * to refresh the gold, while choosing a depot item closes the view through destroy(), just as the
 * close button does.
 */
#include "scenes/commonActivity/views/shopView.hpp"

#include "engine/core/text.hpp"
#include "host/kit/gameUi/notes.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/tabPanel.hpp"
#include "launch/screen.hpp"
#include "layer/probabilityLayer.hpp"
#include "lib/ui/lists.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "scenes/commonActivity/views/shopRows.hpp"

namespace commonActivity {
namespace {

/// From the top of the tabs' area.
constexpr double counterHeight = 190, purseY = 226, listTop = 262;
constexpr double noteHeight = 52;

void showDropRates() {
    commonLayer::createProbabilityLayer(
        {.request = {.cmd = "CommonActivity", .type = model::getNowActivityId(), .system = "CommonActivity"}});
}

}

ShopView::ShopView(Group parent, Delegate<Action> delegate, ShopTab showTabId, Fn<void()> onClose)
    : ActivityView(parent, delegate), onClose(std::move(onClose)) {
    const auto panel = tabPanel::createTabPanelNew(root, {.board = {.sTitle = "活动商铺",
                                                                    .bgPath = "assets/unpack/bg/setting_bg.jpg",
                                                                    .isBlackRoundRect = true,
                                                                    .closeListener = [this] { destroy(); }},
                                                          .tabCfg = {"商城", "仓库"},
                                                          .isAutoClean = true});
    // Set before anything is placed, because the counter and both page builders measure from it.
    area = panel->area;
    addCounter(panel->gPanelBg);
    const auto tabs = panel->tabPanelGroup;
    // The values of ShopTab serve as tab numbers, so they have to follow the order of the captions
    // above.
    tabs->addCreateFunc(static_cast<int>(ShopTab::shop), [this](Group page) { addShopList(page); });
    tabs->addCreateFunc(static_cast<int>(ShopTab::depot), [this](Group page) { addDepotList(page); });
    tabs->showTabContent(static_cast<int>(showTabId));
}

void ShopView::addCounter(Group parent) {
    const double counterY = area.top() + counterHeight;
    // The keeper stands on the counter line: the anchor is the picture's bottom edge, and the
    // limit of 190 - 8 = 182 on its height keeps it below the top of the area.
    const Image keeper = imgMod::newImage(parent, "assets/unpack/icon/guide/3.png").anchor(0.5, 1).at(130, counterY);
    uiMod::shrinkToFit(keeper, {200, counterHeight - 8});
    addPanel(parent, "assets/unpack/box/bg_rect.png", Rect::fromEdges(0, counterY, screenW(), screenH()));
    imgMod::newImage(parent, "assets/unpack/box/box_line.png").at(screenMW(), counterY);
    gameUiMod::createBubbleBox(parent, {.label = {"客官需要点啥？随便看"}}).at(390, counterY - 110);
    myWidget::newButton(parent, {.defaultFile = guideButtonPath, .width = 84, .onRelease = showDropRates})
        .at(area.right() - 64, counterY - 62);

    const double y = area.top() + purseY;
    imgMod::newKitImage(parent, "pill", {200, 40}).at(area.left() + 116, y);
    imgMod::newImageRect(parent, goldIconPath, 40, 40).at(area.left() + 42, y);
    // The text has to exist before updateGoldMoney() writes the amount into it.
    gold = uiMod::newText(parent, {.color = "newColor2"}).anchor(0, 0.5).at(area.left() + 72, y);
    updateGoldMoney();
}

void ShopView::addShopList(Group page) {
    bulkBuy = gameUiMod::createCheckBox(page, {.isSelected = true, .label = {"批量购买"}});
    bulkBuy.at(area.right() - 168, area.top() + purseY);
    // The rows get functions and not values, so the check box is read at each press and may be
    // changed after the rows are drawn.
    const ShopRow::Shop shop{.dialog = root,
                             .isBulkBuy = [this] { return bulkBuy->isSelected(); },
                             .onBought = [this] { updateGoldMoney(); }};
    addList(page, model::getShopList(), [this, page, shop](const ShopEntry& entry) {
        return makeView<ShopRow>(page, delegate, entry, shop).root();
    });
}

void ShopView::addDepotList(Group page) {
    // Handed to each depot row as its onSelected, so a choice also runs the owner's onClose.
    const Fn<void()> close = guard([this] { destroy(); });
    addList(page, model::getDepotList(), [this, page, close](const ShopEntry& entry) {
        return makeView<DepotRow>(page, delegate, entry, close).root();
    });
}

void ShopView::addList(Group page, const std::vector<ShopEntry>& entries, Fn<Object(const ShopEntry&)> newRow) const {
    const double noteTop = area.bottom() - noteHeight;
    // The list gets what remains between the purse and the note: in an area 900 high, 900 - 52 -
    // 262 = 586. Its callback holds copies of the entries and of newRow, so it doesn't depend on
    // this call's arguments.
    ui::drawScrollList({.parent = page,
                        .x = screenMW(),
                        .top = area.top() + listTop,
                        .width = rowSize.width,
                        .height = noteTop - area.top() - listTop,
                        .totalMember = static_cast<int>(entries.size()),
                        .addY = 15,
                        .drawViewG = [entries, newRow](int position) { return newRow(entries[position - 1]); },
                        .isMsg = true});
    uiMod::newText(page, {"*最后一天活动结束后，以上道具将会过期并清除", 22, "newColor19"})
        .at(screenMW(), noteTop + noteHeight / 2);
}

void ShopView::updateGoldMoney() const { gold.setText(text::cat(roleRtUtils::getGoldNum())); }

void ShopView::destroy() const {
    // The owner is told first, while the view still stands. onClose is a member of this view, so
    // the call shouldn't be moved after the removal.
    onClose();
    root.remove();
}

}
