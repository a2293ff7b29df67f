// The Silk Road scene: it enters the activity, keeps its countdown, polls the bulletin, opens the pop-ups, runs the
// walks, exchanges, purchases and claims, and leaves.
#pragma once

#include "engine/core/timer.hpp"
#include "engine/scene/sceneBase.hpp"
#include "scenes/9YearSilkroad/main/model.hpp"
#include "scenes/9YearSilkroad/main/view.hpp"
#include "scenes/frame/polls.hpp"

namespace silkRoad {

// Joins the model and the screen: the board calls the scene through Action, and the scene either
// answers from the model or starts a flow that sends a request and then updates the board. The
// inline getters and setters pass straight through to the model, so the board never holds the
// model itself. A walk runs as request, reply, animation and tidying up, with the private helpers
// shared between the kinds of walk. The model exists from construction on, while the board can
// still be empty, so several flows test it first.
class ExchangeShopView;

// The view knows this class as a Delegate<Action>, so a new call from the view needs a method in
// Action and an override here.
class SilkRoadScene : public SceneBase, public Action {
public:
    void create() override;
    void destroy() override;

    void goBack() override;
    void goHistoricalProp() override;
    void enterGiftShop() override;
    void enterExchangeShop(Fn<void()> closeListener) override;
    void rank() override;
    void reward() override;
    void checkGridRewards(Count index, int propType) override;
    void refreshView(Fn<void()> funcCallBack) override;

    void getRankAward(Fn<void()> listener) override;
    void getAchieveAward(Count step, Fn<void()> listener) override;
    void exchange(Count index, Count nums, AwardTuple tCost, AwardTuple item) override;
    void goldBuy(std::string productId, Count buyNum, Count totalCost, Fn<void()> onSuccess) override;
    void moneyBuy(std::string productId, int reuseId, std::string giftName, Fn<void()> onSuccess) override;
    void diamondBuy(std::string productId, int reuseId, std::string giftName, Count hasBuy, Count limit,
                    Fn<void(const Json& data)> onSuccess) override;
    void getGift(std::string productId, Fn<void()> onSuccess) override;
    void shopBtnIsShowRedPoint() override;

    void move() override;
    void showDirectionalTurntable() override;
    // One request and one walk for the chosen step; the one-key run repeats the same request
    // through oneKeyPass instead of calling this.
    void directionalMove(Count step) override;
    void oneKeyDirectionalMove(Count step) override;
    // Clears the run's state and step in the model but does not cut a walk short: the walk under
    // way finishes, and the next pass finds state 0 and ends the run.
    void stopOneKeyMove() override;

    std::vector<Cell> getMapInfo() override { return model->getMapInfo(); }
    Count getGridEndIndex() override { return model->getGridEndIndex(); }
    // Returns a reference into the model, so a caller that keeps it sees later changes; copy the
    // field when an old value is needed after a request.
    const Role& getRoleInfo() override { return model->getRoleInfo(); }
    int getMinStep() override { return model->getMinStep(); }
    int getMaxStep() override { return model->getMaxStep(); }
    int getDirectionalMinStep() override { return model->getDirectionalMinStep(); }
    int getDirectionalMaxStep() override { return model->getDirectionalMaxStep(); }
    const Awards& getHistoricalProps() override { return model->getHistoricalProps(); }
    std::vector<ExchangeEntry> getShopInfo() override { return model->getShopInfo(); }
    bool getIsCanExchange() override { return model->getIsCanExchange(); }
    int getState() override { return model->getState(); }
    // Reads the state field directly, the same one the walk flows compare with notStarted and
    // ended, whereas getState goes through the model's own method.
    int getActivityState() override { return model->state; }
    Count getCountdown() override { return model->getCountdown(); }
    int getShopRedPoint() override { return model->getShopRedPoint(); }
    int getRewardRedPoint() override { return model->rewardRedPoint; }
    bool getIsOneKeyFindPath() override { return model->getIsOneKeyFindPath(); }
    void setIsOneKeyFindPath(bool isOn) override { model->setIsOneKeyFindPath(isOn); }
    int getOneKeyState() override { return model->getOneKeyState(); }
    int getSilkRoadTurntableTip() override { return model->getSilkRoadTurntableTip(); }
    void setSilkRoadTurntableTip(int value) override { model->setSilkRoadTurntableTip(value); }
    int getSilkRoadOneKeyTurntableTip() override { return model->getSilkRoadOneKeyTurntableTip(); }
    void setSilkRoadOneKeyTurntableTip(int value) override { model->setSilkRoadOneKeyTurntableTip(value); }
    std::optional<Count> getShopProp(Count index, std::string key) override { return model->getShopProp(index, key); }
    std::optional<AwardTuple> getPropCurCost(Count index) override { return model->getPropCurCost(index); }
    std::optional<Count> getAppointCost(Count index, Count nums) override { return model->getAppointCost(index, nums); }
    Count getCanExchangeNums(Count index, Count limit, Count curBuys) override {
        return model->getCanExchangeNums(index, limit, curBuys);
    }
    int getNoticeIndex() override { return model->getNoticeIndex(); }
    int getNoticeEndIndex() override { return model->getNoticeEndIndex(); }
    // An empty result makes the ticker show no banner for that index, yet the ticker still moves
    // on to the next one.
    std::optional<Notice> getAppointNotice(int i) override;
    void setNoticeIndex(int i) override { model->setNoticeIndex(i); }
    const ViewData& getViewData() override { return model->viewData; }
    Count getVisibleHistoryCellCount() override { return model->visibleHistoryCellCount; }
    const std::vector<Achievement>& getAchieveData() override { return model->achieveData; }
    Json getChatId() override { return model->chatId; }

    /// The model's development switch: the simulated server answers.
    static constexpr bool isDebug = false;

private:
    void enter();
    void startCountdown();
    void updateActivityState(Fn<void()> funcCallBack);
    void notice();
    void askNotice();
    void showDailyGain();
    void setRewardRedPoint(int value);
    void showAwards(const Awards& awards);
    void updateRollCounts();

    // Walk flows
    bool passesStateGuard();
    Count ownedCount(const AwardTuple& prop) const;
    void afterWalk(const std::vector<Count>& path, const Awards& rewards);
    void finalTurntableEffectCallBack();
    void restoreAfterFailure(bool isDirectional);
    // One round of the one-key run: it tests the reasons to stop, then requests, walks and calls
    // itself again on landing.
    void oneKeyPass();

    // Created together with the scene, so the forwarding getters can dereference it without a null
    // test.
    std::shared_ptr<Model> model = std::make_shared<Model>();
    Ref<MainView> board;
    Ref<ExchangeShopView> exchangeShop;
    Timer countdownTimer;
    /// The bulletin, every 5 s from the first visit on, without waiting for the last reply.
    static constexpr Millis bulletinPeriod = 5000;
    Poll noticeTimer{Pace::overlapping, bulletinPeriod};
    UnixStamp endTime;
};

}
