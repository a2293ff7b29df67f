// The expedition's rankings.
#pragma once

#include "engine/display/view.hpp"
#include "engine/scene/sceneBase.hpp"
#include "scenes/crossBattle/views/rank/action.hpp"

namespace crossBattle::rank {

// Serves as the view's delegate: the view sees only the Action side, while this class owns the
// model and knows the way back.
class RankScene : public SceneBase, public Action {
public:
    void create() override;

    void personRank(ListReload reloadData) override;
    void starRank(ListReload reloadData) override;
    void scoreRank(ListReload reloadData) override;
    void winRank(ListReload reloadData) override;
    void beforeRank(Fn<void(const std::vector<ReportRow>&)> reloadData) override;
    void battleMobai(Fn<void()> updateMobState) override;
    void goBack() override;

private:
    // Path of the scene to return to; empty means the hub.
    std::string from;
    std::shared_ptr<Model> model = std::make_shared<Model>();
};

}
