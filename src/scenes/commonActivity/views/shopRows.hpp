// The rows of the shop, with the boxes that lead to a purchase, and those of the depot.
#pragma once

#include "scenes/commonActivity/component.hpp"

namespace commonActivity {

inline constexpr Size rowSize{690, 200};
inline constexpr const char* goldIconPath = "assets/unpack/icon/prop_small/gold.png";

class ShopRow : public ActivityView<Action> {
public:
    struct Shop {
        Group dialog;  ///< takes the boxes and the effects
        Fn<bool()> isBulkBuy;
        Fn<void()> onBought;
    };

    ShopRow(Group parent, Delegate<Action> delegate, const ShopEntry& shown, Shop shop);

private:
    ShopEntry entry() const { return model::getShopEntry(index); }
    void update() const;
    void press() const;
    void confirm(Count count) const;
    void buy(Count count) const;

    int index;
    Shop shop;
    Widget<ItemBox> itemBox;
    Widget<myWidget::Button> button;
    Text limitText;
};

/// An item that the player holds, with the time left before it expires.
class DepotRow : public ActivityView<Action> {
public:
    /// `onSelected`: the row's item has become the one that the main screen uses.
    DepotRow(Group parent, Delegate<Action> delegate, const ShopEntry& shown, Fn<void()> onSelected);

private:
    void showTimeLeft() const;
    void select() const;

    ShopEntry entry;
    Fn<void()> onSelected;
    Text timeLeft;
};

}
