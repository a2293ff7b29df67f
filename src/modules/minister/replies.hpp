// Folds the minister blocks of a reply into the records.
#pragma once

#include "store/minister.hpp"

namespace ministerMod {

/// Applies `ministerDetailInfo`, then sends "onMinisterTalentChange" once for each entry.
void mapMinisterDetalInfo(const Json& list);
/// From pairs of a minister id and a count.
void updateAllMinisterTreasureDebrisNum(const Json& list);
void mapMinisterHaloCfg(const Json& list);

/// A list of upgraded natural gifts by skill id, each with its texts.
std::map<int, NaturalGiftSkill> readNaturalGiftSkills(const Json& list);
/// A `reinforceSkill` object under the client's skill number; it is closed at level 0.
MinisterSkill readReinforceSkill(const Json& skill);

}  // namespace ministerMod
