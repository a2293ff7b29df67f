#include "scenes/frame/activityModel.hpp"

void ActivityModel::request(Json data, Fn<void()> onFail, BodyHandler onReply, Fn<void()> onEnd) {
    dataNetMod::callNewServer({.data = std::move(data),
                               .isSend = true,
                               .isDebug = isDebug,
                               .funcCallBack = onBody(std::move(onReply)),
                               .errorAfter = std::move(onFail),
                               .finallyCallBack = std::move(onEnd)});
}

Fn<void(const Json& reply)> ActivityModel::onBody(BodyHandler handler) {
    return [keptAlive = shared_from_this(), handler = std::move(handler)](const Json& reply) {
        if (reply.has("Body")) handler(reply["Body"]);
    };
}
