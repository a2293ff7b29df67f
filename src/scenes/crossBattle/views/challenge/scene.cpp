/*
 * Joins the challenge model to its view and leads to the hub, the ranking and the preparation of a
 * fight. The view is made before the first request, because the reply is drawn straight into it; a
 * refresh takes the same path with `isUpdate` set.
 */
#include "scenes/crossBattle/views/challenge/scene.hpp"

#include "engine/scene/sceneManager.hpp"
#include "modules/navigation/params/crossBattle.hpp"
#include "scenes/crossBattle/views/challenge/challengeView.hpp"

namespace crossBattle::challenge {

void ChallengeScene::create() {
    model->init();
    challengeView = makeView<ChallengeView>(view(), this);
    model->request_challengeEnter(false, {guard([this](const ChallengeData& data) { challengeView->load(data); })});
}

void ChallengeScene::goBack() { sceneManager::gotoScene(crossBattleHubPath); }

void ChallengeScene::goRank() {
    sceneManager::gotoScene(crossBattleRankPath,
                            {.params = SceneParams(CrossBattleFromParams{.from = crossBattleChallengePath})});
}

void ChallengeScene::goFight(const Json& id) {
    sceneManager::gotoScene(crossBattlePreFightPath,
                            {.params = SceneParams(CrossBattlePreFightParams{.isHidePass = true, .id = id})});
}

void ChallengeScene::updateChallenge() {
    // No `onFail` is given, so after a refusal the cards already shown remain.
    model->request_challengeEnter(true, {guard([this](const ChallengeData& data) { challengeView->load(data); })});
}

}
