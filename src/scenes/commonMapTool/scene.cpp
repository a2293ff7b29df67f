/*
 * Runs the map editor's scene: it builds the view on the model's config, hands it a loaded map,
 * and turns key presses into steady scrolling. A key event only sets or clears a direction, which
 * the frame timer then reads.
 */
#include "scenes/commonMapTool/scene.hpp"

#include "engine/core/timer.hpp"
#include "modules/navigation/convertMod.hpp"
#include "scenes/commonMapTool/extras/unionMiningExtra.hpp"

namespace commonMapTool {
namespace {

const std::map<std::string, Point> keyDirections = {{"a", {-1, 0}}, {"d", {1, 0}}, {"w", {0, -1}}, {"s", {0, 1}}};

}

void EditorScene::create() {
    mapView = makeView<MapView>(view(), this, model->config);
    addListenerKeyControll();
    if (model->config.extraView == "unionMiningExtra") makeView<UnionMiningExtra>(view(), mapView, model);
}

void EditorScene::addListenerKeyControll() {
    display::onKey(*this, [this](const Key& key) {
        if (key.phase == Key::Phase::up)
            scrollDirection.reset();
        else if (const Point* direction = lookUp(keyDirections, key.name))
            scrollDirection = *direction;
        return false;
    });
    timer::everyFrame(*this, [this] {
        if (scrollDirection) mapView->moveTopographyLayer(*scrollDirection);
    });
}

void EditorScene::goBack() { convertMod::gotoScene(Scene::SCENE_TERRITORY); }

void EditorScene::loadMap(const std::string& mapName) {
    // The view is filled only after the model has loaded the map, so a failed load leaves the view
    // as it was.
    if (model->actionLoadMap(mapName)) mapView->load(model->mapData);
}

std::optional<int> EditorScene::selectBrush(int id) {
    model->actionSelectBrush(id);
    // The caller gets the model's selection, which need not be the id it asked for.
    return model->selectBrushId;
}

}
