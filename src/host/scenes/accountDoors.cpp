/*
 * Builds the main city's list of account doors, each a title, a picture name and an action that
 * runs when the door is opened. Most actions only open a layer; switching the account kind
 * rewrites the shared account in place, and the login nudge sets flags in gConfigure before it
 * decides whether to show anything.
 */
#include "host/scenes/accountDoors.hpp"

#include "engine/scene/sceneManager.hpp"
#include "host/account/accountUI.hpp"
#include "host/kit/popupMod.hpp"
#include "launch/screen.hpp"
#include "layer/binding/bindingGiftLayer.hpp"
#include "layer/logoff/logoffLayer.hpp"
#include "layer/verify/puzzles.hpp"
#include "lib/func/events.hpp"
#include "lib/func/prompt.hpp"
#include "lib/timelib/stamps.hpp"
#include "modules/navigation/accountRules.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/navigation/params/updateVersion.hpp"
#include "store/recharge.hpp"
#include "store/viewState.hpp"

namespace mainCity {
namespace {

using accountModel::Account;
using namespace globalFunction;

constexpr Count protectionSeconds = 7 * secondsPerDay;

/// The kinds of account that the stand-in can play. The account service refuses everything to the name "frozen".
std::vector<std::pair<std::string, Account>> accountKinds() {
    return {{"官方账号", {.name = "emperor"}},
            {"游客账号", {.name = "guest", .isTourist = true}},
            {"渠道账号", {.name = "emperor", .thirdPlatformUid = "channel-10001"}},
            {"海外账号", {.name = "emperor", .isOverseas = true}},
            {"已绑账号", {.name = "emperor", .phone = "13800005678", .mailbox = "emperor@court.example"}},
            {"冻结账号", {.name = "frozen"}}};
}

/// It is still the same player.
void become(Account kind) {
    // The last line replaces the whole record, so whatever must survive the switch is copied into
    // the new kind first. Fields not copied here, such as phone and mailbox, take the new kind's
    // values: going from the bound account to the guest empties both.
    Account& account = accountModel::account();
    kind.uid = account.uid;
    kind.realName = account.realName;
    kind.identityCard = account.identityCard;
    kind.checkState = account.checkState;
    account = std::move(kind);
}

void chooseAccountKind() {
    const auto box = popupMod::createPromptBox({.label = {"账号类型"}, .height = 440});
    std::vector<Object> buttons;
    for (const auto& kind : accountKinds()) {
        // Both are captured by value because the tap comes after the loop, when the list that
        // accountKinds returned is gone.
        const auto choose = [box, kind] {
            become(kind.second);
            box.remove();
            func::prompt("已切换为" + kind.first);
        };
        buttons.push_back(myWidget::newButton(box->content, {.label = {kind.first}, .onRelease = choose}));
    }
    // Six kinds at two to a row give three rows, at y -64, 30 and 124, with the buttons at x -120
    // and 120.
    uiMod::gridLayout(buttons, {.numOfLine = 2, .y = -64, .xPadding = 240, .yPadding = 94, .align = Align::center});
}

void registerRealName() {
    bindingGiftLayer::createBindRealNameView(mainPopupGroup(), {.isAutoLogic = true}).at(screenMW(), screenMH());
}

void openBindingGift() {
    bindingGiftLayer::autoConvertNewBindView(mainPopupGroup(),
                                             {.changeGoldNumFunc = [] { func::dispatchEvent(events::goldNumChange); }});
}

// Takes the builder as a plain function pointer, so one action serves both puzzle doors and the
// puzzle is built only on the tap.
Fn<void()> toPuzzle(Group (*build)(Group, const PuzzleParams&)) {
    return [build] { build(globalParentGroup(), {JudgeType::registration, accountUI::onRelease}); };
}

void deregister() {
    // Nothing here runs until enterLogoff calls back; the login scene is then requested before the
    // recovery view.
    logoffLayer::enterLogoff([] {
        convertMod::gotoLoginScene();
        logoffLayer::recoverAccountView(protectionSeconds);
    });
}

}

void remindOfBinding(bool isFirstVisit) {
    // Set ahead of the early return, so a first visit raises both flags even when binding is
    // hidden. Later visits leave them as they stand.
    if (isFirstVisit) gConfigure::isPromptToBinding() = gConfigure::isFirstToMainScene() = true;
    if (logicMod::isHideBindBtn()) return;
    if (logicMod::isAutoShowBindView()) openBindingGift();
    logicMod::isNeedTipsToBind();
}

std::vector<Door> accountDoors() {
    return {
        {"账号类型", "person", chooseAccountKind},
        {"实名登记", "scroll", registerRealName},
        {"绑定有礼", "packet", openBindingGift},
        {"更新有礼", "chest", [] { sceneManager::showOverlay(updateVersionPath); }},
        {"安全验证", "dice",
         [] {
             judgeShowVerify({JudgeType::registration, accountUI::onRelease});
         }},
        {"单图验证", "gem", toPuzzle(showChooseOneRotationImgVerify)},
        {"多图验证", "coin", toPuzzle(showChooseManyRotationImgVerify)},
        {"注销账号", "flame", deregister},
        {"注销方式", "chat", logoffLayer::selectLogoffWayView},
    };
}

}
