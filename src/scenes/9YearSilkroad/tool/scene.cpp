/*
 * Stands between the view and the model: the view's requests arrive as actions, the model changes
 * its map, and the guarded callbacks tell the view what to redraw. The view keeps no positions of
 * its own and reads them back through `getGrid`, so the model has to be changed before the view is
 * told.
 */
#include "scenes/9YearSilkroad/tool/scene.hpp"

#include "host/kit/popupMod.hpp"
#include "modules/navigation/convertMod.hpp"

namespace silkRoad::tool {

void EditorScene::create() {
    // The view comes first because the callback of `loadMap` draws through `editor`.
    editor = makeView<EditorView>(view(), this);
    model.init();
    loadMap();
}

void EditorScene::newGrid() {
    model.actionNewGrid(guard([this](int id) { editor->onNewGrid(id); }));
}

void EditorScene::removeGrid(int id) {
    model.actionRemoveGrid(id, guard([this, id] { editor->onRemoveGrid(id); }));
}

void EditorScene::setGridPos(int id, double x, double y, Fn<void()> listener) {
    model.actionSetGridPos(id, x, y, std::move(listener));
}

void EditorScene::changeId(int curId, int changeId, Fn<void()> listener) {
    model.actionChangeId(curId, changeId, std::move(listener));
}

void EditorScene::loadMap() {
    model.actionLoadMap(guard([this] {
        // The model has filled its map by now, which `load` relies on: it asks `getGrid` for the
        // place of each cell it adds.
        editor->load(model.mapData);
        // Stored again, which writes each cell's `index`.
        for (const auto& [id, cell] : std::map(model.mapData)) model.actionSetGridPos(id, cell.x, cell.y, {});
    }));
}

void EditorScene::saveMap() {
    model.actionSaveMap(guard([](Saved outcome) {
        // After a failed write the editor stays open, so the edits in memory are not lost.
        if (outcome != Saved::failed) convertMod::gotoScene(Scene::SCENE_NINEYEARSACTIVITY);
    }));
}

void EditorScene::goBack() {
    popupMod::createPromptBox({.parent = view(),
                               .style = 5,
                               .label = {"提  示"},
                               .container = {.text = "是否退出？"},
                               .buttonType = popupMod::Buttons::confirmAndCancel,
                               .hideClose = true,
                               .confirmLabel = {.text = "保存退出"},
                               .cancelLabel = {.text = "直接退出"},
                               .okListener =
                                   [this] {
                                       // Leaving is up to `saveMap`, which changes the scene once
                                       // it knows the outcome.
                                       saveMap();
                                       return false;
                                   },
                               .cancelListener = [] { convertMod::gotoScene(Scene::SCENE_NINEYEARSACTIVITY); }});
}

// Hands out a copy, so a change to it does not reach the model; moves have to go through
// `setGridPos`.
std::optional<GridPos> EditorScene::getGrid(int id) {
    const auto found = model.mapData.find(id);
    return found == model.mapData.end() ? std::nullopt : std::optional(found->second);
}

}
