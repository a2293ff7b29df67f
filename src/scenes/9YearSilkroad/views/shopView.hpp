// The gift shop: packs for real money, gold or diamonds; paid packs wait for their claim.
#pragma once

#include "host/kit/gameUi/controls.hpp"
#include "host/kit/myWidget.hpp"
#include "lib/func/calls.hpp"
#include "scenes/9YearSilkroad/main/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace silkRoad {

class ShopView : public ActivityView<Action> {
public:
    ShopView(Group parent, Delegate<Action> delegate, std::vector<GiftPack> giftList);

private:
    struct PackRow {
        GiftPack pack;
        Count bought = 0;  ///< its own running count while the shop is open
        Text limitLine;
        Widget<myWidget::Button> buyButton;
        Widget<myWidget::Button> claimButton;
        Image stamp;
    };
    Object addRow(std::shared_ptr<PackRow> row);
    void drawRow(PackRow& row, int state);
    void writeLimit(PackRow& row);
    void buy(std::shared_ptr<PackRow> row);
    void buyWithGold(std::shared_ptr<PackRow> row);
    void confirmGold(std::shared_ptr<PackRow> row, Count count);
    void claim(std::shared_ptr<PackRow> row);
    void updateRes();

    /// The top strip: the common resource bar where diamonds are recharged, else the player's gold.
    Widget<gameUiMod::ResourceBar> resourceBar;
    Text gRes;
    bool isEndedAtBuilding = false;
};

}
