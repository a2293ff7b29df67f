/*
 * Connects the catching list to its model and to the fight. A catch passes three local checks,
 * then asks for fresh minister data, merges it into the model's list and opens the picker; the
 * minister chosen there goes to goFight together with the target's id. Nothing is sent to the
 * server for a target that fails a check.
 */
#include "scenes/drillGroundCrossServiceUnionNew/drillWanted/scene.hpp"

#include "engine/scene/sceneManager.hpp"
#include "lib/func/prompt.hpp"
#include "modules/navigation/convertMod.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/commonModel.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/drillWanted/drillWantedView.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/params.hpp"

namespace drillGround::drillWanted {

void DrillWantedScene::create() {
    const auto options = params<DrillWantedParams>();
    // The view starts from an empty record.
    model->init();
    drillWantedView = makeView<DrillWantedView>(view(), this, options.showLightId);
}

void DrillWantedScene::enter(Fn<void(const BaseInfo&)> reloadView) {
    // The callback receives the model's record after the reply has been mapped into it. The
    // second, empty member means that a failure gets no handling of its own here.
    model->request_playerWanted({guard([this, reloadView] { func::tryCall(reloadView, model->baseInfo); }), {}});
}

void DrillWantedScene::catchNpc(const Json& roleId, std::optional<int> gradeId) {
    // The first failing check decides the prompt, and the rest are not reached: grade, then having
    // a minister at all, then a fight in progress. A target without a grade is measured as grade
    // 7.
    if (!model->isCanWanted(gradeId)) return void(func::prompt("圣上段位不满足抓捕需求！"));
    if (model->baseInfo.isNotMinister) return void(func::prompt("没有等级>=60级的可出使大臣或太子..."));
    if (model->baseInfo.isFight == 1) return void(func::prompt("正在出战，无法抓捕！"));
    showMinisterList(roleId);
}

void DrillWantedScene::showMinisterList(const Json& roleId) {
    commonModel::request_updateMinister({guard([this, roleId](const std::vector<commonModel::MinisterUpdate>& updates) {
        component::mergeMinisterUpdates(model->baseInfo.ministerList, updates);
        // No item is asked for before a catch.
        component::createMinisterListView(
            view(),
            {.data = model->baseInfo.ministerList,
             .onRelease = guard([roleId](int ministerId) {
                 goFight({.nFightType = commonModel::FIGHTYPE_CATCH, .roleId = roleId, .ministerId = ministerId});
             })});
    })});
}

void DrillWantedScene::wanted() { sceneManager::gotoScene("scenes.drillGroundCrossServiceUnionNew.wanted.scene"); }

void DrillWantedScene::goBack() { convertMod::gotoScene(Scene::SCENE_CROSSSERVICE_UNION_DRILLGROUND); }

}
