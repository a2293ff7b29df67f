// The player feast's scene: it builds the frame, the feast table behind the entrance, and serves their actions.
#pragma once

#include "engine/scene/sceneBase.hpp"
#include "old_scenes/playerFeast/views/boardBgView.hpp"
#include "old_scenes/playerFeast/views/enterView.hpp"
#include "old_scenes/playerFeast/views/feastView.hpp"
#include "old_scenes/playerFeast/views/rankView.hpp"

namespace playerFeast {

// Owns the model and the doors, and hands itself to the views as their Action. The party record
// leaves by value, so a view that changes its copy has to return it through setPartyInfo.
class FeastScene : public SceneBase, public Action {
public:
    void create() override;
    void destroy() override;

    void enter() override;
    void reloadEnter() override;
    void goFeast(Fn<void()> funcCallBack) override;
    void joinFeast(Fn<void(const JoinResult&)> funcCallBack) override;
    void openFeast(const OpenParams& params) override;
    void goRank() override;
    void goBack() override;

    PartyInfo getPartyInfo() override { return model->partyInfo; }
    void setPartyInfo(const PartyInfo& partyInfo) override { model->partyInfo = partyInfo; }
    std::optional<int> getFeastTypeList(int pType) override { return model->getFeastTypeList(pType); }
    void setFeastTypeList(int pType, int option) override { model->setFeastTypeList(pType, option); }
    std::shared_ptr<Transition> transition() override { return doors; }

private:
    std::shared_ptr<Model> model = std::make_shared<Model>();
    // Has to be held by a shared_ptr, because the doors' tap handler and starters lock weak
    // pointers to it.
    std::shared_ptr<Transition> doors = std::make_shared<Transition>();
    // The entrance and the feast table are built inside this frame's content, so enter makes the
    // frame first.
    Ref<BoardBgView> boardBgView;
    Ref<EnterView> enterView;
    Ref<FeastView> feastView;
};

}
