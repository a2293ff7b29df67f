// "宝石商店": the gem blind boxes, the key gift packs and the teammates' gifts.
#pragma once

#include "host/kit/tabPanel.hpp"
#include "scenes/doubleAppraisal/main/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace doubleAppraisal {

class ShopView : public ActivityView<Action> {
public:
    /// It keeps and changes the very record that the model holds.
    ShopView(Group parent, Delegate<Action> delegate, std::shared_ptr<ShopData> data);

private:
    void addGemTab(Group page);
    void addGemBox(Group page, int index);
    /// The chance of every gem of that colour in the box.
    void showChances(int index, int colour);
    void addKeyTab(Group page);
    Object keyRow(int index);
    void addMateTab(Group page);
    Object mateRow(int index);
    void showTabDots();

    std::shared_ptr<ShopData> data;
    Widget<tabPanel::TabPanel> panel;
};

}
