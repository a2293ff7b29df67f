// The exchange behind a rewarded advert: ask the server, play the advert, collect the benefit.
#pragma once

#include "config/gEnum/activity.hpp"
#include "engine/display/object.hpp"
#include "net/netParams.hpp"
#include "store/award.hpp"

namespace advertisingBenefits {

/// The offer that comes with an activity's enter reply.
struct AdvertisingGift {
    bool isPerPeriod = false;  ///< the limit counts for the activity's period, not for a day
    Count limit = 0;
    Count buyCount = 0;
    Count addPower = 0;
    Awards rewards;

    bool isUsedUp() const { return buyCount >= limit; }
};

/// Shared between the activity's model and the widgets, which count each granted benefit in it.
using Offer = std::shared_ptr<AdvertisingGift>;

/// Null when the reply carried no offer.
Offer readOffer(const Json& advertisingGift);

enum class Benefit { stamina = 0, items = 1 };

struct Exchange {
    gEnum::ServerActivityIdEnum activityId{};
    Benefit nType = Benefit::stamina;
    Group parentGroup{};  ///< for the advert; by default the current scene's
};

/// Each step runs the next one, which takes the same outcome; `onSuccess` gets the award reply's `Body`. An advert
/// that is closed early ends the exchange without a word.
void request_advertisingEnter(const Exchange& exchange, Outcome<Json> outcome);
void request_watchAdvertising(const Exchange& exchange, Outcome<Json> outcome);
void request_advertisingAward(const Exchange& exchange, Outcome<Json> outcome);

}
