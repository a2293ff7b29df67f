/*
 * Builds the mental hall's settings from a data module and serves them through accessors that read
 * one shared state. Most tables are copied out of the JSON, while the training times and gains are
 * computed here by formula for levels 1 to 100. The automatic-training VIP level comes from the
 * privilege rules instead of the data. All of it is worked out when the Tables object is built,
 * and the accessors afterwards only hand out members of it.
 */
#include "config/mentalHallCfg.hpp"

#include "engine/core/dataModules.hpp"
#include "engine/core/moduleState.hpp"
#include "lib/func/vip.hpp"

namespace mentalHallCfg {
namespace {

constexpr int topLevel = 100;

TipPiece readPiece(const Json& row) {
    return {.content = row["content"].string(), .color = row["color"].string(), .offset = row["offset"].number()};
}

Tip readTip(const Json& row) { return {.pieces = row["pieces"].list(readPiece), .width = row["width"].number()}; }

// Grows with the square of the level above 1: level 1 takes 10 minutes (600 s), level 2 takes 13
// (780 s) and level 3 takes 22 (1320 s).
Count trainingSeconds(Count level) { return (10 + 3 * (level - 1) * (level - 1)) * 60; }
// Level 1 gives 2250 and level 2 gives 3000.
Count greaterGain(Count level) { return 250 * level * level + 2000; }
Count lesserGain(Count level) { return 18 * level * level + 200; }

// Evaluates the formula once for each level and keeps the results under keys 1 to topLevel, both
// ends included; level 0 and levels above 100 get no entry.
IdTable<Count> byLevel(Count (*formula)(Count level)) {
    IdTable<Count> values;
    for (int level = 1; level <= topLevel; ++level) values.set(level, formula(level));
    return values;
}

struct Tables {
    // Must stay the first member: members are initialised in the order of declaration, and the
    // initialisers below read from it.
    const Json& data = dataModule("config/mentalHallCfg");
    std::vector<std::vector<std::string>> tPosition = data["tPosition"].list(&Json::strings);
    std::vector<std::string> tType = data["tType"].strings();
    std::vector<std::string> tGameType = data["tGameType"].strings();
    std::vector<std::string> tFightInfo = data["tFightInfo"].strings();
    IdTable<Tip> tTipStr = readIdTable(data["tTipStr"], readTip);
    IdTable<Count> tTrainTime = byLevel(trainingSeconds);
    // The order is fixed by position: index 0 holds the greater gains and index 1 the lesser.
    TrainingGains tTrainAdd = {byLevel(greaterGain), byLevel(lesserGain)};
    std::vector<std::vector<int>> tTrainItem = data["tTrainItem"].list(&Json::integers);
    std::vector<std::vector<int>> tTrainItemEffect = data["tTrainItemEffect"].list(&Json::integers);
    std::vector<int> tAttrAdd = data["tAttrAdd"].integers();
    std::vector<int> tExtraCallGold = data["tExtraCallGold"].integers();
    std::vector<int> tExtraGold = data["tExtraGold"].integers();
    int nAccelerateGold = data["nAccelerateGold"].integer();
    int nAutoVIP = func::getPrivilegeNeedVip(gEnum::VipPrivilege::AUTO_MENTALHALL_TRAIN);
};
ModuleState<Tables> state{"config.mentalHallCfg", Until::restart};

}

const std::vector<std::vector<std::string>>& tPosition() { return state->tPosition; }
const std::vector<std::string>& tType() { return state->tType; }
const std::vector<std::string>& tGameType() { return state->tGameType; }
const std::vector<std::string>& tFightInfo() { return state->tFightInfo; }
const IdTable<Tip>& tTipStr() { return state->tTipStr; }
const IdTable<Count>& tTrainTime() { return state->tTrainTime; }
const TrainingGains& tTrainAdd() { return state->tTrainAdd; }
const std::vector<std::vector<int>>& tTrainItem() { return state->tTrainItem; }
const std::vector<std::vector<int>>& tTrainItemEffect() { return state->tTrainItemEffect; }
const std::vector<int>& tAttrAdd() { return state->tAttrAdd; }
const std::vector<int>& tExtraCallGold() { return state->tExtraCallGold; }
const std::vector<int>& tExtraGold() { return state->tExtraGold; }
int nAccelerateGold() { return state->nAccelerateGold; }
int nAutoVIP() { return state->nAutoVIP; }

}
