#include "host/scenes/placeholderScene.hpp"

#include <algorithm>

#include "engine/scene/sceneManager.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/myWidget.hpp"
#include "host/scenes/guideHooks.hpp"
#include "host/scenes/placeholderNotes.hpp"
#include "launch/screen.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/navigation/params/enteredScene.hpp"
#include "modules/navigation/sceneTables.hpp"

namespace {

/// The screens that activities leave to when they close, such as the artifact draw to the observatory: going back
/// from one of them would only open again what the player has just left, and its close would lead here again.
constexpr Scene leftTo[] = {Scene::SCENE_WAR, Scene::SCENE_TERRITORY, Scene::SCENE_OBSERVATORY};

}

void PlaceholderScene::create() {
    rememberWhereFrom();
    imgMod::newBackdrop(view(), "assets/scene/main_city/main_city_1/placeholder.jpg").swallowTouches();
    if (!parent() && guideHooks::hasGuidedControls(convertMod::getCurrentSceneId().value_or(Scene::SCENE_MAIN_CITY))) {
        return createGuided();
    }
    const Group middle = display::newGroup(view()).at(screenMW(), screenMH());
    imgMod::newKitImage(middle, "panel", {620, 760});
    imgMod::newKitImage(middle, "glow", {480, 400}).at(0, -170).setAlpha(0.4);
    imgMod::newImage(middle, "assets/scene/main_city/main_city_1/great_hall.png", 0, -190);
    uiMod::shrinkToFit(uiMod::strokeText(middle, {title, 56, "newColor2"}).at(0, 20), {540, 80});
    uiMod::createLine(middle, {.normal = 7, .width = 460}).at(0, 78);
    const double bottom = addAbout(middle, 100);
    uiMod::newText(middle, {"此处殿门未启，请圣上移驾别处。", 24, "newColor4", 500, Align::center})
        .anchor(0.5, 0)
        .at(0, bottom);
    myWidget::newButton(middle, {.label = {"返  回"}, .onRelease = [this] { goBack(); }}).at(0, 310);
}

double PlaceholderScene::addAbout(Group parent, double top) const {
    if (!note) return top;
    const Text about = uiMod::newText(parent, {std::string(note->about), 26, "newColor1", 500, Align::center});
    return top + about.anchor(0.5, 0).at(0, top).height() + 24;
}

// Its guide's controls take the middle, so the name goes to the top, the way back to a corner, and what the screen
// stands for to a band above the middle that no control of these guides reaches. Its controls answer, so it is not
// called shut.
void PlaceholderScene::createGuided() {
    imgMod::newKitImage(view(), "top_wood").at(screenMW(), EX_T() + 40);
    uiMod::shrinkToFit(uiMod::strokeText(view(), {title, 40, "newColor2"}).at(screenMW(), EX_T() + 40), {320, 60});
    if (note) {
        const Group band = display::newGroup(view()).at(screenMW(), screenMH() - 260);
        const Image backing = imgMod::newKitImage(band, "panel", {580, 100}).anchor(0.5, 0);
        backing.setSize({580, addAbout(band, 26) + 2});
    }
    myWidget::newButton(view(), {.label = {"返  回"}, .onRelease = [this] { goBack(); }}).at(110, screenH() - 65);
}

void PlaceholderScene::didShow() {
    if (!parent()) guideHooks::onPlaceholderShown();
}

void PlaceholderScene::rememberWhereFrom() {
    const auto here = convertMod::getCurrentSceneId(), before = convertMod::getPreviousSceneId();
    if (parent() || home || !here || !before || std::ranges::count(leftTo, *here) > 0) return;
    const SceneBase* previous = sceneManager::getScene(sceneManager::previousSceneName());
    if (!previous || dynamic_cast<const PlaceholderScene*>(previous)) return;
    const convertMod::SceneRow* row = convertMod::findRow(convertMod::tScenesNew(), *before);
    if (!row || row->path != sceneManager::previousSceneName()) return;
    const auto* entered = dynamic_cast<const EnteredScene*>(previous);
    cameFrom = Origin{*before, previous->params(), entered ? entered->doorBack() : Fn<void()>{}};
}

void PlaceholderScene::goBack() const {
    if (parent()) return convertMod::hideOverlay();
    if (home) return void(convertMod::gotoScene(*home));
    const Owner self = view();
    if (convertMod::getCurrentSceneId() == Scene::SCENE_STRENGTH) {
        convertMod::gotoScene(convertMod::backFromStrength);
    } else if (cameFrom && cameFrom->door) {
        // Its door answers later; until then, and when it refuses, the way back stays here.
        return cameFrom->door();
    } else if (cameFrom && convertMod::gotoScene(cameFrom->id, cameFrom->params) == convertMod::Result::started) {
        return;
    }
    if (self.isAlive()) convertMod::gotoScene(Scene::SCENE_MAIN_CITY);
}
