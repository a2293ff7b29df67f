/*
 * Loads three independent groups of rules: princes, the crown prince's experience and marriage.
 * Each has a root reader and a read-only accessor, and readPrince passes rank and aptitude rows on
 * to readers of their own.
 */
#include "store/settings/prince.hpp"

#include "engine/core/dataModules.hpp"
#include "engine/core/moduleState.hpp"

namespace gSetting {
namespace {

// strength is a lower bound and the highest rank comes first, so the first rank whose bound is met
// is the right one: with bounds 900 and 500, a total of 700 earns the second.
Nobility readNobility(const Json& row) {
    return {.strength = row["strength"].number(), .text = readTextTable(row["text"])};
}

Aptitude readAptitude(const Json& row) { return {.text = row["text"].string(), .lv = row["lv"].integer()}; }

Prince readPrince(const Json& prince) {
    return {.study = {.limitNum = prince["study"]["limitNum"].integer()},
            .nobility = readIdTable(prince["nobility"], readNobility),
            .factor = readIdTable(prince["factor"], readAptitude)};
}

EastPalace readEastPalace(const Json& palace) { return {.crownPrinceExp = readCountTable(palace["crownPrinceExp"])}; }

// Both periods are taken over in seconds without conversion.
Marriage readMarriage(const Json& marriage) {
    return {.coolingTime = marriage["coolingTime"].count(),
            .alliance = {.updateTime = marriage["alliance"]["updateTime"].count()}};
}

struct Tables {
    const Json& data = dataModule("settings/prince");
    Prince prince = readPrince(data["prince"]);
    EastPalace eastPalace = readEastPalace(data["eastPalace"]);
    Marriage marriage = readMarriage(data["marriage"]);
};
ModuleState<Tables> state{"gSetting", Until::restart};

}  // namespace

const Prince& prince() { return state->prince; }
const EastPalace& eastPalace() { return state->eastPalace; }
const Marriage& marriage() { return state->marriage; }

}  // namespace gSetting
