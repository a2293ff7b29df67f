/*
 * Stands between the views and the model: a view's action becomes a command with the view's own
 * callback, or a change of scene. create builds the screen and asks for the entrance; its answer
 * fills the screen, its failure leads back to the main city.
 */
#include "scenes/artifacts/scene.hpp"

#include "modules/navigation/convertMod.hpp"
#include "scenes/artifacts/views/enterView.hpp"
#include "scenes/artifacts/views/recordView.hpp"
#include "scenes/frame/outcomes.hpp"

namespace artifacts {

// The order matters: the entrance's callback loads enterView, so the view has to exist first, and
// loading leads to the notice board, which polls through the delegate set here.
void ArtifactsScene::create() {
    model = std::make_shared<Model>();
    enterView = makeView<EnterView>(view(), this);
    artifactsComponent::setDelegate(this, *this);
    enter();
}

void ArtifactsScene::enter() {
    model->request_enter({.onSuccess = guard([this](const EnterData& data) { enterView->load(data); }),
                          .onFail = guard([this] { goBack(); })});
}

void ArtifactsScene::goBack() { convertMod::gotoScene(Scene::SCENE_MAIN_CITY); }
void ArtifactsScene::goObservatory() { convertMod::gotoScene(Scene::SCENE_OBSERVATORY); }
void ArtifactsScene::goTreasureBook() {
    convertMod::gotoScene(Scene::SCENE_TREASURE_BOOK, HostParams{{{"showTabId", 3}}});
}

void ArtifactsScene::wager(Fn<void(const WagerResult&)> onSuccess, Fn<void()> onFail) {
    // The draw screen stays locked until one of the two callbacks has run, so both are joined into
    // one outcome here.
    model->request_wager(0, failingAtEnd<WagerResult>(std::move(onSuccess), std::move(onFail)));
}

void ArtifactsScene::preview(Fn<void(const std::vector<PreviewItem>&)> onSuccess) {
    model->request_preview({.onSuccess = onSuccess});
}

void ArtifactsScene::getHistory() {
    // The record view is made only when its data has come; on failure the draw screen stays as it
    // is.
    model->request_getHistory(
        {.onSuccess = guard([this](const std::vector<HistoryItem>& data) { makeView<RecordView>(view(), data); })});
}

void ArtifactsScene::getLastNotice(const Json& noticeId,
                                   Fn<void(const artifactsComponent::NoticeReply&)> funcCallBack) {
    model->request_lastNotice(noticeId, {.onSuccess = funcCallBack});
}

void ArtifactsScene::notice(Fn<void(const artifactsComponent::NoticePage&)> onSuccess) {
    model->request_notice({}, {.onSuccess = onSuccess});
}

void ArtifactsScene::loadingMoreNotice(int page, Fn<void(const artifactsComponent::NoticePage&)> onSuccess) {
    model->request_notice(page, {.onSuccess = onSuccess});
}

}
