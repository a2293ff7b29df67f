// The exchange shop: the road's token traded for goods, each with a limit and a price by purchase ordinal.
#pragma once

#include "host/kit/myWidget.hpp"
#include "lib/func/calls.hpp"
#include "scenes/9YearSilkroad/main/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace silkRoad {

class ExchangeShopView : public ActivityView<Action> {
public:
    ExchangeShopView(Group parent, Delegate<Action> delegate, Fn<void()> closeListener);

    /// After an exchange: every live cell redraws, and the token bar shows the new count.
    void refreshAfterExchange();

private:
    struct GoodsCell {
        ExchangeEntry entry;
        Group group;
        Text limitLine;
        Widget<myWidget::Button> button;
        Image stamp;
    };
    void addTopres();
    void updateTopres();
    Object addCell(const ExchangeEntry& entry);
    void unpdateBtn(GoodsCell& cell);
    void press(Count index);
    void openBatch(const ExchangeEntry& entry, Count curBuys, const AwardTuple& price);

    Fn<void()> closeListener;
    Text tokenCount;
    std::vector<std::shared_ptr<GoodsCell>> tItem;
};

}
