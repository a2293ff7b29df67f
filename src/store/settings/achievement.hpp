// Design data of the achievements.
#pragma once

#include "store/idTable.hpp"

namespace gSetting {

struct AchievementTier {
    std::string title;
    Count factor = 0;   ///< The threshold.
    std::string award;  ///< The reward as a text.
    std::vector<int> awardType;
    std::vector<Count> factor1;  ///< For each of `awardType`, its amount or item id.
};

struct Achievement {
    std::string title;
    std::string conditionStr;           ///< "%s" stands for a tier's threshold.
    std::vector<AchievementTier> text;  ///< Lowest first.
};

const IdTable<Achievement>& achieve1();

}  // namespace gSetting
