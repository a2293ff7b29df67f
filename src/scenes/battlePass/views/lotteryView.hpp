// The roulette: slots in a pyramid with the deluxe box on top, single and ten spins that light the slots in turn,
// the box that opens when it is won, the counters, and the notices of other players' spins.
#pragma once

#include "engine/display/display.hpp"
#include "scenes/battlePass/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace battlePass {

class LotteryView : public ActivityView<Action> {
public:
    LotteryView(Group parent, Delegate<Action> delegate, const RouletteData& data);

    /// Shows the player's gold and this many tickets, and keeps the count for the next spin.
    void updateTopResNum(Count num);
    Count getPropNum() const { return curPropNum; }

private:
    struct Light {
        Image image;
        int index = 0;  ///< of the slot it stands on
    };

    void addButtons();
    void addCounters();
    void addSlots(const std::vector<Slot>& awardList);
    void addSpinButtons(const Spin& spin);
    void addNotices();
    void addBottom();
    void setDeluxeEmpty(bool isEmpty);
    void lottery(int spinType, Count cost);
    void onSpun(const SpinResult& result);
    /// Two laps of the lights, then the target blinks out; nothing blinks when no light carries it.
    void playAni(const std::vector<Light>& lights, int target, Fn<void()> onEnd);
    /// The same over the opened box's lights.
    void playDeluxeAni(int target, Fn<void()> onEnd);
    void openDeluxe(const SpinResult& result);
    void showResult(const SpinResult& result);
    void showBoxDetail(const std::vector<Pool>& pools);
    void openNoticeList(const battlePassComponent::NoticePage& page);
    Light addLight(Group parent, const std::string& path, Point at, int index);

    Group slotsGroup;
    Count curPropNum = 0;
    bool isLottery = false;
    bool isDeluxeEmpty = false;
    Json subList;
    std::vector<Light> lightList;
    std::size_t slotCount = 0;
    std::vector<Light> deluxeLightList;
    Group deluxeItem;
    std::optional<Light> deluxeLightImg;
    Group gBillboard;
    Text goldText;
    Text ticketText;
};

}
