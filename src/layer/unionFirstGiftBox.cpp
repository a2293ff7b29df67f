/*
 * Shows the box that offers a gift for joining a union, with its awards in a grid and one answer
 * button. Its height is worked out from the number of awards before anything is drawn, and the
 * frame is then centred on the screen with its contents measured from the top edge. The options
 * decide whether the answer leads to the union scene, and whether the box can be closed.
 */
#include "layer/unionFirstGiftBox.hpp"

#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/myWidget.hpp"
#include "launch/screen.hpp"
#include "modules/navigation/convertMod.hpp"
#include "store/union.hpp"

namespace commonLayer {
namespace {

constexpr double frameWidth = 540, heightWithoutAwards = 450, awardRowHeight = 100;
constexpr int awardsInRow = 3;
/// Rows beyond these scroll in their place, so that the box keeps to the screen.
constexpr int mostAwardRows = 4;
// An award is 90 wide in a step of 120 across and 100 down, which leaves gaps of 30 and 10.
constexpr double awardWidth = 90, awardPitch = 120, awardsY = 360;

void addInvitation(Group frame) {
    imgMod::newImage(frame, "assets/unpack/other_new/reward2.png").at(0, 84);
    imgMod::newImage(frame, "assets/unpack/text/union_gift.png").at(0, 170);
    uiMod::newText(frame, {"圣上尚未加入联盟", 24, "newColor4"}).at(0, 228);
    uiMod::newText(frame, {"首次加入联盟可领取入盟豪礼", 24, "newColor4"}).at(0, 264);
}

void addAwards(Group frame, const Awards& awards) {
    headMod::newAwardGrid(frame, awards,
                          {.item = {.width = awardWidth, .hideSprite = true},
                           .numOfLine = awardsInRow,
                           .gap = awardPitch - awardWidth,
                           .rowGap = awardRowHeight - awardWidth,
                           .align = Align::center,
                           .mostRows = mostAwardRows})
        .setAnchorChildren(false)
        .at(0, awardsY);
}

}

Group unionFirstGiftBox(Group parent, const UnionFirstGiftOptions& options) {
    const gConfigure::UnionFirstGift& gift = gConfigure::unionFirstGift();
    // Tested before anything is built, so a gift in another state leaves no trace in the parent.
    if (gift.state != 0) return {};
    // Rounds up to whole rows: 7 awards take 3 rows and a height of 750. 13 would take 5, are cut
    // to 4, and give 850. No awards give the bare 450.
    const int rows = std::min(mostAwardRows, (static_cast<int>(gift.awards.size()) + awardsInRow - 1) / awardsInRow);
    const double height = heightWithoutAwards + rows * awardRowHeight;

    const Group box = display::newGroup(parent);
    uiMod::createMaskLayer(box).setVisible(!options.isHideMask);
    // The frame's origin is the middle of the box's top edge; the background is anchored there
    // too, so y grows downwards from the top.
    const Group frame = display::newGroup(box).at(screenMW(), screenMH() - height / 2);
    uiMod::createRegularNinePatchImage(
        frame, {.imgPath = "assets/unpack/box_draw/gift_box.png", .width = frameWidth, .height = height})
        .anchor(0.5, 0);
    myWidget::newButton(frame,
                        {.defaultFile = "assets/unpack/button/btn_close10.png", .onRelease = [box] { box.remove(); }})
        .at(frameWidth / 2 - 14, 12)
        .setVisible(!options.isHideCloseBtn);
    addInvitation(frame);
    addAwards(frame, gift.awards);

    const bool leadsToUnion = options.tipsType == UnionFirstGiftOptions::Tips::goToUnion;
    // Captures by value, which copies the options as well: the reference to them may no longer be
    // valid when the button is pressed.
    const auto answer = [=] {
        if (leadsToUnion) convertMod::gotoScene(Scene::SCENE_UNION);
        // Hiding the close button also keeps the box open after an answer; removing it is then
        // left to whoever holds the returned handle.
        if (!options.isHideCloseBtn) box.remove();
    };
    myWidget::newButton(frame, {.normal = 18, .label = {leadsToUnion ? "前往联盟" : "朕知道了"}, .onRelease = answer})
        .at(0, height - 70);
    return box;
}

}
