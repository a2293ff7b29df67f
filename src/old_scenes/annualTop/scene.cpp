/*
 * Connects the views' requests to the model and lays the visit overlay over whichever entrance is
 * present. The views call it through Action. create builds the entrance before it calls enter,
 * which works on that entrance.
 */
#include "old_scenes/annualTop/scene.hpp"

#include "modules/navigation/convertMod.hpp"
#include "old_scenes/annualTop/views/visitView.hpp"

namespace annualTop {

void AnnualScene::create() {
    entrance.build(*this);
    enter();
}

void AnnualScene::goBack() { convertMod::gotoScene(Scene::SCENE_MAIN_CITY); }

/// A failed entrance leaves for the city once its pop-up is confirmed.
void AnnualScene::enter() { entrance.enter(*this, *model); }

void AnnualScene::exchange(const Json& year, Fn<void(const Awards& rewards)> funcCallBack) {
    model->request_exchange(year, {funcCallBack, {}});
}

void AnnualScene::visit(const Json& year, const Json& userId) {
    model->request_visit(year, userId,
                         {guard([this](const VisitData& data) {
                              const auto overlay = makeView<VisitView>(view(), data);
                              // Either entrance may be absent, so each is tested before its close
                              // button yields to the overlay.
                              if (entrance.enterView) entrance.enterView->giveWayTo(overlay.root());
                              if (entrance.enterViewNew) entrance.enterViewNew->giveWayTo(overlay.root());
                          }),
                          {}});
}

}
