#include "host/account/login.hpp"

#include <span>

#include "host/account/accountModel.hpp"
#include "host/sdk/sdkFunc.hpp"
#include "launch/rt.hpp"
#include "lib/func/calls.hpp"
#include "lib/func/prompt.hpp"
#include "modules/system/combServiceMod.hpp"
#include "modules/system/pushServiceMod.hpp"
#include "modules/system/storageMod.hpp"
#include "net/dataNetMod.hpp"
#include "net/mappings/settingCacheMod.hpp"
#include "net/routeRtUtils.hpp"
#include "store/gConfigure.hpp"
#include "store/role.hpp"

namespace login {
namespace {

/// The switches come first because every later mapping reads them. "Old.BeforeEnter" applies the server
/// configurations, which make the minister records that "Old.Enter" then fills.
constexpr std::string_view enterCommands[] = {"Old.GetSwitch", "Old.BeforeEnter", "Old.Enter", "SendOut.Enter",
                                              "Old.GetUserPower"};

constexpr int firstRouteId = 1;
constexpr Count establishedUserId = 10001;

accountModel::Account accountOf(PlayerKind kind) {
    if (kind == PlayerKind::newPlayer) return {.name = "guest", .uid = "newPlayer", .isTourist = true};
    return {.name = "emperor", .uid = "established", .checkState = accountModel::CheckState::passed};
}

void chooseServer(Json document) {
    routeRtUtils::mapRouteData(document);
    routeRtUtils::setRouteData(std::move(document));
    routeRtUtils::setCurRouteId(firstRouteId);
    routeRtUtils::setRouteAreaNameCfg();
}

/// One link of the chain of logging in: its success hands the outcome on to the next link, which then ends it; a
/// link that fails ends it itself.
void sendLink(Json data, const Outcome<>& outcome, Fn<void(const Json& reply)> handOn) {
    const auto handedOn = std::make_shared<bool>(false);
    dataNetMod::callNewServer({
        .data = std::move(data),
        .isSend = true,
        .funcCallBack =
            [handedOn, handOn = std::move(handOn)](const Json& reply) {
                *handedOn = true;
                handOn(reply);
            },
        .errorAfter = outcome.onFail,
        .finallyCallBack =
            [handedOn, onEnd = outcome.onEnd] {
                if (!*handedOn) func::tryCall(onEnd);
            },
    });
}

void sendInTurn(std::span<const std::string_view> commands, const Outcome<>& outcome) {
    if (commands.empty()) {
        storageMod::updateDefaultLoginServer();
        pushServiceMod::initService();
        return outcome.succeedUnsent();
    }
    sendLink(command(commands.front()), outcome,
             [rest = commands.subspan(1), outcome](const Json&) { sendInTurn(rest, outcome); });
}

void openSession(const Outcome<>& outcome) {
    sendLink(command("Old.Login", {{"Mark", accountModel::account().uid}, {"AreaType", routeRtUtils::getCurAreaId()}}),
             outcome, [outcome](const Json& reply) {
                 rt->Session = reply["Session"].optString();
                 sendInTurn(enterCommands, outcome);
             });
}

void reachServer(const Outcome<>& outcome) {
    sdkFunc::getServerData([outcome] {
        if (sdkFunc::routeDocument()["url"].empty()) {
            func::prompt("获取服务器列表失败，请稍后再试");
            return outcome.failUnsent();
        }
        chooseServer(sdkFunc::routeDocument());
        // The list comes from the platform; no request of the game goes out for it.
        outcome.succeedUnsent();
    });
}

}  // namespace

void logIn(PlayerKind kind, Outcome<> outcome) {
    // What an account has bound and registered is still there when it logs in again.
    if (accountModel::account().uid != accountOf(kind).uid) accountModel::account() = accountOf(kind);
    const auto begin = [outcome] {
        settingCacheMod::deleteAllCfg();
        gConfigure::init();
        if (accountModel::getCheckState() == accountModel::CheckState::passed) {
            gConfigure::mainAuthentic().state = gConfigure::MainAuthentic::verifiedAdult;
        }
        openSession(outcome);
    };
    // A server reached hands the outcome on to the session, which ends it; one not reached fails and ends it here.
    reachServer({.onSuccess = begin, .onFail = [outcome] { outcome.failUnsent(); }});
}

void chooseRole(Fn<void(PlayerKind)> onChosen) {
    const auto enter = [onChosen](const combServiceMod::Role& role) {
        onChosen(role.userId == establishedUserId ? PlayerKind::established : PlayerKind::newPlayer);
    };
    const auto offer = [enter](const combServiceMod::RoleListBody& body) {
        combServiceMod::selectRoleBox(
            {.tRoleListData = combServiceMod::getSelectRoleData(routeRtUtils::getCurAreaId(), body.RoleList),
             .tAreaListData = body.AreaList,
             .enterListner = enter});
    };
    reachServer({.onSuccess = [offer] { combServiceMod::request_GetRoleList({.funcCallBack = offer}); }});
}

}  // namespace login
