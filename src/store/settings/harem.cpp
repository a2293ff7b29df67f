/*
 * Turns the harem's design data into id tables and two nested rule objects. Rows pass through
 * small readers, while readAdvance and readJiaotaiPalace each take apart one object. Three of the
 * accessors are read-only; jiaotaiPalace is mutable because part of it is replaced at run time.
 */
#include "store/settings/harem.hpp"

#include "engine/core/dataModules.hpp"
#include "engine/core/moduleState.hpp"

namespace gSetting {
namespace {

/// [kind, intimacy, value]
BeautySkill readSkill(const Json& row) {
    // The row [2, 500, 10] becomes a skill of kind 2 that adds 10 from intimacy 500 on.
    return {.index = row[0].integer(), .factor = {.intimacy = row[1].number(), .value = row[2].number()}};
}

Beauty readBeauty(const Json& row) {
    return {.name = row["name"].string(),
            .detail = row["detail"].strings(),
            .charm = row["charm"].number(),
            .skill = row["skill"].list(readSkill),
            .isPrivate = row["isPrivate"].boolean()};
}

BeautyGrade readGrade(const Json& row) {
    return {.title = row["title"].string(),
            .addCharm = row["addCharm"].number(),
            .ladiesLimit = row["ladiesLimit"].integer()};
}

// Binds the two branches to references first, so that the nested initialiser need not repeat their
// paths. Of `expand` and `coolPalace` just initialValue is kept; other keys in those objects are
// not carried over.
HaremAdvance readAdvance(const Json& advance) {
    const Json& officer = advance["protocolOfficer"];
    const Json& beauty = advance["beauty"];
    return {.protocolOfficer = {.expand = {officer["expand"]["initialValue"].integer()},
                                .coolingTime = officer["coolingTime"].count()},
            .beauty = {.coolPalace = {beauty["coolPalace"]["initialValue"].integer()},
                       .grade = readIdTable(beauty["grade"], readGrade)},
            .baseDefPower = advance["baseDefPower"].number()};
}

HaremUpgrade readUpgrade(const Json& row) {
    return {.index = row["index"].integer(), .factor = row["factor"].number()};
}

// Yields are matched to ranks by position: [10, 100, 1000] gives 10 for bai, 100 for qian and 1000
// for wan. struggleAward stays raw Json, so its layout is not fixed here and a reply can take its
// place as it comes.
JiaotaiPalace readJiaotaiPalace(const Json& palace) {
    const Json& yields = palace["dutyAward"];
    return {.struggleAward = palace["struggleAward"],
            .dutyAward = {yields[0].number(), yields[1].number(), yields[2].number()}};
}

struct Tables {
    const Json& data = dataModule("settings/harem");
    IdTable<Beauty> harem = readIdTable(data["harem"], readBeauty);
    HaremAdvance haremAdvance = readAdvance(data["haremAdvance"]);
    IdTable<HaremUpgrade> haremUpgrade = readIdTable(data["haremUpgrade"], readUpgrade);
    JiaotaiPalace jiaotaiPalace = readJiaotaiPalace(data["jiaotaiPalace"]);
};
ModuleState<Tables> state{"gSetting", Until::restart};

}  // namespace

const IdTable<Beauty>& harem() { return state->harem; }
const HaremAdvance& haremAdvance() { return state->haremAdvance; }
const IdTable<HaremUpgrade>& haremUpgrade() { return state->haremUpgrade; }
JiaotaiPalace& jiaotaiPalace() { return state->jiaotaiPalace; }

}  // namespace gSetting
