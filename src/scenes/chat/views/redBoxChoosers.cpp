// The two small boxes in which a kind of red envelope is chosen.
#include <algorithm>

#include "engine/core/search.hpp"
#include "engine/core/text.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/popupMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/events.hpp"
#include "lib/func/prompt.hpp"
#include "lib/func/recharge.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/player/propMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "scenes/chat/views/redBoxSendViews.hpp"

namespace chat {
namespace {

constexpr Size boxSize{350, 180};
constexpr Point boxOffset{-38, -130};
// Places run along one row from the left: 0, 1 and 2 lie at -105, 0 and 105. The box reaches 175
// to each side, so a fourth kind, at 210, would stand outside the panel.
constexpr double kindPitch = 105;
constexpr double plusSide = 38, plusInset = 14;

// Lives as a local of the create functions and is copied into the buttons' callbacks. The copies
// hold the same root, so whichever button is released closes the one box.
struct Chooser {
    Chooser(Group parent, const ChooserOptions& options)
        : root(display::newGroup(parent)), onRedBoxChoose(options.onRedBoxChoose) {
        // Made before the box, so that it lies beneath it. The listener holds a copy of root and
        // not `this`, as the Chooser itself is gone once the create function returns.
        uiMod::createMaskLayer(root, {.alpha = 0.5, .maskListener = [root = root] { root.remove(); }});
        const Point wanted = options.focusPosition + boxOffset;
        // Keeps the whole width on the screen: a button at x = 100 asks for 62, and the box goes
        // to 175. The screen must be at least 350 wide, since std::clamp needs its lower limit not
        // to exceed the upper one.
        box = display::newGroup(root).at(std::clamp(wanted.x, boxSize.width / 2, screenW() - boxSize.width / 2),
                                         wanted.y);
        // A touch on the panel must not reach the mask below, which would close the box.
        imgMod::newKitImage(box, "panel", boxSize).swallowTouches();
    }

    /// `place` counts from 0.
    static Point positionOf(int place) { return {(place - 1) * kindPitch, 0}; }

    // The box goes before the callback runs, so the view that the callback opens does not share
    // the overlay with it.
    void choose(int propId) const {
        root.remove();
        func::tryCall(onRedBoxChoose, propId);
    }

    Group root;
    Group box;
    Fn<void(int propId)> onRedBoxChoose;
};

// The picture is found by the prop's id, so 227 loads box_227.png. The count shows even when it is
// 0; graying is left to the caller.
Widget<myWidget::Button> newKindButton(Group parent, int propId, Count owned, Fn<void()> onRelease) {
    const auto button =
        myWidget::newButton(parent, {.defaultFile = text::cat("assets/scene/chat/chat_1/box_", propId, ".png"),
                                     .tRedCfg = {.offsetY = 10},
                                     .onRelease = std::move(onRelease)});
    button->setRoundNum(true, owned);
    return button;
}

/// One kind of VIP envelope: it is chosen when the player holds one, and bought when not.
class OfferButton : public View {
public:
    // `owned` reads `offer` and not `shown`, which has been moved from by then. This relies on
    // `offer` being declared before `owned`.
    OfferButton(Group parent, Chooser chooser, chatModel::VipRedBoxOffer shown)
        : View(parent), chooser(std::move(chooser)), offer(std::move(shown)), owned(offer.prop.count()) {
        button = newKindButton(root, propId(), owned, [this] { onRelease(); });
        if (owned > 0) return;
        if (isUnlocked() && offer.todayLeftBuyNum > 0) {
            // The mark takes the corner of the count, which would only say 0.
            button->setRoundNum(false);
            // Shrinking the bounds by 14 brings the corner inwards: with a right edge at 60 and a
            // top at -50, the mark is centred on (46, -36).
            const Rect face = button.boundsInParent().grown(-plusInset);
            plusMark = imgMod::newImageRect(root, "assets/unpack/button/add4.png", plusSide, plusSide)
                           .at(face.right(), face.top());
        } else {
            // Release must still work on the gray button, because onRelease tells the player why
            // the kind can't be bought.
            button->setIsGray(true, true);
        }
    }

private:
    int propId() const { return offer.prop.smallType; }
    std::string name() const { return goodsAwardMod::GetGoodsName(offer.prop); }
    bool isUnlocked() const { return roleRtUtils::getRoleVipLv() >= offer.limitVip; }

    // Goes through the same cases as the constructor, but asks for the VIP level anew. `owned` is
    // the count from construction, or 1 after a purchase, so the tap after buying chooses the
    // envelope.
    void onRelease() {
        if (owned > 0) {
            chooser.choose(propId());
        } else if (!isUnlocked()) {
            func::prompt(text::cat("达到VIP", offer.limitVip, "后解锁", name()));
        } else if (offer.todayLeftBuyNum <= 0) {
            func::prompt("今日" + name() + "购买次数已达上限");
        } else {
            showBuyBox();
        }
    }

