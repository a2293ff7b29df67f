#include "config/pirateCfg.hpp"

#include "config/rows.hpp"
#include "engine/core/dataModules.hpp"
#include "engine/core/moduleState.hpp"

namespace pirateCfg {
namespace {

std::vector<Point> readStrongholds(const Json& places) { return places.list(configRows::readPoint); }

Sea readSea(const Json& row) { return {.name = row["name"].string(), .text = row["text"].string()}; }

Boat readBoat(const Json& row) {
    return {.boatScale = row["boatScale"].number(1), .goldScale = row["goldScale"].number(1)};
}

Wake readWake(const Json& row) { return {.xScale = row["xScale"].number(1), .x = configRows::readScreenPoint(row).x}; }

Bullet readBullet(const Json& row) {
    return {.path = row["path"].string(), .xScale = row["xScale"].number(1), .yScale = row["yScale"].number(1)};
}

RuneAddition readRune(const Json& row) { return {.price = row["price"].integer(), .add = row["add"].integer()}; }

Boss readBoss(const Json& row) { return {.name = row["name"].string(), .scale = row["scale"].number(1)}; }

std::vector<RuneAddition> withDearRunes(std::vector<RuneAddition> runes) {
    constexpr int firstPrice = 5, lastPrice = 24, addPerStep = 5;
    for (int price = firstPrice; price <= lastPrice; ++price)
        runes.push_back({price, addPerStep * (price - firstPrice + 1)});
    return runes;
}

std::vector<TalentAddition> talentAdditions() {
    constexpr int steps = 4, levelsPerStep = 100, addPerStep = 10;
    std::vector<TalentAddition> additions;
    for (int step = 1; step <= steps; ++step) additions.push_back({levelsPerStep * step, addPerStep * step});
    return additions;
}

struct Tables {
    const Json& data = dataModule("config/pirateCfg");
    IdTable<std::vector<Point>> tStronghold = readIdTable(data["tStronghold"], readStrongholds);
    IdTable<Sea> tMap = readIdTable(data["tMap"], readSea);
    IdTable<Boat> tBoat = readIdTable(data["tBoat"], readBoat);
    IdTable<Wake> tBoatWave = readIdTable(data["tBoatWave"], readWake);
    IdTable<Wake> tBoatShade = readIdTable(data["tBoatShade"], readWake);
    IdTable<Bullet> tBulletPath = readIdTable(data["tBulletPath"], readBullet);
    std::vector<RuneAddition> tRuneAdd = withDearRunes(data["tRuneAdd"].list(readRune));
    std::vector<TalentAddition> tTalentAdd = talentAdditions();
    int restNeedGold = data["restNeedGold"].integer();
    int reviveNeedGold = data["reviveNeedGold"].integer();
    IdTable<Boss> UNIONBOSS_NAME = readIdTable(data["UNIONBOSS_NAME"], readBoss);
    int UNIONBOSS_MINISTER_REVIVE_PROPID = data["UNIONBOSS_MINISTER_REVIVE_PROPID"].integer();
};
ModuleState<Tables> state{"config.pirateCfg", Until::restart};

}

const IdTable<std::vector<Point>>& tStronghold() { return state->tStronghold; }
const IdTable<Sea>& tMap() { return state->tMap; }
const IdTable<Boat>& tBoat() { return state->tBoat; }
const IdTable<Wake>& tBoatWave() { return state->tBoatWave; }
const IdTable<Wake>& tBoatShade() { return state->tBoatShade; }
const IdTable<Bullet>& tBulletPath() { return state->tBulletPath; }
const std::vector<RuneAddition>& tRuneAdd() { return state->tRuneAdd; }
const std::vector<TalentAddition>& tTalentAdd() { return state->tTalentAdd; }
int restNeedGold() { return state->restNeedGold; }
int reviveNeedGold() { return state->reviveNeedGold; }
const IdTable<Boss>& UNIONBOSS_NAME() { return state->UNIONBOSS_NAME; }
int UNIONBOSS_MINISTER_REVIVE_PROPID() { return state->UNIONBOSS_MINISTER_REVIVE_PROPID; }

}
