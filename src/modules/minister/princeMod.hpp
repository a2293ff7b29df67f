// Reads the records of the player's children.
#pragma once

#include "engine/core/basics.hpp"
#include "modules/minister/talents.hpp"
#include "store/prince.hpp"
#include "store/settings/prince.hpp"

#include <vector>

namespace princeMod {

/// 1 while there is a crown prince, else 0.
int getCrownPrinceIndex();
std::optional<int> getCrownPrinceImageNum();
/// Null when there is no such prince.
const gConfigure::Prince* getPrinceData(int index);
/// The crown prince's attributes, in whole numbers.
ministerMod::Totals getPrinceAttributes();
double countAttributes(const Quadruple& attributes);

struct Nobility {
    int position = 0;  ///< In the table of ranks, from 1.
    gSetting::Nobility rank;
};
/// The first rank that the attribute total reaches.
std::optional<Nobility> getNobilityByAttr(double value);
std::optional<Nobility> getNobilityByAttr(const Quadruple& attributes);
std::optional<std::string> getNobilityName(int position, int sex);

using Filter = Fn<bool(int index, const gConfigure::Prince&)>;
using Order = Fn<bool(const gConfigure::Prince&, const gConfigure::Prince&)>;
/// The princes whom the filter accepts; nobody without a filter.
std::vector<gConfigure::Prince> getPrinceList(const Filter& filter = {}, const Order& order = {});

}  // namespace princeMod
