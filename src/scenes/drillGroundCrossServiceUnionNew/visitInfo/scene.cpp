/*
 * Connects the visit-information view to its model and leads a revenge from the button to the
 * fight. The view's requests go to the model, and the replies come back through guarded callbacks.
 * A revenge passes the fighting check, refreshes the ministers, lets the player pick one, asks
 * about the item and only then calls goFight.
 */
#include "scenes/drillGroundCrossServiceUnionNew/visitInfo/scene.hpp"

#include "lib/func/prompt.hpp"
#include "modules/navigation/convertMod.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/commonModel.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/params.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/settlements.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/visitInfo/visitInfoView.hpp"

namespace drillGround::visitInfo {
namespace {

constexpr int challengeItemId = 82;

}

void VisitInfoScene::create() {
    // The view starts from an empty record.
    model->init();
    // The scene passes itself as the Action. The view's constructor opens the defence tab, whose
    // content requests its first page through enter, so the model has to be reset before this
    // line.
    visitInfoView = makeView<VisitInfoView>(view(), this);
}

void VisitInfoScene::enter(std::optional<int> pageIndex, Fn<void(const DefendPage&)> reloadView) {
    model->request_enter(pageIndex, {guard([reloadView](const DefendPage& page) { func::tryCall(reloadView, page); })});
}

void VisitInfoScene::enemyList(Fn<void(const BaseInfo&)> reloadView) {
    model->request_enemyList({guard([this, reloadView] { func::tryCall(reloadView, model->baseInfo); }), {}});
}

void VisitInfoScene::revenge(const Json& roleId) {
    // isFight dates from the last enemies reply, the same one that supplied the ministers and the
    // card whose button leads here.
    if (model->baseInfo.isFight == 1) return void(func::prompt("正在出战，无法复仇！"));
    showMinisterList(roleId);
}

void VisitInfoScene::showMinisterList(const Json& roleId) {
    // roleId is captured by value at each step, since the reference belongs to the caller and the
    // picks come much later.
    commonModel::request_updateMinister({guard([this, roleId](const std::vector<commonModel::MinisterUpdate>& updates) {
        // Merged into the model's own list before it is shown, so the choice is drawn from the
        // updated ministers.
        component::mergeMinisterUpdates(model->baseInfo.ministerList, updates);
        component::createMinisterListView(
            view(), {.data = model->baseInfo.ministerList,
                     .onRelease = guard([this, roleId](int ministerId) {
                         // Picking a minister does not start the fight yet; goFight waits for the
                         // release in this second dialog.
                         component::showPropView({.propId = challengeItemId,
                                                  .nFightType = commonModel::FIGHTYPE_REVENGE,
                                                  .onRelease = guard([roleId, ministerId] {
                                                      goFight({.nFightType = commonModel::FIGHTYPE_REVENGE,
                                                               .roleId = roleId,
                                                               .ministerId = ministerId});
                                                  })});
                     })});
    })});
}

void VisitInfoScene::goBack() { convertMod::gotoScene(Scene::SCENE_CROSSSERVICE_UNION_DRILLGROUND); }

}
