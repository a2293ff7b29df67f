// The banquet's one store for a visit: the enter reply, the banquet on show with its events, the co-hosts picked
// before holding, two do-not-remind marks, the entry poll's error count and the newest notice id; and the 28
// commands that fill them. It draws nothing.
#pragma once

#include "scenes/banquet/records.hpp"
#include "scenes/frame/activityModel.hpp"

namespace banquet {

/// A feast event's price that the server has taken, charged here once, when the last holder lets it go.
class PendingCharge {
public:
    explicit PendingCharge(AwardTuple price) : price(std::move(price)) {}
    PendingCharge(const PendingCharge&) = delete;
    PendingCharge& operator=(const PendingCharge&) = delete;
    ~PendingCharge();

private:
    AwardTuple price;
};

/// Ids that a caller names; 0 when it does not.
struct Ids {
    Count banquetId = 0;
    int banquetCfgId = 0;
};

class Model : public ActivityModel {
public:
    // ---- Requests. Each calls back only on success, and only with a `Body`, unless it says otherwise; none shows
    // more than the pipeline's mask and error pop-up, and the silent ones neither.

    /// `onFail` runs once the error pop-up is closed.
    void request_enter(Outcome<BanquetData> outcome);
    /// Silent. `onSuccess` is the poll's `funcCallBack`; `onFail` its `repeatNetErrorFunc`, which the fifth refusal
    /// in a row, and every further one, calls.
    void request_mainUpdate(Outcome<> outcome);
    /// Sends the co-hosts picked, and forgets them on any success. `onSuccess` draws; the price is charged after it.
    void request_hold(int banquetCfgId, Outcome<FeastReply> outcome);
    void request_myBanquet(Outcome<MyBanquets> outcome);
    void request_enterBanquet(Ids ids, bool isNext, Outcome<FeastReply> outcome);
    /// Silent. A reply for another banquet than the one on show is handed on, but not stored. `onEnd` follows every
    /// outcome.
    void request_update(Ids ids, const Json& timestamp, Outcome<FeastReply> outcome);
    void request_inviteList(Ids ids, Outcome<InviteLists> outcome);
    /// `type` 1 invites and 2 withdraws. `onSuccess`, the `listener`, gets the pending invitations.
    void request_handelInvite(Ids ids, const std::string& userId, int type, int seatType,
                              Outcome<std::vector<Invitee>> outcome);
    void request_queryInviting(Ids ids, Outcome<std::vector<Invitee>> outcome);
    void request_acceptList(Outcome<std::vector<Invitee>> outcome);
    /// `type` 1 accepts and 2 declines. `onSuccess` gets the invitations left.
    void request_handelAccept(Ids ids, int type, Outcome<std::vector<Invitee>> outcome);
    void request_joinList(Outcome<std::vector<Banquet>> outcome);
    /// Charges the gift's cost when the server has taken it, whether or not anybody is still looking.
    void request_join(Ids ids, const GiftCfg& gift, Outcome<JoinResult> outcome);
    void request_record(Outcome<Records> outcome);
    /// Without a mask or an error pop-up. Calls back even without a `Body`, with the newest id known.
    void request_lastNotice(const Json& noticeId, Outcome<NewNotices> outcome);
    void request_notice(std::optional<Count> page, Outcome<NoticePage> outcome);
    void request_enterRandomEvent(Outcome<TimeEvent> outcome);
    void request_timeEventAnswer(Count eventId, Count answerId, Outcome<EventResult> outcome);
    /// Charges the price on success, whether or not anybody is still looking.
    void request_choiceDisturbEvent(int type, const AwardTuple& price, Outcome<Json> outcome);
    /// The price is charged once, when the charge handed on goes: the reward pop holds it until it closes.
    void request_handleDisturbEvent(Count disturbId, const AwardTuple& price,
                                    Outcome<EventResult, std::shared_ptr<PendingCharge>> outcome);
    /// Charges the price on success.
    void request_supportEvent(int type, const AwardTuple& price, Outcome<EventResult> outcome);
    void request_enterUnionPray(Outcome<PrayData> outcome);
    /// Charges the price on success. `onSuccess` gets the personal and the union totals added.
    void request_unionPray(int id, const AwardTuple& price, Outcome<Count, Count> outcome);
    /// Silent.
    void request_activeBarrage(Outcome<std::vector<ActiveBanquet>> outcome);
    /// The first pass's rewards are applied when they come with heat. `onEnd` follows every outcome.
    void request_gameResult(Outcome<EventResult> outcome);
    void request_gameAwardPreview(Outcome<GamePreview> outcome);
    /// Keeps the shop data, then calls back without an argument.
    void request_enterExchangeMall(Outcome<> outcome);
    /// The exchange's rewards are applied, and the product's count and the coins follow the total given.
    void request_exchange(const Json& id, Count buyCount, Count total, Outcome<Awards> outcome);

