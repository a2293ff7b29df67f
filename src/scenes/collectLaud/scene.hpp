// The like-collecting scene: it joins the model to the view.
#pragma once

#include "engine/scene/sceneBase.hpp"
#include "scenes/collectLaud/mainView.hpp"

namespace collectLaud {

class LaudScene : public SceneBase, public Action {
public:
    void create() override;

    void goBack() override;
    const Tier* tierAt(int index) override { return model->tierAt(index); }
    void refresh(Fn<void(Count curLaud)> onSuccess) override;
    void getAward(int index, Fn<void(const Awards&)> onSuccess) override;

private:
    void enter();
    /// Any request that fails ends the visit.
    Fn<void()> leave();

    std::shared_ptr<Model> model = std::make_shared<Model>();
    Ref<MainView> mainView;
};

}
