// The store's overlay: it joins the model to the view and to the two payment services.
#pragma once

#include "engine/scene/sceneBase.hpp"
#include "modules/navigation/params/commonStore.hpp"
#include "scenes/commonStore/storeView.hpp"

namespace commonStore {

class StoreScene : public SceneBase, public Action {
public:
    void create() override;

    void goBack() override;
    const std::vector<Tab>& getShopList() const override { return model->getShopList(); }
    bool isForceGray() const override { return options.forceGray; }

    void showCheckCostGoldView(const Pack& pack, Fn<void()> buyListener) override;
    void purchase(const Pack& pack) override;
    void diamondBuyGift(const Pack& pack) override;
    void examine(const Pack& pack) override;
    void receive(const Pack& pack) override;

private:
    Model::OnRewards showRewards();
    /// The same, and other screens hear of the purchase.
    Model::OnRewards showPurchase();

    CommonStoreParams options;
    std::shared_ptr<Model> model = std::make_shared<Model>();
    Ref<StoreView> storeView;
};

}
