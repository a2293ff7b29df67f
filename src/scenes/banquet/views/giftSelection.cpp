// Attending: the gift that the player brings.
#include "engine/core/text.hpp"
#include "host/kit/gameUi/notes.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/popupMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/prompt.hpp"
#include "lib/ui/nineSlice.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "scenes/banquet/views/feastView.hpp"

namespace banquet {
namespace {

// Lets the player pick one gift and attend the running banquet with it. selectGiftPop lays the
// configured gifts out in a row and keeps the choice in state that the tap handlers and the join
// button share. The join button compares what the player holds with the cost: enough sends the
// join action, whose reply closes the popup and goes on to showJoined; too little ends in a prompt
// or, for some gifts during a sprint, in offerShop. showJoined leaves the view's joined state
// alone until the awards view calls its mask listener.
constexpr double itemPitch = 220, frameWidth = 205, frameHeight = 284;
constexpr double itemsY = -20;

}

// Builds the popup under root and returns at once; the rest happens in handlers that hold pop, so
// removing that one group takes the mask, the box and the gifts with it.
void FeastView::selectGiftPop() {
    // The list is held by value and copied again into the join handler, so a chosen index keeps
    // meaning the same gift if the banquet data changes while the popup is open.
    const std::vector<GiftCfg> gifts = callAction(&Action::getBanquetData).giftCfgList;
    const Group pop = display::newGroup(root);
    uiMod::createMaskLayer(pop, {.alpha = 0.7});
    const Group box = display::newGroup(pop).at(screenMW(), screenMH());
    imgMod::newImage(box, "assets/unpack/box_new/box_gift_feast.png");
    gameUiMod::createTitleWithBox(box, {.style = 20, .label = {"点击选择入席贺礼", 24, "newColor4"}, .width = 300})
        .at(0, -250);
    myWidget::newButton(box,
                        {.defaultFile = "assets/unpack/button/btn_close7.png", .onRelease = [pop] { pop.remove(); }})
        .at(330, -250);

    // 0 means nothing chosen yet, n means the nth gift counted from one. It is shared because the
    // handlers run after this method has returned, when a plain local would be gone.
    const auto choice = std::make_shared<std::size_t>(0);
    // One list of the marks, which every frame's tap reads.
    const auto marks = std::make_shared<std::vector<std::pair<Image, Image>>>();
    std::vector<Image> frames;
    // Centres the row on the box: three gifts start at -220 * 2 / 2 = -220 and stand at -220, 0
    // and 220, a single gift at 0. The cast comes before the subtraction, so an empty list cannot
    // wrap the unsigned size.
    const double firstX = -itemPitch * (static_cast<double>(gifts.size()) - 1) / 2;
    for (std::size_t index = 0; index < gifts.size(); ++index) {
        const GiftCfg& gift = gifts[index];
        const Group item = display::newGroup(box).at(firstX + itemPitch * static_cast<double>(index), itemsY);
        const Image frame = imgMod::newImageRect(item, "assets/unpack/box_new/gift_frame.png", frameWidth, frameHeight);
        const Image highlight =
            imgMod::newImageRect(item, "assets/unpack/box_new/gift_frame_light.png", frameWidth, frameHeight);
        // Near the upper right corner of the frame: 205 / 2 - 24 = 78.5 across and -284 / 2 + 24 =
        // -118 down.
        const Image check = imgMod::newImage(item, "assets/unpack/other_new/gift_check.png")
                                .at(frameWidth / 2 - 24, -frameHeight / 2 + 24);
        highlight.setVisible(false);
        check.setVisible(false);
        // One pair for each gift, in the order of frames, because the tap handler uses one index
        // for both lists.
        marks->emplace_back(highlight, check);
        uiMod::newText(item, {gift.name, 24, "newColor8"}).at(0, -110);
        const auto icon = headMod::newAwardItem(item, {.award = gift.cost,
                                                       .width = 110,
                                                       .touchDisabled = true,
                                                       .itemBgType = static_cast<int>(index) + 1 + 4})
                              .at(0, -20);
        // The icon shows how many the player holds; the text below it shows how many the gift
        // costs.
        icon->setNumber(static_cast<double>(goodsAwardMod::GetGoodsNum(gift.cost)));
        const Rich lines = {{.content = "消   耗: ", .color = "newColor4"},
                            {.content = text::cat(gift.cost.count()), .color = "newColor3"},
                            {.yPadding = 4},
                            {.content = isSprint ? "热度值" : "宴会币", .color = "newColor4"},
                            {.content = text::cat("+", gift.addPopularity), .color = "newColor13"}};
        uiMod::richText(item, lines, {.size = 22}).at(0, 90);
        frames.push_back(frame);
    }
    // Every frame shows its own marks alone.
    for (std::size_t index = 0; index < frames.size(); ++index) {
        // A tap on the third of three frames stores 3, hides the marks at 0 and 1 and shows those
        // at 2. Tapping the chosen frame again keeps it chosen.
        uiMod::touchDelegate(frames[index], [choice, index, marks] {
            *choice = index + 1;
            for (std::size_t other = 0; other < marks->size(); ++other) {
                (*marks)[other].first.setVisible(other == index);
                (*marks)[other].second.setVisible(other == index);
            }
        });
    }

    myWidget::newButton(box, {.defaultFile = "assets/unpack/button/btn_join_feast.png",
                              .onRelease =
                                  [this, pop, gifts, choice] {
                                      // Must come before the lookup below, where a choice of 0
                                      // would wrap to a huge index. The popup stays open for
                                      // another try.
                                      if (*choice == 0) return (void)func::prompt("请圣上先选择贺礼");
                                      const GiftCfg gift = gifts[*choice - 1];
                                      // Holding exactly the cost is enough.
                                      if (goodsAwardMod::GetGoodsNum(gift.cost) >= gift.cost.count()) {
                                          callAction(&Action::join, shownIds(), gift,
                                                     guard([this, pop](const JoinResult& result) {
                                                         // The popup closes in the reply and not at the tap,
                                                         // so it stays up while the join is under way.
                                                         pop.remove();
                                                         showJoined(result);
                                                     }));
                                      } else if (isSprint && *choice != 1) {
                                          // Reached in a sprint for any gift but the first; pop
                                          // goes along so that leaving for the shop can close it.
                                          offerShop(gift, pop);
                                      } else {
                                          // Short of the first gift in a sprint, or of any gift
                                          // outside one: a prompt alone, with the popup and the
                                          // choice left as they are.
                                          func::prompt(isSprint ? "圣上元宝不足" : "圣上贺礼不足");
                                      }
                                  }})
        .at(0, 220);
}

void FeastView::showJoined(const JoinResult& result) {
    // The heat line stands in the band above the awards, where the heading cannot cover it.
    Rich heat;
    if (isSprint)
        heat = {{.content = "获得：", .size = 26, .color = "newColor1"},
                {.content = text::cat("热度值+", result.addPopularity), .size = 26, .color = "newColor7"}};
    // Outside a sprint the heat text is passed empty and the awards stand alone.
    gameUiMod::createCongratulationView(
        {.parent = root, .rich = heat, .tAward = result.awardList, .maskListener = guard([this] {
                                                                       // Set before updateBtnShow, so that a button
                                                                       // condition which asks isMasterOrJoined already sees
                                                                       // the player as joined.
                                                                       isJoined = true;
                                                                       btnJoin.setVisible(false);
                                                                       updateBtnShow();
                                                                       // The strip may not exist, hence the test before
                                                                       // scrolling.
                                                                       if (strip)
                                                                           strip->scrollTo(ScrollView::Edge::right);
                                                                   })});
}

// Shows what the player still holds of the gift's cost and offers the way to the shop. Cancelling
// has no handler here, so the gift popup stays open beneath with its choice kept.
void FeastView::offerShop(const GiftCfg& gift, Group pop) {
    // Built without a parent, since the prompt box that will hold it is created further down.
    const Group body = display::newGroup(Group());
    const Group owned = display::newGroup(body).at(0, -60);
    headMod::newAwardItem(owned, {.award = gift.cost, .width = 56, .hideSprite = true, .hideNumber = true}).at(-40, 0);
    uiMod::newText(owned, {text::cat(goodsAwardMod::GetGoodsNum(gift.cost)), 26, "newColor13"})
        .anchor(0, 0.5)
        .at(-6, 0);
    uiMod::createLine(body, {.width = 480}).at(0, -20);
    uiMod::richText(body,
                    {{.content = "圣上", .color = "newColor4"},
                     {.content = "【" + goodsAwardMod::GetGoodsName(gift.cost) + "】", .color = "newColor13"},
                     {.content = "不足，无法入席", .color = "newColor4"}},
                    {.size = 24})
        .at(0, 30);
    const auto box = popupMod::createPromptBox({.style = 4,
                                                .label = {"提  示"},
                                                .height = 400,
                                                .buttonType = popupMod::Buttons::confirmAndCancel,
                                                .confirmLabel = {.normal = 17, .text = "前往商店"},
                                                .okListener = [delegate = delegate, pop] {
                                                    // Works on a copy of the delegate and on pop, not on
                                                    // this view, so the handler does not depend on the
                                                    // view's lifetime.
                                                    delegate.callAction(&Action::getMall);
                                                    pop.remove();
                                                }});
    box->addContainer(body, -20);
}

}
