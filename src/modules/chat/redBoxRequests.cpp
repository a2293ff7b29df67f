#include "modules/chat/redBoxRequests.hpp"

#include "lib/func/calls.hpp"
#include "modules/chat/messages.hpp"
#include "modules/player/propMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "net/dataNetMod.hpp"
#include "store/looks.hpp"

namespace chatModel {
namespace {

Json envelopeCommand(std::string_view cmd, const RedBoxKey& envelope) {
    return roleCommand(
        cmd, {{"RedBoxId", envelope.redBoxId}, {"PropId", envelope.redBoxPropId}, {"chatId", envelope.chatId}});
}

DrawData readDrawData(const Json& body) {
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

}

void actionSendRedBox(const SendRedBoxRequest& request) {
    const auto onSent = [request](const Json&) {
        propMod::subPropNumber(request.propId, 1);
        func::tryCall(request.onSuccess);
    };
    dataNetMod::callNewServer({
        .data = roleCommand("RedEnvelope.Send", {{"PropId", request.propId},
                                                 {"RedBoxSkinId", gConfigure::lastUseRedBoxSkinId()},
                                                 {"Msg", request.msg},
                                                 {"Extra", toJson(request.extra).dump()}}),
        .isSend = true,
        .funcCallBack = onSent,
        .errorAfter = request.onFail,
    });
}

void actionDrawRedBox(const RedBoxKey& envelope, Outcome<DrawData> outcome) {
    const auto isStillUnsettled = [envelope, onSuccess = outcome.onSuccess](const Json& reply) {
        const DrawData draw = readDrawData(reply["Body"]);
        if (draw.drawState == DrawState::unsettled) return true;
        getNewChatData().receiveRedBoxes[envelope.redBoxId.string()] = true;
        if (draw.drawState == DrawState::grabbed && draw.isFirstDraw) roleRtUtils::addGoldNum(draw.gold);
        func::tryCall(onSuccess, draw);
        return false;
    };
    dataNetMod::callLoopServer({.data = envelopeCommand("RedEnvelope.Grab", envelope),
                                .isSend = true,
                                .errorAfter = std::move(outcome.onFail),
                                .finallyCallBack = std::move(outcome.onEnd),
                                .onRepeat = isStillUnsettled});
}

void actionRedBoxDetail(const RedBoxKey& envelope, Outcome<DetailData> outcome) {
    dataNetMod::callNewServer({
        .data = envelopeCommand("RedEnvelope.FindGrabDetails", envelope),
        .isSend = true,
        .funcCallBack = [onSuccess = outcome.onSuccess](
                            const Json& reply) { func::tryCall(onSuccess, readDetailData(reply["Body"])); },
        .errorAfter = std::move(outcome.onFail),
        .finallyCallBack = std::move(outcome.onEnd),
    });
}

void actionGetVipRedboxInfo(Outcome<VipRedBoxOffers> outcome) {
    const auto onListed = [onSuccess = outcome.onSuccess](const Json& reply) {
        // The servers spell "Info" with a small L.
        func::tryCall(onSuccess, reply["Body"]["vipRedBoxlnfo"].list(readOffer));
    };
    dataNetMod::callNewServer({.data = command("RedEnvelope.Entity"),
                               .isSend = true,
                               .funcCallBack = onListed,
                               .errorAfter = std::move(outcome.onFail),
                               .finallyCallBack = std::move(outcome.onEnd)});
}

void actionBuyVipRedBox(int propId, Count price, Outcome<> outcome) {
    const auto onBought = [price, onSuccess = outcome.onSuccess](const Json&) {
        roleRtUtils::addGoldNum(-price);
        func::tryCall(onSuccess);
    };
    dataNetMod::callNewServer({.data = command("RedEnvelope.Buy", {{"propId", propId}}),
                               .isSend = true,
                               .funcCallBack = onBought,
                               .errorAfter = std::move(outcome.onFail),
                               .finallyCallBack = std::move(outcome.onEnd)});
}

}
