#include "scenes/commonStore/model.hpp"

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
    return limitOfUnlimitedPacks + (isSpecialCtrlBuyLimit ? pack.curPurchaseNum : 0);
}

void Model::request_enter(const Json& type, Outcome<> outcome) {
    const auto onEntered = [this, type, outcome](const Json& body) {
        storeType = type;
        shopList = body["shopList"].list(readTab);
        func::tryCall(outcome.onSuccess);
    };
    send(roleCommand("Mall.Enter", {{"storeType", type}}), onEntered, outcome.onFail);
}

void Model::request_purchase(const Json& productId, Count price, OnRewards listener) {
    send(packCommand("Mall.Purchase", productId), [=, this](const Json& body) {
        roleRtUtils::addGoldNum(-price);
        deliver(productId, 1, body, listener);
    });
}

void Model::request_diamondBuyGift(const Json& productId, Count buyCount, Count cost, OnRewards listener) {
    const Json order = {
        {"productId", productId}, {"serviceType", storeType}, {"id", productId}, {"buyCount", buyCount}};
    send(roleCommand("Mall.Buy", order), [=, this](const Json& body) {
        roleRtUtils::addDiamondNum(-cost);
        deliver(productId, buyCount, body, listener);
    });
}

void Model::request_examine(const Json& productId, Fn<void()> listener) {
    send(packCommand("Mall.Examine", productId), [listener](const Json&) { func::tryCall(listener); });
}

void Model::request_receive(const Json& productId, OnRewards listener) {
    send(packCommand("Mall.Receive", productId),
         [=, this](const Json& body) { deliver(productId, 0, body, listener); });
}

void Model::send(Json data, BodyHandler onReply, const Fn<void()>& onFail) {
    NetParams request{
        .data = std::move(data),
        .isSend = true,
        .funcCallBack = [keptAlive = shared_from_this(), onReply](const Json& reply) { onReply(reply["Body"]); },
        .errorAfter = onFail,
    };
    if (onFail) request.errorCallBack = [onFail](const Json&) { onFail(); };
    dataNetMod::callNewServer(std::move(request));
}

Json Model::packCommand(std::string_view cmd, const Json& productId) const {
    return roleCommand(cmd, {{"productId", productId}, {"storeType", storeType}});
}

void Model::record(const Json& productId, PackState state, Count bought) {
    for (Tab& tab : shopList) {
        for (Pack& pack : tab.giftList) {
            if (pack.productId != productId) continue;
            pack.state = state;
            pack.curPurchaseNum += bought;
        }
    }
}

void Model::deliver(const Json& productId, Count bought, const Json& body, const OnRewards& listener) {
    const Awards rewards = readAwards(body["rewards"]);
    goodsAwardMod::Award(rewards);
    record(productId, PackState::buyable, bought);
    func::tryCall(listener, rewards);
}

}
