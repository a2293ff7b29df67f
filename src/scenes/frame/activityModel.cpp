/*
 * Each callback or poll built here holds a shared pointer to the model, so the model must already
 * be owned by a shared_ptr when it sends.
 */
#include "scenes/frame/activityModel.hpp"

void ActivityModel::request(NetParams params) {
    params.isSend = true;
    params.isDebug = isDebug;
    // The caller's callback is moved into the capture before the wrapper takes its place in the
    // same field.
    params.funcCallBack = [keptAlive = shared_from_this(), onReply = std::move(params.funcCallBack)](
                              const Json& reply) { func::tryCall(onReply, reply); };
    dataNetMod::callNewServer(std::move(params));
}

void ActivityModel::repeat(Repeat options) {
    options.isDebug = isDebug;
    options.keptAlive = shared_from_this();
    ::repeat(std::move(options));
}

Fn<void(const Json& reply)> ActivityModel::onBody(BodyHandler handler) {
    return [keptAlive = shared_from_this(), handler = std::move(handler)](const Json& reply) {
        if (reply.has("Body")) handler(reply["Body"]);
    };
}

Fn<void()> inTurn(Fn<void()> first, Fn<void()> second) {
    // With both empty the result is empty too, so a later test for a callback still works.
    if (!first) return second;
    if (!second) return first;
    return [first = std::move(first), second = std::move(second)] {
        first();
        second();
    };
}
