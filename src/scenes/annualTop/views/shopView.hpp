// The season's shop: a diamond and a gold tab of goods, each unlocked at a season score, with a purchase limit and a
// discount; a purchase is counted, paid locally and announced.
#pragma once

#include <map>

#include "engine/display/text.hpp"
#include "host/kit/myWidget.hpp"
#include "scenes/annualTop/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace annualHall {

class ShopView : public ActivityView<Action> {
public:
    ShopView(Group parent, Delegate<Action> delegate, ShopData shopData, Json year, int seasonIndex);

private:
    void addProductList(Group page, const std::string& title, bool isDiamondTab);
    struct Card {
        Text count;  ///< empty while the product is locked
        Widget<myWidget::Button> button;
        Image soldOut;
    };
    Group addCard(Group parent, int tab, int index, bool isDiamondTab);
    void showCardState(const Card& card, const Product& product);
    void buy(int tab, int index);
    void close();

    ShopData shopData;
    Json year;
    int seasonIndex = 0;
    Group gResource;
    std::map<std::pair<int, int>, Card> cards;  ///< by tab and product, from 1
};

}
