/*
 * Builds the egg with its light, a plate showing the owned count with a buy button, and the
 * one-key check box, and passes taps on to the delegate, which decides what happens. The one-key
 * choice lives in a flag owned by the screen, so it outlasts this box. The count is read from the
 * item records at each refresh. After a burst the egg stays hidden until the delegate calls back
 * to show it.
 */
#include "scenes/collectWord/eggBox.hpp"

#include "engine/core/text.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/spineMod.hpp"
#include "host/kit/spriteMod.hpp"
#include "lib/animations/loops.hpp"
#include "lib/func/prompt.hpp"
#include "modules/player/propMod.hpp"
#include "scenes/collectWord/layout.hpp"

namespace collectWord {
namespace {

constexpr double plateY = 114;

}

EggBox::EggBox(Group parent, Delegate<Action> delegate, int eggId, Phase phase, bool& isUseOneKey)
    : ActivityView(parent, delegate), eggId(eggId), phase(phase), isUseOneKey(isUseOneKey) {
    addEgg();
    addCountPlate();
    addOneKeySwitch();
    // These two calls work on the button, light and texts made above, so they must come last.
    judgeEggState();
    refreshEggNum();
}

void EggBox::addEgg() {
    light = imgMod::newImage(root, "assets/unpack/light/collect_word_light.png").setY(-10);
    // The flag is read at the moment of the tap, so a later change of the check box counts for the
    // next egg.
    const auto open = [this] { callAction(&Action::openEgg, isUseOneKey, this); };
    eggButton = myWidget::newButton(root, {.defaultFile = artPath("egg.png"), .bounds = {172, 160}, .onRelease = open});
    openTip = uiMod::verticalText(eggButton, {"点我砸蛋", 23, "ink"}).setY(6).setAlpha(0.5);
}

void EggBox::addCountPlate() {
    const Image plate = imgMod::newImage(root, "assets/unpack/box_draw/egg_num_box.png").setY(plateY).swallowTouches();
    count = uiMod::newText(root, {"", 26}).at(-10, plateY);
    buyButton = myWidget::newButton(root, {.defaultFile = "assets/unpack/other_new/add_new2.png",
                                           .bounds = {64, 64},
                                           .onRelease = [this] { callAction(&Action::buyEgg, this); }})
                    .at(plate.width() / 2 - 10, plateY);
}

void EggBox::addOneKeySwitch() {
    // In a closed phase the shared flag becomes false whatever was ticked; the player is told why
    // and the tick is taken back, so box and flag agree.
    const auto onCheck = [this](bool isSelected) {
        isUseOneKey = isSelected && !isClosed();
        if (!isClosed()) return;
        func::prompt(phase == Phase::notStarted ? "活动未开始!" : "领奖期无法使用一键功能");
        oneKeyBox->setSelected(false);
    };
    oneKeyBox =
        gameUiMod::createCheckBox(root, {.isSelected = isUseOneKey, .label = {"一键使用", 24}, .onCheck = onCheck})
            .at(180, plateY);
}

/// A closed egg keeps its looks.
void EggBox::judgeEggState() const {
    eggButton->setEnabled(!isClosed());
    buyButton->setIsGray(isClosed());
}

void EggBox::isShowEggBtn(bool isShown) const {
    eggButton.setVisible(isShown);
    light.setVisible(isShown);
}

void EggBox::openEggEffect() const {
    const Skeleton shell = spineMod::create(root, {.spineName = "open_egg"}).setY(20).setBlend(Blend::add);
    // The lambda holds its own copy of the handle, because the local one is gone by the time the
    // clip completes.
    shell.onComplete([shell](const SkeletonClip&) { shell.remove(); }).play();
    isShowEggBtn(false);
    showBoomEffect();
}

void EggBox::showBoomEffect() const {
    spriteMod::createSprite(root, {.sprName = "collect_light", .loopCount = 1, .autoRemove = true})
        .setY(-20)
        .setScale(2.2)
        .setBlend(Blend::add)
        .play();
}

void EggBox::refreshEggNum() const {
    const Count owned = propMod::getPropNumber(eggId).value_or(0);
    count.setText(text::cat(owned));
    // With no egg owned the invitation is hidden, though a tap still reaches the delegate, which
    // offers eggs for sale.
    isShowOpenTip(owned > 0 && !isClosed());
}

void EggBox::isShowOpenTip(bool isShown) const {
    openTip.setVisible(isShown);
    // The running pulse is cancelled first, so repeated refreshes do not stack loops on the light;
    // at alpha 0 it stays dark when there is nothing to invite to.
    tween::cancel(light.setAlpha(0));
    if (isShown) animations::alphaLoop({.target = light, .maxAlpha = 1});
}

}