    // The prompt hangs on the chooser's root, beside the box with this button, so that closing the
    // chooser takes away both the prompt and the view to which its listener refers.
    void showBuyBox() {
        const auto box = popupMod::createPromptBox({.parent = chooser.root,
                                                    .label = {"购  买"},
                                                    .height = 530,
                                                    .buttonType = popupMod::Buttons::confirm,
                                                    .confirmLabel = {.text = "购  买"},
                                                    .okListener = [this] { buy(); }});
        const Group content = box->content;
        const Rich question{{"是否花费"},
                            {.object = headMod::newSmallPropIcon(content, "gold"), .xPadding = 4},
                            {.content = text::cat(offer.price), .color = "newColor2"},
                            {.content = "购买?", .xPadding = 6}};
        uiMod::layout({headMod::newAwardItem(
                           content, {.award = offer.prop, .width = 130, .hideSprite = true, .hideNumber = true}),
                       uiMod::newText(content, {name(), 28, "newColor2"}),
                       uiMod::richText(content, question, {.size = 28, .color = "newColor4"}),
                       uiMod::newText(
                           content, {text::cat("(今日剩余购买次数 : ", offer.todayLeftBuyNum, ")"), 22, "newColor19"})},
                      {.align = "top", .y = box->room.top() + 24, .padding = 20});
    }

    void buy() {
        // Gold equal to the price is enough: at a price of 100, a player with 100 buys and one
        // with 99 is sent to recharge.
        if (roleRtUtils::getGoldNum() < offer.price) return func::goRecharge();
        // The answer may come after the chooser was closed. The guard then drops the change to
        // this view, while the gold event is still sent, as other views show the gold too.
        chatModel::actionBuyVipRedBox(propId(), offer.price, {[showBought = guard([this] { this->showBought(); })] {
                                          showBought();
                                          func::dispatchEvent(events::onGoldChange);
                                      }});
    }

    // Buying is reached only with none owned, so the new count is 1. The offer's remaining
    // purchases can stay as they were, since from now on onRelease takes its first branch.
    void showBought() {
        owned = 1;
        gameUiMod::createCongratulationView(
            {.tAward = {{.bigType = AwardKind::item, .smallType = propId(), .num = 1}}});
        plusMark.setVisible(false);
        // Brings back the count that the constructor hid in favour of the plus mark.
        button->setRoundNum(true, owned);
    }

    const Chooser chooser;
    const chatModel::VipRedBoxOffer offer;
    Count owned;
    Widget<myWidget::Button> button;
    Image plusMark;
};

}

Group createChooseRedBoxView(Group parent, const ChooserOptions& options) {
    const Chooser chooser(parent, options);
    for (int place = 0; const int propId : options.redBoxPropIds) {
        // A kind without a number counts as none held.
        const Count owned = propMod::getPropNumber(propId).value_or(0);
        // Each callback takes its own copies, as it runs long after the loop has ended. The count
        // is the one from the opening of the box.
        const auto onRelease = [chooser, propId, owned] {
            if (owned > 0) return chooser.choose(propId);
            func::prompt("数量不足！");
        };
        newKindButton(chooser.box, propId, owned, onRelease)
            .at(Chooser::positionOf(place++))
            ->setIsGray(owned <= 0, true);
    }
    return chooser.root;
}

// The order of the buttons comes from redBoxPropIds; the offers are only looked up by prop id.
// Thus an offer whose id is not in that list gets no button.
Group createChooseCrossRedBoxView(Group parent, const ChooserOptions& options,
                                  const chatModel::VipRedBoxOffers& vipRedBoxlnfo) {
    const Chooser chooser(parent, options);
    for (int place = 0; const int propId : options.redBoxPropIds) {
        const Point position = Chooser::positionOf(place++);
        const auto kindOf = [](const chatModel::VipRedBoxOffer& offer) { return offer.prop.smallType; };
        // The pointer leads into the caller's list and is used only within this pass. OfferButton
        // keeps its own copy of the offer.
        if (const chatModel::VipRedBoxOffer* offer = findBy(vipRedBoxlnfo, kindOf, propId)) {
            makeView<OfferButton>(chooser.box, chooser, *offer).root().at(position);
        } else {
            // Without an offer the kind can be neither chosen nor bought, so it shows 0, stays
            // gray and has no release callback.
            newKindButton(chooser.box, propId, 0, {}).at(position)->setIsGray(true);
        }
    }
    return chooser.root;
}

}
