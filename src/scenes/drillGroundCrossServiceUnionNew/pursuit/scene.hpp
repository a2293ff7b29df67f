// The pursuit screen: the players offered for pursuit, page by page, and a pursuit order spent on one of them.
#pragma once

#include "engine/display/view.hpp"
#include "engine/scene/sceneBase.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/pursuit/action.hpp"

namespace drillGround::pursuit {

inline constexpr char pursuitPath[] = "scenes.drillGroundCrossServiceUnionNew.pursuit.scene";

class PursuitView;

class PursuitScene : public SceneBase, public Action {
public:
    void create() override;

    void enter(std::optional<int> pageIndex, Fn<void(const BaseInfo&)> reloadView) override;
    void usePursuit(const Json& roleId) override;
    void goBack() override;

private:
    std::shared_ptr<Model> model = std::make_shared<Model>();
    Ref<PursuitView> pursuitView;
    /// The hub's send: 1 while a minister is out fighting.
    int state = 0;
};

}
