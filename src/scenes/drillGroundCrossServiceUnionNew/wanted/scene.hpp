// The wanted-order screen: a wanted order posted against a player of the ranking or an enemy.
#pragma once

#include "engine/display/view.hpp"
#include "engine/scene/sceneBase.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/wanted/action.hpp"

namespace drillGround::wanted {

inline constexpr char wantedPath[] = "scenes.drillGroundCrossServiceUnionNew.wanted.scene";

class WantedView;

class WantedScene : public SceneBase, public Action {
public:
    void create() override;

    void enter(std::optional<int> pageIndex, Fn<void(const BaseInfo&)> reloadView) override;
    void roleWanted(Fn<void(const BaseInfo&)> reloadView) override;
    void callWanted(const Json& id, const std::string& name, int nType) override;
    void goBack(std::optional<Json> id) override;

private:
    std::shared_ptr<Model> model = std::make_shared<Model>();
    Ref<WantedView> wantedView;
};

}
