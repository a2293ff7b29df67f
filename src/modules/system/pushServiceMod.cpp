/*
 * Runs the push channel as a chain of callbacks over one shared `State`. `init` asks for a token,
 * the token opens a connection, the connection authenticates, and a successful reply starts the
 * heartbeat and subscribes the remembered labels. Later frames pass through `onFrame` to the
 * caller's listeners, and a lost connection is retried a few times. `sessionError` stops the chain
 * at several points until the next `init`.
 */
#include "modules/system/pushServiceMod.hpp"

#include <algorithm>

#include "engine/core/moduleState.hpp"
#include "lib/func/calls.hpp"
#include "net/dataNetMod.hpp"
#include "net/netModule.hpp"

namespace pushServiceMod {
namespace {

enum class ActId { none = 0, authenticate = 30000, heartbeat = 30002, subscribe = 30003, unsubscribe = 30006 };

constexpr int successCode = 0;
constexpr int sessionErrorCode = 12004;
constexpr int capabilityNotice = 11;
constexpr int everyServer = -1;

constexpr Millis heartbeatInterval = 5000;
constexpr Millis reconnectDelay = 5000;
constexpr int maxReconnections = 3;

struct State {
    std::optional<Params> oldParams;
    std::shared_ptr<fireflyConnect::Connection> connection;
    std::string serverToken;
    std::vector<std::string> tSocketLabel;

