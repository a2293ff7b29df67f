#include "lib/func/recharge.hpp"

#include "engine/core/text.hpp"
#include "host/kit/gameUi/notes.hpp"
#include "host/sdk/sdkFunc.hpp"
#include "launch/rt.hpp"
#include "launch/screen.hpp"
#include "lib/common/platform.hpp"
#include "lib/func/calls.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/navigation/logicMod.hpp"
#include "modules/navigation/params/recharge.hpp"
#include "net/dataNetMod.hpp"
#include "store/recharge.hpp"

namespace func {
namespace {

void storeRechargeSettings(const Json& body) {
    gConfigure::tRechargeTime().newRechargeOpen = body["NewAPI"].integer(1);
    gConfigure::tRechargeInfo().maxRecharge = body["MaxRecharge"].count();
    gConfigure::authentic() = body["authentic"].integer(1);
}

void openRecharge(Fn<void()> closeListener, Fn<void()> onOpen) {
    dataNetMod::callNewServer({
        .data = roleCommand("Iap.Filtrate", {{"Channel", rt->sdkPlatform}}),
        .isSend = true,
        .funcCallBack =
            [closeListener, onOpen](const Json& reply) {
                storeRechargeSettings(reply["Body"]);
                convertMod::gotoScene(Scene::SCENE_RECHARGE_NEW, RechargeParams{closeListener});
                tryCall(onOpen);
            },
    });
}

}

bool isDiamondRecharge() { return logicMod::isKgOn("diamondRecharge"); }

std::string getPayStr(int productId) {
    const double amount = sdkFunc::sdkConfClass::getRechargeAmount(productId).price;
    if (common::isCHT(common::ChtBuild::pricedInPoints)) return text::cat(amount, "點");
    return text::cat(common::isCHT() ? "$ " : "¥ ", amount);
}

void gotoRecharScene(Fn<void()> closeListener) { openRecharge(std::move(closeListener), {}); }

void goRecharge(const GoRechargeOptions& options) {
    const Group guide = display::newGroup(mainGroup());
    // The box stays while the settings are asked for, so that a failed request leaves the player a way on.
    const auto recharge = [guide, listener = options.onRelease] {
        openRecharge({}, [guide] { guide.remove(); });
        tryCall(listener);
        return false;
    };
    gameUiMod::showGuideBox(guide, {.normal = 1,
                                    .label = {"元宝不足!"},
                                    .content = {{"前往充值"}},
                                    .onRelease = recharge,
                                    .onClose = options.cancelListener});
}

}
