// The battle pass's pack shop: packs for gold or diamonds, with their limits, where the roulette's tickets are sold.
#pragma once

#include "scenes/battlePass/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace battlePass {

class ShopView : public ActivityView<Action> {
public:
    /// The frame, which stands empty until `load`.
    ShopView(Group parent, Delegate<Action> delegate);

    /// Shows the packs of the first tag group.
    void load(const std::vector<GiftTab>& tabs);
    void updateRes();

private:
    void addCurrency();
    void addShopkeeper();

    Group frame;
    Group gRes;
    Group panel;
    Rect panelArea;
};

}
