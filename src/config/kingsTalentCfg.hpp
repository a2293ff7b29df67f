// The icon and the cell of each talent in the king's talent tree.
#pragma once

#include "store/idTable.hpp"

namespace kingsTalentCfg {

/// Many talents share a cell.
struct TalentCell {
    std::string iconPath;
    int column = 0;  ///< 0 to 2.
    int row = 0;     ///< 0, the first, down to -4.
};

const IdTable<TalentCell>& Talent();

}
