// Design data of unions.
#pragma once

#include "store/idTable.hpp"

namespace gSetting {

struct UnionBuildingLevel {
    Count contribution = 0;  ///< What the level costs.
    double percent = 0;      ///< What a building of this level adds.
};

struct UnionFight {
    IdTable<double> ArmyBuff;  ///< Losses to the percentage added; filled by the server configuration.
};

const IdTable<UnionBuildingLevel>& unionContribute();
UnionFight& unionFight();

}  // namespace gSetting
