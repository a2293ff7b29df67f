/*
 * Sends, opens, inspects, lists and buys red envelopes through the network layer. Each action
 * builds a command, reads the reply into a typed value where one is needed, updates the player's
 * gold, items or received envelopes, and only then runs the caller's success callback. Opening an
 * envelope uses a repeating call, because its result may not be settled at first; the others share
 * one single-request helper.
 */
#include "modules/chat/redBoxRequests.hpp"

#include "lib/func/calls.hpp"
#include "modules/chat/messages.hpp"
#include "modules/player/propMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "net/dataNetMod.hpp"
#include "scenes/frame/activityModel.hpp"
#include "store/looks.hpp"

namespace chatModel {
namespace {

Json envelopeCommand(std::string_view cmd, const RedBoxKey& envelope) {
    return roleCommand(
        cmd, {{"RedBoxId", envelope.redBoxId}, {"PropId", envelope.redBoxPropId}, {"chatId", envelope.chatId}});
}

DrawData readDrawData(const Json& body) {
    // An unreadable state becomes expired, which also ends the repeated asking, since only
    // unsettled continues it.
    return {.drawState = body["DrawState"].as(DrawState::expired),
            .isFirstDraw = body["IsFirstDraw"].integer() == 1,
            .gold = body["Gold"].count()};
}

DetailData::Grab readGrab(const Json& row) {
    return {.name = row["Nick"].string(),
            .logo = row["LogoIndex"].optInteger(),
            .gold = row["Gold"].count(),
            .isMyself = row["IsMyself"].integer() == 1};
}

DetailData readDetailData(const Json& body) {
    return {.totalNum = body["TotalNum"].count(),
            .totalGold = body["TotalGold"].count(),
            .remainGold = body["RemainGold"].count(),
            .list = body["List"].list(readGrab)};
}

VipRedBoxOffer readOffer(const Json& row) {
    return {.prop = readAward(row["prop"]),
            .todayLeftBuyNum = row["todayLeftBuyNum"].count(),
            .limitVip = row["limitVip"].integer(),
            .price = row["price"].count()};
}

/// The road of a single request: the outcome's failure runs when the player has dismissed the error pop-up, its end
/// once after any outcome.
template <class... Results>
void send(Json data, const Outcome<Results...>& outcome, Fn<void(const Json& reply)> onReply) {
    NetParams params{.data = std::move(data), .isSend = true, .funcCallBack = std::move(onReply)};
    // Has to come before the move below, which gives the parameters away. It attaches the failure
    // and the end; success is left to each onReply.
    endWith(params, outcome);
    dataNetMod::callNewServer(std::move(params));
}

}

void actionSendRedBox(const SendRedBoxRequest& request, Outcome<> outcome) {
    // The sender block travels as JSON text inside the record, the same form that decodeMsgData
    // unpacks from a message's Extra.
    const Json data = roleCommand("RedEnvelope.Send", {{"PropId", request.propId},
                                                       {"RedBoxSkinId", gConfigure::lastUseRedBoxSkinId()},
                                                       {"Msg", request.msg},
                                                       {"Extra", toJson(request.extra).dump()}});
    // The reply comes later, when the caller's request may be gone, so the callback holds its own
    // copies.
    send(data, outcome, [propId = request.propId, onSuccess = outcome.onSuccess](const Json&) {
        propMod::subPropNumber(propId, 1);
        func::tryCall(onSuccess);
    });
}

void actionDrawRedBox(const RedBoxKey& envelope, Outcome<DrawData> outcome) {
    // Returning true asks the server again, and false ends the loop. Nothing is stored or reported
    // while the state is unsettled.
    const auto isStillUnsettled = [envelope, onSuccess = outcome.onSuccess](const Json& reply) {
        const DrawData draw = readDrawData(reply["Body"]);
        if (draw.drawState == DrawState::unsettled) return true;
        // Every settled answer marks the envelope as received, also when it had expired or had
        // nothing left.
        getNewChatData().receiveRedBoxes[envelope.redBoxId.string()] = true;
        // Opening an envelope again can report the same share, so gold is added on the first draw
        // only: with 50 gold, IsFirstDraw 1 adds 50 and 0 adds nothing.
        if (draw.drawState == DrawState::grabbed && draw.isFirstDraw) roleRtUtils::addGoldNum(draw.gold);
        func::tryCall(onSuccess, draw);
        return false;
    };
    NetParams params{
        .data = envelopeCommand("RedEnvelope.Grab", envelope), .isSend = true, .onRepeat = isStillUnsettled};
    endWith(params, outcome);
    dataNetMod::callLoopServer(std::move(params));
}

void actionRedBoxDetail(const RedBoxKey& envelope, Outcome<DetailData> outcome) {
    send(envelopeCommand("RedEnvelope.FindGrabDetails", envelope), outcome,
         [onSuccess = outcome.onSuccess](const Json& reply) {
             func::tryCall(onSuccess, readDetailData(reply["Body"]));
         });
}

void actionGetVipRedboxInfo(Outcome<VipRedBoxOffers> outcome) {
    const auto onListed = [onSuccess = outcome.onSuccess](const Json& reply) {
        // The servers spell "Info" with a small L.
        func::tryCall(onSuccess, reply["Body"]["vipRedBoxlnfo"].list(readOffer));
    };
    send(command("RedEnvelope.Entity"), outcome, onListed);
}

void actionBuyVipRedBox(int propId, Count price, Outcome<> outcome) {
    // The reply is not read for an amount: the price that the caller passed is what leaves the
    // local gold, so it must be the price of the offer shown.
    const auto onBought = [price, onSuccess = outcome.onSuccess](const Json&) {
        roleRtUtils::addGoldNum(-price);
        func::tryCall(onSuccess);
    };
    send(command("RedEnvelope.Buy", {{"propId", propId}}), outcome, onBought);
}

}
