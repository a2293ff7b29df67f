// The welfare hall's scene: it lists the posters once a visit, and refreshes their red points before every showing
// and whenever an overlay over it hides.
#pragma once

#include "engine/scene/sceneBase.hpp"
#include "modules/navigation/params/resumable.hpp"
#include "old_scenes/welfare/welfareView.hpp"

namespace welfare {

class WelfareScene : public SceneBase, public Action, public ResumableScene {
public:
    void create() override;
    void willShow() override;
    void resume() override;

    void gotoAct(enumType type, const PosterParams& params) override;
    void goBack() override;
    bool getRedPointState(enumType type, std::optional<int> commonActivityId) override;

private:
    void enterCommonActivity(int commonActivityId);

    Model model;
    Ref<WelfareView> welfareView;
};

}
