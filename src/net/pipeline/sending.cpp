// Stamps a command and sends it on its way.
#include "engine/core/clocks.hpp"
#include "engine/core/logging.hpp"
#include "engine/core/search.hpp"
#include "engine/core/timer.hpp"
#include "engine/platform/environment.hpp"
#include "host/sdk/sdkFunc.hpp"
#include "launch/rt.hpp"
#include "lib/func/calls.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "net/dataNetMod.hpp"
#include "net/netModule.hpp"
#include "net/pipeline/commandSets.hpp"
#include "net/pipeline/exchange.hpp"
#include "net/routeRtUtils.hpp"
#include "net/secrets.hpp"
#include "net/simulateServer.hpp"
#include "store/requests.hpp"
#include "store/role.hpp"
#include "store/strength.hpp"

// Joins a request sent early to the later call that wants its reply, whichever comes first: `kept`
// is a reply that nobody waited for, `waiting` a call that came before the reply.
struct Prefetch {
    std::optional<dataNetMod::NetEvent> kept;
    std::optional<dataNetMod::Exchange> waiting;
};

std::shared_ptr<Prefetch> newPrefetch() { return std::make_shared<Prefetch>(); }

Json command(std::string_view cmd, Json fields) { return std::move(fields.set("cmd", cmd)); }

Json roleCommand(std::string_view cmd, Json fields) {
    return command(cmd, std::move(fields.set("UserGuid", roleRtUtils::getRoleGuid())));
}