    Lifetime requestJwtStamp;  ///< renewing it drops the token requests under way
    Timer heartbeat;
    Timer reconnection;
    int reconnectCount = 0;
    bool isReconnectPending = false;  ///< stays set once reconnecting has been given up
    bool judgeStatus = true;          ///< the last authentication or heartbeat has been answered
    bool sessionError = false;        ///< no more authentication, heartbeat or reconnection
};
ModuleState<State> state{"modules.pushServiceMod", Until::login};

void connect();

// A message that finds no connection, and cannot open one, is dropped. Labels survive this because
// `tSocketLabel` keeps them apart from the sending.
void send(const Json& message) {
    // After `clean`, or without a token, a new connection could never authenticate.
    if (!state->connection && !state->sessionError && !state->serverToken.empty()) connect();
    if (state->connection) state->connection->send(message.dump());
}

void sendLabel(ActId act, const std::string& label) { send({{"ActId", act}, {"ConnLabel", Json::array({label})}}); }

void beat() {
    // While the previous beat is unanswered, no further one is sent; a heartbeat or authentication
    // reply sets `judgeStatus` again.
    if (!state->judgeStatus || state->sessionError) return;
    send({{"ActId", ActId::heartbeat}});
    state->judgeStatus = false;
}

void onAuthenticated() {
    state->judgeStatus = true;
    // A reconnection authenticates again while the timer of before may still be running; without
    // the cancel, the old timer would not be stopped explicitly.
    state->heartbeat.cancel();
    state->heartbeat = timer::every(state, heartbeatInterval, beat);
    for (const std::string& label : state->tSocketLabel) sendLabel(ActId::subscribe, label);
}

void deliver(const Params& params, const Json& id, const Json& info) {
    const std::optional<int> serverId = info["ServerId"].optInteger();
    // The app must match in both cases: a message to server -1 with another `AppId` is dropped,
    // and so is one without a `ServerId`.
    const bool isOurs =
        (serverId == params.serverId || serverId == everyServer) && info["AppId"].optInteger() == params.appId;
    const Json body = netModule::parseSent(info["MsgData"].string()).value_or(Json());
    if (isOurs && body.isObject()) func::tryCall(params.msgDisListener, id, body);
}

void onFrame(const Params& params, const std::string& frameText) {
    // A frame is handled as a reply is: it, and every text of JSON read from it until its listeners are done, within
    // one reply's budget.
    netModule::ReplyBudget budget;
    budget.spend(frameText.size());
    // A frame that does not parse is given the session error code, and so ends the session just as
    // the server's own error does.
    const Json frame = netModule::parseSent(frameText).value_or(Json{{"code", sessionErrorCode}});
    const std::optional<int> code = frame["code"].optInteger();
    if (code == sessionErrorCode) {
        state->sessionError = true;
        state->judgeStatus = false;
        func::tryCall(params.sesErrListener);
        return;
    }

    // `info` may arrive as a value or as JSON text within the JSON; text is parsed a second time.
    const Json info =
        frame["info"].isString() ? netModule::parseSent(frame["info"].string()).value_or(Json()) : frame["info"];
    // The notice does not stop here: type 11 reaches the default case below, and is also delivered
    // as a message if it names this server and app.
    if (info["MsgType"].integer() == capabilityNotice) func::tryCall(params.staCapListener, info);

    const Json id = info.has("MsgType") ? info["MsgType"] : info.has("ActId") ? info["ActId"] : Json("");
    switch (id.as(ActId::none)) {
        case ActId::authenticate:
            // `code` is optional, so a reply without one does not count as success.
            if (code == successCode) onAuthenticated();
            break;
        case ActId::heartbeat: state->judgeStatus = true; break;
        default: deliver(params, id, info);
    }
}

void onConnected(const Params& params) {
    func::tryCall(params.socCreSucListener);
    // Read after the listener, which may itself have ended the session through `clean`.
    if (!state->sessionError) {
        send({{"ActId", ActId::authenticate},
              {"Rid", params.rid},
              {"ServerId", params.serverId},
              {"Jwt", state->serverToken},
              {"AppId", params.appId},
              {"AppKey", params.appkey}});
    }
    // The count is of losses in a row: once connected, the channel has its three attempts again.
    state->reconnectCount = 0;
}

void onLost(const Params& params) {
    // A loss reported while an attempt is pending is ignored. Losses one to three each schedule an
    // attempt five seconds later; the fourth gives up. The flag then stays set, so further losses
    // do not call `recErrListener` again.
    if (std::exchange(state->isReconnectPending, true)) return;
    if (++state->reconnectCount > maxReconnections) {
        func::tryCall(params.recErrListener);
        return;
    }
    state->reconnection = timer::after(state, reconnectDelay, [] {
        // Cleared before the attempt, so that its failure is taken as a new loss.
        state->isReconnectPending = false;
        if (!state->sessionError && state->connection) state->connection->reconnect();
    });
}

void disconnect() {
    if (state->connection) state->connection->close();
    state->connection.reset();
}

void connect() {
    disconnect();
    // `oldParams` has a value here, since a token exists only after `init` has set it. The handler
    // below keeps its own copy, which a later `init` does not change.
    const Params params = *state->oldParams;
    state->connection = fireflyConnect::newConnection(params.connectParams);
    if (!state->connection) return;
    state->connection->start(guard(state, [params](std::string_view status, const std::string& frameText) {
        if (status == fireflyConnect::Status::connected) onConnected(params);
        if (status == fireflyConnect::Status::received) onFrame(params, frameText);
        if (status == fireflyConnect::Status::lost) onLost(params);
    }));
}

void requestToken() {
    // An empty token, an error and a network error each lead to a new request. `clean` ends this
    // by renewing the stamp that guards all three callbacks.
    const auto onReply = guard(state->requestJwtStamp, [](const Json& reply) {
        const std::string token = reply["Body"]["token"].string();
        if (token.empty()) return requestToken();
        state->serverToken = token;
        connect();
    });
    dataNetMod::callNewServer({
        .data = command("AntiAddiction.GetToken"),
        .isSend = true,
        .noLoading = true,
        .noShowErr = true,
        .funcCallBack = onReply,
        .errorCallBack = guard(state->requestJwtStamp, [](const Json&) { requestToken(); }),
        .netErrorCallBack = guard(state->requestJwtStamp, [] { requestToken(); }),
    });
}

}

bool hasConnection() { return state->connection != nullptr; }

void init(Params oldParams) {
    // Must come first: it sets `sessionError`, which is cleared again below, and drops the timers,
    // connection and token request of before.
    clean();
    if (!oldParams.notCleanLabel) state->tSocketLabel.clear();
    state->oldParams = std::move(oldParams);
    state->sessionError = false;
    state->reconnectCount = 0;
    state->judgeStatus = true;
    state->isReconnectPending = false;
    requestToken();
}

void clean() {
    // The old token is still stored, so this flag is what keeps `send` from opening a new
    // connection with it.
    state->sessionError = true;
    state->heartbeat.cancel();
    state->reconnection.cancel();
    disconnect();
    state->requestJwtStamp.renew();
}

void addPushLabel(const std::string& label) {
    sendLabel(ActId::subscribe, label);
    // Remembered even if the message could not go out, since authentication subscribes it later. A
    // label added twice is sent twice but listed once.
    if (std::ranges::count(state->tSocketLabel, label) == 0) state->tSocketLabel.push_back(label);
}

void removePushLabel(const std::string& label) {
    sendLabel(ActId::unsubscribe, label);
    std::erase(state->tSocketLabel, label);
}

}
