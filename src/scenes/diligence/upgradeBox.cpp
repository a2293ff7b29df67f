/*
 * Lets the player choose how to pay for a warehouse upgrade and reports the choice without sending
 * anything itself. Each way is a row with what the player holds, its caption and a button. Orders
 * lead on to a second box with a slider for how many to use, gold to a confirmation of the price.
 * Both paths end in onChosen.
 */
#include "scenes/diligence/upgradeBox.hpp"

#include <algorithm>

#include "engine/core/text.hpp"
#include "host/kit/gameUi/controls.hpp"
#include "host/kit/gameUi/notes.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "lib/func/prompt.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/player/propMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "store/settings/court.hpp"

namespace diligence {
namespace {

// At level 348 gold is still offered; from 349 on only the orders are left.
constexpr int firstLevelWithoutGold = 349;
constexpr Size waySize{582, 140};
constexpr double wayPitch = waySize.height + 12;

// The button turns gray when the held amount is below the need.
struct Way {
    AwardTuple held;
    std::string caption;
    Count need = 1;
    Fn<void()> onRelease;
};

// Built anew on each call, so the number is the current one; an item without a number counts as
// zero.
AwardTuple heldOrders() {
    return {AwardKind::item, expansionOrderId, 0,
            static_cast<double>(propMod::getPropNumber(expansionOrderId).value_or(0))};
}

void addWay(Group row, const Way& way) {
    imgMod::newKitImage(row, "card", waySize);
    headMod::newAwardItem(row, {.award = way.held}).at(-220, 0);
    uiMod::newText(row, {way.caption, 28, "newColor2"}).setAnchorX(0).at(-150, -22);
    uiMod::newText(row, {"提升一级", 24, "newColor4"}).setAnchorX(0).at(-150, 24);
    const auto button = myWidget::newButton(row, {.label = {"使  用"}, .width = 150, .onRelease = way.onRelease});
    button.at(196, 0)->setIsGray(way.held.count() < way.need, true);
}

void createMultiUse(Group parent, Count most, Fn<void(Count)> onConfirm) {
    // The slider writes this value and the confirm button reads it, so the two listeners share it
    // by pointer.
    const auto chosen = std::make_shared<Count>(1);
    const auto box = popupMod::createPromptBox({.parent = parent,
                                                .label = {"道具使用"},
                                                .height = 600,
                                                .buttonType = popupMod::Buttons::confirmAndCancel,
                                                .okListener = [chosen, onConfirm] { onConfirm(*chosen); }});
    const double top = box->room.top();
    headMod::newAwardItem(box->content, {.award = heldOrders(), .width = 132}).at(0, top + 90);
    gameUiMod::createTitleWithBox(box->content, {.style = 2, .label = {goodsAwardMod::GetGoodsName(heldOrders())}})
        .setY(top + 196);
    const Text count = uiMod::newText(box->content, {.size = 28}).setY(top + 266);
    const auto choose = [chosen, count, most](Count value) {
        *chosen = value;
        count.setText(text::cat("数量：", value, "/", most));
    };
    gameUiMod::createValueSlider(box->content, {.style = 2, .range = {.max = most}, .onValueChanged = choose})
        .at(0, top + 330)
        ->setValue(1);
}

}

void createUpgradeBox(Group parent, Kind kind, const Warehouse& warehouse, Fn<void(const UpgradeChoice&)> onChosen) {
    const bool takesGold = warehouse.currentLv < firstLevelWithoutGold;
    const auto box = popupMod::createPromptBox(
        {.parent = parent, .label = {"选择升级方式"}, .width = 646, .height = 136 + wayPitch * (takesGold ? 2 : 1)});
    // Two rows lie half a pitch, 76, on either side of the middle; a single row lies on it.
    const double firstY = box->room.center().y - (takesGold ? wayPitch / 2 : 0);

    // The missing levels are worked out now and kept as a number, so the listener does not hold on
    // to the warehouse reference.
    const auto useOrders = [=, missingLevels = warehouse.maxLv - warehouse.currentLv] {
        if (heldOrders().count() < 1) {
            func::prompt("扩建令不足!");
            return;
        }
        box.remove();
        // No more orders can be chosen than there are levels left: 10 orders with 3 levels missing
        // give a slider up to 3. The second box hangs on the parent because the first has just
        // been removed.
        createMultiUse(parent, std::min<Count>(heldOrders().count(), missingLevels), [kind, onChosen](Count useNum) {
            onChosen({.i = kind, .isPropUpgrade = CostType::item, .useNum = useNum});
        });
    };
    addWay(display::newGroup(box->content).setY(firstY),
           {heldOrders(), propMod::getPropCfg(expansionOrderId, &propMod::PropCfg::title), 1, useOrders});
    // Returning here also keeps the price lookup below from being made for a level without a gold
    // price.
    if (!takesGold) return;

    // The treasury has more levels than the table has rows; those cost nothing.
    const Count price = gSetting::storage().get(warehouse.currentLv).upgradeGold;
    // The choice box stays open under the confirmation and goes only once the player agrees, so
    // backing out leads back to the two ways.
    const auto useGold = [=] {
        const auto pay = [box, kind, onChosen] {
            box.remove();
            onChosen({.i = kind, .isPropUpgrade = CostType::gold});
        };
        popupMod::createCostGoldBox(
            {.parent = parent, .sTitle = "升级国库", .sContent = "升级国库?", .needGold = price, .okListener = pay});
    };
    // The gold held stands in as the row's count, so addWay can compare it with the price just as
    // it compares orders with 1.
    const AwardTuple gold{AwardKind::resource, Resource::gold, 0, static_cast<double>(roleRtUtils::getGoldNum())};
    addWay(display::newGroup(box->content).setY(firstY + wayPitch),
           {gold, text::cat("消耗", price, "元宝"), price, useGold});
}

}
