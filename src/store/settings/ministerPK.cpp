/*
 * Reads breakthrough figures and duel lines into a single MinisterPK value, handed out read-only.
 * readMinisterPK drives the work: it has readLines called per attribute, and that uses
 * readExchange for the attack and rebuttal pairs.
 */
#include "store/settings/ministerPK.hpp"

#include "engine/core/dataModules.hpp"
#include "engine/core/moduleState.hpp"

namespace gSetting {
namespace {

DuelExchange readExchange(const Json& pair) { return {.attack = pair[0].string(), .rebuttal = pair[1].string()}; }

AttributeLines readLines(const Json& lines) {
    return {.skill = lines["skill"].string(), .exchanges = lines["exchanges"].list(readExchange)};
}

MinisterPK readMinisterPK(const Json& data) {
    const Json& detail = data["ministerDetail"];
    const Json& task = data["fightTask"];
    // Finds an attribute's lines by its number, so the order of `lines` in the data must follow
    // numberOf. Reordering either one alone would give an attribute another's words.
    const auto linesOf = [&](Attribute attribute) { return readLines(task["lines"].nth(numberOf(attribute))); };
    return {.ministerDetail = {.BreakThroughConsume = detail["BreakThroughConsume"].number(),
                               .MaxBreakThroughConsume = detail["MaxBreakThroughConsume"].number()},
            .fightTask = {.defeatLines = task["defeatLines"].strings(), .lines = perAttribute(linesOf)}};
}

struct Tables {
    const Json& data = dataModule("settings/ministerPK");
    // Passes the root of the module rather than one key, so ministerDetail and fightTask sit at
    // the top level of the data.
    MinisterPK ministerPK = readMinisterPK(data);
};
ModuleState<Tables> state{"gSetting", Until::restart};

}  // namespace

const MinisterPK& ministerPK() { return state->ministerPK; }

}  // namespace gSetting
