// The lucky pool's scene: a poll about once a second until the pool ends, and the picks.
#pragma once

#include "engine/display/view.hpp"
#include "engine/scene/sceneBase.hpp"
#include "scenes/doubleAppraisal/luckPool/action.hpp"
#include "scenes/frame/polls.hpp"

namespace doubleAppraisal::luckPool {

class PoolView;

class PoolScene : public SceneBase, public Action {
public:
    void create() override;

    void goBack() override;
    Json getChatId() override { return model->teamId; }
    void selectLuckBox(int posX, int posY) override;
    const LuckPoolData& getLuckPoolData() override { return model->luckPoolData; }
    void update() override;

    const std::shared_ptr<PoolModel> model = std::make_shared<PoolModel>();

private:
    void tick();
    void showResultView(bool isGetFinalBigReward);

    Ref<PoolView> poolView;
    /// The pool's poll, `update`: a step every tick, which asks a server second after the last one ended.
    Poll updatePoll{Pace::steady, 500};
    std::optional<UnixStamp> updateStamp;
};

}
