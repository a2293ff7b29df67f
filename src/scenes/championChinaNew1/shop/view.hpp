// The shop: a guide with the closing time, and a card a pack.
#pragma once

#include "engine/core/timer.hpp"
#include "host/kit/myWidget.hpp"
#include "scenes/championChinaNew1/shop/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace championChinaNew1::shop {

class GiftCard : public ActivityView<Action> {
public:
    static constexpr double width = 680;
    GiftCard(Group parent, Delegate<Action> delegate, Gift gift);
    static double heightFor(std::size_t awardCount);

    void updateBuyNums(Count count);
    void closeShop();

private:
    void onBuy();

    Gift gift;
    Text limitLine;
    Widget<myWidget::Button> buyButton;
};

class ShopView : public ActivityView<Action> {
public:
    ShopView(Group parent, Delegate<Action> delegate);

    void load(const EnterData& data);

    /// The cards by pack id.
    std::map<std::string, Ref<GiftCard>> tItem;

private:
    void closeShop();

    Group panel;
    Text closingLine;
    Timer closing;
    bool isClosed = false;
};

}
