/*
 * Shows a guide, a bubble with the time left and a scrolling list of cards made on demand. A press
 * on a card goes to the Action that fits the payment mode, and the new count returns through
 * updateBuyNums(). Closing is one-way: load() or its timer calls closeShop(), which greys the
 * cards already made and sets isClosed for those made later.
 */
#include "scenes/championChinaNew1/shop/view.hpp"

#include <memory>

#include "engine/core/text.hpp"
#include "host/kit/gameUi/board.hpp"
#include "host/kit/gameUi/controls.hpp"
#include "host/kit/gameUi/notes.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/prompt.hpp"
#include "lib/func/recharge.hpp"
#include "lib/timelib/timelib.hpp"
#include "lib/ui/nineSlice.hpp"
#include "lib/ui/stack.hpp"
#include "modules/system/timeMod.hpp"

namespace championChinaNew1::shop {
namespace {

constexpr double oneRowHeight = 210, furtherRow = 132, cardGap = 10;
constexpr int iconsInRow = 4;
// The gaps are derived from these: a pitch of 110 less a width of 90 leaves 20 between icons, and
// a further row of 132 leaves 42 between rows.
constexpr double iconWidth = 90, iconPitch = 110;
/// The first icon's centre on its card.
constexpr Point firstIcon{80, 110};
// Given to the diamond purchase for a pack without a limit, because its price band needs an upper
// end.
constexpr Count noLimit = 9999;
constexpr double listTop = 330;
// The purses stand under the title band and right of the guide figure, whose head reaches up beside them.
constexpr Point resourceBarPlace{440, 130};

}

// Rounds up to whole rows, with one row even for an empty pack: 4 awards give 210, 5 give 342 and
// 9 give 474. The list asks for the height by this same function, so the card has to be drawn with
// it too.
double GiftCard::heightFor(std::size_t awardCount) {
    const int rows = std::max<int>(1, static_cast<int>((awardCount + iconsInRow - 1) / iconsInRow));
    return oneRowHeight + furtherRow * (rows - 1);
}

GiftCard::GiftCard(Group parent, Delegate<Action> delegate, Gift shown)
    : ActivityView(parent, delegate), gift(std::move(shown)) {
    const double height = heightFor(gift.award.size());
    ui::newSprite9Image({.group = root,
                         .path = "assets/unpack/box_draw/minister_list_box.png",
                         .width = width,
                         .height = height,
                         .anchorX = 0,
                         .anchorY = 0});
    uiMod::newText(root, {gift.name, 26, "newColor2"}).anchor(0, 0.5).at(30, 32);
    headMod::newAwardGrid(root, gift.award,
                          {.item = {.width = iconWidth},
                           .numOfLine = iconsInRow,
                           .gap = iconPitch - iconWidth,
                           .rowGap = furtherRow - iconWidth})
        .setAnchorChildren(false)
        .at(firstIcon);
    limitLine = uiMod::newText(root, {"", 22, "newColor4"}).at(width - 110, height - 120);
    const bool isDiamond = func::isDiamondRecharge();
    buyButton =
        myWidget::newButton(root, {.normal = 17,
                                   .label = {isDiamond ? text::cat(gift.reuseId) : func::getPayStr(gift.reuseId)},
                                   .iconPath = isDiamond ? "assets/unpack/icon/prop_small/diamond.png" : "",
                                   .onRelease = [this] { onBuy(); }});
    buyButton.at(width - 110, height - 60);
    // Comes last, as it fills the limit line and may grey the button, and both have to exist by
    // then.
    updateBuyNums(gift.buysCur);
}

void GiftCard::onBuy() {
    // Tested ahead of the payment mode, so a pack at its limit shows a message and starts no
    // purchase of either kind.
    if (gift.isLimitReached()) {
        func::prompt("已限购");
        return;
    }
    if (func::isDiamondRecharge()) {
        callAction(&Action::diamondBuyItemGift, gift, gift.buysCur, gift.buysLimit > 0 ? gift.buysLimit : noLimit);
    } else {
        callAction(&Action::buyItemGift, gift);
    }
}

// Also runs from a payment's reply, hence the test for a root that is gone. The count is stored
// before the limit is tested: with a limit of 5, a count of 5 greys the button. A limit of 0 hides
// the line and never greys it.
void GiftCard::updateBuyNums(Count count) {
    if (!root) return;
    gift.buysCur = count;
    limitLine.setText(text::cat(gift.text, "：", gift.buysCur, "/", gift.buysLimit));
    limitLine.setVisible(gift.buysLimit > 0);
    if (gift.isLimitReached()) buyButton->setIsGray(true);
}

void GiftCard::closeShop() {
    if (buyButton) buyButton->setIsGray(true);
}

ShopView::ShopView(Group parent, Delegate<Action> delegate) : ActivityView(parent, delegate) {
    const auto frame = gameUiMod::createNewBoardBgNew(root, {.sTitle = "活动商店",
                                                             .bgPath = "assets/unpack/bg/recharge2_bg.jpg",
                                                             .closeListener = action(&Action::goBack)});
    panel = frame->getOnBgGroup();
}

void ShopView::load(const EnterData& data) {
    if (func::isDiamondRecharge())
        gameUiMod::createCommonResourceBar(panel).at(resourceBarPlace.x, EX_T() + resourceBarPlace.y);
    imgMod::newImage(panel, "assets/unpack/other_new/shop_guide.png").anchor(0.5, 1).at(140, EX_T() + listTop - 10);
    const auto bubble = gameUiMod::createBubbleBox(panel, {.width = 290});
    bubble.at(420, EX_T() + 210);
    const Count cdTime = callAction(&Action::getCdTime);
    bubble->setText(cdTime <= 0 ? std::string("商店已关闭") : timelib::formatTime(cdTime) + "后停止购买");

    const auto list = makeView<ScrollView>(panel, ScrollView::Options{.left = (screenW() - GiftCard::width) / 2,
                                                                      .top = EX_T() + listTop,
                                                                      .width = GiftCard::width,
                                                                      .height = screenH() - EX_T() - listTop - 20,
                                                                      .horizontalScrollDisabled = true,
                                                                      .friction = 0.88});
    // The cards are made as they come near the window; one made after the shop has closed is closed at once. Both
    // makers share one copy of the packs, however many there are.
    const auto gifts = std::make_shared<const std::vector<Gift>>(data.giftList);
    ui::stackInReach(list, {.totalMember = static_cast<int>(gifts->size()),
                            .createItem =
                                [this, list, gifts](int index) {
                                    // The list counts its members from 1 and the vector from 0,
                                    // here and in heightOf.
                                    const Gift& gift = (*gifts)[static_cast<std::size_t>(index - 1)];
                                    const auto card = makeView<GiftCard>(list->getView(), delegate, gift);
                                    // The key is the id as text, the same form in which the scene
                                    // looks a card up after a purchase.
                                    tItem[gift.id.string()] = card;
                                    if (isClosed) card->closeShop();
                                    return card.root();
                                },
                            .heightOf = [gifts](int index) -> std::optional<double> {
                                return GiftCard::heightFor((*gifts)[static_cast<std::size_t>(index - 1)].award.size());
                            },
                            .addY = cardGap,
                            .isScrollHeightSet = false});
    // With no time left the shop closes at once and no timer is started.
    if (cdTime <= 0) {
        closeShop();
        return;
    }
    // A fixed end moment keeps the countdown right when ticks come late, since the time left is
    // worked out anew from the clock.
    const UnixStamp end = timeMod::getTime() + cdTime;
    closing = timer::every(root, 1000, [this, bubble, end] {
        const Count left = end - timeMod::getTime();
        if (left > 0) {
            bubble->setText(timelib::formatTime(left) + "后将关闭商店");
            return;
        }
        bubble->setText("商店已关闭");
        closeShop();
    });
}

// Called from load() with no timer running and from the timer's own tick, so the cancel has to
// suit both. The flag matters as much as the loop, which reaches only the cards made so far.
void ShopView::closeShop() {
    closing.cancel();
    isClosed = true;
    for (const auto& [id, card] : tItem)
        if (card) card->closeShop();
}

}
