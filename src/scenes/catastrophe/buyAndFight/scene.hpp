// The pillar fight scene: it holds the hub's record, polls the beasts and answers its views.
#pragma once

#include "engine/core/timer.hpp"
#include "engine/display/view.hpp"
#include "engine/scene/sceneBase.hpp"
#include "scenes/catastrophe/buyAndFight/action.hpp"
#include "scenes/frame/polls.hpp"

namespace catastrophe {

class AreaView;

class FightScene : public SceneBase, public FightAction {
public:
    void create() override;
    void destroy() override;

    void goBack() override;
    void refresh() override;
    void enterRank() override;
    void enterReward() override;
    void getReward(Fn<void()> funcCallBack) override;
    void getAchievementReward(int id, Fn<void()> funcCallBack) override;
    FightData getData() override;
    std::optional<std::string> getGoblinName(std::optional<int> id) override { return FightModel::getGoblinName(id); }
    std::vector<MinisterEntry> sortMinisterList() override { return model->sortMinisterList(); }
    void enterFight(int id, Fn<void(const FightEntry&)> onSuccess, Fn<void()> onFail) override;
    void selectMinister(int id, Fn<void()> onSuccess) override;
    void reviveMinister(int ministerId, Fn<void()> onSuccess) override;
    void attack(int id, int ministerId, Fn<void(const AttackResult&)> onSuccess, Fn<void()> onFail) override;
    void repair(Fn<void(const Awards&)> onSuccess) override;

private:
    void enter();
    void loopEnter();
    Fn<void(const Awards&)> showClaimed(Fn<void()> funcCallBack);

    std::shared_ptr<FightModel> model = std::make_shared<FightModel>();
    Ref<AreaView> areaView;
    /// The beast poll. Its gate, the model's `loopIsBack`, keeps one poll at a time and opens after any outcome of
    /// it.
    Poll poll{Pace::steady};
};

}
