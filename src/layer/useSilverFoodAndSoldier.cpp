/*
 * Opens a pop-up with one row per ticket item of the chosen resource and lets the player use
 * several of that item at once. A row keeps the count set on its slider and hands it to useTickets
 * when its button is released. Stock, award, listener and pop-up are touched only in the success
 * callback of that request, so a request that never succeeds leaves them all as they were.
 */
#include "layer/useSilverFoodAndSoldier.hpp"

#include <algorithm>

#include "engine/core/text.hpp"
#include "engine/motion/tween.hpp"
#include "host/kit/gameUi/controls.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/popupMod.hpp"
#include "launch/screen.hpp"
#include "layer/model.hpp"
#include "lib/func/calls.hpp"
#include "lib/func/numberEffects.hpp"
#include "lib/ui/lists.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/media/musicMod.hpp"
#include "modules/player/propMod.hpp"
#include "modules/player/roleRtUtils.hpp"

namespace commonLayer {
namespace {

struct TicketKind {
    std::string title;
    // The order is that of the rows on screen: for silver, 324 comes first and 26 last.
    std::vector<int> itemIds;
    // Read only after a use has succeeded and the award has been handed over, so the listener is
    // not given a total from before the request.
    BigInt (*total)(roleRtUtils::Exactly) = nullptr;
};
/// By resource.
const std::map<int, TicketKind> ticketKinds = {
    {Resource::silver, {"使用银票", {324, 101, 26}, roleRtUtils::getSilverNum}},
    {Resource::food, {"使用粮票", {325, 102, 27}, roleRtUtils::getFoodNum}},
    {Resource::soldiers, {"使用军备箱", {326, 103, 28}, roleRtUtils::getSoldierNum}}};

// The row height includes the gap, so the card itself is 360 - 16 = 344 high.
constexpr double rowWidth = 580, rowHeight = 360, rowGap = 16;

// The slider writes `chosen` and the button reads it. Both callbacks capture `this`, so the view
// has to live as long as its controls.
class TicketRow : public View {
public:
    TicketRow(Group parent, int itemId, Fn<void(Count)> onUse) : View(parent) {
        const Count owned = propMod::getPropNumber(itemId).value_or(0);
        imgMod::newKitImage(root, "card", {rowWidth, rowHeight - rowGap}).anchor(0, 0);
        addDescription(itemId, owned);
        // The slider ends at the smaller of stock and limit: with 250 owned and a limit of 100,
        // one use takes at most 100.
        addSlider(std::min(owned, gConfigure::sliderMaxLimit()));
        // Reads `chosen` on release, not when the row is built. The grey button still has this
        // handler, so the check keeps a count of 0 from being sent.
        const auto use = [this, onUse] {
            if (chosen > 0) onUse(chosen);
        };
        myWidget::newButton(root, {.label = {"使用"}, .isGray = owned <= 0, .onRelease = use}).at(rowWidth / 2, 292);
    }

private:
    void addDescription(int itemId, Count owned) {
        headMod::newAwardItem(root, {.award = {AwardKind::item, itemId, 0, static_cast<double>(owned)},
                                     .numberColor = owned > 0 ? "white" : "newColor11"})
            .at(80, 78);
        // An item without configuration still gets its row, filled from a default PropCfg.
        const propMod::PropCfg item = propMod::getPropCfg(itemId).value_or(propMod::PropCfg{});
        uiMod::newText(root, {item.title, 28, "newColor2"}).anchor(0, 0.5).at(154, 50);
        uiMod::newText(root, {item.from, 22, "newColor4", 400}).anchor(0, 0).at(154, 80);
    }

    void addSlider(Count most) {
        const Text label = uiMod::newText(root, {.size = 24}).at(rowWidth / 2, 164);
        // The assignment inside the call stores the count and prints it in one step, so label and
        // request cannot differ.
        const auto choose = [this, label](Count count) { label.setText(text::cat("数量：", chosen = count)); };
        // With nothing owned the range shrinks to 0 to 0; otherwise it starts at 1, so an owned
        // item cannot be set to zero.
        const Count least = most > 0 ? 1 : 0;
        gameUiMod::createValueSlider(root, {.style = 2, .range = {least, most}, .onValueChanged = choose})
            .at(rowWidth / 2, 214)
            ->setValue(least);
    }

    Count chosen = 0;
};

// Shows the gain as icon and number that rise by 50 while fading for a second. The group hangs on
// mainGroup and not on the pop-up, because useTickets removes the pop-up right after this call.
void flyGain(int resource, Count amount) {
    musicMod::playMusic("common", "upgrade2");
    const Group gain = display::newGroup(mainGroup()).at(screenMW(), screenMH());
    uiMod::layout(
        {goodsAwardMod::loadImg(gain, {AwardKind::resource, resource}, {.width = 100, .itemBgType = 0}).setScale(0.6),
         func::numberUsingImage(gain, text::cat("+", amount))},
        {.align = "center", .padding = 8});
    tween::to(gain, {.time = 1000, .dy = -50, .alpha = 0.2, .onComplete = [gain] { gain.remove(); }});
}

void useTickets(const UseTicketOptions& options, int itemId, Count count, Group box) {
    // Capturing by value copies `options` too, although it is a reference here, so the callback
    // can run after the caller's object is gone.
    const auto onUsed = [=](const Json& body) {
        if (!body.exists()) return;
        propMod::subPropNumber(itemId, count);
        // Only the first award is credited and shown, and an empty list skips both steps while the
        // rest still runs.
        if (const Awards gained = readAwards(body["GetContent"]); !gained.empty()) {
            goodsAwardMod::Award({gained.front()});
            flyGain(options.useType, gained.front().count());
        }
        func::tryCall(options.refreshListener, ticketKinds.at(options.useType).total(roleRtUtils::isBigNum));
        box.remove();
    };
    layerModel::actionUseItem({.index = itemId, .num = count, .onSuccess = onUsed});
}

}

void useSilverFoodAndSoldier(const UseTicketOptions& options) {
    const TicketKind kind = valueOr(ticketKinds, options.useType);
    const auto box = popupMod::createPromptBox({.label = {kind.title}, .height = 950});
    box.setName("useBaseItemGroup");

    // The list counts rows from 1, hence the subtraction: index 1 reads itemIds[0].
    const auto drawRow = [options, box, itemIds = kind.itemIds](int index) {
        const int itemId = itemIds[index - 1];
        return makeView<TicketRow>(box, itemId, [=](Count count) { useTickets(options, itemId, count, box); }).root();
    };
    // Three rows need 3 * 360 = 1080, more than the 950 of the whole box, so they do not all fit
    // at once.
    ui::drawTableList({.parent = box->content,
                       .y = box->room.center().y,
                       .width = rowWidth,
                       .height = box->room.height,
                       .totalMember = static_cast<int>(kind.itemIds.size()),
                       .rowHeight = rowHeight,
                       .drawViewG = drawRow});
}

}
