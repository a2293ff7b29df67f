// The recharge tab: the VIP progress, the order query and the level gifts, and the prices behind their gates.
#pragma once

#include "old_scenes/recharge/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace recharge {

/// The name of a product code: its own entry, that of its first part before "-", or for "Vip-Card-N" the entry
/// "Vip-Card-1" followed by N; empty when none.
std::string productName(const std::string& productId);

/// The list of the player's orders, each to verify again until it is.
void showOrderBox(Delegate<Action> delegate);

class RechargeView : public ActivityView<Action> {
public:
    RechargeView(Group parent, Delegate<Action> delegate);

    void reloadView();
    /// Rebuilds the tab first when asked to, then opens the order list.
    void showOrder(bool isRefresh);
    void afterShowTab() {}
    void removeTab() {}

private:
    void build();
    void addProgress();
    void addButtons();
    void addPriceGrid();
    Object addPrice(int id);
    void buy(int id);
    void passRealName(int id);
    void showRealNameView();
    void passLimit(int id);
    void purchase(int id);
};

}
