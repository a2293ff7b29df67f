// The Silk Road: a timed walk along an endless road of reward cells, paid in compasses.
#pragma once

#include "scenes/9YearSilkroad/main/records.hpp"

namespace silkRoad {

/// All that the board and the pop-ups may ask of their scene.
struct Action {
    // ---- Ways out and pop-ups
    virtual void goBack() = 0;
    virtual void goHistoricalProp() = 0;
    virtual void enterGiftShop() = 0;
    /// `closeListener` runs once the shop has been closed.
    virtual void enterExchangeShop(Fn<void()> closeListener) = 0;
    virtual void rank() = 0;
    virtual void reward() = 0;
    virtual void checkGridRewards(Count index, int propType) = 0;
    /// A fresh entry, the board redrawn, then the callback; nothing when the entry fails.
    virtual void refreshView(Fn<void()> funcCallBack) = 0;

    // ---- Claims, exchanges and purchases
    virtual void getRankAward(Fn<void()> listener) = 0;
    virtual void getAchieveAward(Count step, Fn<void()> listener) = 0;
    virtual void exchange(Count index, Count nums, AwardTuple tCost, AwardTuple item) = 0;
    virtual void goldBuy(std::string productId, Count buyNum, Count totalCost, Fn<void()> onSuccess) = 0;
    virtual void moneyBuy(std::string productId, int reuseId, std::string giftName, Fn<void()> onSuccess) = 0;
    virtual void diamondBuy(std::string productId, int reuseId, std::string giftName, Count hasBuy, Count limit,
                            Fn<void(const Json& data)> onSuccess) = 0;
    virtual void getGift(std::string productId, Fn<void()> onSuccess) = 0;
    virtual void shopBtnIsShowRedPoint() = 0;

    // ---- The walk
    virtual void move() = 0;
    virtual void showDirectionalTurntable() = 0;
    virtual void directionalMove(Count step) = 0;
    virtual void oneKeyDirectionalMove(Count step) = 0;
    virtual void stopOneKeyMove() = 0;

    // ---- What the model holds
    virtual std::vector<Cell> getMapInfo() = 0;
    virtual Count getGridEndIndex() = 0;
    virtual const Role& getRoleInfo() = 0;
    virtual int getMinStep() = 0;
    virtual int getMaxStep() = 0;
    virtual int getDirectionalMinStep() = 0;
    virtual int getDirectionalMaxStep() = 0;
    virtual const Awards& getHistoricalProps() = 0;
    virtual std::vector<ExchangeEntry> getShopInfo() = 0;
    virtual bool getIsCanExchange() = 0;
    virtual int getState() = 0;
    virtual int getActivityState() = 0;
    virtual Count getCountdown() = 0;
    virtual int getShopRedPoint() = 0;
    virtual int getRewardRedPoint() = 0;
    virtual bool getIsOneKeyFindPath() = 0;
    virtual void setIsOneKeyFindPath(bool isOn) = 0;
    virtual int getOneKeyState() = 0;
    virtual int getSilkRoadTurntableTip() = 0;
    virtual void setSilkRoadTurntableTip(int value) = 0;
    virtual int getSilkRoadOneKeyTurntableTip() = 0;
    virtual void setSilkRoadOneKeyTurntableTip(int value) = 0;
    virtual std::optional<Count> getShopProp(Count index, std::string key) = 0;
    virtual std::optional<AwardTuple> getPropCurCost(Count index) = 0;
    virtual std::optional<Count> getAppointCost(Count index, Count nums) = 0;
    virtual Count getCanExchangeNums(Count index, Count limit, Count curBuys) = 0;
    virtual int getNoticeIndex() = 0;
    virtual int getNoticeEndIndex() = 0;
    virtual std::optional<Notice> getAppointNotice(int i) = 0;
    virtual void setNoticeIndex(int i) = 0;
    virtual const ViewData& getViewData() = 0;
    virtual Count getVisibleHistoryCellCount() = 0;
    virtual const std::vector<Achievement>& getAchieveData() = 0;
    virtual Json getChatId() = 0;
};

}
