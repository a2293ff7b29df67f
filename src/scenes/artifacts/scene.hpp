// The artifact draw's scene: it joins the model to the draw screen, the record and the notice widgets.
#pragma once

#include "engine/display/view.hpp"
#include "engine/scene/sceneBase.hpp"
#include "scenes/artifacts/action.hpp"

namespace artifacts {

// A declaration is enough, as the class is only named as the target of a Ref.
class EnterView;

// Serves the draw's views as their Action and the ticker as its delegate.
class ArtifactsScene : public SceneBase, public Action {
public:
    void create() override;

    void goBack() override;
    void goObservatory() override;
    void goTreasureBook() override;
    void wager(Fn<void(const WagerResult&)> onSuccess, Fn<void()> onFail) override;
    void preview(Fn<void(const std::vector<PreviewItem>&)> onSuccess) override;
    void getHistory() override;
    void getLastNotice(const Json& noticeId, Fn<void(const artifactsComponent::NoticeReply&)> funcCallBack) override;
    void notice(Fn<void(const artifactsComponent::NoticePage&)> onSuccess) override;
    void loadingMoreNotice(int page, Fn<void(const artifactsComponent::NoticePage&)> onSuccess) override;

private:
    // Asks for the entrance and fills the screen with it.
    void enter();

    // Held by shared pointer because the model's requests call shared_from_this. create replaces
    // this first one with a fresh model.
    std::shared_ptr<Model> model = std::make_shared<Model>();
    Ref<EnterView> enterView;
};

}
