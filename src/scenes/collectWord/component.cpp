/*
 * Builds the popups for buying eggs and for exchanging words. Each popup reports through the
 * okListener it was given and sends nothing itself. Buying goes through two boxes, first the
 * amount and then the cost, and the cost box is passed over once the player has ticked its
 * reminder away; the exchange confirmation has a flag of its own for the same purpose. Where an
 * amount is chosen, the slider and the confirm handler share it through a shared_ptr, since both
 * run after the function that made them has returned.
 */
#include "scenes/collectWord/component.hpp"

#include <algorithm>

#include "engine/core/text.hpp"
#include "host/kit/gameUi/controls.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/popupMod.hpp"
#include "lib/func/prompt.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/player/propMod.hpp"
#include "modules/player/roleRtUtils.hpp"

namespace collectWord {
namespace {

// Caps one purchase, however much gold there is.
constexpr Count mostEggsAtOnce = 100;
constexpr double insetWidth = 520;
constexpr char goldIcon[] = "assets/unpack/icon/prop_small/gold.png";

void addIcon(Group parent, const AwardTuple& award, Point place, double width = 100) {
    headMod::newAwardItem(parent, {.award = award, .width = width, .hideSprite = true, .hideNumber = true}).at(place);
}

// Takes up about 110 units below top, so callers place what follows from 140 on.
void addNamedPrize(Group parent, const AwardTuple& prize, double top) {
    addIcon(parent, prize, {0, top + 45}, 90);
    uiMod::newText(parent, {goodsAwardMod::GetGoodsName(prize), 24, "newColor2"}).at(0, top + 110);
}

/// A frame whose group has its origin at the middle of the upper edge.
Group addInset(Group parent, double top, double height) {
    const Group inset = display::newGroup(parent).setY(top);
    uiMod::createRegularNinePatchImage(inset, {"assets/unpack/box_draw/common_box_xi1.png", insetWidth, height})
        .anchor(0.5, 0);
    return inset;
}

/// Gives the text of the amount.
Text addGoldLine(Group parent, const std::string& caption, Count amount, Point start) {
    // Created first because it is also the result, but listed last in the layout, so it stands
    // after the caption and the icon.
    const Text number = uiMod::newText(parent, {text::cat(amount), 25, "newColor2"}).anchor(0, 0.5);
    uiMod::layout({uiMod::newText(parent, {caption, 25, "newColor4"}), imgMod::newImage(parent, goldIcon), number},
                  {.x = start.x, .y = start.y, .padding = 4});
    return number;
}

// Only reports the tick; the caller decides which flag it changes.
void addSpareMeBox(const Widget<popupMod::PromptBox>& box, bool isSpared, Fn<void(bool isSelected)> onCheck) {
    gameUiMod::createCheckBox(box->content, {.isSelected = isSpared, .label = {"不再提醒", 22}, .onCheck = onCheck})
        .at(-52, box->room.bottom() - 18);
}

void addEggSlider(const Widget<popupMod::PromptBox>& box, Count singlePrice, Count largest,
                  std::shared_ptr<Count> chosen) {
    constexpr double height = 185;
    // Starting one height above the room's lower edge makes the inset end exactly on it.
    const Group inset = addInset(box->content, box->room.bottom() - height, height);
    addGoldLine(inset, "价格：", singlePrice, {-220, 36});
    const Text total = addGoldLine(inset, "花费：", 0, {20, 36});
    const Text amount = uiMod::newText(inset, {"", 25, "newColor4"}).setY(86);
    // Writes through the shared pointer, so the confirm handler in createBuyPop sees the latest
    // amount. The copies captured here also keep the Count and both texts' handles at hand for
    // later slider moves.
    const auto show = [=](Count count) {
        *chosen = count;
        amount.setText(text::cat("购买数量：", count));
        // Multiplied as a double for display. At a price of 50, an amount of 3 shows 150.
        total.setText(text::number(static_cast<double>(count) * singlePrice));
    };
    // Normally 1, but 0 when not even one egg can be paid for; the range is then 0 to 0 and does
    // not start above its end.
    const Count smallest = std::min<Count>(1, largest);
    gameUiMod::createValueSlider(inset, {.range = {smallest, largest}, .onValueChanged = show})
        .at(0, 140)
        ->setValue(smallest);
}

}

// Asks for an amount, then for agreement to the cost, and only then passes the amount to
// okListener.
void Component::createBuyPop(const AwardTuple& egg, Count singlePrice, Fn<void(Count)> okListener) {
    const Count gold = roleRtUtils::getGoldNum();
    // With a price of 50, 120 gold allows 2 eggs, 30 gold allows none, and 12000 gold would allow
    // 240 but is held to 100. A price of zero or less skips the division and allows the full 100.
    const Count largest = singlePrice > 0 ? std::clamp<Count>(gold / singlePrice, 0, mostEggsAtOnce) : mostEggsAtOnce;
    const auto chosen = std::make_shared<Count>();
    // Reads the amount only when the player confirms, as the slider may have moved until then. The
    // count is then copied into the next handler, so that the cost shown and the amount bought
    // belong together.
    const auto onConfirm = guard([=, this] {
        if (largest == 0)
            func::prompt("元宝不足！");
        else
            confirmCost(egg, *chosen * singlePrice, [okListener, count = *chosen] { okListener(count); });
    });
    const auto box = popupMod::createPromptBox({.parent = root.parent(),
                                                .label = {"金蛋购买"},
                                                .height = 580,
                                                .buttonType = popupMod::Buttons::confirmAndCancel,
                                                .okListener = onConfirm});
    const double top = box->room.top();
    addGoldLine(box->content, "", gold, {-insetWidth / 2, top + 20});
    addIcon(box->content, egg, {0, top + 66});
    imgMod::newImage(box->content, "assets/unpack/box_new/book_name_box.png").setY(top + 144);
    uiMod::newText(box->content, {propMod::getPropCfg(egg.smallType, &propMod::PropCfg::title), 24}).setY(top + 144);
    addEggSlider(box, singlePrice, largest, chosen);
}

// Once the player has opted out, okListener runs at once and no box is made.
void Component::confirmCost(const AwardTuple& egg, Count total, Fn<void()> okListener) {
    if (skipsCostTip) return okListener();
    const auto box = popupMod::createCostGoldBox({.parent = root.parent(),
                                                  .sTitle = "提示",
                                                  .sContent = "购买？",
                                                  .needGold = total,
                                                  .height = 450,
                                                  .offsetY = 22,
                                                  .okListener = okListener});
    addIcon(box->content, egg, {0, box->room.top() + 42}, 84);
    // The flag follows the tick itself and does not wait for the box to be confirmed.
    addSpareMeBox(box, skipsCostTip, guard([this](bool isSelected) { skipsCostTip = isSelected; }));
}

void Component::showComposeTip(const std::optional<AwardTuple>& aimsItem, Fn<void()> okListener) {
    if (skipsComposeTip) return okListener();
    const auto box = popupMod::createPromptBox({.parent = root.parent(),
                                                .label = {"兑  换"},
                                                .height = 450,
                                                .buttonType = popupMod::Buttons::confirmAndCancel,
                                                .okListener = okListener});
    // Without an item the box keeps its title and its two buttons, and okListener is already
    // attached, but there is no prize, question or check box.
    if (!aimsItem) return;
    addNamedPrize(box->content, *aimsItem, box->room.top());
    uiMod::newText(box->content, {"是否确认兑换？", 27, "newColor4"}).setY(box->room.top() + 154);
    addSpareMeBox(box, skipsComposeTip, guard([this](bool isSelected) { skipsComposeTip = isSelected; }));
}

// Hands okListener the number of exchanges, between 1 and maxLimit when the slider is shown.
void Component::createComposePop(const std::optional<AwardTuple>& aimsItem, Count maxLimit,
                                 Fn<void(Count)> okListener) const {
    const auto box = popupMod::createPromptBox({.parent = root.parent(), .label = {"合成详情"}, .height = 511});
    if (aimsItem) addNamedPrize(box->content, *aimsItem, box->room.top());

    // Starts at 1, so that the button has a valid amount even when no slider is drawn to set one.
    const auto chosen = std::make_shared<Count>(1);
    // With a limit of 1 there is nothing to choose, so the inset and the slider are left out.
    if (maxLimit > 1) {
        const Group inset = addInset(box->content, box->room.top() + 140, 150);
        const Text amount = uiMod::newText(inset, {"", 25, "newColor4"}).setY(40);
        const auto show = [amount, chosen](Count count) {
            *chosen = count;
            amount.setText(text::cat("数量：", count));
        };
        gameUiMod::createValueSlider(inset, {.range = {1, maxLimit}, .onValueChanged = show}).at(0, 100)->setValue(1);
    }

    // This box has no okListener of its own, so its button both reports the amount and closes it.
    // The captured copies keep the box's handle and the amount available until the press, and the
    // listener runs while the box is still there.
    const auto compose = [box, chosen, okListener] {
        okListener(*chosen);
        box.remove();
    };
    myWidget::newButton(box->content, {.normal = 17, .label = {"合  成"}, .onRelease = compose})
        .at(0, box->room.bottom() - 36);
}

}
