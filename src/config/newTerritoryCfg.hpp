// The territory map, its provinces, and the attack on another player's territory.
#pragma once

#include "config/territoryCfg.hpp"
#include "engine/display/geometry.hpp"

namespace newTerritoryCfg {

struct Province {
    int id = 0;
    std::string name;
    int imgType = 1;
    int ceilX = 0;  ///< Its cell on the grid; may be negative.
    int ceilY = 0;
};

struct ProvincePicture {
    std::string imgPath;
    double scale = 1;
    Point offset;
};

/// A defending general.
struct Boss {
    std::string npcId;
    std::string imgPath;
    std::string name;
    double scale = 1;
    Point offset;
};

double scrollWidth();
double scrollHeight();
double ceilWidth();
double ceilHeight();
const IdTable<territoryCfg::Theme>& themeCfg();
const IdTable<Province>& provincePosCfg();
/// By `imgType`.
const IdTable<ProvincePicture>& provinceImgCfg();
/// Absent until a restart unless the switch "mainGameLevel" was on when this table was first used.
const std::optional<IdTable<Boss>>& bossTypeCfg();
int crossAttackNeedPropId();
/// By governor id, places on the screen.
const IdTable<Point>& crossAttackGovernorPosCfg();
const IdTable<std::string>& debuffNameCfg();

}
