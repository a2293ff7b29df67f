// The battle pass's commands: levels, tasks and claims, the roulette and its notices, the prize pools, the record and
// the packs. The "Boisterous." commands carry no `UserGuid`; the two "Mall." commands do.
#pragma once

#include "scenes/battlePass/component.hpp"
#include "scenes/battlePass/records.hpp"
#include "scenes/frame/activityModel.hpp"

namespace battlePass {

/// The pack store of the battle pass, as both purchases name it.
inline constexpr int storeType = 144;

/// The roulette ticket.
inline constexpr int ticketKind = AwardKind::resource, ticketId = 127;

class Model : public ActivityModel {
public:
    /// The record comes whole to the one who keeps it.
    void request_enter(Outcome<EnterData> outcome);
    void request_complete(const Json& taskId, Outcome<CompleteReply> outcome);
    void request_buy(int num, Count cost, Outcome<BuyReply> outcome);
    /// Pays the `rewards` first. `level` -1 claims every level that can be claimed.
    void request_exchange(int level, bool isPay, Outcome<ExchangeReply> outcome);
    void request_enter_lottery(Outcome<RouletteData> outcome);
    /// Pays the awards won first; `onEnd` follows any outcome.
    void request_lottery(int spinType, Outcome<SpinResult> outcome);
    /// Quiet; a failure gives nothing.
    void request_lastNotice(const Json& noticeId, Outcome<battlePassComponent::NoticeReply> outcome);
    void request_notice(std::optional<int> page, Outcome<battlePassComponent::NoticePage> outcome);
    void request_getMall(Outcome<std::vector<GiftTab>> outcome);
    void request_awardRecord(Outcome<WagerLog> outcome);
    void request_overview(Outcome<std::vector<Pool>> outcome);
    void request_preview(const Json& taskId, Outcome<std::vector<PreviewEntry>> outcome);
    /// Diamonds; the reply carries the count that was sent.
    /// Each of the `buyCount` packs costs `price` diamonds, charged on the reply.
    void request_diamondBuyGift(const std::string& productId, Count buyCount, Count price,
                                Outcome<PurchaseReply> outcome);
    /// Gold.
    void request_purchase(const std::string& productId, Outcome<PurchaseReply> outcome);
    /// "HouGong.EnterRespone", which the pipeline keeps in the store, before a harem screen opens.
    void request_houGongEnter(Outcome<> outcome);

    /// The one key in use is "activityEnd", true once the countdown has run out.
    void setData(const std::string& key, const Json& value);
    Json getData(const std::string& key) const;

    bool activityEnd = false;
    /// The newest notice seen; absent until one came.
    Json noticeId;
    std::vector<GiftTab> giftList;

private:
    /// A reply without `Body` gives the callback an empty one.
    template <class... Results>
    void requestAny(Json data, const Outcome<Results...>& outcome, BodyHandler onReply) {
        request({.data = std::move(data), .funcCallBack = [onReply](const Json& reply) { onReply(reply["Body"]); }},
                outcome);
    }

    std::map<std::string, Json> store;
};

}
