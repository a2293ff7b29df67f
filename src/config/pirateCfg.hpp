// Sea warfare and its union boss.
#pragma once

#include "engine/display/geometry.hpp"
#include "store/idTable.hpp"

namespace pirateCfg {

enum class UNIONBOSS_MINISTER_STATE { FREE = 1, CAN_REVIVE = 2, REVIVE_MAX = 3 };
enum class REWARD_GET_STATE { CAN_GET_ALREADY_GET = 1, CAN_GET_NOT_GET = 2, CANNOT_GET_AWARD = 3 };

struct Sea {
    std::string name;
    std::string text;  ///< Announces it as cleared.
};

struct Boat {
    double boatScale = 1;
    double goldScale = 1;
};

/// The wave or the shade under a boat.
struct Wake {
    double xScale = 1;
    double x = 0;
};

struct Bullet {
    std::string path;
    double xScale = 1;
    double yScale = 1;
};

struct RuneAddition {
    int price = 0;
    int add = 0;
};

struct TalentAddition {
    int talentLv = 0;
    int add = 0;
};

struct Boss {
    std::string name;
    double scale = 1;
};

/// By sea, the offsets of its strongholds.
const IdTable<std::vector<Point>>& tStronghold();
const IdTable<Sea>& tMap();
const IdTable<Boat>& tBoat();
const IdTable<Wake>& tBoatWave();
const IdTable<Wake>& tBoatShade();
const IdTable<Bullet>& tBulletPath();
const std::vector<RuneAddition>& tRuneAdd();
const std::vector<TalentAddition>& tTalentAdd();
int restNeedGold();
int reviveNeedGold();
/// By boss type.
const IdTable<Boss>& UNIONBOSS_NAME();
int UNIONBOSS_MINISTER_REVIVE_PROPID();

}
