// The festival's scene: it joins the festival model to the views. The festival has been entered before it opens.
#pragma once

#include "engine/scene/sceneBase.hpp"
#include "modules/navigation/params/enteredScene.hpp"
#include "scenes/commonActivity/action.hpp"

namespace commonActivity {

// Plays three parts: SceneBase gives it its start and end, Action is all that the views see of it,
// and EnteredScene offers a way back in. Every method of Action is pure virtual, so one added
// there needs an override here before the scene can be created again. Apart from the id, the
// festival's data stays in the model.
class FestivalScene : public SceneBase, public Action, public EnteredScene {
public:
    void willShow() override;
    /// Forgets the festival, so that the next visit starts afresh.
    void destroy() override;

    void goBack() override;
    void goToMall() override;
    // Const, and without effect by itself: the festival is entered only when the returned function
    // is called.
    Fn<void()> doorBack() const override;

    void actionShopEnter(Fn<void()> onSuccess) override;
    void actionShopBuy(const ShopEntry& data, Count num, Fn<void()> onSuccess) override;
    void actionSelectItem(const ShopEntry& data, Fn<void()> onSuccess) override;
    void actionUseItem(const ShopEntry& data, Count num, Fn<void(const UseResult&)> onSuccess) override;

    void actionGetDayScoreReward(Fn<void(const Awards& reward)> onSuccess) override;
    void actionGetPersonScoreReward(Count score, Fn<void(const Awards& reward)> onSuccess) override;

    void actionExchangeEnter(Fn<void()> onSuccess) override;
    void actionExchange(const ExchangeEntry& item, Fn<void()> onSuccess) override;

    void actionRankEnter(Fn<void()> onSuccess) override;
    void actionRewardEnter(Fn<void()> onSuccess) override;
    void actionGetPersonReward(Fn<void(const Awards& reward)> onSuccess) override;
    void actionGetUnionReward(Fn<void(const Awards& reward)> onSuccess) override;
    void setRewardRedDot(bool isShown) override;

    void actionGetNotices(int pageIndex, Fn<void(const std::vector<Notice>& rows)> onSuccess) override;

private:
    // Set by willShow and kept here because the model is unloaded when the scene ends, while the
    // way back still needs the id.
    int activityId = 0;
};

}
