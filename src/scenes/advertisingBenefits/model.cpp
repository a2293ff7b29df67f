#include "scenes/advertisingBenefits/model.hpp"

#include "host/sdk/adverts.hpp"
#include "lib/func/calls.hpp"
#include "lib/func/sceneGroup.hpp"
#include "net/dataNetMod.hpp"

namespace advertisingBenefits {

Offer readOffer(const Json& advertisingGift) {
    if (!advertisingGift.exists()) return nullptr;
    return std::make_shared<AdvertisingGift>(AdvertisingGift{.isPerPeriod = advertisingGift["limitType"].integer() == 1,
                                                             .limit = advertisingGift["limit"].count(),
                                                             .buyCount = advertisingGift["buyCount"].count(),
                                                             .addPower = advertisingGift["addPower"].count(),
                                                             .rewards = readAwards(advertisingGift["rewards"])});
}

void request_advertisingEnter(const Exchange& exchange) {
    dataNetMod::callNewServer({
        .data = command("Advertising.Enter", {{"activityId", exchange.activityId}}),
        .isSend = true,
        .funcCallBack = [exchange](const Json&) { request_watchAdvertising(exchange); },
    });
}

void request_watchAdvertising(const Exchange& exchange) {
    sdkFunc::createLoadDestroyAd({
        .parentGroup = display::parentOr(exchange.parentGroup, func::getCurrentSceneGroup()),
        .onShowComplete =
            [exchange](const sdkFunc::AdResult& result) {
                if (result.hasReward) request_advertisingAward(exchange);
            },
    });
}

void request_advertisingAward(const Exchange& exchange) {
    dataNetMod::callNewServer({
        .data = command("Advertising.Award", {{"activityId", exchange.activityId}, {"nType", exchange.nType}}),
        .isSend = true,
        .funcCallBack = [exchange](const Json& reply) { func::tryCall(exchange.onSuccess, reply["Body"]); },
    });
}

}
