// The festival's shop and depot, as two tabs over the main screen.
#pragma once

#include "scenes/commonActivity/component.hpp"

namespace commonActivity {

// Declares a view whose two tabs, numbered from 1, each have a list of their own. Both go through
// one shared addList, which takes the entries and the callback that turns an entry into a row.
enum class ShopTab { shop = 1, depot = 2 };

class ShopView : public ActivityView<Action> {
public:
    ShopView(Group parent, Delegate<Action> delegate, ShopTab showTabId, Fn<void()> onClose);

private:
    void addCounter(Group parent);
    void addShopList(Group page);
    void addDepotList(Group page);
    void addList(Group page, const std::vector<ShopEntry>& entries, Fn<Object(const ShopEntry&)> newRow) const;
    void updateGoldMoney() const;
    void destroy() const;

    Fn<void()> onClose;
    Rect area;
    Text gold;
    Widget<gameUiMod::CheckBox> bulkBuy;
};

}
