/*
 * Sells a product in a box with a slider for the number of pieces. Each move of the slider works
 * out a new order, with its cost by price tier, and the confirm button acts on the latest one.
 * `confirm` checks that the player can pay, then hands over to the product's own handler or to
 * `send`. `send` books the cost and the goods once the server has replied.
 */
#include "host/scenes/paymentView.hpp"

#include <algorithm>

#include "engine/core/text.hpp"
#include "host/kit/gameUiMod.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/popupMod.hpp"
#include "lib/func/events.hpp"
#include "lib/func/prompt.hpp"
#include "lib/func/recharge.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "net/dataNetMod.hpp"

namespace paymentView {
namespace {

using Order = DiamondPurchase::Order;
using Product = DiamondPurchase::Product;

constexpr Count mostAtOnce = 99;

// The first price alone counts, and a product without prices gets an empty one.
DiamondPurchase::Price priceOf(const Product& product) {
    return product.prices.empty() ? DiamondPurchase::Price{} : product.prices.front();
}

Count piecesLeft(const Product& product) {
    // A limit of 0 means none. With a limit of 5 and 2 bought, 3 are left; with 200 and 50 bought,
    // the cap of 99 holds. The result can be 0, which `unityPayment` checks before it opens the
    // box.
    return product.limit > 0 ? std::min(product.limit - product.hasBuy, mostAtOnce) : mostAtOnce;
}

// Each piece is priced by its place among all bought so far. With 2 bought, 3 wanted, and tiers of
// 10 for pieces 1 to 3 and 20 for 4 to 5, pieces 3, 4 and 5 cost 10 + 20 + 20 = 50. A piece
// outside all tiers costs what the last tier asks, and without tiers the cost stays 0.
Order orderOf(const Product& product, Count pieces) {
    const auto tiers = priceOf(product).dangWei;
    Order order{._buyNum = pieces, ._cost = 0};
    for (Count piece = product.hasBuy + 1; piece <= product.hasBuy + pieces && !tiers.empty(); ++piece) {
        const auto tier =
            std::ranges::find_if(tiers, [piece](const auto& band) { return band.from <= piece && piece <= band.to; });
        *order._cost += (tier == tiers.end() ? tiers.back() : *tier).consume;
    }
    return order;
}

// The amount may be negative, which `send` uses to take the cost off, or 0 where just the
// currency's name is wanted.
AwardTuple inCurrency(const Product& product, Count amount) {
    const Json currency = priceOf(product).biZhong;
    return {currency[0].integer(AwardKind::resource), currency[1].integer(Resource::diamond), 0,
            static_cast<double>(amount)};
}

void send(const DiamondPurchase& purchase, const Order& order) {
    const Json request = roleCommand(purchase.cmd, {{"id", purchase.product.id}, {"buyCount", order._buyNum}});
    const auto onBought = [=](const Json& reply) {
        const Awards contents = readAwards(reply["Body"]["contents"]);
        // The cost is booked when the reply comes, not when the request goes out, so nothing has
        // to be given back if the purchase fails.
        goodsAwardMod::Award(Awards{inCurrency(purchase.product, -*order._cost)});
        goodsAwardMod::Award(contents);
        if (!contents.empty()) gameUiMod::createCongratulationView({.tAward = contents});

        Json body = reply["Body"];
        func::tryCall(purchase.onComplete, body.set("reqData", request));
    };
    dataNetMod::callNewServer({.data = request, .isSend = true, .funcCallBack = onBought});
}

void confirm(const DiamondPurchase& purchase, const Order& order) {
    const AwardTuple cost = inCurrency(purchase.product, *order._cost);
    if (goodsAwardMod::GetGoodsNum(cost) < *order._cost) {
        func::prompt(goodsAwardMod::GetGoodsName(cost) + "不足");
        if (func::isDiamond(cost)) func::gotoRecharScene();
    } else if (purchase.customReqInterface) {
        // Such a product handles its own purchase. It gets the number of pieces without the cost,
        // and nothing in `send` runs for it.
        purchase.customReqInterface({._buyNum = order._buyNum});
    } else {
        send(purchase, order);
    }
}

void showOrder(Group summary, const Product& product, const Order& order) {
    summary.removeChildren();
    uiMod::newText(summary, {text::cat("购买数量：", order._buyNum)}).at(0, -50);
    const std::string currency = goodsAwardMod::GetGoodsName(inCurrency(product, 0));
    uiMod::richText(summary,
                    {{"合计："}, {.content = text::cat(*order._cost, currency), .size = 32, .color = "newColor2"}})
        .at(0, 84);
}

}

std::vector<DiamondPurchase::Price> readPrices(const Json& prices) {
    const auto readTier = [](const Json& tier) {
        // A tier that names no first piece starts at piece 1.
        return DiamondPurchase::Tier{tier["from"].count(1), tier["to"].count(), tier["consume"].count()};
    };
    return prices.list([&](const Json& price) {
        return DiamondPurchase::Price{price["biZhong"].integers(), price["dangWei"].list(readTier)};
    });
}

void unityPayment(const DiamondPurchase& purchase) {
    const Product& product = purchase.product;
    if (piecesLeft(product) <= 0) {
        func::prompt("已达购买上限");
        return;
    }
    // The slider and the confirm button share this one order, which has to live on after this
    // function returns.
    const auto order = std::make_shared<Order>(orderOf(product, 1));
    const auto box = popupMod::createPromptBox({.label = {"购  买"},
                                                .height = 500,
                                                .buttonType = popupMod::Buttons::confirmAndCancel,
                                                .confirmLabel = {.text = "确认购买"},
                                                .okListener = [purchase, order] { confirm(purchase, *order); }});
    uiMod::newText(box->content, {purchase.productName, 32, "newColor2"}).at(0, -116);
    const Group summary = display::newGroup(box->content);
    const auto choose = [=](Count pieces) {
        *order = orderOf(product, pieces);
        showOrder(summary, product, *order);
    };
    gameUiMod::createValueSlider(box->content, {.range = {.max = piecesLeft(product)}, .onValueChanged = choose})
        .at(0, 14);
    // Fills in the summary for one piece, so that it can be read before the slider is moved.
    choose(1);
}

}
