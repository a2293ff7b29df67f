// The stand-in store's orders. A shop finds its own in the player's "paidOrders", a count by product code, or extends
// "Iap.Pay", as the recharge does for the diamonds and the gold that it sells.
#include "server/purse.hpp"

namespace server {
namespace {

Json payOrder(Call& call) {
    const std::string product = call["productId"].string();
    if (product == "diamonds" && !diamondPrice(call)) return refuse(wrongFigure);
    Json& paid = call.state("paidOrders");
    paid.set(product, paid[product].count() + 1);
    return ok();
}

const Feature payments([] { on("Iap.Pay", payOrder); });

}
}
