// The hunting ground: its animals, achievements, gun and grounds.
#pragma once

#include "config/rows.hpp"

namespace huntingCfg {

struct Animal {
    struct Speeds {
        double lower = 0;
        double upper = 0;
    };
    int id = 0;
    std::string name;
    Speeds tSpeed;
    double pauseTime = 0;
    int speedType = 1;  ///< 1 or 2, drawn at first use and kept until a restart.
    std::string musickey;
};

struct Gun {
    int id = 0;  ///< The small type of its award.
    std::string name;
    double resetTime = 0;
    double speed = 0;
    int shotBlood = 0;  ///< The health that a hit takes.
    int shotHeadBlood = 0;
    int num = 0;
    int price = 0;
};

struct Ground {
    int playTime = 0;
};

const IdTable<Animal>& tAnimalCfg();
/// Some rows have a picture only.
const IdTable<AchievementRow>& tAchieve();
const IdTable<Gun>& tGunsCfg();
const IdTable<Ground>& tMapCfg();

}
