// The annual hall's scene: the older or the newer entrance by the switch "xuanyuan2025", and the visit overlay.
#pragma once

#include "engine/scene/sceneBase.hpp"
#include "old_scenes/annualTop/views/enterView.hpp"
#include "old_scenes/annualTop/views/enterViewNew.hpp"
#include "scenes/annualYears/entrance.hpp"

namespace annualTop {

class AnnualScene : public SceneBase, public Action {
public:
    void create() override;

    void goBack() override;
    void enter() override;
    void exchange(const Json& year, Fn<void(const Awards& rewards)> funcCallBack) override;
    void visit(const Json& year, const Json& userId) override;

private:
    std::shared_ptr<Model> model = std::make_shared<Model>();
    annualYears::Entrance<EnterView, EnterViewNew> entrance;
};

}
