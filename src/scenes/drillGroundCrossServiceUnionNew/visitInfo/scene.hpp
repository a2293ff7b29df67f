// The visit-information screen: who came to the player's drill ground, and revenge on an enemy.
#pragma once

#include "engine/display/view.hpp"
#include "engine/scene/sceneBase.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/visitInfo/action.hpp"

namespace drillGround::visitInfo {

inline constexpr char visitInfoPath[] = "scenes.drillGroundCrossServiceUnionNew.visitInfo.scene";

// Declared only, as the Ref below needs just the name here; scene.cpp includes the full type.
class VisitInfoView;

class VisitInfoScene : public SceneBase, public Action {
public:
    void create() override;

    void enter(std::optional<int> pageIndex, Fn<void(const DefendPage&)> reloadView) override;
    void enemyList(Fn<void(const BaseInfo&)> reloadView) override;
    void revenge(const Json& roleId) override;
    void goBack() override;

private:
    // Called by revenge after its isFight check, which this method does not repeat.
    void showMinisterList(const Json& roleId);

    // Created together with the scene, so create can reset it straight away.
    std::shared_ptr<Model> model = std::make_shared<Model>();
    Ref<VisitInfoView> visitInfoView;
};

}
