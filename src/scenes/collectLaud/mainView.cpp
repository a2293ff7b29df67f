/*
 * Draws a fixed frame once and refills a separate content group with each reload. The frame's
 * constructor measures the poster, and its lower edge then places the panel, the count line, the
 * tip and the tier list. Reloading builds the cards first and sets the count last, because showing
 * a count also updates the claim state of the cards. A refresh takes only that last step, so the
 * cards stay and just their buttons change.
 */
#include "scenes/collectLaud/mainView.hpp"

#include "engine/core/text.hpp"
#include "engine/platform/native.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/ui/extraTop.hpp"
#include "lib/ui/lists.hpp"
#include "lib/ui/nineSlice.hpp"

namespace collectLaud {
namespace {

const std::string art = "assets/scene/collect_laud/collect_laud_1/";
constexpr double closeInset = 50;  ///< from the right edge and from the top
constexpr double tipLeft = 40;
// The count line is the reference for the left column: with the poster's edge at 600 it lies at
// 450, the tip ends at 410 and the second button is centred at 530.
constexpr double countLineAbovePosterEdge = 150;
constexpr double tipAboveRefresh = 40, goBelowRefresh = 80;
constexpr int cycleSize = 25, tipSize = 20;
constexpr double cycleGap = 6, tipLineGap = 2;
constexpr double countLeft = tipLeft + 64;
constexpr int countSize = 24, countNumberSize = 32;
constexpr double listMargin = 20;
constexpr double cardGap = 5, listBottomPadding = 12;

}

MainView::MainView(Group parent, Delegate<Action> delegate) : ActivityView(parent, delegate) {
    ui::createExtraTopBg({.group = root, .style = "text"});
    const Image poster = imgMod::newImage(root, art + "poster.jpg").anchor(0.5, 0).at(screenMW(), EX_T());
    // Read from the placed image, so a poster of another height moves everything below it. It has
    // to be known before the panel is made.
    posterBottom = poster.boundsInParent().bottom();

    ui::newSprite9Image({.group = root,
                         .path = "assets/unpack/box/bg_rect.png",
                         .width = screenW(),
                         .height = screenH() - posterBottom,
                         .x = screenMW(),
                         .y = posterBottom,
                         .anchorY = 0});
    imgMod::newImage(root, "assets/unpack/box/box_line.png").at(screenMW(), posterBottom);
    imgMod::newImage(root, "assets/unpack/box_new/top_board.png").anchor(0.5, 0).at(screenMW(), EX_T());
    // A group of its own lets reload clear the tip, list and count while the frame and the close
    // button stay.
    content = display::newGroup(root);
    myWidget::newButton(root,
                        {.defaultFile = "assets/unpack/button/btn_close7.png", .onRelease = action(&Action::goBack)})
        .at(screenW() - closeInset, EX_T() + closeInset);
}

void MainView::reload(const EnterData& data) {
    content.removeChildren();
    // Goes together with removeChildren: the old cards' groups have just been removed, and
    // showCount must not reach them.
    cards.clear();
    addTip(data);
    if (!data.itemList.empty()) addTierList(data);
    showCount(data.curLaud);
}

void MainView::addTip(const EnterData& data) {
    const double y = posterBottom - countLineAbovePosterEdge;
    const Rich tip = {{.content = data.strCycle, .size = cycleSize},
                      {.yPadding = cycleGap},
                      {.content = "前往活动专题页参与点赞活动"},
                      {.yPadding = tipLineGap},
                      {.content = "总点赞数达到对应档位，即可领取"}};
    uiMod::richText(content, tip, {.size = tipSize}).anchor(0, 1).at(tipLeft, y - tipAboveRefresh);

    myWidget::newButton(content, {.defaultFile = art + "btn_refresh.png", .onRelease = [this] { refresh(); }})
        .anchor(0, 0.5)
        .at(tipLeft, y);
    // The address is copied into the handler, because data is only a reference and the button
    // outlives this call.
    myWidget::newButton(
        content, {.defaultFile = art + "btn_go.png", .onRelease = [url = data.activityUrl] { native::openURL(url); }})
        .anchor(0, 0.5)
        .at(tipLeft, y + goBelowRefresh);
}

void MainView::addTierList(const EnterData& data) {
    // The cards read their tiers where the scene keeps them, however many there are.
    const auto addCard = [this](int index) {
        // The pointer leads into the scene's own list and is null past its ends. The card takes
        // its tier by value, so it keeps a copy, and a missing tier gives an empty group because
        // the list needs something to place.
        const Tier* tier = callAction(&Action::tierAt, index);
        return tier ? cards.emplace_back(makeView<TierCard>(content, delegate, *tier)).root()
                    : display::newGroup(content);
    };
    ui::drawScrollList({.parent = content,
                        .x = screenMW(),
                        .top = posterBottom + listMargin,
                        .width = TierCard::width,
                        .height = screenH() - posterBottom - listMargin,
                        .totalMember = static_cast<int>(data.itemList.size()),
                        .addY = cardGap,
                        .drawViewG = addCard,
                        .bottomPadding = EX_T() + listBottomPadding});
}

void MainView::showCount(Count curLaud) {
    const Rich line = {{.content = "已有"},
                       {.content = text::cat(curLaud), .size = countNumberSize, .color = "newColor3"},
                       {.content = "位圣上达成助力"}};
    // A refresh does not clear the content group, so the previous line has to go before the new
    // one is drawn in its place.
    countLine.remove();
    countLine = uiMod::richText(content, line, {.size = countSize})
                    .anchor(0, 0.5)
                    .at(countLeft, posterBottom - countLineAbovePosterEdge);
    for (const Ref<TierCard>& card : cards) card->showClaimState(curLaud);
}

void MainView::refresh() {
    callAction(&Action::refresh, guard([this](Count curLaud) { showCount(curLaud); }));
}

}
