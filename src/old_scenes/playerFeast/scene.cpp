#include "old_scenes/playerFeast/scene.hpp"

#include "host/bridge/libobjc.hpp"
#include "modules/media/musicMod.hpp"
#include "modules/navigation/convertMod.hpp"

namespace playerFeast {

void FeastScene::create() { enter(); }

/// A keyboard that the invitation left open goes with the screen.
void FeastScene::destroy() {
    libobjc::removeKeyboard();
    doors->cleanOpenDoorMaskLayer();
    if (enterView) enterView->removePopups();
}

/// The entrance covers the feast table until the doors open, and the frame lies over both.
void FeastScene::enter() {
    // The entrance's boxes stand above every screen, and go with the entrance that opened them.
    if (enterView) enterView->removePopups();
    if (boardBgView) boardBgView.root().remove();
    boardBgView = makeView<BoardBgView>(view(), this);
    feastView = makeView<FeastView>(boardBgView->content(), this);
    enterView = makeView<EnterView>(boardBgView->content(), this);
    model->request_enter({guard([this] { enterView->load(); }), {}});
    boardBgView->load();
}

void FeastScene::reloadEnter() {
    model->request_enter({guard([this] { enterView->load(); }), {}});
}

void FeastScene::goFeast(Fn<void()> funcCallBack) {
    model->request_goFeast({guard([this, funcCallBack] {
                                boardBgView->hideRuleBook();
                                func::tryCall(funcCallBack);
                                feastView->load();
                            }),
                            {}});
}

void FeastScene::joinFeast(Fn<void(const JoinResult&)> funcCallBack) { model->request_joinFeast({funcCallBack, {}}); }

void FeastScene::openFeast(const OpenParams& params) { model->reguest_openFeast(params); }

void FeastScene::goRank() {
    const Ref<RankView> rankView = makeView<RankView>(view(), this);
    model->request_rank({guard([rankView](const std::vector<RankEntry>& rankList) {
                             if (rankView) rankView->load(rankList);
                         }),
                         {}});
}

void FeastScene::goBack() {
    musicMod::stopMusic(true);
    convertMod::gotoScene(Scene::SCENE_MAIN_CITY);
}

}
