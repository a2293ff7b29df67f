/*
 * Opens a prompt box under the given parent, with the card's picture on the left and its title and
 * two descriptions on the right.
 */
#include "scenes/doubleAppraisal/component/vipCard.hpp"

#include "host/kit/imgMod.hpp"
#include "host/kit/popupMod.hpp"
#include "host/kit/uiMod.hpp"

namespace doubleAppraisal {

void createVipCardInfo(Group parent) {
    auto box = popupMod::createPromptBox({.parent = parent, .style = 5, .height = 300});
    const Group content = box->content;
    imgMod::newImage(content, "assets/scene/double_appraisal/vipcard_box.jpg").at(-150, 0);
    uiMod::newText(content, {"贵宾卡", 28, "newColor3"}).setAnchorX(0).at(-60, -60);
    // Anchored at the left edge like the title, so the texts line up at x -60 whatever their
    // length.
    uiMod::newText(content, {"简介：拥有贵宾卡队伍可参与当晚的幸运奖池活动", 22, "newColor4", 280})
        .setAnchorX(0)
        .at(-60, 0);
    uiMod::newText(content, {"出处：双人鉴宝每层鉴定几率产出", 22, "newColor4", 280}).setAnchorX(0).at(-60, 70);
}

}
