// What is known of the current festival. For the festival model alone.
#pragma once

#include "modules/festival/commonActivityModel.hpp"

namespace commonActivityModel {

/// Minutes after midnight.
struct DailyHours {
    Count begin = 0;
    Count end = 0;
};

struct State {
    int activityId = 1;
    bool isFirstEntry = true;
    Json texts;
    AvatarOffset avatarOffset;

    Window today;
    Window oneKeyWindow;
    DailyHours oneKeyHours;
    OneKeyNeed oneKeyNeed;

    std::vector<ShopEntry> shop;
    std::optional<int> selectedIndex;

    Count accumulate = 0;
    Count maxAccumulate = 0;
    Awards accumulateReward;
    bool isDayRewardCollected = false;
    std::vector<Count> stageThresholds;
    PersonAwardList personAwardList;

    Count myScore = 0;
    std::vector<ExchangeEntry> exchangeList;

    RankData rankData;
    RankRewardData rankRewardData;
    bool hasRewardRedDot = false;

    std::vector<Notice> notices;
    int noticePage = 0;
    Json noticeTotal;  ///< echoed with the next page's request
};

State& state();

/// The opening hours of the current festival's record.
DailyHours openingHours();

}
