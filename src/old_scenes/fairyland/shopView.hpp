// The fairyland's shop: the ticket packs, bought for money, gold or diamonds, and the exchange of the currency that
// drawing earns, in stages that its spending unlocks.
#pragma once

#include "host/kit/gameUi/controls.hpp"
#include "lib/ui/tabs.hpp"
#include "old_scenes/fairyland/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace fairyland {

/// B above and A below the icon for "A(B)碎片", with A as long as possible; else the whole name below.
std::pair<std::string, std::string> splitFragmentName(const std::string& name);
/// How many exchanges the currency pays for, one cost after the other, within the product's limit.
Count maxExchanges(const Json& prices, Count hasBuy, Count limit, Count currency);
/// The sum of the costs of the next `count` exchanges.
Count exchangeTotal(const Json& prices, Count hasBuy, Count count);
/// The most gold packs that the limit and the gold allow. A price of 0 or less leaves the limit alone.
Count maxGoldPacks(const Pack& pack, Count bought, Count gold);

class ShopView : public ActivityView<Action> {
public:
    ShopView(Group parent, Delegate<Action> delegate, Fn<void()> funcCallBack);

    void updateRes();

private:
    struct PackRow {
        Pack pack;
        Count count = 0;
        Text limitText;
        Widget<myWidget::Button> buyButton;
        Widget<myWidget::Button> claimButton;
        Image stamp;
    };

    Object createTab(int index);
    Group addPackList();
    Object addPackRow(int index);
    void showPackControls(PackRow& row, int state);
    void showLimit(const PackRow& row) const;
    void buy(int index);
    void buyWithGold(int index);
    void askGoldCount(int index, Count most);
    void confirmGold(int index, Count count);
    void claim(int index);

    Group addExchangeList();
    void rebuildExchange();
    Object addExchangeStage(int index);
    void addProductCard(Group parent, int stageIndex, int productIndex, bool isLocked);
    void tapExchange(int stageIndex, int productIndex);
    void askExchangeCount(int stageIndex, int productIndex, Count most);
    void confirmExchange(int stageIndex, int productIndex, Count count);

    bool isLocked(const ExchangeStage& stage) const { return shopData.totalCostValue < stage.progress; }

    Fn<void()> funcCallBack;
    ShopData shopData;
    Group group;
    Rect area;
    Widget<ui::TabChoice> tabPanelGroup;
    Group gRes;
    Text goldText;
    Text currencyText;
    Widget<gameUiMod::ResourceBar> diamondBar;
    std::vector<PackRow> packRows;
    Group packPage;
    Group exchangePage;
    std::map<int, Group> tabDots;
    bool isShowExchangeDot = false;
};

}
