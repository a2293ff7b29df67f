// What the emperor's level, treasury, palaces and scene skin come to.
#pragma once

#include "store/award.hpp"

namespace func {

struct LevelReached {
    int lv = 0;
    Awards awards{};
};
std::vector<LevelReached> readLevelsReached(const Json& awardList);
/// The awards of all the levels, the same goods added up, in the order of their first appearance.
Awards mergeAwards(const std::vector<LevelReached>& levels);

/// Raises the king's level to the last of the list, gives all the awards, and shows the level-up box.
void kingLvAutoLevelUp(const std::vector<LevelReached>& awardList);

/// The share that the treasury's level adds to "money" or "food"; 0 for anything else.
double getTreasuryAddition(std::string_view key);

/// What the first palace of the harem that feeds this kind of bonus adds.
double getValueHaremAffectDiligence(int index);

/// Puts the default scene skin back once the trial of the present one is over.
void judgeTrialSceneSkinTimeLimit();

}
