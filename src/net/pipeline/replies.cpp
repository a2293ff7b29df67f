// From the network's event to a decoded reply, and on by its status.
#include "engine/core/clocks.hpp"
#include "engine/core/logging.hpp"
#include "engine/core/search.hpp"
#include "framework/managers/errorMgr.hpp"
#include "host/bridge/libobjc.hpp"
#include "host/controllers/tutorialController.hpp"
#include "launch/rt.hpp"
#include "launch/screen.hpp"
#include "lib/common/display.hpp"
#include "lib/func/calls.hpp"
#include "lib/func/prompt.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "modules/system/globalServices.hpp"
#include "modules/system/suspendResume.hpp"
#include "modules/system/timeMod.hpp"
#include "net/dataNetMod.hpp"
#include "net/netModule.hpp"
#include "net/pipeline/commandSets.hpp"
#include "net/pipeline/exchange.hpp"
#include "net/routeRtUtils.hpp"
#include "net/secrets.hpp"
#include "store/requests.hpp"

namespace dataNetMod {
namespace {

constexpr Millis slowCall = 2000;
constexpr std::size_t exchangesKept = 4;
constexpr std::string_view slowCallReport = "Basic.UploadSlowCmd";
/// Statuses that reach the success callback without touching the store.
constexpr int plainSuccesses[] = {-200, 200, 201, 400};

void reportIfSlow(const Exchange& exchange) {
    const Millis duration = std::round(clocks::uptime() - exchange.startTime);
    if (!exchange.params.isNotPrint) logging::print(exchange.cmd, " took ", duration, " ms");
    if (duration < slowCall || exchange.cmd == slowCallReport) return;
    callNewServer({.data = command(slowCallReport, {{"areaId", routeRtUtils::getCurAreaId()},
                                                    {"userId", roleRtUtils::getSoleRoleId()},
                                                    {"slowCmd", exchange.cmd},
                                                    {"responseTime", duration}}),
                   .isSend = true,
                   .noLoading = true,
                   .noShowErr = true,
                   .isNotPrint = true});
}

void releaseMask(const Exchange& exchange) {
    const bool noLoading = *exchange.params.noLoading;
    if (!noLoading) removeCourseFunc(exchange.cmd);
    if ((!noLoading || exchange.isMasked) && checkCourseIsNull() && !exchange.params.isLoopCall) closeLoadingView();
}

/// For the replies that end a loop without reaching one of its callbacks.
void endLoop(const Exchange& exchange) {
    if (exchange.params.isLoopCall) closeLoadingView();
}

void emptyWaitingSlots() {
    common::cleanGroups(mainSlots().tempGroup, 0);
    common::cleanGroups(mainSlots().gLoading, 0);
}

Fn<void(std::optional<Stat>)> errorAfterOf(const NetParams& params) {
    return [plain = params.errorAfter, withCode = params.errorAfterWithCode](std::optional<Stat> code) {
        func::tryCall(plain);
        func::tryCall(withCode, code);
    };
}

std::string startOf(std::string_view text) { return std::string(text::startOf(text, secrets::reportedLength)); }

/// `text` is the reply as far as it could be undone. A reply that came enciphered is shown enciphered again from its
/// blanked text, and one that could not be undone, to blank it, without its body.
void reportNetError(const Exchange& exchange, const NetEvent& event, std::string_view errorType,
                    std::optional<std::string_view> text = {}) {
    // Without its body, which may be long: what it is shown by is its start.
    HttpResponse answer{.isError = event.answer.isError,
                        .status = event.answer.status,
                        .url = event.answer.url,
                        .resptime = event.answer.resptime};
    const std::optional<std::string> shown = text ? std::optional(startOf(*text)) : std::nullopt;
    if (text && !text->empty() && *text != event.answer.response) {
        answer.response = secrets::enciphered(*shown, tab_compress.contains(exchange.cmd));
    } else if (text) {
        answer.response = *shown;
    }
    globalFunction::sendNetErrorAdextension(
        {{"errorType", errorType},
         {"cmd", exchange.cmd},
         {"cbEvent", secrets::describe(answer)},
         {"response", shown ? std::optional(secrets::blankedText(*shown)) : std::nullopt},
         {"requestParams", secrets::describe(event.request)}});
}

void handleNoReply(const Exchange& exchange, std::string text) {
    emptyWaitingSlots();
    if (!*exchange.params.noShowErr &&
        createNetErrorView({.text = std::move(text), .cmd = exchange.cmd, .errorAfter = errorAfterOf(exchange.params)}))
        func::tryCall(exchange.params.errorShown);
    func::tryCall(exchange.params.netErrorCallBack);
}

using netModule::ReplyBudget;

/// Empty when the response cannot be deciphered or decompressed, or would cost more than its budget.
std::string unpack(const Exchange& exchange, const std::string& response, ReplyBudget& budget) {
    std::optional<std::string> text;
    // Each step is charged before it takes the memory. Deciphering holds the decoded bytes and the text at once, each
    // shorter than the response, or else a copy of it.
    if (budget.spend(response.size()) && budget.spend(2 * response.size())) text = libobjc::aesDecrypt(response);
    if (text && tab_compress.contains(exchange.cmd)) {
        text = libobjc::gzipDecompress(*text, std::min(budget.left(), gzip::defaultSizeLimit));
        if (text && !budget.spend(text->size())) text.reset();
    }
    return std::move(text).value_or("");
}

/// What an error report tells of a request record.
Json describe(const NetParams& params) {
    return {{"data", secrets::blanked(params.data)},
            {"isSend", params.isSend},
            {"isDebug", params.isDebug},
            {"isNewServer", params.isNewServer},
            {"isLoopCall", params.isLoopCall},
            {"noLoading", params.noLoading},
            {"noShowErr", params.noShowErr},
            {"longWaitTime", params.longWaitTime}};
}

void remember(const Exchange& exchange, const std::string& text) {
    if (!exchange.params.isNotPrint && logging::isEnabled())
        logging::print(exchange.cmd, ": ", secrets::blankedText(text));
    auto& latest = gConfigure::last3RequestData();
    if (!latest || text::contains(text, "ChatGetLast")) return;
    if (latest->size() >= exchangesKept) latest->pop_front();
    latest->push_back({.request = describe(exchange.params), .callBack = startOf(text)});
}

/// Reports a text that is no reply, and gives the refusal that stands for it.
Json refusalForUndecodable(const Exchange& exchange, const NetEvent& event, const std::string& text) {
    const bool isWebPage = text::contains(text, "<!DOCTYPE html PUBLIC") || text::contains(text, "<html>");
    const char* message = isWebPage ? "服务器繁忙，请稍后再试!" : "数据异常,请稍后重试!";
    reportNetError(exchange, event, message, text);
    errorMgr::sendError({.sendData = {{"request", errorMgr::lastRequests()}, {"time", timeMod::getTime().seconds}}});
    return {{"Stat", Stat::refused}, {"Message", message}};
}

std::optional<std::string> messageOf(const Json& reply) {
    return reply["Message"].isString() ? reply["Message"].optString() : std::nullopt;
}

void handleBackToMainCity(const Exchange& exchange, const Json& reply) {
    endLoop(exchange);
    // The box leads to the main city: what waits for a failure waits on, and goes with the screen.
    if (createNetErrorView({.text = messageOf(reply),
                            .cmd = exchange.cmd,
                            .errorAfter = [](std::optional<Stat>) { convertMod::gotoScene(Scene::SCENE_MAIN_CITY); },
                            .code = Stat::backToMainCity,
                            .isServerMsg = true}))
        func::tryCall(exchange.params.errorShown);
    func::tryCall(exchange.params.finallyCallBack);
}

void handleQuietRefusal(const Exchange& exchange, const Json& reply) {
    constexpr int asToast = 1;
    endLoop(exchange);
    emptyWaitingSlots();
    if (reply["uiType"].integer() == asToast) func::prompt(reply["Message"].string());
    func::tryCall(exchange.params.uiTypeCallBack, reply);
}

void handleRefusal(const Exchange& exchange, const Json& reply, Stat stat, bool isServerMsg) {
    const NetParams& params = exchange.params;
    emptyWaitingSlots();
    if ((!*params.noShowErr || (params.isForcedOffline && judgeForcedOffline(stat))) &&
        createNetErrorView({.text = messageOf(reply),
                            .cmd = exchange.cmd,
                            .errorAfter = errorAfterOf(params),
                            .code = stat,
                            .isServerMsg = isServerMsg}))
        func::tryCall(params.errorShown);
    func::tryCall(params.errorCallBack, reply);
}

void dispatch(const Exchange& exchange, const Json& reply, const std::string& response, bool isServerMsg) {
    const Stat stat = reply["Stat"].as(Stat::refused);
    if (exchange.cmd == "Download" && stat != Stat::success) {
        endLoop(exchange);
        func::prompt(reply["Message"].string());
        emptyWaitingSlots();
        return func::tryCall(exchange.params.finallyCallBack);
    }
    gConfigure::CTimes()[exchange.cmd] = reply["STimes"].count();
    tutorialController::dispatchNextGuide(exchange.cmd, {.type = "net", .data = reply});

    if (stat == Stat::success) {
        rt->timeOutCount = 0;
        handleSuccess(exchange, reply, response);
    } else if (stat == Stat::backToMainCity && globalFunction::isSessionOpen()) {
        // Without a session there is no main city to go back to: a login that meets it is refused.
        handleBackToMainCity(exchange, reply);
    } else if (holds(plainSuccesses, static_cast<int>(stat))) {
        rt->timeOutCount = 0;
        onNetModCmdSuccess(exchange.params, reply);
    } else if (stat == Stat::refusedQuietly && exchange.params.isNewServer && reply.has("uiType")) {
        handleQuietRefusal(exchange, reply);
    } else {
        handleRefusal(exchange, reply, stat, isServerMsg);
    }
}

}

void handleReply(const Exchange& exchange, const NetEvent& event) {
    reportIfSlow(exchange);
    releaseMask(exchange);
    if (event.answer.isError) return handleNoReply(exchange, "服务器连接失败，请稍后再试");
    if (event.answer.response.empty()) {
        constexpr auto message = "服务器连接失败 请稍后再试。";
        reportNetError(exchange, event, message);
        return handleNoReply(exchange, message);
    }

    // Held until the reply's callbacks are done, so that the texts of JSON that they read from it are read within
    // what is left of it.
    ReplyBudget budget;
    const std::string text = unpack(exchange, event.answer.response, budget);
    remember(exchange, text);
    if (const auto replyEnvelope = budget.read(text); replyEnvelope && replyEnvelope->isObject()) {
        dispatch(exchange, *replyEnvelope, event.answer.response, true);
    } else {
        dispatch(exchange, refusalForUndecodable(exchange, event, text), event.answer.response, false);
    }
}

}
