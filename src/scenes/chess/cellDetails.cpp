/*
 * Opens the popups that explain a special cell. A chest's popup shows its picture above a framed,
 * scrolling grid of the awards handed in by the caller, while the double ring's popup is fixed
 * text and needs no data. Both attach to the current scene's group rather than to the board.
 */
#include "scenes/chess/cellDetails.hpp"

#include "engine/core/text.hpp"
#include "engine/widgets/scrollView.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/popupMod.hpp"
#include "lib/func/sceneGroup.hpp"

namespace chess {
namespace {

const std::map<Special, std::string> chestNames = {
    {Special::smallChest, "神秘小宝箱"}, {Special::luckyChest, "幸运大宝箱"}, {Special::supremeChest, "至尊百宝箱"}};

void addCandidates(Group parent, const Awards& candidates, double top) {
    const auto scroll = makeView<ScrollView>(
        parent, ScrollView::Options{
                    .top = top, .width = 500, .height = 240, .bottomPadding = 8, .horizontalScrollDisabled = true});
    headMod::newAwardGrid(scroll->getView(), candidates,
                          {.item = {.width = 100, .isShowName = true}, .gap = 25, .rowGap = 40})
        .setAnchorChildren(false)
        .at(62.5, 56);
}

}

std::string chestPath(Special kind) { return text::cat("assets/scene/guardymy/box/box", kind, ".png"); }

void createBoxDetail(const Awards& candidates, Special kind) {
    const auto box = popupMod::createPromptBox({.parent = func::getCurrentSceneGroup(),
                                                .style = 5,
                                                .label = {valueOr(chestNames, kind)},
                                                .width = 577,
                                                .height = 600});
    constexpr Size frame{524, 308};
    // The frame is measured up from the bottom of the room, and the chest is centred in whatever
    // height remains above it.
    const double frameTop = box->room.bottom() - frame.height;
    imgMod::newImage(box->content, chestPath(kind)).setScale(0.7).at(0, (box->room.top() + frameTop) / 2);
    imgMod::newKitImage(box->content, "inset", frame).anchor(0.5, 0).at(0, frameTop);
    uiMod::newText(box->content, {"可获得以下随机3种奖励", 24, "newColor2"}).at(0, frameTop + 30);
    // The grid starts below the caption: 58 + 240 = 298, which ends 10 above the bottom of the 308
    // high frame.
    addCandidates(box->content, candidates, frameTop + 58);
}

// Takes no arguments, so a cell can use it directly as its touch handler.
void createDoubleRingDetail() {
    const auto box = popupMod::createPromptBox({.parent = func::getCurrentSceneGroup(), .style = 5, .height = 260});
    const Point middle = box->room.center();
    imgMod::newImage(box->content, doubleRingPath).setScale(1.4).at(-180, middle.y);
    uiMod::newText(box->content, {"双环夺宝", 32, "newColor2"}).anchor(0, 0.5).at(-105, middle.y - 26);
    uiMod::newText(box->content, {"获得当前棋局中随机两种奖励", 25, "newColor4"})
        .anchor(0, 0.5)
        .at(-105, middle.y + 26);
}

}
