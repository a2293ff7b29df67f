// When the game opens the push channel, and what it does when the channel is lost for good.
#include "engine/platform/environment.hpp"
#include "host/account/accountModel.hpp"
#include "host/kit/popupMod.hpp"
#include "host/sdk/sdkFunc.hpp"
#include "launch/rt.hpp"
#include "launch/screen.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/navigation/logicMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "modules/system/globalServices.hpp"
#include "modules/system/pushServiceMod.hpp"
#include "net/routeRtUtils.hpp"
#include "store/role.hpp"

namespace pushServiceMod {
namespace {

constexpr int testServers = 1;
constexpr int usualPort = 8889;

bool isWanted() {
    return logicMod::getKgState("pushService") == 1 && logicMod::getKgState("realnameNotadultLimt") == 1 &&
           !rt->isHarmony;
}

fireflyConnect::ConnectParams pushServer() {
    const Json& push = setting("push");
    return {.server = push[rt->testUrl == testServers ? "testHost" : "liveHost"].string(),
            .port = push["port"].integer(usualPort)};
}

void goOffline() {
    clean();
    popupMod::createPromptBox({
        .parent = mainPopupGroup(),
        .style = 5,
        .container = {.text = "连接服务失败，请重新登录", .size = 28, .color = "newColor4"},
        .buttonType = popupMod::Buttons::confirm,
        .hideClose = true,
        .okListener = [] { convertMod::gotoLoginScene(LoginParams{.from = "setting"}); },
    });
}

/// The channel is what limits the play time of guests and minors, so only a verified adult may play on without it.
void onGivenUp() {
    if (accountModel::checkIsTourist() || !gConfigure::mainAuthentic().isAdult()) goOffline();
}

}

void initService() {
    if (!isWanted() || hasConnection() || globalFunction::judgeSessionNotChange()) return;
    init({.appId = sdkFunc::sdkConfClass::getAppID(),
          .appkey = sdkFunc::sdkConfClass::getAppkey(),
          .serverId = routeRtUtils::getCurAreaId(),
          .rid = roleRtUtils::getSoleRoleId(),
          .connectParams = pushServer(),
          .sesErrListener = goOffline,
          .recErrListener = onGivenUp});
}

}
