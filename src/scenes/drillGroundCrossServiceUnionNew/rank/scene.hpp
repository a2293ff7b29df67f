// The drill ground's rankings: the players in one list or two, the unions, and the union contributions.
#pragma once

#include "engine/display/view.hpp"
#include "engine/scene/sceneBase.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/rank/action.hpp"

namespace drillGround::rank {

inline constexpr char rankPath[] = "scenes.drillGroundCrossServiceUnionNew.rank.scene";

class RankViewNew;

class RankScene : public SceneBase, public Action {
public:
    void create() override;
    void willShow() override;

    void goBack() override;
    void openScoreDetailView(const Json& unionId, int areaId) override;

private:
    std::shared_ptr<Model> model = std::make_shared<Model>();
    Ref<RankViewNew> rankView;
};

}
