// The app's dialog for buying a shop's goods with diamonds.
#pragma once

#include "engine/core/json.hpp"

struct DiamondPurchase {
    /// The price of the `from`-th to the `to`-th piece. Pieces past the last tier cost as much as that.
    struct Tier {
        Count from = 1;
        Count to = 0;
        Count consume = 0;
    };
    struct Price {
        std::vector<int> biZhong{1, 125};  ///< the currency, as an award's two types
        std::vector<Tier> dangWei{};
    };
    struct Product {
        Json id{};
        Count hasBuy = 0;
        Count limit = 0;  ///< 0 or less: none
        std::vector<Price> prices{};
    };
    /// What the player has chosen.
    struct Order {
        Count _buyNum = 1;
        std::optional<Count> _cost{};  ///< the total price, when the view has it
    };

    /// Sent as {`cmd`, `UserGuid`, `id`, `buyCount`}.
    std::string cmd{};
    Product product{};
    std::string productName{};
    /// By then the price is taken and the reply's `contents` are given. The body has the command as `reqData`.
    Fn<void(const Json& body)> onComplete{};
    /// For a caller that sends its own request, and takes the diamonds itself. It is told the count alone.
    Fn<void(const Order& order)> customReqInterface{};
};

namespace paymentView {

/// Reads a `prices` list of the wire.
std::vector<DiamondPurchase::Price> readPrices(const Json& prices);

void unityPayment(const DiamondPurchase& purchase);

}
