/*
 * Shows gift packs with their prices. A list of offers runs as a chain: dismissing one opens the
 * next, from position 1 until no entry is found. A shared pack is fetched from the server first;
 * the reply's body is read with the same fields as an entry of the list, and nothing follows it.
 */
#include "host/controllers/pushGiftController.hpp"

#include "engine/core/text.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
#include "host/sdk/sdkFunc.hpp"
#include "net/dataNetMod.hpp"

namespace pushGiftController {
namespace {

/// Paying is the surrounding app's business, so the stand-in only shows what is on offer and at what price.
void showOffer(const Json& gift, Fn<void()> onDismissed = {}) {
    const double price = sdkFunc::sdkConfClass::getRechargeAmount(gift["reuseId"].integer()).price;
    gameUiMod::createCongratulationView({
        .title = "限时礼包",
        .label = {text::cat("售价 ¥", price)},
        .tAward = readAwards(gift["awardList"]),
        .hideSprite = true,
        .maskListener = std::move(onDismissed),
    });
}

void showOffersFrom(const Json& gifts, Count position) {
    if (!gifts.nth(position).exists()) return;
    // The list and the position are captured by value, because the box is dismissed after this
    // call has returned.
    showOffer(gifts.nth(position), [gifts, position] { showOffersFrom(gifts, position + 1); });
}

}

void trigerPushGift(const Json& gifts) { showOffersFrom(gifts, 1); }

void getSharePackage(const SharedPackage& package) {
    dataNetMod::callNewServer({
        .data = roleCommand("PushPackage.GetSharePackage", {{"giftId", package.giftId},
                                                            {"privateShareId", package.privateShareId},
                                                            {"toPrivateShareId", package.toPrivateShareId}}),
        .isSend = true,
        .funcCallBack = [](const Json& reply) { showOffer(reply["Body"]); },
    });
}

}
