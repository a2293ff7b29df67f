// The widgets with which an activity offers a benefit for watching an advert. They apply nothing to the store.
#pragma once

#include "scenes/advertisingBenefits/model.hpp"

namespace advertisingBenefits {

/// Whether this device can play adverts. If not, an activity shows no advert button.
bool canPlayAd();

struct PowerItemOptions {
    Offer advertisingGift;
    gEnum::ServerActivityIdEnum activityId{};
    /// Runs even when the row has gone.
    Fn<void(const Json& powerDetail)> onSuccess;
    std::optional<AwardTuple> item{};  ///< in place of the icon
    std::string iconPath = "assets/scene/3tiles/power.png";
    double width = 544;
    double height = 170;
    double btnX = 170;
    double btnY = 10;
    double iconX = -185;
};

/// A row that offers stamina; nothing when adverts cannot be played.
Group createAddPowerItem(Group parent, PowerItemOptions options);

struct RewardsDetailOptions {
    Offer advertisingGift;
    gEnum::ServerActivityIdEnum activityId{};
    /// Runs even when the pop-up has gone.
    Fn<void(const Awards& rewards)> onSuccess;
};

/// A pop-up over the current scene that offers items.
void createAdRewardsDetail(RewardsDetailOptions options);

/// Congratulates on what the offer promises.
void createAwardView(const AdvertisingGift& advertisingGift);

}
