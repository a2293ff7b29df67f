/*
 * Reads the rules of court life from one JSON module into structs held in a shared Tables object.
 * Some rows are objects read by key and others are short arrays read by position, so the readers
 * fix the layout that the data must have. Cooling times, storage and levy costs are read-only,
 * while the other three accessors return mutable references, and what a caller writes there is
 * seen by later readers.
 */
#include "store/settings/court.hpp"

#include "engine/core/dataModules.hpp"
#include "engine/core/moduleState.hpp"

namespace gSetting {
namespace {

CoolingTime readCoolingTime(const Json& periods) {
    return {.energy = periods["energy"].count(), .luck = periods["luck"].count(), .vim = periods["vim"].count()};
}

// The pair is [cap, upgradeGold]: [5000, 20] gives a capacity of 5000 and a price of 20 gold for
// leaving the level.
StorageLevel readStorageLevel(const Json& pair) { return {.cap = pair[0].number(), .upgradeGold = pair[1].count()}; }

// The initialiser names quickFoctor, so the struct's own default of 1 has no effect here and
// number is given the 1 again.
LevyCost readLevyCost(const Json& cost) {
    return {.quickFoctor = cost["quickFoctor"].number(1), .quickAllFactor = cost["quickAllFactor"].count()};
}

// The rows of `beauty` are bare lists of integers, so a pointer to Json::integers serves as their
// reader.
ForeignOffice readForeignOffice(const Json& office) {
    return {.upgrade = readCountTable(office["upgrade"]),
            .beautyList = readAwards(office["beautyList"]),
            .beauty = readIdTable(office["beauty"], &Json::integers)};
}

Immortal::Skill readImmortalSkill(const Json& pair) { return {.id = pair[0].integer(), .text = pair[1].string()}; }

Immortal readImmortal(const Json& row) {
    return {.name = row["name"].string(),
            .talent = row["talent"].string(),
            .skillTxt = row["skillTxt"].string(),
            .skills = row["skills"].list(readImmortalSkill)};
}

struct Tables {
    const Json& data = dataModule("settings/court");
    CoolingTime coolingTime = readCoolingTime(data["coolingTime"]);
    IdTable<StorageLevel> storage = readIdTable(data["storage"], readStorageLevel);
    LevyCost levyCost = readLevyCost(data["levyCost"]);
    double soldierMaxNum = data["soldierMaxNum"].number();
    ForeignOffice foreignOffice = readForeignOffice(data["foreignOffice"]);
    IdTable<Immortal> immortal = readIdTable(data["immortal"], readImmortal);
};
ModuleState<Tables> state{"gSetting", Until::restart};

}  // namespace

const CoolingTime& coolingTime() { return state->coolingTime; }
const IdTable<StorageLevel>& storage() { return state->storage; }
const LevyCost& levyCost() { return state->levyCost; }
double& soldierMaxNum() { return state->soldierMaxNum; }
ForeignOffice& foreignOffice() { return state->foreignOffice; }
IdTable<Immortal>& immortal() { return state->immortal; }

}  // namespace gSetting
