// Exploration of a tripod's areas: regions, the own panel, explore boxes, fights, chests and the way on.
#pragma once

#include "host/kit/myWidget.hpp"
#include "scenes/championChinaNew1/pve/model.hpp"

namespace championChinaNew1::pve {

/// All that the exploration's views may ask of their scene.
struct Action {
    virtual void goBack() = 0;
    virtual void goPvp() = 0;
    virtual void stopLoopRequest() = 0;
    /// Frees the buttons of `targetList` that still exist when the exploration fails.
    virtual void request_explore(int areaType, std::vector<Widget<myWidget::Button>> targetList,
                                 Fn<void()> onSuccess) = 0;
    virtual void request_BuyExplore(int buyNums, Fn<void()> onSuccess, bool isNoTip) = 0;
    virtual void request_BuyTreatment(int buyNums) = 0;
    virtual const EnterData& getEnterData() = 0;
    virtual void setCountDown(Count seconds) = 0;
    virtual const Area* getRegionInfo(int areaType) = 0;
    virtual Count getBuyExploreCost(int count) = 0;
    virtual Count getBuyTreatmentCost(int count) = 0;
    virtual int getMaxExplorePoints() = 0;
    virtual int getAddExplorePoint() = 0;
    virtual Count getNextRecoverCd() = 0;
    virtual bool getAutoBuyExploreCheck() = 0;
    virtual void setAutoBuyExploreCheck(bool isChecked) = 0;
};

}
