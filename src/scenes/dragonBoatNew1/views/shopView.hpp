// The race's shop: artifact upgrades for silver or gold, and packages of cheering tools for gold.
#pragma once

#include "host/kit/tabPanel.hpp"
#include "scenes/dragonBoatNew1/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace dragonBoatNew1 {

class ShopView : public ActivityView<Action> {
public:
    ShopView(Group parent, Delegate<Action> delegate, Fn<void()> refreshFunc);

private:
    void addPurse();
    void refreshPurse();
    void addArtifactTab(Group page);
    void drawArtifactRow(Group row, std::size_t index);
    void upgrade(Group row, std::size_t index);
    void addToolTab(Group page);
    Object drawToolRow(Group page, const gSetting::DragonTool& tool);
    // The row's stock text and picture come in as arguments, since the class keeps no list of
    // rows; the texts it does hold are the two purse amounts.
    void buy(const gSetting::DragonTool& tool, Group row, Text stock, Image picture);
    void close();

    // Supplied by whoever opens the shop: `OverlayScene::enterShop` moves its own argument in
    // here.
    Fn<void()> refreshFunc;
    Widget<tabPanel::TabPanel> panel;
    Rect area;
    Text goldText;
    Text silverText;
};

}
