// The gift-pack store: an overlay that any screen can open to sell packs for money, gold or diamonds.
#pragma once

#include "scenes/commonStore/model.hpp"

namespace commonStore {

/// All that a view may ask of its scene. After a purchase or a claim the scene refreshes the view.
struct Action {
    virtual void goBack() = 0;
    virtual const std::vector<Tab>& getShopList() const = 0;
    virtual bool isForceGray() const = 0;

    /// The box's OK runs `buyListener`.
    virtual void showCheckCostGoldView(const Pack& pack, Fn<void()> buyListener) = 0;
    virtual void purchase(const Pack& pack) = 0;
    virtual void diamondBuyGift(const Pack& pack) = 0;
    /// Buys for money; the pack then waits for `receive`.
    virtual void examine(const Pack& pack) = 0;
    virtual void receive(const Pack& pack) = 0;
};

}
