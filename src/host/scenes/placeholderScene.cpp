#include "host/scenes/placeholderScene.hpp"

#include "host/kit/imgMod.hpp"
#include "host/kit/myWidget.hpp"
#include "host/scenes/guideHooks.hpp"
#include "launch/screen.hpp"
#include "modules/navigation/convertMod.hpp"

void PlaceholderScene::create() {
    imgMod::newBackdrop(view(), "assets/scene/main_city/main_city_1/placeholder.jpg").swallowTouches();
    if (!parent() && guideHooks::hasGuidedControls(convertMod::getCurrentSceneId().value_or(Scene::SCENE_MAIN_CITY))) {
        return createGuided();
    }
    const Group middle = display::newGroup(view()).at(screenMW(), screenMH());
    imgMod::newKitImage(middle, "panel", {620, 760});
    imgMod::newKitImage(middle, "glow", {480, 400}).at(0, -150).setAlpha(0.4);
    imgMod::newImage(middle, "assets/scene/main_city/main_city_1/great_hall.png", 0, -170);
    uiMod::shrinkToFit(uiMod::strokeText(middle, {title, 56, "newColor2"}).at(0, 50), {540, 80});
    uiMod::createLine(middle, {.normal = 7, .width = 460}).at(0, 112);
    uiMod::newText(middle, {"此处殿门未启，请圣上移驾别处。", 26, "newColor4"}).at(0, 170);
    myWidget::newButton(middle, {.label = {"返  回"}, .onRelease = [this] { goBack(); }}).at(0, 286);
}

// Its guide's controls take the middle, so the name goes to the top and the way back to a corner.
void PlaceholderScene::createGuided() {
    imgMod::newKitImage(view(), "top_wood").at(screenMW(), EX_T() + 40);
    uiMod::shrinkToFit(uiMod::strokeText(view(), {title, 40, "newColor2"}).at(screenMW(), EX_T() + 40), {320, 60});
    myWidget::newButton(view(), {.label = {"返  回"}, .onRelease = [this] { goBack(); }}).at(110, screenH() - 65);
}

void PlaceholderScene::didShow() {
    if (!parent()) guideHooks::onPlaceholderShown();
}

void PlaceholderScene::goBack() const {
    if (parent()) return convertMod::hideOverlay();
    const Owner self = view();
    if (convertMod::getCurrentSceneId() == Scene::SCENE_STRENGTH) convertMod::gotoScene(convertMod::backFromStrength);
    if (self.isAlive()) convertMod::gotoScene(Scene::SCENE_MAIN_CITY);
}
