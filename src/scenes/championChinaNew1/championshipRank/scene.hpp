// The contest's rankings, opened by path from the hub or the map; closing returns there by `goType`.
#pragma once

#include "engine/scene/sceneBase.hpp"
#include "scenes/championChinaNew1/championshipRank/view.hpp"

namespace championChinaNew1::championshipRank {

class ChampionshipRankScene : public SceneBase, public Action {
public:
    void create() override;
    void destroy() override;

    void goBack() override;
    void request_EnterRank(Fn<void()> onSuccess) override;
    void request_EnterPVPRank(int tripodId, Fn<void()> onSuccess) override;
    const Model* model() override { return ranks.get(); }

private:
    std::shared_ptr<Model> ranks;
    Ref<RankView> mainView;
    int goType = 1;
};

}
