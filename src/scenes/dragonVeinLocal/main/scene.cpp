#include "scenes/dragonVeinLocal/main/scene.hpp"

#include "engine/core/timer.hpp"
#include "engine/scene/sceneManager.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
#include "host/kit/popupMod.hpp"
#include "lib/func/prompt.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/navigation/params/dragonVein.hpp"
#include "scenes/dragonVeinLocal/main/view.hpp"
#include "scenes/dragonVeinLocal/views/achievementAwardView.hpp"
#include "scenes/dragonVeinLocal/views/guideView.hpp"
#include "scenes/dragonVeinLocal/views/rankView.hpp"

namespace dragonVeinLocal {
namespace {

constexpr Millis tickTime = 500;

}

void HubScene::create() {
    hubView = makeView<HubView>(view(), this);
    enter();
    timer::every(view(), tickTime, [this] { hubView->updateState(); });
    hubView->updateState();
}

void HubScene::goBack() { convertMod::gotoScene(Scene::SCENE_WELFARE); }

void HubScene::enter() {
    isEnterGame = false;
    model->request_enter({guard([this] { hubView->load(); })});
}

std::pair<bool, TimeState> HubScene::getIsActivityTime(bool withTip) {
    const auto [isRunning, state] = model->getIsActivityTime();
    if (!withTip) return {isRunning, state};
    switch (state) {
        case TimeState::getRewardTime: func::prompt("活动已结束"); break;
        case TimeState::waitRewardTime: func::prompt("等待领奖中"); break;
        case TimeState::waitStartTime: func::prompt("活动尚未开始"); break;
        case TimeState::endTime: {
            auto box = std::make_shared<Group>();
            *box = popupMod::createPromptBox({.parent = view(),
                                              .style = 2,
                                              .height = 300,
                                              .container = {.text = "活动已过期.", .size = 26, .color = "color4"},
                                              .buttonType = popupMod::Buttons::confirm,
                                              .hideClose = true,
                                              .okListener = [box] {
                                                  box->remove();
                                                  convertMod::gotoScene(Scene::SCENE_WELFARE);
                                              }});
            break;
        }
        case TimeState::activityTime: break;
    }
    return {isRunning, state};
}

void HubScene::clickGuardian(Fn<void()> listener) {
    if (!getIsActivityTime(true).first) return;
    if (model->clickCount >= model->maxClickCount) return;
    model->request_clickGuardian({guard(listener)});
}

void HubScene::enterGame() {
    if (model->clickCount < model->maxClickCount || !getIsActivityTime(false).first || isEnterGame) return;
    model->request_enterGame({guard([this](const Json& body) {
        isEnterGame = true;
        // The hub's display goes with the player onto the board, and zooms away over it there.
        const Group hub = hubView->prepareGameEffect();
        sceneManager::gotoScene(dragonVeinLocalBoardPath, {.params = {DragonVeinBody{body}}});
        SceneBase* board = sceneManager::currentScene();
        HubView::playGameEffect(hub, board ? board->view() : Group());
    })});
}

void HubScene::getNotices(Count pageIndex, Fn<void()> listener) { model->request_getNotices(pageIndex, {listener}); }

void HubScene::enterRank() {
    model->request_enterRank({guard([this](const RankRecord& person) { makeView<RankView>(view(), person); })});
}

void HubScene::enterAchievementAward() {
    model->request_enterAchievementAward({guard([this] { makeView<AchievementAwardView>(view(), this); })});
}

void HubScene::congratulate(const Awards& rewards, const std::string& title) {
    gameUiMod::createCongratulationView({.parent = view(), .title = title, .tAward = rewards, .isShowAwardName = true});
}

void HubScene::getAchieveReward(int id, int subIndex, Fn<void()> listener) {
    model->request_getAchieveReward(id, subIndex, {guard([this, listener](const Awards& rewards) {
                                        congratulate(rewards);
                                        func::tryCall(listener);
                                    })});
}

void HubScene::getRankReward(Fn<void()> listener) {
    model->request_getRankReward({guard([this, listener](const Awards& rewards) {
        congratulate(rewards);
        func::tryCall(listener);
    })});
}

void HubScene::oneKeyGetAward(int getType, Fn<void()> listener) {
    model->request_oneKeyGetAward(getType, {guard([this, getType, listener](const Awards& rewards) {
                                      congratulate(rewards, getType == 2 ? "全服奖励" : "个人奖励");
                                      func::tryCall(listener);
                                  })});
}

void HubScene::updateAchieveRedPoint(std::optional<bool> value) {
    if (value) model->isRedPoint = *value;
    hubView->updateAchieveRedPoint();
}

void HubScene::playGuide() {
    if (!view()) return;
    showGuide(view(), this);
}

}
