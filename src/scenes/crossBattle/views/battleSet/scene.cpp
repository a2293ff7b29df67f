/*
 * Runs the line-up screen between its view and the model. Taps arrive as calls with row numbers
 * counted from 1; an edit checks them against the model's two lists, moves a minister between the
 * lists, has the strengths recomputed and ends in `edited`, which redraws. A number that fits no
 * row leaves everything as it was. Loading, saving and the defence records go through the model,
 * whose replies are handed to the view.
 */
#include "scenes/crossBattle/views/battleSet/scene.hpp"

#include "engine/scene/sceneManager.hpp"
#include "host/kit/popupMod.hpp"
#include "scenes/crossBattle/views/battleSet/battleSetView.hpp"

namespace crossBattle::battleSet {
namespace {

// Both ways out of the box run `onClose`, so dismissing it has the same effect as confirming.
void showMessage(const std::string& title, const std::string& words, Fn<void()> onClose = {}) {
    popupMod::createPromptBox({.label = {title},
                               .container = {.text = words, .size = 28, .color = "newColor4"},
                               .buttonType = popupMod::Buttons::confirm,
                               .okListener = onClose,
                               .closeListener = onClose});
}

}

void BattleSetScene::create() {
    options = params<CrossBattleLineUpParams>();
    model->init();
    battleSetView = makeView<BattleSetView>(view(), this, model, options.viewType);
    model->request_lineupInfo(
        {guard([this](const LoadRecord& record) { battleSetView->load(record); }), guard([this] { goBack(); })});
}

void BattleSetScene::goBack() {
    // An empty `from` falls back to the hub; a path that is not registered keeps the player here.
    const std::string path = options.from.empty() ? std::string(crossBattleHubPath) : options.from;
    if (sceneManager::isRegistered(path)) sceneManager::gotoScene(path);
}

void BattleSetScene::edited() {
    model->isChange = true;
    battleSetView->updateView();
}

void BattleSetScene::masterAdd(int chooseIndex) {
    const LineUpMinister* chosen = nth(model->tChooseList, chooseIndex);
    if (!chosen || model->masterCount() >= maxSlots) return;
    model->tShowList.push_back({.masterId = chosen->id});
    // `chosen` points into the list being shortened, so its id has to be taken before the erase.
    model->tChooseList.erase(model->tChooseList.begin() + (chooseIndex - 1));
    model->updateMasertInfo();
    edited();
}

void BattleSetScene::secondAdd(int addIndex, int chooseIndex) {
    LineUpSlot* slot = nth(model->tShowList, addIndex);
    const LineUpMinister* chosen = nth(model->tChooseList, chooseIndex);
    if (!slot || slot->hasVice() || !chosen) return;
    slot->viceId = chosen->id;
    model->tChooseList.erase(model->tChooseList.begin() + (chooseIndex - 1));
    model->updateMasertInfo();
    edited();
}

void BattleSetScene::masterSub(int index) {
    const LineUpSlot* slot = nth(model->tShowList, index);
    if (!slot) return;
    const auto master = model->shortRecord(slot->masterId);
    // A master without a record in the model stays placed, since he could not be offered for
    // choice again.
    if (!master) return;
    model->tChooseList.push_back(*master);
    if (slot->hasVice()) {
        if (const auto vice = model->shortRecord(*slot->viceId)) model->tChooseList.push_back(*vice);
    }
    // `slot` points into this list, so its vice has to be read before the erase.
    model->tShowList.erase(model->tShowList.begin() + (index - 1));
    model->updateMasertInfo();
    edited();
}

void BattleSetScene::secondSub(int index) {
    LineUpSlot* slot = nth(model->tShowList, index);
    if (!slot || !slot->hasVice()) return;
    const auto vice = model->shortRecord(*slot->viceId);
    if (!vice) return;
    model->tChooseList.push_back(*vice);
    slot->viceId.reset();
    model->updateMasertInfo();
    edited();
}

void BattleSetScene::saveInfo(int postType) {
    // Only type 0 needs five masters; other types are sent with fewer.
    if (postType == 0 && model->masterCount() < mastersToSave) return showMessage("提 示", "至少需要五名主将");
    model->request_saveInfo(postType, {guard([this](const SaveRecord& record) {
                                           battleSetView->reload(record);
                                           showMessage("提 示", record.state == 1 ? "报名成功！" : "保存成功！",
                                                       guard([this] { goBack(); }));
                                       }),
                                       guard([this] { goBack(); })});
}

void BattleSetScene::defendList(Fn<void(DefendRows)> reloadData) { model->request_defend({std::move(reloadData)}); }

void BattleSetScene::nextPage(Fn<void(DefendRows)> reloadData) {
    // Page 2 of 3 asks for more; page 3 of 3 does not, nor does a list whose page numbers are
    // still unset.
    if (!model->pageIndex || !model->totalPage || *model->pageIndex >= *model->totalPage) return;
    model->request_defend({std::move(reloadData)});
}

}
