/*
 * Sends the requests of one store and keeps the local list of packs in step with the replies.
 * Entering fills the list and stores the store type that later commands carry, so it has to come
 * first. A gold or diamond purchase lowers the local balance, hands over the rewards and raises
 * the pack's count, all once the reply is in. A money pack is instead marked paid from outside and
 * gets its rewards through a later claim.
 */
#include "scenes/commonStore/model.hpp"

#include <memory>
#include <utility>

#include "modules/award/goodsAwardMod.hpp"
#include "modules/player/roleRtUtils.hpp"

namespace commonStore {
namespace {

constexpr Count limitOfUnlimitedPacks = 20;

Pack readPack(const Json& row) {
    return {.productId = row.has("productId") ? row["productId"] : Json(""),
            .price = row["price"].count(),
            .giftType = row["giftType"].as(GiftType::gold),
            .curPurchaseNum = row["curPurchaseNum"].count(),
            .maxLimits = row["maxLimits"].count(),
            .giftName = row["giftName"].string(),
            .state = row["state"].as(PackState::none),
            .reuseId = row["reuseId"].integer(1),
            .giftContent = readAwards(row["giftContent"]),
            .limitType = row["limitType"].as(LimitType::period)};
}

Tab readTab(const Json& row) { return {row["Tag"].string(), row["giftList"].list(readPack)}; }

}

Count Model::limitOf(const Pack& pack) const {
    if (pack.maxLimits > 0) return pack.maxLimits;
    // With 3 already bought, an unlimited pack gives 20, or 23 when the flag is set; the flag thus
    // keeps 20 more within reach however many were bought.
    return limitOfUnlimitedPacks + (isSpecialCtrlBuyLimit ? pack.curPurchaseNum : 0);
}

void Model::request_enter(const Json& type, Outcome<> outcome) {
    // Type and list are written only when the reply arrives, so a refused entry leaves both
    // unchanged.
    const auto onEntered = [this, type, outcome](const Json& body) {
        storeType = type;
        shopList = body["shopList"].list(readTab);
        func::tryCall(outcome.onSuccess);
    };
    send(roleCommand("Mall.Enter", {{"storeType", type}}), onEntered, outcome, true);
}

void Model::request_purchase(const Json& productId, Count price, Outcome<Awards> outcome) {
    const auto onBought = [=, this, onSuccess = outcome.onSuccess](const Json& body) {
        // The balance drops before deliver runs, because the success callback called there may
        // redraw the amount.
        roleRtUtils::addGoldNum(-price);
        deliver(productId, 1, body, onSuccess);
    };
    send(packCommand("Mall.Purchase", productId), onBought, endsOf(outcome));
}

void Model::request_diamondBuyGift(const Json& productId, Count buyCount, Count cost, Outcome<Awards> outcome) {
    const Json order = {
        {"productId", productId}, {"serviceType", storeType}, {"id", productId}, {"buyCount", buyCount}};
    const auto onBought = [=, this, onSuccess = outcome.onSuccess](const Json& body) {
        // The cost is for the whole order and is not multiplied here: 3 packs at 10 diamonds take
        // 30 and add 3 to the count.
        roleRtUtils::addDiamondNum(-cost);
        deliver(productId, buyCount, body, onSuccess);
    };
    send(roleCommand("Mall.Buy", order), onBought, endsOf(outcome));
}

void Model::request_examine(const Json& productId, Outcome<> outcome) {
    send(
        packCommand("Mall.Examine", productId),
        [onSuccess = outcome.onSuccess](const Json&) { func::tryCall(onSuccess); }, outcome);
}

// A claim counts 0 as bought, since markPaid has already counted the pack.
void Model::request_receive(const Json& productId, Outcome<Awards> outcome) {
    send(
        packCommand("Mall.Receive", productId),
        [=, this, onSuccess = outcome.onSuccess](const Json& body) { deliver(productId, 0, body, onSuccess); },
        endsOf(outcome));
}

void Model::send(Json data, BodyHandler onReply, const Outcome<>& ends, bool isFailedAtOnce) {
    // A reply without `Body` reads as an empty one.
    NetParams record{.data = std::move(data), .funcCallBack = [onReply](const Json& reply) { onReply(reply["Body"]); }};
    if (!isFailedAtOnce || !ends.onFail) return request(std::move(record), ends);
    // The entry fails at the refusal itself, so that the store closes under its pop-up, and after a lost connection
    // once its pop-up is read: once either way.
    const auto hasFailed = std::make_shared<bool>(false);
    const auto failOnce = [hasFailed, onFail = ends.onFail] {
        if (!std::exchange(*hasFailed, true)) onFail();
    };
    record.errorCallBack = [failOnce](const Json&) { failOnce(); };
    request(std::move(record), Outcome<>{.onFail = failOnce, .onEnd = ends.onEnd});
}

Json Model::packCommand(std::string_view cmd, const Json& productId) const {
    return roleCommand(cmd, {{"productId", productId}, {"storeType", storeType}});
}

// The search goes on after a match, so a pack that is listed in several tabs changes in each of
// them. An unknown id changes nothing.
void Model::record(const Json& productId, PackState state, Count bought) {
    for (Tab& tab : shopList) {
        for (Pack& pack : tab.giftList) {
            if (pack.productId != productId) continue;
            pack.state = state;
            pack.curPurchaseNum += bought;
        }
    }
}

void Model::deliver(const Json& productId, Count bought, const Json& body, const OnRewards& onSuccess) {
    const Awards rewards = readAwards(body["rewards"]);
    goodsAwardMod::Award(rewards);
    // Recorded before the callback, which redraws the cards from this list. The state returns to
    // buyable even when the limit is reached; isSoldOut tells that from the count.
    record(productId, PackState::buyable, bought);
    func::tryCall(onSuccess, rewards);
}

}
