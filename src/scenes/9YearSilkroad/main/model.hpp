// The Silk Road's state as the server last sent it, its commands, and what the screens compute from it.
#pragma once

#include "lib/timelib/stamps.hpp"
#include "scenes/9YearSilkroad/main/records.hpp"
#include "scenes/frame/activityModel.hpp"

namespace silkRoad {

/// How a request goes out.
struct Sending {
    bool isLive = false;   ///< always the game server, never the simulated one
    bool isQuiet = false;  ///< no pop-up, no trace
};

class Model : public ActivityModel {
public:
    Model();

    // ---- Requests
    void request_enter(Outcome<> outcome);
    /// The same command, taking only the role, the map, the achievements, the view data and the state.
    void request_updateState(Outcome<> outcome);
    /// `step` for a directional move only.
    void request_findPath(int moveType, std::optional<Count> step, Outcome<MoveResult> outcome);
    void request_getHistoricalInfo(Outcome<LookBack> outcome);
    void request_exchange(Count index, Count nums, const AwardTuple& rewards, const AwardTuple& tCost,
                          Outcome<Awards> outcome);
    void request_notice(Outcome<> outcome);
    void request_enterShop(Outcome<std::vector<GiftPack>> outcome);
    void request_goldBuy(const std::string& productId, Count buyNum, Count totalCost, Outcome<Awards> outcome);
    void request_moneyBuy(const std::string& productId, int reuseId, const std::string& giftName, Outcome<> outcome);
    void request_diamondBuy(const std::string& productId, int reuseId, const std::string& giftName, Count hasBuy,
                            Count limit, Outcome<Json> outcome);
    void request_awardPackage(const std::string& productId, Outcome<Awards> outcome);
    void request_checkGridRewards(Count index, Outcome<std::vector<PreviewEntry>> outcome);
    void request_rank(Outcome<Json> outcome);
    void request_reward(Outcome<Json> outcome);
    void request_getRankAward(Outcome<Awards> outcome);
    void request_getAchieveAward(Count step, Outcome<Json> outcome);

    // ---- Reading
    std::vector<Cell>& getMapInfo() { return mapInfo; }
    Role& getRoleInfo() { return roleInfo; }
    const Awards& getHistoricalProps() const { return historicalProps; }
    const std::vector<ExchangeEntry>& getShopInfo() const { return shopInfo; }
    int getState() const { return state; }
    Count getCountdown() const { return countDown; }
    int getMinStep() const { return minStep; }
    int getMaxStep() const { return maxStep; }
    int getDirectionalMinStep() const { return directionalMinStep; }
    int getDirectionalMaxStep() const { return directionalMaxStep; }
    Count getGridEndIndex() const { return mapInfo.empty() ? 0 : mapInfo.back().index; }
    /// The length of a walk along these cells from the walker's cell.
    Count getSteps(const std::vector<Count>& list) const;
    /// After a walk: the walker stands on the path's last cell, and the cells that lie more than
    /// `visibleHistoryCellCount` behind him leave the front of the map.
    void trimAfterWalk(const std::vector<Count>& path);

    /// One field of the exchange entry with that index; nothing without a key or an entry.
    std::optional<Count> getShopProp(Count index, std::string_view key) const;
    /// The price of the next exchange; nothing where no tier prices it.
    std::optional<AwardTuple> getPropCurCost(Count index) const;
    /// The token count of the next `nums` exchanges; nothing when one of them has no tier.
    std::optional<Count> getAppointCost(Count index, Count nums) const;
    Count getCanExchangeNums(Count index, Count limit, Count curBuys) const;
    bool getIsCanExchange() const;
    void setPropCurCost(Count index, Count addNums);

    const Notice* getAppointNotice(int i) const;
    int getNoticeEndIndex() const { return static_cast<int>(noticeList.size()); }
    int getNoticeIndex() const { return noticeIndex; }
    void setNoticeIndex(int i) { noticeIndex = i; }

    void setCountdown(Count n) { countDown = n; }
    int getShopRedPoint() const { return shopRedPoint; }
    void setShopRedPoint(std::optional<int> v) { shopRedPoint = v.value_or(0); }
    void judgeShopRedPoint();

    bool getIsOneKeyFindPath() const { return isOneKeyFindPath; }
    void setIsOneKeyFindPath(bool b) { isOneKeyFindPath = b; }
    int getOneKeyState() const { return oneKeyState; }
    void setOnekeyState(std::optional<int> v) { oneKeyState = v.value_or(0); }
    Count getOneKeyStep() const { return oneKeyStep; }
    void setOneKeyStep(std::optional<Count> v) { oneKeyStep = v.value_or(0); }
    int getSilkRoadTurntableTip() const { return silkRoadTurntableTip; }
    void setSilkRoadTurntableTip(int v) { silkRoadTurntableTip = v; }
    int getSilkRoadOneKeyTurntableTip() const { return silkRoadOneKeyTurntableTip; }
    void setSilkRoadOneKeyTurntableTip(int v) { silkRoadOneKeyTurntableTip = v; }

    // The scene reads these directly, and writes `rewardRedPoint`, `roleInfo.gridIndex` and `mapInfo`.
    int state = notStarted;
    Count countDown = 0;
    int maxStep = 6;
    int minStep = 1;
    int directionalMaxStep = 6;
    int directionalMinStep = 1;
    Count visibleHistoryCellCount = 0;
    std::vector<Cell> mapInfo;
    Role roleInfo;
    Awards historicalProps;
    std::vector<ExchangeEntry> shopInfo;
    std::vector<GiftPack> shopData;
    std::vector<Achievement> achieveData;
    ViewData viewData;
    Awards dailyGain;
    int shopRedPoint = 0;
    int rewardRedPoint = 0;
    Json chatId = "";

private:
    /// Every request of the board: the outcome's failure also follows a `uiType` refusal.
    template <class... Results>
    void send(Json data, const Outcome<Results...>& outcome, BodyHandler onReply, Sending how = {}) {
        NetParams params = record(std::move(data), outcome.onFail, std::move(onReply), how);
        ::endWith(params, outcome);
        dataNetMod::callNewServer(std::move(params));
    }
    NetParams record(Json data, const Fn<void()>& onFail, BodyHandler onReply, Sending how);

    void readEnter(const Json& body);
    void readRoleInfo(const Json& role);
    void initMapInfo(const Json& cells);
    void initViewData(const Json& view);
    void readStateFields(const Json& body);
    /// The role's own counts of what a purchase gave.
    void addPurchaseToRole(const Awards& awards);
    bool isToken(const AwardTuple& award) const;

    const ExchangeEntry* entry(Count index) const;
    ExchangeEntry* entry(Count index);

    /// The most notices that wait for the ticker.
    static constexpr std::size_t mostWaiting = 100;
    void addNotices(const Json& notices);

    std::vector<Notice> noticeList;
    int noticeIndex = 1;
    UnixStamp noticeTime;
    bool isOneKeyFindPath = false;
    int oneKeyState = 0;
    Count oneKeyStep = 0;
    int silkRoadTurntableTip = 0;
    int silkRoadOneKeyTurntableTip = 0;
};

}
