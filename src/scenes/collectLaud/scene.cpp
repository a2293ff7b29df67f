/*
 * Passes the view's wishes to the model and the replies back. The view is built before the first
 * request, as the reply calls its reload, and each request gets leave() as its failure callback,
 * which goes back to the other scene.
 */
#include "scenes/collectLaud/scene.hpp"

#include "modules/media/musicMod.hpp"
#include "modules/navigation/convertMod.hpp"

namespace collectLaud {

void LaudScene::create() {
    mainView = makeView<MainView>(view(), this);
    enter();
}

void LaudScene::enter() {
    model->request_enter({guard([this](const EnterData& data) { mainView->reload(data); }), leave()});
}

void LaudScene::goBack() {
    musicMod::stopMusic(true);
    convertMod::gotoScene(Scene::SCENE_THRONE);
}

void LaudScene::refresh(Fn<void(Count curLaud)> onSuccess) { model->request_refresh({onSuccess, leave()}); }

void LaudScene::getAward(int index, Fn<void(const Awards&)> onSuccess) {
    model->request_getAward(index, {onSuccess, leave()});
}

Fn<void()> LaudScene::leave() {
    return guard([this] { goBack(); });
}

}
