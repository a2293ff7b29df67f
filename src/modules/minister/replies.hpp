// Folds the minister blocks of a reply into the records, and hands out the halo store that they fill.
#pragma once

#include "store/minister.hpp"

namespace haloInfo {
struct Store;
}

namespace ministerMod {

/// Applies `ministerDetailInfo`, then sends "onMinisterTalentChange" once for each entry.
void mapMinisterDetalInfo(const Json& list);
/// From pairs of a minister id and a count.
void updateAllMinisterTreasureDebrisNum(const Json& list);
/// Hands the combinations to the halo store; an empty list leaves it as it was.
void mapMinisterHaloCfg(const Json& list);
/// The halo store with its lookups, through which the attribute formulas read the conditional halos.
const haloInfo::Store& getHaloInfo();

/// A list of upgraded natural gifts by skill id, each with its texts.
std::map<int, NaturalGiftSkill> readNaturalGiftSkills(const Json& list);
/// A `reinforceSkill` object under the client's skill number; it is closed at level 0.
MinisterSkill readReinforceSkill(const Json& skill);

}  // namespace ministerMod
