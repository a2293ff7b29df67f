// The catching screen: the players on the drill ground's wanted list, and a catch of one with a minister.
#pragma once

#include "engine/display/view.hpp"
#include "engine/scene/sceneBase.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/drillWanted/action.hpp"

namespace drillGround::drillWanted {

inline constexpr char drillWantedPath[] = "scenes.drillGroundCrossServiceUnionNew.drillWanted.scene";

/// What the wanted-order screen hands back: the list's tab, and the player just posted.
struct DrillWantedParams {
    int showTabId = 1;
    std::optional<Json> showLightId{};
};

class DrillWantedView;

class DrillWantedScene : public SceneBase, public Action {
public:
    void create() override;

    void enter(Fn<void(const BaseInfo&)> reloadView) override;
    void catchNpc(const Json& roleId, std::optional<int> gradeId) override;
    void wanted() override;
    void goBack() override;

private:
    void showMinisterList(const Json& roleId);

    std::shared_ptr<Model> model = std::make_shared<Model>();
    Ref<DrillWantedView> drillWantedView;
};

}
