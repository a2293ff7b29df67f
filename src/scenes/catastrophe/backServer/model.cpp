/*
 * Sends the return's three commands and stores the answers in the model's public fields. `send`
 * fills the fields before it reports success, so a caller's `onSuccess` can read the new values
 * straight away.
 */
#include "scenes/catastrophe/backServer/model.hpp"

namespace catastrophe {

void BackServerModel::send(std::string_view cmd, Outcome<> outcome, BodyHandler onReply) {
    // An absent `Body` reads as an empty one.
    const auto onReplied = [keptAlive = shared_from_this(), onReply, outcome](const Json& reply) {
        onReply(reply["Body"]);
        func::tryCall(outcome.onSuccess);
    };
    request({.data = roleCommand(cmd), .funcCallBack = onReplied}, outcome);
}

void BackServerModel::request_comeBack(Outcome<> outcome) {
    send("Havoc.Comeback", outcome, [this](const Json& body) {
        isGod = body["isGod"].optBoolean();
        activeAchieveDay = body["activeAchieveDay"].count();
        needActive = body["needActive"].optCount();
        minActiveDay = body["minActiveDay"].optCount();
        vipAchieve = body["vipAchieve"].optBoolean();
    });
}

void BackServerModel::request_migrate(Outcome<> outcome) {
    send("Havoc.Migrate", outcome, [this](const Json& body) {
        areaId = body["areaId"].optInteger();
        areaLv = body["areaLv"].optCount();
        oldAreaId = body["oldAreaId"].optInteger();
    });
}

void BackServerModel::request_confirm(Outcome<> outcome) {
    send("Havoc.Confirm", outcome, [](const Json&) {});
}

bool BackServerModel::isCanBack() const {
    // Both optional values must be present, but only the day count is compared: 1 day reached with
    // a minimum of 1 passes, 0 days does not.
    const bool isActiveEnough = minActiveDay && needActive && activeAchieveDay >= *minActiveDay;
    return isActiveEnough || isGod.value_or(false) || vipAchieve.value_or(false);
}

}
