// The exploration screen of one tripod, opened from the map by path with the tripod's id.
#pragma once

#include "engine/core/timer.hpp"
#include "engine/scene/sceneBase.hpp"
#include "scenes/championChinaNew1/pve/fightEvent.hpp"
#include "scenes/championChinaNew1/pve/view.hpp"
#include "scenes/frame/polls.hpp"

namespace championChinaNew1::pve {

class PveScene : public SceneBase, public Action {
public:
    void create() override;
    void destroy() override;

    void goBack() override;
    void goPvp() override;
    void stopLoopRequest() override;
    void request_explore(int areaType, std::vector<Widget<myWidget::Button>> targetList, Fn<void()> onSuccess) override;
    void request_BuyExplore(int buyNums, Fn<void()> onSuccess, bool isNoTip) override;
    void request_BuyTreatment(int buyNums) override;
    const EnterData& getEnterData() override { return model->getEnterData(); }
    void setCountDown(Count seconds) override { model->setCountDown(seconds); }
    const Area* getRegionInfo(int areaType) override { return model->getRegionInfo(areaType); }
    Count getBuyExploreCost(int count) override { return model->getBuyExploreCost(count); }
    Count getBuyTreatmentCost(int count) override { return model->getBuyTreatmentCost(count); }
    int getMaxExplorePoints() override { return model->getMaxExplorePoints(); }
    int getAddExplorePoint() override { return model->getAddExplorePoint(); }
    Count getNextRecoverCd() override { return model->getNextRecoverCd(); }
    bool getAutoBuyExploreCheck() override { return model->getAutoBuyExploreCheck(); }
    void setAutoBuyExploreCheck(bool isChecked) override { model->setAutoBuyExploreCheck(isChecked); }

private:
    void enter();
    void loopEnter();
    void createCountDown();
    void checkRecover();

    static constexpr Millis recoverTick = 1000;

    int tripodId = 0;
    std::shared_ptr<Model> model;
    Ref<PveView> mainView;
    Ref<FightEvent> fightEvent;
    Poll tmrLoop{Pace::overlapping};
    /// The count to the next recovered point, a second a tick.
    Timer tmrCountDown;
    /// The check at the count's end: one at a time, and after a failure, the next once its pop-up is confirmed.
    Poll recoverPoll{Pace::steady, recoverTick};
    bool hasGonePvp = false;
};

}
