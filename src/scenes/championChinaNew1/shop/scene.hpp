// The contest's gift shop, opened from the hub by path.
#pragma once

#include "engine/scene/sceneBase.hpp"
#include "scenes/championChinaNew1/shop/view.hpp"

namespace championChinaNew1::shop {

class ShopScene : public SceneBase, public Action {
public:
    void create() override;
    void destroy() override;

    void goBack() override;
    void buyItemGift(const Gift& gift) override;
    void diamondBuyItemGift(const Gift& gift, Count hasBuy, Count limitNum) override;
    // After destroy() there is no model, and the 0 given then reads as a closed shop.
    Count getCdTime() override { return model ? model->getCdTime() : 0; }

private:
    void request_BuyGift(const Json& productId);
    // Returns a setter rather than updating at once, so a payment can keep it and call it when the
    // reply brings the count.
    Fn<void(Count)> updateCard(const Json& productId);

    std::shared_ptr<Model> model;
    Ref<ShopView> mainView;
};

}
