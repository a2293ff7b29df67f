/*
 * Sends a command object as one HTTP POST and meters the memory that the replies may take. A
 * request first gets an address class from the command's name, then waits for netTestMod to supply
 * an address, and only then is its body built and posted. Replies are parsed against a
 * ReplyBudget: the open ones form a chain through a shared pointer to the innermost, and the parse
 * functions use that one or open a temporary one of their own.
 */
#include "net/netModule.hpp"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/logging.hpp"
#include "engine/net/http.hpp"
#include "host/bridge/libobjc.hpp"
#include "host/sdk/sdkFunc.hpp"
#include "launch/rt.hpp"
#include "net/netTestMod.hpp"
#include "net/pipeline/commandSets.hpp"
#include "net/routeRtUtils.hpp"
#include "net/secrets.hpp"

namespace netModule {
namespace {

constexpr int usualTimeoutMs = 10'000;
constexpr int longTimeoutMs = 30'000;
constexpr int defaultAgentId = 1;
constexpr int liveServers = 2;

struct State {
    // Chosen once, when the state is built, and then used for every post and its trace.
    std::string bodyPrefix = libobjc::isPlaintext() ? "swit=" : "data=";
};
ModuleState<State> state{"net.netModule", Until::restart};

/// "ModifyPlatformState" goes to the account centre too, although the pipeline stamps it like any other command.
bool isCenterCmd(std::string_view cmd) { return dataNetMod::t_centerCmd.contains(cmd) || cmd == "ModifyPlatformState"; }

bool isChatCacheCmd(std::string_view cmd) {
    constexpr std::string_view t_chatCache[] = {"ChatGet", "ChatGetLast", "ChatSend", "GetUser", "ChatReport"};
    return std::ranges::find(t_chatCache, cmd) != std::end(t_chatCache);
}

// All three conditions must hold: an agent other than the default, the live servers, and a command
// that is neither chat nor cross-server. A command that passes but belongs to another address
// class than rankUrlKey gets "&sid=" with nothing after it, since getSId returns an empty text.
bool isNeedSid(std::string_view cmd) {
    const bool isForSharedServers = dataNetMod::t_chatCmd.contains(cmd) || dataNetMod::isCrossServer(cmd);
    return rt->agentId != defaultAgentId && rt->testUrl == liveServers && !isForSharedServers;
}

/// Only the commands that their name sends to the player's own server have one.
std::string getSId(std::string_view cmd) {
    return getUrlKey(cmd, false) == routeRtUtils::rankUrlKey ? routeRtUtils::getCurServersId() : "";
}

void post(const Request& params, const std::string& bestUrl) {
    const std::string cmd = params.data["cmd"].string();
    const std::string sid = isNeedSid(cmd) ? "&sid=" + getSId(cmd) : "";
    std::string body = state->bodyPrefix + libobjc::aesSecurity(params.data.dump()) + sid;
    if (!params.isNotPrint) {
        logging::print("[request url]:", bestUrl);
        if (cmd != "log.player") logging::print(state->bodyPrefix, secrets::enciphered(params.data), sid);
    }

    const HttpRequest request{.url = bestUrl,
                              .method = HttpMethod::post,
                              .headers = {{"Logical-Region-Id", std::to_string(sdkFunc::sdkConfClass::getAppID())},
                                          {"App-Key", sdkFunc::getAppkey()},
                                          {"Retail-Id", std::to_string(sdkFunc::sdkConfClass::getRetailId())}},
                              .body = std::move(body),
                              .timeoutMs = params.longWaitTime ? longTimeoutMs : usualTimeoutMs,
                              .largestResponse = largestBody};
    // The request is copied into the callback because the local one is gone by the time the
    // response comes, and the listener is handed the request as it left.
    http::request(state, request, [request, listener = params.listener](const HttpResponse& response) {
        if (listener) listener(response, request);
    });
}

}

namespace {
/// The budget of the reply or frame being handled: it lives on the stack of its handler, which may restart the game.
struct Handled {
    ReplyBudget* budget = nullptr;
};
// Kept for the whole process because a handler may restart the game while its budget is open: the
// destructor still writes to this pointer afterwards.
ModuleState<Handled> handled{"net.netModule.replyBudget", Until::process};
}

// The members are initialised in the order of their declaration, and bytes must come before outer:
// once the exchange has made this object the current one, the budget around it could no longer be
// asked what it has left.
ReplyBudget::ReplyBudget()
    : bytes(handled->budget ? handled->budget->left() : replyBudget),
      opened(bytes),
      outer(std::exchange(handled->budget, this)) {}

// Budgets must close in the reverse order of opening, as each puts back the one around it. If the
// outer has 100 left and the inner spends 30, the inner closes with 70 and the outer is charged
// 100 - 70 = 30.
ReplyBudget::~ReplyBudget() {
    handled->budget = outer;
    if (outer) outer->spend(opened - bytes);
}

// The cost is taken after the parse even when it yields no values, so a failed read can use up the
// budget too.
std::optional<Json> ReplyBudget::read(std::string_view text) {
    std::size_t cost = 0;
    std::optional<Json> values = json::parseWithin(text, bytes, longestReplyList, &cost, longestReplyText);
    spend(cost);
    return values;
}

ReplyBudget* ReplyBudget::current() { return handled->budget; }

std::optional<Json> parseReply(std::string_view text, std::size_t bodySize) {
    std::optional<ReplyBudget> own;
    ReplyBudget& budget = ReplyBudget::current() ? *ReplyBudget::current() : own.emplace();
    // Three times the body stands for the body and the texts made from it, charged before parsing:
    // 10 MB takes 30 MB. At largestBody, 3 * 89,478,485 is one byte short of the budget because of
    // the rounded division, so such a body is charged the whole budget and yields nothing.
    const std::size_t held = bodySize < largestBody ? 3 * bodySize : replyBudget;
    return budget.spend(held) ? budget.read(text) : std::nullopt;
}

std::optional<Json> parseSent(std::string_view text) {
    std::optional<ReplyBudget> own;
    return (ReplyBudget::current() ? *ReplyBudget::current() : own.emplace()).read(text);
}

// The first match wins, so the order matters: isNewServer overrides any name, and a chat command
// ending in "_F" still goes to "chatUrl". Names that match nothing go to the player's own server.
std::string_view getUrlKey(std::string_view cmd, bool isNewServer) {
    if (isNewServer) return "newServer";
    if (isCenterCmd(cmd)) return "centerUrl";
    if (dataNetMod::t_chatCmd.contains(cmd) || isChatCacheCmd(cmd)) return "chatUrl";
    if (dataNetMod::t_crossFightCmd.contains(cmd)) return "cUrl";
    if (cmd.ends_with("_F")) return "fUrl";
    if (cmd.ends_with("_JP")) return "jpUrl";
    return routeRtUtils::rankUrlKey;
}

void request(Request params) {
    netTestMod::getRequestUrl({.urlKey = std::string(getUrlKey(params.data["cmd"].string(), params.isNewServer)),
                               .isNotPrint = params.isNotPrint,
                               .funcCallBack = [params](const std::string& bestUrl) { post(params, bestUrl); }});
}

}
