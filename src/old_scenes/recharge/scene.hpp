// The old recharge screen's scene: the tabbed frame, the money bar, the clear-cache control and the order checks.
#pragma once

#include "engine/scene/sceneBase.hpp"
#include "host/kit/tabPanel.hpp"
#include "old_scenes/recharge/views/privilegesView.hpp"
#include "old_scenes/recharge/views/rechargeView.hpp"

namespace recharge {

// The scene is its own Action: each tab's view receives `this` as its delegate, so a view's
// request lands in the overrides below.
class RechargeScene : public SceneBase, public Action {
public:
    void create() override;
    void didShow() override;
    void willHide() override;

    void checkAgain(int position, Fn<void()> onChecked) override;
    void goRecharge(int id) override;
    void showOrderList() override;
    void recodeTapInfo(Count gold) override;
    void recordTapRecharge() override;
    Awards getAwardData(int lv) override;
    void getVIPAward(int lv, Fn<void()> onClaimed) override;
    void getAuthenticState(Fn<void(int state)> onSuccess, Fn<void()> onFailed) override;
    void goEnvoy() override;
    void goLevelGift() override;

private:
    void addBackdrop();
    void addMoneyBar();
    // Call it only after addMoneyBar, which makes the two texts.
    void updateMoney();
    void addClearCache();
    void showClearCache();
    // Opens the order box or refreshes the prices, depending on which callback the model runs.
    void checkLocalOrder();

    // Made first in create; the other parts take their groups and area from it.
    Widget<tabPanel::TabPanel> panel;
    // Empty until the prices tab is first built.
    Ref<RechargeView> rechargeView;
    Ref<PrivilegesView> privilegesView;
    Text goldText;
    Text silverText;
    Widget<myWidget::Button> clearCache;
};

}