    // ---- The shop

    /// The record that the shop view reads; the model alone writes it.
    std::shared_ptr<const ShopData> getShopData() const { return shopData; }
    void setShopData(Count exchangeCoin) { shopData->exchangeCoin = exchangeCoin; }
    /// A pack bought through the purchase view: its row keeps the count, so that a switch of tab shows the same.
    void addGiftPurchase(const std::string& productId, Count buyCount);
    /// The price of the purchase after `hasBuy` earlier ones: tiers go by position, and the last one holds after them.
    static Count getExchangeCostValue(const std::vector<PriceTier>& tiers, Count hasBuy);
    /// The price of the next `count` purchases together.
    static Count totalCost(const std::vector<PriceTier>& tiers, Count hasBuy, Count count);
    /// The most purchases that `coins` pay for, within `left`.
    static Count affordableCount(const std::vector<PriceTier>& tiers, Count hasBuy, Count left, Count coins);
    Json coinRedPoint;

    // ---- Lookups

    const BanquetData& getBanquetData() const { return banquetData; }
    std::vector<BanquetCfg> getBanquetCfgListByType(int type) const;
    /// An empty record for an unknown id.
    BanquetCfg getBanquetCfgById(int id) const;
    std::optional<GiftCfg> getGiftCfgById(int id) const;
    bool isCrossBanquetById(int id) const { return getBanquetCfgById(id).type != Kind::family; }
    bool isBanquetMaster() const;
    const std::shared_ptr<Banquet>& getFeastData() const { return feastData; }
    const std::shared_ptr<EventInfo>& getEventInfoData() const { return eventInfoData; }
    Count getCurSupportTimes(int type) const;
    void setCurSupportTimes(int type, Count num);
    /// Orders the disturbances by their end, earliest first; 0 when there are none.
    Count getLastDisturbTimeEndOn();
    static void deleteHandledDisturbEventData(std::vector<Disturb>& list, Count disturbId);
    std::optional<DisturbCfg> getDisturbSingleCfg(int type) const;
    std::optional<SupportCfg> getSingleSupportCfgByType(int type) const;
    std::optional<AwardTuple> getSupportLastCostItem() const;
    std::optional<PrayCfg> getPraySingleCfg(int id) const;
    /// Purchases left of that prayer kind; a kind without a row has none.
    static Count getRemainUnionPrayNum(const std::map<int, Count>& list, int id);
    /// The position, from 0, of the first entry with that id.
    static std::optional<std::size_t> getDamuDataIndexById(const std::vector<Json>& list, const Json& id);
    int getCurSmallGameType() const { return smallGameType; }
    /// An empty record when the kind has none.
    GameCfg getSmallGameCfgByType() const;

    bool getCurCheckMark() const { return isCostCheckMark; }
    void setCurCheckMark(bool flag) { isCostCheckMark = flag; }
    bool getPrayCheckMark() const { return isPrayCheckMark; }
    void setPrayCheckMark(bool flag) { isPrayCheckMark = flag; }

    // ---- The co-hosts picked before holding

    const std::vector<Invitee>& getInvateList() const { return invateList; }
    void addInvateList(Invitee row) { invateList.push_back(std::move(row)); }
    void delInvateList(const std::string& userId);
    void celarInvateList() { invateList.clear(); }

    int continueErrorCount = 0;
    Json noticeId;

private:
    /// Keeps the banquet and its events, which the reply then shares.
    void storeFeast(const FeastReply& reply);
    /// The ids of the banquet on show.
    Json withFeastIds(Json data) const;

    BanquetData banquetData;
    std::shared_ptr<Banquet> feastData = std::make_shared<Banquet>();
    std::shared_ptr<EventInfo> eventInfoData = std::make_shared<EventInfo>();
    std::vector<Invitee> invateList;
    int smallGameType = 0;
    std::shared_ptr<ShopData> shopData = std::make_shared<ShopData>();
    bool isCostCheckMark = false;
    bool isPrayCheckMark = false;
};

/// Applies the price as a cost and tells the purse displays; the configuration keeps its own tuples.
void chargeCost(const Awards& price);
/// Takes a feast event's price from the gold or the diamonds, as `isGoldCost` says, and tells that purse display.
void chargeEventCost(const AwardTuple& price);

}
