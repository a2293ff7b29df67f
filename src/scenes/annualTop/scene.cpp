/*
 * Turns the actions of the hall's views into model requests and the replies into something on
 * screen. Opening a popup takes a request first, and the view is made only in the success handler,
 * with the reply, the year and, for a season popup, the season index it will need for its own
 * later calls. Claims and purchases run the other way: the rewards are shown, then the calling
 * view's listener is told to refresh. Only success handlers are supplied here, so after a failed
 * request no popup opens and no listener runs. Red points are read and written directly in the
 * model.
 */
#include "scenes/annualTop/scene.hpp"

#include "host/kit/gameUi/rewardViews.hpp"
#include "lib/func/prompt.hpp"
#include "lib/func/sceneGroup.hpp"
#include "modules/navigation/convertMod.hpp"
#include "scenes/annualTop/views/awardView.hpp"
#include "scenes/annualTop/views/enterView.hpp"
#include "scenes/annualTop/views/enterViewNew.hpp"
#include "scenes/annualTop/views/shopView.hpp"
#include "scenes/annualTop/views/startView.hpp"
#include "scenes/annualTop/views/visitView.hpp"

namespace annualHall {

void AnnualHallScene::create() {
    // The fresh model starts with no red points and must be in place before `enter` passes it to
    // the entrance by reference.
    model = std::make_shared<Model>();
    entrance.build(*this);
    enter();
}

void AnnualHallScene::goBack() { convertMod::gotoScene(Scene::SCENE_MAIN_CITY); }

/// A failed entrance leaves for the city once its pop-up is confirmed.
void AnnualHallScene::enter() { entrance.enter(*this, *model); }

// The rewards go straight to the caller's callback; unlike the claims below, nothing is shown from
// here.
void AnnualHallScene::exchange(const Json& year, Fn<void(const Awards&)> funcCallBack) {
    model->request_exchange(year, {.onSuccess = std::move(funcCallBack)});
}

void AnnualHallScene::visit(const Json& year, const Json& userId) {
    model->request_visit(
        year, userId,
        {.onSuccess = guard([this, year](const VisitData& data) { makeView<VisitView>(view(), this, data, year); })});
}

void AnnualHallScene::enterAchievement(const Json& year, int seasonIndex) {
    model->request_enterAchievement(year, seasonIndex,
                                    {.onSuccess = guard([this, year, seasonIndex](const AchievementData& data) {
                                         makeView<AwardView>(view(), this, data, year, seasonIndex);
                                     })});
}

void AnnualHallScene::enterStar(const Json& year, int seasonIndex) {
    model->request_enterStar(year, seasonIndex, {.onSuccess = guard([this, year, seasonIndex](const StarData& data) {
                                                     makeView<StartView>(view(), this, data, year, seasonIndex);
                                                 })});
}

void AnnualHallScene::shop(const Json& year, int seasonIndex) {
    model->request_shop(year, seasonIndex, {.onSuccess = guard([this, year, seasonIndex](const ShopData& data) {
                                                makeView<ShopView>(view(), this, data, year, seasonIndex);
                                            })});
}

void AnnualHallScene::showRewards(const Awards& rewards) {
    gameUiMod::createCongratulationView({.parent = func::getCurrentSceneGroup(), .tAward = rewards});
}

// `maxProgress`, the entry's threshold, tells the request which achievement is claimed.
void AnnualHallScene::getAchievement(const Json& year, int seasonIndex, Count maxProgress, Fn<void()> refreshListener) {
    model->request_getAchievement(year, seasonIndex, maxProgress,
                                  {.onSuccess = guard([this, refreshListener](const Awards& rewards) {
                                       showRewards(rewards);
                                       func::tryCall(refreshListener);
                                   })});
}

void AnnualHallScene::getAchievementOneKey(const Json& year, int seasonIndex,
                                           Fn<void(const Achievement&)> refreshListener) {
    model->request_getAchievementOneKey(
        year, seasonIndex,
        {.onSuccess = guard([this, refreshListener](const Awards& rewards, const Achievement& achievement) {
             // With nothing to claim the handler ends at the prompt, so the listener is not called
             // and the view keeps the achievements it already has.
             if (rewards.empty()) return void(func::prompt("暂无奖励可领取"));
             showRewards(rewards);
             // The listener gets the whole achievement state from the reply, because one request
             // may change several entries.
             func::tryCall(refreshListener, achievement);
         })});
}

void AnnualHallScene::getStarRewards(const Json& year, int seasonIndex, Fn<void()> refreshListener) {
    model->request_getStarRewards(year, seasonIndex,
                                  {.onSuccess = guard([this, refreshListener](const Awards& rewards) {
                                       showRewards(rewards);
                                       func::tryCall(refreshListener);
                                   })});
}

// `buyCount` comes from the request's outcome, not from `record`, whose own count dates from
// before the purchase.
void AnnualHallScene::buy(const BuyRecord& record, Fn<void(Count buyCount)> refreshListener) {
    model->request_buy(record, {.onSuccess = guard([this, refreshListener](const Awards& rewards, Count buyCount) {
                                    showRewards(rewards);
                                    func::tryCall(refreshListener, buyCount);
                                })});
}

void AnnualHallScene::setSingleTopViewVisible(bool isVisible) {
    // Does nothing while the entrance holds no `enterViewNew`, so popups may call it whichever
    // layout is in use.
    if (entrance.enterViewNew) entrance.enterViewNew->setSingleTopViewVisible(isVisible);
}

void AnnualHallScene::setRedPoint(const RedPointQuery& query, bool isRed) { model->setRedPoint(query, isRed); }

bool AnnualHallScene::getRedPoint(const RedPointQuery& query) { return model->getRedPoint(query); }

}
