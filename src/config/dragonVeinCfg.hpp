// The dragon-vein treasure hunt: skills, offers of power, achievements and the strategies of automatic lighting.
#pragma once

#include "config/rows.hpp"

namespace dragonVeinCfg {

struct Skill {
    std::string name;
    std::string detail;
    std::string path;
    int needPower = 0;
};

struct PowerOffer {
    std::string path;
    int power = 0;
    int needGold = 0;
    int needItem = 0;
};

struct Strategy {
    int index = 0;  ///< The number that the server knows it by.
    std::string name;
    std::string detail;
    std::string icon;
};

int maxClick();
const IdTable<Skill>& skills();
const IdTable<PowerOffer>& recoverPower();
const IdTable<AchievementRow>& personsAchievement();
const IdTable<AchievementRow>& serversAchievement();
/// In the order of display.
const std::vector<Strategy>& strategyListCfg();

}
