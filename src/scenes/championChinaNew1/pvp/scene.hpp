// The occupation screen of one tripod, opened by path with the tripod's id.
#pragma once

#include "engine/core/timer.hpp"
#include "engine/scene/sceneBase.hpp"
#include "scenes/championChinaNew1/pvp/model.hpp"
#include "scenes/championChinaNew1/pvp/view.hpp"
#include "scenes/frame/polls.hpp"

namespace championChinaNew1::pvp {

// Stands between the view, which knows only `Action`, and the model: the getters forward to the
// model and keep nothing of their own. They need a live model, so they are valid only from
// `create` until `destroy`.
class PvpScene : public SceneBase, public Action {
public:
    void create() override;
    void destroy() override;

    void goBack() override;
    void enterRank() override;
    void request_occupy() override;
    void request_dispatch(int ministerId, Fn<void()> onSuccess) override;
    void request_oneKey_dispatch(int dispatchType, Fn<void()> onSuccess) override;
    void request_revive(int ministerId, Fn<void()> onSuccess) override;
    void request_useBaGuaMirror(Fn<void(std::optional<Count>)> onSuccess) override;
    void stopLoopRequest() override;
    // Returned by value, so the caller holds a snapshot that later polls do not change; a fresh
    // state needs a fresh call.
    EnterData getEnterData() override { return model->getEnterData(); }
    OccupyInfo getOccupyInfo() override { return model->getOccupyInfo(); }
    std::optional<RoleProgress> getRoleProgress() override { return model->getRoleProgress(); }
    bool judgeIsMyRankIsOccuping() override { return model->judgeIsMyRankIsOccuping(); }
    ResultInfo getResultInfo() override { return model->getResultInfo(); }
    MinisterList getMinisterList() override { return model->getMinisterList(); }
    Minister getSingleMinisterData(int ministerId) override { return model->getSingleMinisterData(ministerId); }
    std::vector<Fighter> getFightSequence(int camp) override { return model->getFightSequence(camp); }
    // A reference, unlike the other getters here, so it must not be kept beyond the model's life.
    const HeadKeys& getAliveKeys(int camp) override { return model->getAliveKeys(camp); }
    int getDieNums(int camp) override { return model->getDieNums(camp); }
    int getBumpDir() override { return model->getBumpDir(); }
    Count getStartPvpCd() override { return model->getStartPvpCd(); }

private:
    void enter();
    void loopEnter();
    void startPvpTimer();

    int tripodId = 0;
    // Made in `create` before the view, and released in `destroy` once the timers that read it
    // have stopped.
    std::shared_ptr<Model> model;
    Ref<PvpView> mainView;
    Poll tmrLoop{Pace::overlapping};
    // Cancels itself when the count-down has run out; it is not started at all for a count-down of
    // zero.
    Timer tmrStartPvp;
};

}
