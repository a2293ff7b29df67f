/*
 * Builds the hunting ground's four tables from one data module and keeps them until a restart,
 * each accessor returning a reference into the same state. The values come from the data, except
 * for an animal's speed type, which is drawn at random while the table is read.
 */
#include "config/huntingCfg.hpp"

#include "engine/core/dataModules.hpp"
#include "engine/core/moduleState.hpp"
#include "engine/core/rng.hpp"

namespace huntingCfg {
namespace {

// The pair in tSpeed is taken by position, so the data must give the lower speed first and the
// upper second.
Animal readAnimal(const Json& row) {
    return {.id = row["id"].integer(),
            .name = row["name"].string(),
            .tSpeed = {row["tSpeed"].nth(1).number(), row["tSpeed"].nth(2).number()},
            .pauseTime = row["pauseTime"].number(),
            .speedType = rng::between(1, 2),
            .musickey = row["musickey"].string()};
}

Gun readGun(const Json& row) {
    return {.id = row["id"].integer(),
            .name = row["name"].string(),
            .resetTime = row["resetTime"].number(),
            .speed = row["speed"].number(),
            .shotBlood = row["shotBlood"].integer(),
            .shotHeadBlood = row["shotHeadBlood"].integer(),
            .num = row["num"].integer(),
            .price = row["price"].integer()};
}

Ground readGround(const Json& row) { return {.playTime = row["playTime"].integer()}; }

// The tables are initialised from data, so it has to stay the first member.
struct Tables {
    const Json& data = dataModule("config/huntingCfg");
    IdTable<Animal> tAnimalCfg = readIdTable(data["tAnimalCfg"], readAnimal);
    IdTable<AchievementRow> tAchieve = configRows::readAchievements(data["tAchieve"]);
    IdTable<Gun> tGunsCfg = readIdTable(data["tGunsCfg"], readGun);
    IdTable<Ground> tMapCfg = readIdTable(data["tMapCfg"], readGround);
};
ModuleState<Tables> state{"config.huntingCfg", Until::restart};

}

const IdTable<Animal>& tAnimalCfg() { return state->tAnimalCfg; }
const IdTable<AchievementRow>& tAchieve() { return state->tAchieve; }
const IdTable<Gun>& tGunsCfg() { return state->tGunsCfg; }
const IdTable<Ground>& tMapCfg() { return state->tMapCfg; }

}
