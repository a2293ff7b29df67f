/*
 * Stacks the prize pools in one vertical scroll area inside a pop-up board. Each pool is drawn by
 * a call that takes the height where it starts and returns the height where the next one starts,
 * and the last value becomes the scroll height. All drawing happens in the constructor, from data
 * that is not kept.
 */
#include "scenes/battlePass/views/awardPoolView.hpp"

#include "engine/widgets/scrollView.hpp"
#include "host/kit/gameUiMod.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/layout.hpp"
#include "scenes/battlePass/component.hpp"

namespace battlePass {
namespace {

constexpr double areaHeight = 896, areaWidth = screenW() - 210;
// A panel of three rows is 160 + 130 * 2 = 420 high, or 600 with the deluxe header.
constexpr double firstRowPanel = 160, furtherRow = 130, deluxeHeader = 180, poolGap = 80, titleHeight = 56;
constexpr double entryPitch = 125;
constexpr int perRow = 4;

}

AwardPoolView::AwardPoolView(Group parent, const std::vector<Pool>& data) : View(parent) {
    // Closing the board removes the whole view, the scroll area included.
    const Widget<popupMod::PromptBox> board = popupMod::createTutorialBoard(
        {.parent = root, .title = "奖池预览", .alpha = 0.5, .onClose = [this] { root.remove(); }});
    const Rect room = board->room;
    const Ref<ScrollView> area =
        makeView<ScrollView>(board->content, ScrollView::Options{.x = 0,
                                                                 .y = room.y + room.height / 2,
                                                                 .width = areaWidth,
                                                                 .height = std::min(areaHeight, room.height - 10),
                                                                 .horizontalScrollDisabled = true});
    double top = 0;
    // The deluxe header goes by position in the list, while the title goes by poolType. The two
    // agree as long as the deluxe pool comes second.
    for (std::size_t index = 0; index < data.size(); ++index)
        top = addPool(area->getView(), data[index], index == 1, top);
    area->setScrollHeight(top);
}

double AwardPoolView::addPool(Group area, const Pool& pool, bool isSecond, double top) {
    const double middle = areaWidth / 2;
    gameUiMod::createTitleWithBox(
        area, {.style = 2,
               .label = {pool.poolType == PoolType::roulettePool ? "奖池道具概率" : "高级宝箱开启道具概率", 24},
               .width = 360})
        .at(middle, top + titleHeight / 2);
    const double panelTop = top + titleHeight;
    // An empty pool still counts as one row, which keeps its panel at 160 instead of shrinking it
    // by a row.
    const int rows = std::max(1, uiMod::gridRows(std::ssize(pool.awardList), perRow));
    const double panelHeight = firstRowPanel + furtherRow * (rows - 1) + (isSecond ? deluxeHeader : 0);
    imgMod::newKitImage(area, "inset", {areaWidth, panelHeight}).anchor(0.5, 0).at(middle, panelTop);
    double entriesTop = panelTop;
    if (isSecond) {
        imgMod::newImage(area, "assets/scene/battle_pass/icon_deluxe.png").setScale(0.7).at(middle, panelTop + 65);
        uiMod::newText(area, {"高级宝箱", 24, "newColor3"}).at(middle, panelTop + 135);
        uiMod::createLine(area, {.width = 480}).at(middle, panelTop + 170);
        entriesTop += deluxeHeader;
    }
    // The four columns are centred: the first stands 125 * 3 / 2 = 187.5 left of the middle.
    const double left = middle - entryPitch * (perRow - 1) / 2;
    for (std::size_t index = 0; index < pool.awardList.size(); ++index) {
        const PoolEntry& entry = pool.awardList[index];
        // Entry 5 falls in column 1 of row 1, so it stands at left + 125 and entriesTop + 195.
        const Point at{left + entryPitch * static_cast<double>(index % perRow),
                       entriesTop + 65 + furtherRow * static_cast<double>(index / perRow)};
        // A prize with nothing left stays in the grid with its chance, but loses its number, turns
        // grey and gets the sold-out picture on top.
        const bool isSoldOut = entry.remain <= 0;
        // Deluxe entries are drawn as the component's own item and ignore quality. For the others
        // the default quality of -3 gives background type 1.
        const Group item = entry.isDeluxe == 1
                               ? battlePassComponent::newPropsItem(
                                     area, {.num = entry.award.count(), .width = 100, .hideNumber = isSoldOut})
                               : Group(headMod::newAwardItem(area, {.award = entry.award,
                                                                    .width = 100,
                                                                    .hideSprite = true,
                                                                    .hideNumber = isSoldOut,
                                                                    .itemBgType = entry.quality + 4}));
        item.at(at);
        if (isSoldOut) {
            func::setGray(item, true);
            imgMod::newImage(area, "assets/scene/battle_pass/lottery_out.png").setScale(0.7).at(at);
        }
        uiMod::newText(area, {entry.ability, 20, "newColor1"}).at(at.x, at.y + 62);
    }
    // The gap is added after the last pool as well, so the scroll area ends with 80 of empty
    // space.
    return panelTop + panelHeight + poolGap;
}

}
