// The mall's four requests.
#pragma once

#include "scenes/frame/activityModel.hpp"
#include "store/award.hpp"

namespace desertDungeon::shop {

struct ShopEntry {
    Json id;
    AwardTuple award;
    Count limit = 0;
    Count hasBuy = 0;
    Json costType;
    std::vector<Count> dangWei;  ///< the price of each exchange; the last repeats
};

struct MallData {
    Count myScore = 0;
    std::vector<ShopEntry> curShopPropList;
};

/// The price of exchange `index` of an entry, from 1; 0 for an entry without tiers.
Count getBuyOneNeed(const std::vector<Count>& dangWei, Count index);
/// The price of `count` exchanges of an entry after `hasBuy` of them.
Count getBuyNeed(const std::vector<Count>& dangWei, Count hasBuy, Count count);
/// Zombie war: the price of the exchange after `made` of the day.
Count zombiePrice(Count integral, Count made);
/// The price of `count` exchanges from `made` on.
Count getNeedExchange(Count integral, Count made, Count count);
/// How many more exchanges the points pay for, up to `left`.
Count getIntegralCanExchange(Count integral, Count made, Count points, Count left);

class Model : public ActivityModel {
public:
    /// The mall, handed over whole.
    void request_enterShop(Outcome<MallData> outcome);
    void request_exchangeProp(const Json& id, const Json& costType, Count num, const AwardTuple& buyItem,
                              Outcome<> outcome);
    /// Replaces the points, the day's counts and `bossExchange` from the reply.
    void action4307(Outcome<> outcome);
    void action4308(Count number, Count needExchange, int id, Outcome<> outcome);
};

}
