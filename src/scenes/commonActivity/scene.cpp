/*
 * Passes what the views ask for on to the festival model, handing over the success callback and no
 * handler for failures. The scene has a course of its own only at its ends: willShow notes the
 * festival's id and builds the main view, destroy unloads the model, and two methods lead to other
 * scenes. doorBack returns a function that enters the same festival again later.
 */
#include "scenes/commonActivity/scene.hpp"

#include "modules/festival/entrance.hpp"
#include "modules/navigation/convertMod.hpp"
#include "scenes/commonActivity/views/mainView.hpp"

// A failed request leaves the screen as it was: the pipeline has told the player, and no visit ends for it.
namespace commonActivity {

// The main view gets this scene as its delegate, so every action of the views arrives in the
// methods below.
void FestivalScene::willShow() {
    activityId = model::getNowActivityId();
    makeView<MainView>(view(), this);
}

// Whatever is needed after this point must have been copied out of the model before, as activityId
// is.
void FestivalScene::destroy() { model::unload(); }

void FestivalScene::goBack() { convertMod::gotoScene(Scene::SCENE_WELFARE); }

void FestivalScene::goToMall() { convertMod::gotoScene(Scene::SCENE_SHOP); }

// The returned function carries its own copy of the id and no pointer to the scene, so it can run
// after the scene is gone. Ask for it only after willShow, since the id is 0 until then.
Fn<void()> FestivalScene::doorBack() const {
    // A festival that refuses the entry meanwhile (it has closed) leaves the player in the main city.
    return [id = activityId] { open(id, [] { convertMod::gotoScene(Scene::SCENE_MAIN_CITY); }); };
}

void FestivalScene::actionShopEnter(Fn<void()> onSuccess) { model::actionShopEnter({onSuccess}); }

void FestivalScene::actionShopBuy(const ShopEntry& data, Count num, Fn<void()> onSuccess) {
    model::actionShopBuy(data, num, {onSuccess});
}

void FestivalScene::actionSelectItem(const ShopEntry& data, Fn<void()> onSuccess) {
    model::actionSelectItem(data, {onSuccess});
}

void FestivalScene::actionUseItem(const ShopEntry& data, Count num, Fn<void(const UseResult&)> onSuccess) {
    model::actionUseItem(data, num, {onSuccess});
}

void FestivalScene::actionGetDayScoreReward(Fn<void(const Awards& reward)> onSuccess) {
    model::actionGetDayScoreReward({onSuccess});
}

void FestivalScene::actionGetPersonScoreReward(Count score, Fn<void(const Awards& reward)> onSuccess) {
    model::actionGetPersonScoreReward(score, {onSuccess});
}

void FestivalScene::actionExchangeEnter(Fn<void()> onSuccess) { model::actionExchangeEnter({onSuccess}); }

void FestivalScene::actionExchange(const ExchangeEntry& item, Fn<void()> onSuccess) {
    model::actionExchange(item, {onSuccess});
}

void FestivalScene::actionRankEnter(Fn<void()> onSuccess) { model::actionRankEnter({onSuccess}); }

void FestivalScene::actionRewardEnter(Fn<void()> onSuccess) { model::actionRewardEnter({onSuccess}); }

void FestivalScene::actionGetPersonReward(Fn<void(const Awards& reward)> onSuccess) {
    model::actionGetPersonReward({onSuccess});
}

void FestivalScene::actionGetUnionReward(Fn<void(const Awards& reward)> onSuccess) {
    model::actionGetUnionReward({onSuccess});
}

// Has no success callback, unlike the requests around it: the new value is simply handed to the
// model.
void FestivalScene::setRewardRedDot(bool isShown) { model::setRewardRedDot(isShown); }

void FestivalScene::actionGetNotices(int pageIndex, Fn<void(const std::vector<Notice>& rows)> onSuccess) {
    model::actionGetNotices(pageIndex, {onSuccess});
}

}
