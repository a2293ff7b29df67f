/*
 * Runs two ways of paying. With money, the check, the payment and the collection of the goods
 * follow one another, each started by the callback of the step before. With diamonds, one payment
 * command does the work, and its reply says how many were bought. Both use updateCard() to bring a
 * new count to the card.
 */
#include "scenes/championChinaNew1/shop/scene.hpp"

#include "host/kit/gameUi/rewardViews.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/navigation/purchase.hpp"
#include "scenes/championChinaNew1/component.hpp"

namespace championChinaNew1::shop {
namespace {

const char* const defaultProductName = "问鼎九州礼包";

std::string productNameOf(const Gift& gift) { return gift.name.empty() ? defaultProductName : gift.name; }

}

void ShopScene::create() {
    model = std::make_shared<Model>();
    mainView = makeView<ShopView>(view(), this);
    model->request_enter({guard([this](const EnterData& data) { mainView->load(data); })});
}

void ShopScene::destroy() {
    model.reset();
    component::unload();
}

void ShopScene::goBack() { convertMod::gotoScene(Scene::SCENE_NEW_CHAMPION_CHINA); }

// The returned callback looks the card up when it runs, not when it is made: cards appear as the
// list scrolls, so there may be none under this id.
Fn<void(Count)> ShopScene::updateCard(const Json& productId) {
    return guard([this, id = productId.string()](Count count) {
        const auto found = mainView->tItem.find(id);
        if (found != mainView->tItem.end() && found->second) found->second->updateBuyNums(count);
    });
}

void ShopScene::buyItemGift(const Gift& gift) {
    // The callback holds a copy of gift, since the reference points into a card that may be gone
    // when the reply comes.
    model->request_checkBuyState(
        gift.id, {guard([this, gift] {
            logicMod::buyAppPurchase({.reuseId = gift.reuseId,
                                      .productId = gift.id.string(),
                                      .productName = productNameOf(gift),
                                      .onComplete = guard([this, id = gift.id] { request_BuyGift(id); }),
                                      .isNoSyncOrder = true});
        })});
}

void ShopScene::request_BuyGift(const Json& productId) {
    model->request_getItem(productId, {guard([this, productId](const GotItem& got) {
                               if (got.buysCur) updateCard(productId)(*got.buysCur);
                               gameUiMod::createCongratulationView({.parent = view(), .tAward = got.award});
                           })});
}

// A single price band runs from 1 to limitNum, so each unit costs the same.
void ShopScene::diamondBuyItemGift(const Gift& gift, Count hasBuy, Count limitNum) {
    logicMod::unityPayment(
        {.cmd = "Throne.BuyPackage",
         .product = {.id = gift.id,
                     .hasBuy = hasBuy,
                     .limit = limitNum,
                     .prices = {{.biZhong = {1, 125},
                                 .dangWei = {{.from = 1, .to = limitNum, .consume = gift.reuseId}}}}},
         .productName = productNameOf(gift),
         .onComplete = [update = updateCard(gift.id), hasBuy](const Json& body) {
             // The reply counts this purchase alone, so it is added to the earlier count: 2 before
             // and 3 bought make 5.
             update(hasBuy + body["reqData"]["buyCount"].count());
         }});
}

}
