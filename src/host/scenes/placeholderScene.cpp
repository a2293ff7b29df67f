#include "host/scenes/placeholderScene.hpp"

#include "host/kit/imgMod.hpp"
#include "host/kit/myWidget.hpp"
#include "launch/screen.hpp"
#include "modules/navigation/convertMod.hpp"

void PlaceholderScene::create() {
    imgMod::newBackdrop(view(), "assets/unpack/bg/placeholder.jpg").swallowTouches();
    uiMod::strokeText(view(), {title, 56}).at(screenMW(), screenMH() - 200);
    myWidget::newButton(view(), {.label = {"返  回"}, .onRelease = [this] { goBack(); }}).at(screenMW(), screenMH() + 200);
}

void PlaceholderScene::goBack() const {
    if (parent()) return convertMod::hideOverlay();
    convertMod::gotoScene(Scene::SCENE_MAIN_CITY);
}
