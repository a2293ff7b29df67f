/*
 * Builds the restore box from a snapshot of the sending record: a header with the item sends left,
 * then one row for each option that fits. Each row shows the price, the amount held and a button
 * that passes the option to the scene's recover action, along with the box's root and the redraw
 * callback. Nothing here changes the record, so the numbers stay as they were at opening.
 */
#include "scenes/drillGroundCrossServiceUnionNew/enter/buyPop.hpp"

#include "engine/core/text.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/popupMod.hpp"
#include "host/kit/uiMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/prompt.hpp"
#include "modules/award/goodsAwardMod.hpp"

namespace drillGround::enter {
namespace {

constexpr double boxBaseHeight = 140, rowPitch = 150;
constexpr double pageBelowTop = 30, firstRowY = 100;
constexpr Size rowSize{560, 140};
constexpr double iconX = -210, iconWidth = 96;
constexpr double textX = -140, nameY = -24, effectY = 20;
constexpr double useX = 200, useWidth = 130;
constexpr int headSize = 24, nameSize = 24, effectSize = 22;
/// Kept clear above and below the box.
constexpr double screenMargin = 100;

/// The box does not scroll: it holds the options that fit on the screen, the first of the list.
std::size_t optionsThatFit(std::size_t options) {
    // On a screen 1136 high this gives 1136 - 200 - 140 = 796, and 796 / 150 is cut to 5 rows. The
    // floor of 1.0 also keeps a negative room from being cast to an unsigned size. An empty list
    // still gives 0.
    const double room = screenH() - 2 * screenMargin - boxBaseHeight;
    return std::min(options, static_cast<std::size_t>(std::max(room / rowPitch, 1.0)));
}

}

BuyPop::BuyPop(Group parent, Delegate<Action> delegate, const FightMinister& record,
               const std::vector<RecoverOption>& recoverTreasure, Fn<void()> updateContent)
    : ActivityView(parent, delegate), updateContent(std::move(updateContent)) {
    const std::size_t shown = optionsThatFit(recoverTreasure.size());
    const auto box = popupMod::createPromptBox(
        {.parent = root, .label = {"提  示"}, .height = boxBaseHeight + rowPitch * static_cast<double>(shown)});
    const Group page = display::newGroup(box->content).at(0, box->room.top() + pageBelowTop);
    // With a maximum of 3 and 1 used, the header reads 2/3. The colour changes once nothing is
    // left.
    const Count left = record.extraMaxNum - record.extraNum;
    uiMod::richText(page,
                    {{.content = "道具出使:"},
                     {.content = text::cat(left), .color = left <= 0 ? "newColor11" : "newColor7"},
                     {.content = text::cat("/", record.extraMaxNum)}},
                    {.size = headSize})
        .anchor(0.5, 0.5);
    for (std::size_t i = 0; i < shown; ++i) addOption(page, static_cast<int>(i), recoverTreasure[i], record);
}

void BuyPop::addOption(Group page, int index, const RecoverOption& option, const FightMinister& record) {
    const Group row = display::newGroup(page).at(0, firstRowY + rowPitch * index);
    imgMod::newKitImage(row, "inset", rowSize);
    const AwardTuple award = option.award.value_or(AwardTuple{});
    const Count held = goodsAwardMod::GetGoodsNum(award);
    headMod::newAwardItem(display::newGroup(row).at(iconX, 0), {.award = award, .width = iconWidth})
        ->setNumber(static_cast<double>(held));
    uiMod::newText(row,
                   {isGoldOption(award) ? text::cat("消耗", award.count(), "元宝") : goodsAwardMod::GetGoodsName(award),
                    nameSize, "newColor3"})
        .anchor(0, 0.5)
        .at(textX, nameY);
    uiMod::newText(row, {"效果：进行1次出使", effectSize}).anchor(0, 0.5).at(textX, effectY);
    const bool isAtLimit = record.extraNum == record.extraMaxNum;
    const Group popUp = root;
    // The option is captured by value, because the press comes after the constructor's reference
    // to the list has ended. The limit is likewise the one found when the box was drawn.
    const auto use =
        myWidget::newButton(row, {.label = {"使 用"}, .width = useWidth, .onRelease = [this, option, popUp, isAtLimit] {
                                      if (isAtLimit) return void(func::prompt("道具出使恢复已达上限！"));
                                      callAction(&Action::recover, option, popUp, updateContent);
                                  }});
    use->root.at(useX, 0);
    // Holding 2 against a price of 3 greys the button, as does a used-up limit whatever is held.
    if (held < award.count() || isAtLimit) use->setIsGray(true, true);
}

}
