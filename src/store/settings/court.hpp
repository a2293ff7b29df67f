// Design data of daily life at court: cooling periods, levies, the foreign office and the immortals.
#pragma once

#include "store/award.hpp"
#include "store/idTable.hpp"

namespace gSetting {

/// Seconds until one point has come back.
struct CoolingTime {
    Count energy = 0;
    Count luck = 0;
    Count vim = 0;
};

struct StorageLevel {
    double cap = 0;         ///< Of silver or food.
    Count upgradeGold = 0;  ///< The price of leaving this level.
};

struct LevyCost {
    double quickFoctor = 1;    ///< Minutes of cool-down that one gold buys.
    Count quickAllFactor = 0;  ///< Gold per missing charge.
};

struct ForeignOffice {
    IdTable<Count> upgrade;  ///< By level, the visits that complete it.
    Awards beautyList;
    IdTable<std::vector<int>> beauty;  ///< By level; the first number says how many of `beautyList` are on offer.
};

struct Immortal {
    struct Skill {
        int id = 0;
        std::string text;
    };
    std::string name;
    std::string talent;
    std::string skillTxt;  ///< With two "%d".
    std::vector<Skill> skills;
};

const CoolingTime& coolingTime();
/// By warehouse level.
const IdTable<StorageLevel>& storage();
const LevyCost& levyCost();
double& soldierMaxNum();
ForeignOffice& foreignOffice();
IdTable<Immortal>& immortal();

}  // namespace gSetting
