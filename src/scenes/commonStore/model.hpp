// The tabs and packs of one store, and the requests that buy and claim them.
#pragma once

#include "scenes/frame/activityModel.hpp"
#include "store/award.hpp"

namespace commonStore {

enum class GiftType { money = 0, gold = 1, diamonds = 2 };
enum class PackState { none = 0, buyable = 1, paid = 2 };
enum class LimitType { period = 1, day = 2 };

struct Pack {
    bool isSoldOut() const { return maxLimits > 0 && curPurchaseNum >= maxLimits; }

    Json productId = "";
    Count price = 0;  ///< in gold
    GiftType giftType = GiftType::gold;
    Count curPurchaseNum = 0;
    Count maxLimits = 0;  ///< 0 is no limit
    std::string giftName;
    PackState state = PackState::none;
    int reuseId = 1;  ///< the recharge product whose price a money pack has; the price of a diamond pack
    Awards giftContent;
    LimitType limitType = LimitType::period;
};

struct Tab {
    std::string title;
    std::vector<Pack> giftList;
};

/// Purchases and claims are written into `shopList`, so a pack looks the same whenever it is drawn.
class Model : public ActivityModel {
public:
    using OnRewards = Fn<void(const Awards& rewards)>;

    const std::vector<Tab>& getShopList() const { return shopList; }

    void setUnLimit(bool flag) { isSpecialCtrlBuyLimit = flag; }
    /// The payment view needs a limit for every diamond pack, also for one that has none.
    Count limitOf(const Pack& pack) const;

    /// A refusal calls `onFail` at once, and again when its pop-up is confirmed.
    void request_enter(const Json& type, Outcome<> outcome);
    void request_purchase(const Json& productId, Count price, Outcome<Awards> outcome);
    void request_diamondBuyGift(const Json& productId, Count buyCount, Count cost, Outcome<Awards> outcome);
    /// Asks whether a money pack may be bought.
    void request_examine(const Json& productId, Outcome<> outcome);
    void markPaid(const Json& productId) { record(productId, PackState::paid, 1); }
    void request_receive(const Json& productId, Outcome<Awards> outcome);

private:
    /// Unlike `request`, it takes a reply without `Body` as one with an empty body. `onFail` runs when the error
    /// pop-up is confirmed, and also at once on a refusal if `isFailedAtOnce`.
    void send(Json data, BodyHandler onReply, const Outcome<>& ends, bool isFailedAtOnce = false);
    Json packCommand(std::string_view cmd, const Json& productId) const;
    void record(const Json& productId, PackState state, Count bought);
    void deliver(const Json& productId, Count bought, const Json& body, const OnRewards& onSuccess);

    Json storeType;
    bool isSpecialCtrlBuyLimit = false;
    std::vector<Tab> shopList;
};

}
