/*
 * Draws the sortie button and redraws it whole when a purchase changes the counts. The states and
 * the minister id are copied from the record at construction and stay fixed; reloadView replaces
 * only the two counts. A tap hands the scene a callback to reloadView, so that a purchase can find
 * its way back to the button.
 */
#include "scenes/crossBattle/views/enter/sortieButton.hpp"

#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/myWidget.hpp"
#include "host/kit/particleMod.hpp"
#include "lib/animations/loops.hpp"
#include "lib/func/layout.hpp"
#include "modules/minister/ministerMod.hpp"

namespace crossBattle::enter {
namespace {

const std::string buttonPath = "assets/unpack/button/btn_gofight.png";
const std::string art = "assets/scene/cross_battle/cross_battle3/";
constexpr double figureScale = 0.85;

}

SortieButton::SortieButton(Group parent, Delegate<Action> delegate, const HubRecord& record)
    : ActivityView(parent, delegate),
      fightState(record.fightState),
      challengeState(record.challengeState),
      fightId(record.fightId),
      fightNum(record.fightNumInfo.fightNum),
      freeNum(record.fightNumInfo.freeNum) {
    draw();
}

void SortieButton::reloadView(Count totalNum, Count newFreeNum) {
    fightNum = totalNum;
    freeNum = newFreeNum;
    draw();
}

void SortieButton::draw() {
    root.removeChildren();
    // Grey is only a look: every tap asks the scene, which decides.
    const auto onTap = [this] {
        callAction(&Action::goFight,
                   guard([this](Count totalNum, Count newFreeNum) { reloadView(totalNum, newFreeNum); }));
    };
    const bool isUnderWay = fightState == fightUnderWay || challengeState == fightUnderWay;
    // An id of 0 counts as no minister, like a missing one; the plain button is then drawn even
    // while something is under way.
    const bool hasMinister = fightId && *fightId != 0;
    if (isUnderWay && hasMinister) {
        // The button's own image is fully transparent, so only the figure and the picture placed
        // on it are seen.
        const auto figure = myWidget::newButton(
            root, {.defaultFile = imgMod::newKitImage(root, "inset", {200, 240}).setAlpha(0), .onRelease = onTap});
        // The lookup may give null; the figure then gets an empty king name and a treasureLv of
        // -1.
        const MinisterRecord* minister = ministerMod::getMinisterData(*fightId);
        headMod::newMinisterHalfWithName(figure->root, {.ministerId = *fightId,
                                                        .scale = figureScale,
                                                        .ministerCfgStyle = 2,
                                                        .kingName = minister ? minister->kingName : std::string(),
                                                        .treasureLv = minister ? minister->treasureLv : -1})
            .at(0, 10);
        imgMod::newImage(root, art + (challengeState == fightUnderWay ? "go_challenge.png" : "go_fighting.png"))
            .at(0, -130);
        return;
    }
    const auto button = myWidget::newButton(root, {.defaultFile = buttonPath, .onRelease = onTap});
    if (isUnderWay) {
        // The light and the particles belong to a sortie; a challenge under way gets at most the
        // count.
        if (fightState == fightUnderWay) {
            animations::alphaLoop({.target = imgMod::newImage(root, "assets/unpack/button/btn_gofight_light.png")});
            particleMod::newEmitter(root, "call_in");
        }
        if (fightNum > 0) button->setRoundNum(true, fightNum);
        return;
    }
    // With fightNum 3 and freeNum 0 the button shows 3 in grey; reloadView(3, 1) brings the colour
    // back if the state is fightReady.
    if (fightNum > 0) {
        button->setRoundNum(true, fightNum);
        if (freeNum <= 0) func::setGray(button->root);
    }
    if (fightState == fightNoMinister || fightState == fightNone) func::setGray(button->root);
}

}
