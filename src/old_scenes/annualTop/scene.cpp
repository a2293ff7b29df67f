#include "old_scenes/annualTop/scene.hpp"

#include "modules/navigation/convertMod.hpp"
#include "modules/navigation/logicMod.hpp"
#include "old_scenes/annualTop/views/visitView.hpp"

namespace annualTop {

void AnnualScene::create() {
    isNewLayout = logicMod::getKgState("xuanyuan2025") != 0;
    if (isNewLayout) {
        enterViewNew = makeView<EnterViewNew>(view(), this);
    } else {
        enterView = makeView<EnterView>(view(), this);
    }
    enter();
}

void AnnualScene::goBack() { convertMod::gotoScene(Scene::SCENE_MAIN_CITY); }

/// A failed entrance leaves for the city once its pop-up is confirmed.
void AnnualScene::enter() {
    const auto leave = guard([this] { goBack(); });
    if (isNewLayout) {
        model->request_enterNew({guard([this](const EnterData& data) { enterViewNew->load(data); }), leave});
    } else {
        model->request_enter({guard([this](const EnterData& data) { enterView->load(data); }), leave});
    }
}

void AnnualScene::exchange(const Json& year, Fn<void(const Awards& rewards)> funcCallBack) {
    model->request_exchange(year, {funcCallBack, {}});
}

void AnnualScene::visit(const Json& year, const Json& userId) {
    model->request_visit(year, userId,
                         {guard([this](const VisitData& data) {
                              const auto overlay = makeView<VisitView>(view(), data);
                              if (enterView) enterView->giveWayTo(overlay.root());
                              if (enterViewNew) enterViewNew->giveWayTo(overlay.root());
                          }),
                          {}});
}

}
