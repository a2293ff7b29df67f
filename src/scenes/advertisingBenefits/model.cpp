/*
 * Runs the exchange in three steps, each started by the success of the one before: the enter
 * request, the advert, the award request. The same outcome travels through all three, so its
 * callbacks belong to the whole exchange, and a step that hands on must not end it. Only the last
 * step reports success.
 */
#include "scenes/advertisingBenefits/model.hpp"

#include "host/sdk/adverts.hpp"
#include "lib/func/calls.hpp"
#include "lib/func/sceneGroup.hpp"
#include "net/dataNetMod.hpp"
#include "scenes/frame/activityModel.hpp"

namespace advertisingBenefits {

Offer readOffer(const Json& advertisingGift) {
    if (!advertisingGift.exists()) return nullptr;
    // A limitType of 1 means a limit per period; any other value counts as a daily limit.
    return std::make_shared<AdvertisingGift>(AdvertisingGift{.isPerPeriod = advertisingGift["limitType"].integer() == 1,
                                                             .limit = advertisingGift["limit"].count(),
                                                             .buyCount = advertisingGift["buyCount"].count(),
                                                             .addPower = advertisingGift["addPower"].count(),
                                                             .rewards = readAwards(advertisingGift["rewards"])});
}

void request_advertisingEnter(const Exchange& exchange, Outcome<Json> outcome) {
    // The exchange ends here only when the advert does not follow.
    const auto isWatching = std::make_shared<bool>(false);
    dataNetMod::callNewServer({
        .data = command("Advertising.Enter", {{"activityId", exchange.activityId}}),
        .isSend = true,
        .funcCallBack =
            [exchange, outcome, isWatching](const Json&) {
                *isWatching = true;
                request_watchAdvertising(exchange, outcome);
            },
        .errorAfter = outcome.onFail,
        .finallyCallBack =
            [isWatching, onEnd = outcome.onEnd] {
                // After a failed request nothing follows that could end the exchange, so it ends
                // here. Once the advert has been started, the later steps take over onEnd; calling
                // it here as well would announce the end while the advert is still to come.
                if (!*isWatching) func::tryCall(onEnd);
            },
    });
}

void request_watchAdvertising(const Exchange& exchange, Outcome<Json> outcome) {
    sdkFunc::createLoadDestroyAd({
        .parentGroup = display::parentOr(exchange.parentGroup, func::getCurrentSceneGroup()),
        .onShowComplete =
            [exchange, outcome](const sdkFunc::AdResult& result) {
                // An advert closed before its reward is no failure: nothing is claimed, and the exchange ends.
                if (!result.hasReward) return func::tryCall(outcome.onEnd);
                request_advertisingAward(exchange, outcome);
            },
    });
}

void request_advertisingAward(const Exchange& exchange, Outcome<Json> outcome) {
    // The enter request names only the activity; which benefit is wanted first goes out here.
    NetParams params{
        .data = command("Advertising.Award", {{"activityId", exchange.activityId}, {"nType", exchange.nType}}),
        .isSend = true,
        .funcCallBack = [onSuccess = outcome.onSuccess](const Json& reply) { func::tryCall(onSuccess, reply["Body"]); },
    };
    endWith(params, outcome);
    dataNetMod::callNewServer(std::move(params));
}

}
