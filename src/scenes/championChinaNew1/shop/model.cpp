/*
 * Entering the shop keeps the packs and the closing time; a check precedes a money purchase, and a
 * last request collects the goods. The product id stays Json throughout, so it goes back in the
 * type it came in.
 */
#include "scenes/championChinaNew1/shop/model.hpp"

#include "lib/common/bounded.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "scenes/championChinaNew1/shownAwards.hpp"

namespace championChinaNew1::shop {
namespace {

Gift readGift(const Json& row) {
    return {.id = row["id"],
            .name = row["name"].string(),
            .reuseId = row["reuseId"].integer(1),
            .buysCur = row["buysCur"].count(),
            .buysLimit = row["buysLimit"].count(),
            .text = row["text"].string(),
            .award = readShownAwards(row["award"])};
}

Json productCommand(std::string_view cmd, const Json& productId) {
    return {{"cmd", cmd}, {"UserGuid", roleRtUtils::getRoleGuid()}, {"productId", productId}};
}

}

void Model::request_enter(Outcome<EnterData> outcome) {
    request({{"cmd", "Throne.EnterShop"}, {"UserGuid", roleRtUtils::getRoleGuid()}}, outcome,
            [this, outcome](const Json& body) {
                enterData = {.giftList = common::readFirst(body["giftList"], mostGiftsKept, readGift)};
                // Stored before the callback runs, because the view asks for the time while it
                // loads.
                cdTime = body["cdTime"].count();
                func::tryCall(outcome.onSuccess, enterData);
            });
}

void Model::request_checkBuyState(const Json& productId, Outcome<> outcome) {
    request({.data = productCommand("Throne.CheckBuyState", productId),
             .funcCallBack = [onSuccess = outcome.onSuccess](const Json&) { func::tryCall(onSuccess); }},
            outcome);
}

void Model::request_getItem(const Json& productId, Outcome<GotItem> outcome) {
    request(productCommand("Throne.AwardPackage", productId), outcome, [outcome](const Json& body) {
        // buysCur stays optional, so a reply without it is told apart from a count of 0.
        const GotItem got{.award = readAwards(body["award"]), .buysCur = body["buysCur"].optCount()};
        // The goods are handed over before the callback, so they are already processed when the
        // caller shows them.
        goodsAwardMod::Award(got.award);
        func::tryCall(outcome.onSuccess, got);
    });
}

}
