/*
 * Opens another player's card after fetching his profile, and provides the box that confirms a
 * friend request. The caller gets an empty group at once, while the card is made later, in the
 * reply's callback. The area decides which of two requests is sent and what the card falls back
 * on.
 */
#include "layer/roleInfoLayer.hpp"

#include "launch/screen.hpp"
#include "layer/playerCard/playerInfoLayer.hpp"
#include "lib/func/calls.hpp"
#include "lib/func/sceneGroup.hpp"
#include "net/routeRtUtils.hpp"

namespace commonLayer {

Group createRoleInfoLayerNew(const RoleInfoOptions& options) {
    const int ownArea = routeRtUtils::getCurAreaId();
    // An explicit flag wins; otherwise a missing area counts as the viewer's own. With own area 3,
    // area 5 means cross and no area means not cross.
    const bool isCross = options.isCross.value_or(options.areaId.value_or(ownArea) != ownArea);
    // When not cross, the viewer's area replaces whatever the caller gave.
    const std::optional<int> areaId = isCross ? options.areaId : ownArea;

    const Group placeholder = display::newGroup(mainPopupGroup());
    // Once the request is over, whatever its outcome (a reply without a player too), a placeholder that no caller
    // took would only pile up in the root group.
    const auto dropPlaceholder = [placeholder] {
        if (placeholder.parent() == mainPopupGroup()) placeholder.remove();
    };
    const auto drawCard = func::whileOnThisScreen([=](const UserInfo& info) {
        const auto card = makeView<playerInfoLayer::Card>(mainPopupGroup());
        card->load({.userInfo = info,
                    .areaId = areaId,
                    .isCross = info.areaId ? info.areaId != ownArea : isCross,
                    .isCanVisit = options.isCanVisit,
                    .funcFlower = options.funcFlower});
    });
    // The placeholder is dropped outside the screen check, so it goes even if the card is no
    // longer drawn.
    const auto showCard = [=](const UserInfo& info) {
        dropPlaceholder();
        drawCard(info);
    };
    const auto fetch = isCross ? layerModel::actionCrossUserInfo : layerModel::actionUserInfo;
    fetch({.roleId = options.roleId, .areaId = areaId, .onSuccess = showCard, .onEnd = dropPlaceholder});
    return placeholder;
}

Widget<popupMod::PromptBox> createVerifyBox(Fn<void(const std::string& msg)> onConfirm) {
    return popupMod::createPromptBox({.label = {"提  示"},
                                      .container = {.text = "是否确认发送好友申请？", .size = 26},
                                      .buttonType = popupMod::Buttons::confirm,
                                      .okListener = [onConfirm] { func::tryCall(onConfirm, ""); }});
}

}