namespace dataNetMod {
namespace {

constexpr Millis unsentDelay = 10;
constexpr int platformsWithoutVar[] = {1, 3};

bool carriesCounters(std::string_view cmd) {
    return !isCrossServer(cmd) && !t_centerCmd.contains(cmd) && !tab_noSession.contains(cmd) &&
           !t_chatCmd.contains(cmd);
}

// Works on the record about to leave, so each round of a loop carries the session and counters of
// its own moment.
void stamp(Json& data, const std::string& cmd) {
    if (!tab_noSession.contains(cmd)) data.set("Session", rt->Session);
    data.set("CVersion", rt->updateFields.giftVersion);
    if (carriesCounters(cmd)) {
        const Quadruple& strengths = gConfigure::subStrength();
        // `CTimes` is the count that `dispatch` stored from the `STimes` of this command's last
        // reply.
        data.merge({{"CTimes", valueOr(gConfigure::CTimes(), cmd)},
                    {"SB", strengths[Attribute::business]},
                    {"SA", strengths[Attribute::agriculture]},
                    {"SP", strengths[Attribute::politics]},
                    {"SM", strengths[Attribute::military]}});
    }
    if (isCrossServer(cmd)) {
        // An `AreaType` from the caller stands, while `UserID` is set regardless.
        if (!data.has("AreaType")) data.set("AreaType", routeRtUtils::getCurRouteData("areaType"));
        data.set("UserID", gConfigure::rank().userId);
    }
    if (!holds(platformsWithoutVar, rt->sdkPlatform)) data.set("var", rt->updateFields.giftVersion);
    data.set("appID", sdkFunc::getAppId().value_or(-1));
}

/// Has every callback that ends the request hand over to `finallyCallBack`, which then runs only once.
void attachFinally(NetParams& params) {
    if (!params.finallyCallBack) return;
    // The copies of `ending` share one pointer, emptied before the call. A reply that runs both a
    // wrapped callback and `finallyCallBack` therefore ends the request once.
    const auto ending = [pending = std::make_shared<Fn<void()>>(std::move(params.finallyCallBack))] {
        if (const Fn<void()> callback = std::exchange(*pending, nullptr)) callback();
    };
    // The caller's callback runs before the ending, an order that `repeat` relies on. Unset
    // callbacks are wrapped too, so a request with nothing but a `finallyCallBack` still ends.
    const auto thenEnd = [&ending](auto& callback) {
        callback = [callback = std::move(callback), ending](const auto&... reply) {
            func::tryCall(callback, reply...);
            ending();
        };
    };
    thenEnd(params.funcCallBack);
    thenEnd(params.errorCallBack);
    thenEnd(params.netErrorCallBack);
    thenEnd(params.uiTypeCallBack);
    // Replies that reach none of the four, such as a failed "Download", call this one directly.
    params.finallyCallBack = ending;
}

// What the caller set wins over the silent set. Afterwards `noLoading` and `noShowErr` both hold a
// value, which `showMask` and the reply handlers dereference unchecked.
void applyDefaults(NetParams& params, const std::string& cmd) {
    const bool isSilent = t_exception.contains(cmd);
    params.noLoading = params.noLoading.value_or(isSilent);
    params.noShowErr = params.noShowErr.value_or(isSilent);
    if (t_longWaitTimeCmd.contains(cmd)) params.longWaitTime = true;
    if (setting("simulate").boolean() && params.isSend && simulateServer::hasFixture(cmd)) params.isDebug = true;
    // Comes last, since it overrides the fixture and the caller's own `isDebug` alike.
    if (rt->isSilenced()) params.isDebug = false;
}

void showMask(Exchange& exchange, bool mayShowTip) {
    const NetParams& params = exchange.params;
    // A loop has its own mask from `callLoopServer`, which has to stay up between rounds.
    if (*params.noLoading || params.isLoopCall) return;
    if (mayShowTip && params.tipCfg) {
        createLoadingTipView(*params.tipCfg);
    } else {
        createLoadingView(params.nLoadingType, params.hideCircle);
    }
    insertCourseFunc(exchange.cmd);
    // Has to be set before the exchange is copied into a listener, because `releaseMask` reads
    // that copy.
    exchange.isMasked = true;
}

void transport(const NetParams& params, Fn<void(const NetEvent&)> listener) {
    netModule::request({.data = params.data,
                        .listener =
                            [listener](const HttpResponse& answer, const HttpRequest& request) {
                                listener({answer, request});
                            },
                        .isNewServer = params.isNewServer,
                        .isNotPrint = params.isNotPrint,
                        .longWaitTime = params.longWaitTime});
}

void sendEarly(const Exchange& exchange) {
    const auto prefetch = exchange.params.netEvent;
    // Drops the reply of an earlier prefetch on this record, so that a later call cannot collect
    // it in place of the new one.
    prefetch->kept.reset();
    transport(exchange.params, [prefetch, startTime = exchange.startTime](const NetEvent& event) {
        if (auto waiting = std::exchange(prefetch->waiting, std::nullopt)) {
            // Counts the time from the early sending; the waiting call's own start would make a
            // slow command look quick.
            waiting->startTime = startTime;
            handleReply(*waiting, event);
        } else {
            prefetch->kept = event;
        }
    });
}

void collectEarlyReply(Exchange exchange) {
    // Taken out of the record, which the prefetch is about to hold.
    const auto prefetch = std::move(exchange.params.netEvent);
    // The reply stays in `kept`, so further calls can collect it until the next `sendEarly` on the
    // record.
    if (prefetch->kept) return handleReply(exchange, *prefetch->kept);
    // The name is not entered among the commands in flight, so `isMasked` is what lets
    // `releaseMask` take this mask down even under `noLoading`.
    exchange.isMasked = !exchange.params.isLoopCall;
    if (exchange.isMasked) createLoadingView();
    prefetch->waiting = std::move(exchange);
}

void send(Exchange exchange) {
    // Tested first: a record with both flags collects and sends nothing.
    if (exchange.params.hideLoadingBack) return collectEarlyReply(std::move(exchange));
    if (exchange.params.hideLoading) return sendEarly(exchange);
    showMask(exchange, true);
    transport(exchange.params, [exchange](const NetEvent& event) { handleReply(exchange, event); });
}

void simulate(Exchange exchange) {
    showMask(exchange, false);
    simulateServer::fakeRequest(
        {.data = exchange.params.data,
         .listener = [exchange](const HttpResponse& answer) { handleReply(exchange, {answer}); },
         .longWaitTime = exchange.params.longWaitTime});
}

// Succeeds with an empty reply after 10 ms, so that the callbacks come after `callFunc` has
// returned, as they do for a real request. A `syncDataCmd` is still honoured.
void pretendToSend(const NetParams& params) {
    if (!params.isLoopCall) createLoadingView();
    timer::after(pipelineOwner(), unsentDelay, [params] {
        closeLoadingView();
        onNetModCmdSuccess(params, {});
    });
}

/// Sends the loop's record once; its success may send it again. The loop ends, and its `finallyCallBack` runs,
/// with the first round that is not repeated.
void repeat(const NetParams& loop, Millis startTime) {
    NetParams round = loop;
    // Tells this round's ending whether another follows. `attachFinally` runs `funcCallBack`
    // before the ending, so the flag is set by the time it is read.
    const auto goesOn = std::make_shared<bool>(false);
    if (loop.finallyCallBack) {
        round.finallyCallBack = [ending = loop.finallyCallBack, goesOn] {
            if (!*goesOn) ending();
        };
    }
    // Within a loop these two replace the caller's error callbacks: a failed round takes the mask
    // down and ends the loop.
    round.errorCallBack = [](const Json&) { closeLoadingView(); };
    round.netErrorCallBack = closeLoadingView;
    round.funcCallBack = [loop, startTime, goesOn](const Json& reply) {
        const bool isWanted = func::tryCall(loop.onRepeat, reply).value_or(false);
        // The limit is checked when a reply arrives, not while waiting. With `limitTime` 5000,
        // `interval` 2000 and replies after 100 ms, rounds start at 0, 2100, 4200 and 6300, and
        // the reply at 6400 ends the loop.
        if (isWanted && clocks::uptime() - startTime < loop.limitTime) {
            *goesOn = true;
            // Passes on the untouched `loop`, not `round`, whose callbacks are already replaced
            // and would be wrapped again.
            timer::after(pipelineOwner(), loop.interval, [loop, startTime] { repeat(loop, startTime); });
            return;
        }
        closeLoadingView();
        // Runs when time ran out while `onRepeat` still wanted more; a loop that `onRepeat` ends
        // stops without it.
        if (isWanted) func::tryCall(loop.onOvertime);
    };
    callFunc(std::move(round));
}

}

// The steps depend on their order: `cmd` is copied out before `params` is moved, and the defaults
// and wrapped callbacks must be in place before the exchange takes the record.
void callFunc(NetParams params) {
    const std::string cmd = params.data["cmd"].string();
    stamp(params.data, cmd);
    applyDefaults(params, cmd);
    attachFinally(params);
    if (!params.isNotPrint && logging::isEnabled())
        logging::print(cmd, " asks: ", secrets::blanked(params.data).dump());
    Exchange exchange{.params = std::move(params), .cmd = cmd, .startTime = clocks::uptime()};
    // `isDebug` outranks `isSend`, so a simulated command does not reach the network.
    if (exchange.params.isDebug) {
        simulate(std::move(exchange));
    } else if (exchange.params.isSend) {
        send(std::move(exchange));
    } else {
        pretendToSend(exchange.params);
    }
}

void callNewServer(NetParams params) {
    params.isNewServer = true;
    callFunc(std::move(params));
}

void readActivityWindows(NetParams params) {
    params.data = command("Old.Enter");
    params.isWindowsOnly = true;
    callNewServer(std::move(params));
}

void readConfigurationVersions(NetParams params) {
    params.data = command("Old.BeforeEnter");
    params.isWindowsOnly = true;
    callNewServer(std::move(params));
}

void callLoopServer(NetParams params) {
    params.isNewServer = params.isLoopCall = true;
    // One mask spans the whole loop; each way for the loop to end has to close it.
    createLoadingView();
    repeat(params, clocks::uptime());
}

void onNetModCmdSuccess(const NetParams& params, const Json& result) {
    // The command is read from the data that was sent, not from the reply.
    const auto syncDataCmd = params.data["syncDataCmd"].optString();
    if (!syncDataCmd) return func::tryCall(params.funcCallBack, result);
    // The caller gets the first command's `result`, not the sync's reply. Both are captured by
    // value because `params` may be gone by then.
    syncData(*syncDataCmd, [callback = params.funcCallBack, result] { func::tryCall(callback, result); });
}

void syncStrengthUser() {
    callNewServer({.data = roleCommand("Basic.SyncOldUser"), .isSend = true, .noLoading = true, .noShowErr = true});
}

void syncOrder(NetParams params) {
    // Builds a new record: apart from the two display flags and `funcCallBack`, nothing of
    // `params` is carried over.
    callNewServer({.data = command("Order.SyncOrder"),
                   .isSend = true,
                   .noLoading = params.noLoading,
                   .noShowErr = params.noShowErr,
                   .funcCallBack = std::move(params.funcCallBack)});
}

void requireGetNewMninisterInfo(Fn<void(const Json& reply)> funcCallBack) {
    callNewServer({.data = command("hanLin.getAllInfo"), .isSend = true, .funcCallBack = std::move(funcCallBack)});
}

void syncData(std::string_view syncDataCmd, Fn<void()> onSuccess) {
    // Serves success and refusal alike, and a network error also runs `onSuccess`: a failed sync
    // must not hold back the result that waits for it.
    const auto goOn = [onSuccess](const Json&) { func::tryCall(onSuccess); };
    callNewServer({.data = command(syncDataCmd),
                   .isSend = true,
                   .funcCallBack = goOn,
                   .errorCallBack = goOn,
                   .netErrorCallBack = onSuccess});
}

}
