/*
 * Joins the ranking model to its view: create makes the view, each willShow requests the rankings
 * afresh and loads the reply into it, and a tap on a union fetches its members for a popup.
 */
#include "scenes/drillGroundCrossServiceUnionNew/rank/scene.hpp"

#include "modules/navigation/convertMod.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/rank/rankViewNew.hpp"

namespace drillGround::rank {

void RankScene::create() { rankView = makeView<RankViewNew>(view(), this); }

void RankScene::willShow() {
    // The reply uses rankView, so create must have run first.
    model->request_enterRankNew({guard([this] {
        rankView->load(model->tPerson, model->tUnion, model->unionContributeRank, model->isSignUp, model->seasonChoice);
    })});
}

void RankScene::goBack() { convertMod::gotoScene(Scene::SCENE_CROSSSERVICE_UNION_DRILLGROUND); }

void RankScene::openScoreDetailView(const Json& unionId, int areaId) {
    model->request_rankSearch(
        unionId, areaId,
        {guard([this](const std::vector<Member>& members) { rankView->createScoreDetailView(members); })});
}

}
