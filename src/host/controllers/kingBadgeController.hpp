// The badges of past seasons, and the gifts that come with them.
#pragma once

#include "engine/core/json.hpp"
#include "engine/display/display.hpp"

namespace kingBadgeController {

/// `giftInfos` is a list of {year, seasonIndex, awards}. The box only shows them.
void createGetBadgeGiftBox(const Json& giftInfos);

struct BadgeData {
    int year = 0;
    int seasonIndex = 0;
};

struct BadgeIconOptions {
    BadgeData badgeData;
    bool isShowTip = false;   ///< a touch tells what the badge is for
    bool isShowDesc = false;  ///< a line under the name does
};
Group createBadgeIconWithName(const BadgeIconOptions& options);

}
